#include "basework/UxNotificationCenter.h"
#include "basework/UxScopedValue.h"
#include "paneforge/accessibility/AccessibilityBridgePrivate.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/DesktopBlendingPrivate.h"
#include "paneforge/windows/DraggingPrivate.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/ScreenColormapPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace dayloom {
namespace {

bool isBorderless(const UxWindow& window)
{
    return !has(window.privateData().style, UxWindowStyle::Titled);
}

Ref<UxTextView> textInputOf(const Ref<UxWindow>& window)
{
    const auto textView = window ? as<UxTextView>(window->firstResponder()) : nullptr;
    return textView && textView->isEditable() ? textView : nullptr;
}

/// Borderless windows float above every application, so they leave the screen while another one is in use.
void setChildrenShown(const UxWindow& window, bool isShown)
{
    for (const auto& child : window.childWindows()) {
        if (child->isVisible() && isBorderless(*child))
            child->privateData().widget().setVisible(isShown);
        setChildrenShown(*child, isShown);
    }
}

}

WindowWidget::WindowWidget(UxWindow& window)
    // A tool tip is the one kind of window that every platform puts where it is told and never activates.
    : QWidget(nullptr, isBorderless(window) ? Qt::ToolTip | Qt::FramelessWindowHint : Qt::Window)
    , _window(refTo(&window))
    , _keepsPicture(!isBorderless(window))
{
    // Before anything here tells assistive technology about the widget.
    installAccessibilityBridge();
    setAttribute(isBorderless(window) ? Qt::WA_TranslucentBackground : Qt::WA_OpaquePaintEvent);
    // A resize paints only what it uncovers; the views say what else has moved.
    setAttribute(Qt::WA_StaticContents, !isBorderless(window));
    setFocusPolicy(isBorderless(window) ? Qt::NoFocus : Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    setWindowTitle(QString::fromStdString(window.title()));
}

void WindowWidget::present()
{
    const auto window = _window.lock();
    // The desktop may have started or stopped blending since the window was last shown.
    _isCutToShape = isWindow() && isBorderless(*window) && !desktopBlendsWindows();
    // Where nothing blends, the X server shows a window with transparent pixels black even outside the window's
    // shape, so a shaped window takes the screen's own opaque pixels, as a menu does.
    if (isWindow() && isBorderless(*window) && !internalWinId())
        setAttribute(Qt::WA_TranslucentBackground, !_isCutToShape);
    if (!_isCutToShape)
        clearMask();
    followFrame();
    if (_isCutToShape)
        _updateShape(*window);
    if (const auto parent = window->parentWindow(); parent && isWindow()) {
        auto* above = parent->privateData().widget().window();
        winId();
        above->winId();
        windowHandle()->setTransientParent(above->windowHandle());
    }
    if (isVisible() && QGuiApplication::platformName() != "offscreen")
        raise();
    // Passes while the window was away changed nothing in what it kept.
    if (!isVisible())
        _picture.invalidate(rect());
    show();
    useScreenColormap(*this);
}

void WindowWidget::retire()
{
    hide();
    deleteLater();
}

void WindowWidget::followFrame()
{
    const auto window = _window.lock();
    // Inside a host's widget, the host decides the geometry and the frame follows it.
    if (!isWindow())
        return update();
    const auto wanted = toQtScreen(window->frame());
    if (std::exchange(_knownGeometry, wanted) == wanted)
        return;
    const UxScopedValue following(_isFollowingFrame, true);
    if (!has(window->privateData().style, UxWindowStyle::Resizable))
        setFixedSize(wanted.size().expandedTo({1, 1}));
    setGeometry({wanted.topLeft(), wanted.size().expandedTo({1, 1})});
    update();
}

void WindowWidget::updatePainted(UxRect rect)
{
    if (const auto window = _window.lock(); window && _isCutToShape)
        _updateShape(*window);
    _request(QRectF(rect.x, rect.y, rect.width, rect.height).toAlignedRect());
}

void WindowWidget::scrollContent(UxRect area, UxPoint offset)
{
    const QRect points(int(area.x), int(area.y), int(area.width), int(area.height));
    const QPoint by(int(offset.x), int(offset.y));
    auto* pixels = _keepsPicture && isVisible() ? _shownPixels() : nullptr;
    const double scale = devicePixelRatioF();
    const QRect moved(points.topLeft() * scale, points.size() * scale);
    if (!pixels || pixels->hasAlphaChannel() || !pixels->rect().contains(moved))
        return _request(points);
    // Qt's copy of the window is where the pixels are: they move there, and only the desktop has to hear of it.
    WindowPicture::movePixels(*pixels, moved, by * scale);
    _picture.invalidate(points);
    const auto carried = (_requested & points).translated(by) & points;
    if (!carried.isEmpty())
        _request(carried);
    backingStore()->flush(points, windowHandle());
}

void WindowWidget::_request(const QRegion& region)
{
    _requested += region;
    _picture.invalidate(region);
    update(region);
}

void WindowWidget::flush()
{
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

void WindowWidget::setOpacity(double opacity)
{
    if (QGuiApplication::platformName() == "xcb")
        setWindowOpacity(opacity);
}

void WindowWidget::takeDesktopFocus()
{
    if (hasFocus() || focusPolicy() == Qt::NoFocus)
        return;
    activateWindow();
    setFocus();
}

void WindowWidget::focusDidChange()
{
    if (!hasFocus())
        return;
    setAttribute(Qt::WA_InputMethodEnabled, textInputOf(_keyboardWindow()) != nullptr);
    QGuiApplication::inputMethod()->reset();
    updateMicroFocus();
    if (const auto window = _keyboardWindow())
        announceAccessibilityFocus(*window);
}

void WindowWidget::showCursor(UxCursor cursor)
{
    static constexpr Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::IBeamCursor, Qt::PointingHandCursor};
    if (const auto shape = shapes[static_cast<int>(cursor)]; shape != this->cursor().shape())
        setCursor(shape);
}

UxPoint WindowWidget::toWindow(QPointF point) const
{
    // A little way into the pixel, so that it lies in the same row whichever way y runs.
    return {point.x(), _window.lock()->frame().height - point.y() - 1.0 / 64};
}

QRectF WindowWidget::fromWindow(UxRect rect) const
{
    return {rect.x, _window.lock()->frame().height - rect.maxY(), rect.width, rect.height};
}

QVariant WindowWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const auto textView = textInputOf(_keyboardWindow());
    if (!textView)
        return query == Qt::ImEnabled ? false : QVariant();
    const auto selection = textView->selectedRange();
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle:
        return fromWindow(_window.lock()->convertRectFromScreen(textView->convertRectToScreen(textView->caretRect())));
    case Qt::ImSurroundingText: return QString::fromStdString(textView->string());
    case Qt::ImAnchorPosition: return static_cast<int>(selection.location);
    case Qt::ImCursorPosition: return static_cast<int>(selection.end());
    case Qt::ImCurrentSelection: return QString::fromStdString(substring(textView->string(), selection));
    default: return QWidget::inputMethodQuery(query);
    }
}

bool WindowWidget::event(QEvent* event)
{
    const auto window = _window.lock();
    return (window && _handle(*event, *window)) || QWidget::event(event);
}

bool WindowWidget::_handle(QEvent& event, UxWindow& window)
{
    switch (event.type()) {
    case QEvent::Paint: _paint(static_cast<QPaintEvent&>(event), window); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: _sendMouse(static_cast<QMouseEvent&>(event)); return true;
    case QEvent::Wheel: _sendWheel(static_cast<QWheelEvent&>(event)); return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop: _sendDrag(event); return true;
    case QEvent::Leave:
        UxApplication::sendEvent({.type = UxEventType::MouseExited, .window = _window, .locationInWindow = {-1, -1}});
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: event.setAccepted(_sendKey(static_cast<QKeyEvent&>(event))); return true;
    case QEvent::ShortcutOverride: {
        // What a text being edited can use goes to it before the host's shortcuts.
        const auto key = fromQt(static_cast<QKeyEvent&>(event));
        event.setAccepted(textInputOf(_keyboardWindow()) && (key.isText() || key.command));
        return true;
    }
    case QEvent::InputMethod: _sendInputMethod(static_cast<QInputMethodEvent&>(event)); return true;
    case QEvent::ToolTip: _showToolTip(static_cast<QHelpEvent&>(event), window); return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent&>(event).reason() != Qt::PopupFocusReason)
            _desktopFocusDidChange(event.type() == QEvent::FocusIn, window);
        return true;
    case QEvent::WinIdChange: useScreenColormap(*this); return false;
    case QEvent::Resize: _keepPixelsBeforeResize(static_cast<QResizeEvent&>(event).oldSize()); [[fallthrough]];
    case QEvent::Move: _geometryDidChange(window); return false;
    case QEvent::PaletteChange:
        UxNotificationCenter::defaultCenter().post(UxControlTintDidChangeNotification);
        [[fallthrough]];
    case QEvent::LayoutDirectionChange: window.contentView()->privateData().surroundingsDidChange(); return false;
    case QEvent::Close:
        if (!ApplicationState::shared().isBlocked(window))
            window.performClose();
        event.setAccepted(!window.isVisible());
        return true;
    default: return false;
    }
}

void WindowWidget::_paint(const QPaintEvent& event, UxWindow& window)
{
    _repaintEdgesAbove(event.region(), window);
    auto& data = window.privateData();
    if (std::exchange(data.scale, devicePixelRatioF()) != devicePixelRatioF())
        data.contentView->privateData().surroundingsDidChange();
    if (_keepsPicture) {
        // The desktop may ask before the window's own turn has come, after a resize for one: what has moved since
        // must not be taken back from what was kept. Pixels cannot move while Qt paints.
        data.abandonScrolls();
        data.prepareForDisplay();
        QPainter painter(this);
        _picture.show(
            painter, event.region(), [&](QPainter& onWindow, const QRect& rect) { data.draw(onWindow, rect); });
        _requested -= event.region();
        return;
    }
    data.contentView->layoutSubtreeIfNeeded();
    // What is painted now would move with pixels still to be moved.
    data.abandonScrolls();
    if (!_isCutToShape) {
        QPainter painter(this);
        return data.draw(painter, event.rect());
    }
    // Without blending a pixel shows its stored colour, which transparency has darkened. Over its parent, the
    // window blends its edges with what the parent shows there itself; elsewhere it shows its own colours in full.
    const auto exposed = event.rect();
    QImage picture(exposed.size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    {
        QPainter offscreen(&picture);
        if (const auto parent = window.parentWindow())
            parent->privateData().widget().drawShownPixelsUnder(offscreen, exposed.translated(mapToGlobal(QPoint())));
        offscreen.translate(-exposed.topLeft());
        data.draw(offscreen, exposed);
    }
    makeOpaque(picture);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(exposed.topLeft(), picture);
}

void WindowWidget::_repaintEdgesAbove(const QRegion& painted, UxWindow& window)
{
    // A child cut to its shape blends its edges with what this window shows, which is about to change. Its own
    // turn to paint comes after this one.
    const auto origin = mapToGlobal(QPoint());
    for (const auto& child : window.childWindows()) {
        auto& above = child->privateData().widget();
        if (&above == this || !above._isCutToShape || !above.isVisible())
            continue;
        if (const auto under = painted.translated(origin - above.mapToGlobal(QPoint())) & above.rect();
            !under.isEmpty())
            above._request(under);
    }
}

QRect WindowWidget::shownAreaOnScreen()
{
    // A window cut to its shape has nothing to show where it is clear.
    return _shownPixels() && !_isCutToShape ? QRect(mapToGlobal(QPoint()), size()) : QRect();
}

void WindowWidget::drawShownPixelsUnder(QPainter& painter, QRect onScreen)
{
    const auto* pixels = _shownPixels();
    const auto common = shownAreaOnScreen() & onScreen;
    if (!pixels || common.isEmpty())
        return;
    const QRect own(mapToGlobal(QPoint()), size());
    const double scale = devicePixelRatioF();
    const QRectF source(QPointF(common.topLeft() - own.topLeft()) * scale, QSizeF(common.size()) * scale);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(common.translated(-onScreen.topLeft())), *pixels, source);
    painter.restore();
}

QImage* WindowWidget::_shownPixels()
{
    auto* store = isWindow() ? backingStore() : nullptr;
    // Under Qt's own scaling, as on a screen of two pixels to a point, the store looks into its device, which it has
    // only once it has a size: a window's first resize comes before that.
    if (!store || store->size().isEmpty())
        return nullptr;
    return dynamic_cast<QImage*>(store->paintDevice());
}

void WindowWidget::_keepPixelsBeforeResize(QSize oldSize)
{
    const auto* pixels = _keepsPicture ? _shownPixels() : nullptr;
    if (pixels && !oldSize.isEmpty() && pixels->size() == oldSize * devicePixelRatioF())
        _picture.keep(*pixels, QRegion(QRect(QPoint(), oldSize)) - _requested);
}

void WindowWidget::_updateShape(UxWindow& window)
{
    const auto frame = window.frame();
    const auto size = QSizeF(frame.width, frame.height).toSize().expandedTo({1, 1});
    QImage picture(size * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        window.privateData().draw(painter, {{}, size});
    }
    auto shape = coveredRegionOf(picture);
    // Over a parent that shows its own pixels, a pixel only touched at the edge blends with them when painted.
    if (const auto parent = window.parentWindow()) {
        if (const auto behind = parent->privateData().widget().shownAreaOnScreen(); !behind.isEmpty())
            shape |= touchedRegionOf(picture) & behind.translated(-mapToGlobal(QPoint()));
    }
    if (shape != mask())
        setMask(shape);
}

void WindowWidget::_sendMouse(const QMouseEvent& mouse)
{
    const bool isLeft = mouse.button() == Qt::LeftButton;
    auto type = isLeft ? UxEventType::LeftMouseDown : UxEventType::RightMouseDown;
    if (mouse.type() == QEvent::MouseMove) {
        type = mouse.buttons() & Qt::LeftButton ? UxEventType::LeftMouseDragged : UxEventType::MouseMoved;
    } else if (!isLeft && mouse.button() != Qt::RightButton) {
        return;
    } else if (mouse.type() == QEvent::MouseButtonRelease) {
        if (isLeft)
            endDraggingSession(Qt::IgnoreAction);
        type = isLeft ? UxEventType::LeftMouseUp : UxEventType::RightMouseUp;
    } else {
        const auto pause = mouse.timestamp() - std::exchange(_clickTime, mouse.timestamp());
        const auto slip = mouse.position() - std::exchange(_clickPosition, mouse.position());
        const bool repeats = isLeft && pause <= quint64(QApplication::doubleClickInterval())
            && slip.manhattanLength() < QApplication::startDragDistance();
        _clickCount = repeats ? _clickCount + 1 : 1;
    }
    UxApplication::sendEvent({.type = type,
        .window = _window,
        .locationInWindow = toWindow(mouse.position()),
        .modifierFlags = fromQt(mouse.modifiers()),
        .clickCount = type == UxEventType::MouseMoved ? 0 : _clickCount});
}

void WindowWidget::_sendWheel(const QWheelEvent& wheel)
{
    constexpr double pointsPerLine = 16;
    constexpr double anglePerNotch = 120;
    const auto delta = !wheel.pixelDelta().isNull()
        ? QPointF(wheel.pixelDelta())
        : QPointF(wheel.angleDelta()) / anglePerNotch * QApplication::wheelScrollLines() * pointsPerLine;
    UxApplication::sendEvent({.type = UxEventType::ScrollWheel,
        .window = _window,
        .locationInWindow = toWindow(wheel.position()),
        .modifierFlags = fromQt(wheel.modifiers()),
        .scrollingDelta = {delta.x(), delta.y()}});
}

void WindowWidget::_sendDrag(QEvent& event)
{
    if (event.type() == QEvent::DragEnter) {
        // Qt sends a move next, and further ones only to a widget that accepted the entry.
        _dragVisit = make<DragVisit>(_window.lock(), static_cast<QDropEvent&>(event));
        return event.accept();
    }
    const auto visit = event.type() == QEvent::DragMove ? _dragVisit : std::exchange(_dragVisit, nullptr);
    if (!visit)
        return event.ignore();
    if (event.type() == QEvent::DragLeave)
        return visit->leave();
    auto& drag = static_cast<QDropEvent&>(event);
    if (event.type() == QEvent::Drop)
        visit->drop(drag, toWindow(drag.position()));
    else
        visit->move(drag, toWindow(drag.position()));
}

bool WindowWidget::_sendKey(const QKeyEvent& key)
{
    auto event = fromQt(key);
    const auto target = _keyboardWindow();
    if (event.charactersIgnoringModifiers.empty())
        return false;
    event.window = target;
    UxApplication::sendEvent(event);
    if (event.type == UxEventType::KeyDown && testAttribute(Qt::WA_InputMethodEnabled))
        updateMicroFocus();
    return target->privateData().wasKeyUsed;
}

void WindowWidget::_sendInputMethod(const QInputMethodEvent& input)
{
    const auto textView = textInputOf(_keyboardWindow());
    if (!textView)
        return;
    if (input.replacementLength() > 0) {
        const auto start = static_cast<long>(textView->selectedRange().end()) + input.replacementStart();
        textView->setSelectedRange({std::size_t(std::max(start, 0L)), std::size_t(input.replacementLength())});
    }
    if (!input.commitString().isEmpty() || input.replacementLength() > 0)
        textView->insertText(input.commitString().toStdString());
    textView->setMarkedText(input.preeditString().toStdString());
}

void WindowWidget::_showToolTip(const QHelpEvent& help, UxWindow& window)
{
    auto view = window.contentView()->hitTest(toWindow(help.pos()));
    while (view && view->toolTip().empty())
        view = view->superview();
    if (!view)
        return QToolTip::hideText();
    // Qt would read anything that looks like markup as markup.
    QToolTip::showText(help.globalPos(),
        "<p style='white-space:pre-wrap'>" + QString::fromStdString(view->toolTip()).toHtmlEscaped() + "</p>", this,
        fromWindow(view->convertRectToView(view->bounds(), nullptr)).toAlignedRect());
}

void WindowWidget::_desktopFocusDidChange(bool hasFocus, UxWindow& window)
{
    auto& state = ApplicationState::shared();
    const auto key = state.keyWindow.lock();
    const bool isKeyHere = key && &key->privateData().root() == &window;
    if (hasFocus && !isKeyHere) {
        const auto modal = UxApplication::modalWindow();
        state.setKeyWindow(modal && state.isBlocked(window) ? modal : refTo(&window));
    } else if (!hasFocus && isKeyHere) {
        state.setKeyWindow(nullptr);
        // A panel that closes as it loses the keyboard hands it to its parent, which has lost it too.
        if (const auto heir = state.keyWindow.lock(); heir && &heir->privateData().root() == &window)
            state.setKeyWindow(nullptr);
    }
    setChildrenShown(window, hasFocus || isActiveWindow());
    focusDidChange();
}

void WindowWidget::_geometryDidChange(UxWindow& window)
{
    if (_isFollowingFrame || isBorderless(window) || !isVisible())
        return;
    const QRect actual(mapToGlobal(QPoint()), size());
    if (std::exchange(_knownGeometry, actual) != actual)
        window.privateData().applyFrame(fromQtScreen(actual));
}

Ref<UxWindow> WindowWidget::_keyboardWindow() const
{
    const auto own = _window.lock();
    const auto key = UxApplication::keyWindow();
    return key && &key->privateData().root() == own.get() ? key : own;
}

}
