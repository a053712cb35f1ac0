/*
 * Keeps a window's frame, content view, children and visibility, and brings its drawing to a
 * native Qt widget that is made on first use. Changes ask for a display pass, which runs later on
 * the main queue, or at once from orderFront and displayIfNeeded; it lays out, tells controllers
 * that they appeared, and works out which parts to move or repaint. Frame changes come together in
 * applyFrame, which sizes the content and shifts the children. Windows refer to their parents and
 * children weakly, so methods that call out often hold a reference to themselves first.
 */
#include "paneforge/windows/UxWindow.h"

#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxScopedValue.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxScreen.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

namespace dayloom {

UxWindow::Private::Private(UxWindow& window)
    : window(window)
{
}

// This creates the native widget, so code that must not do so tests nativeWidget first.
WindowWidget& UxWindow::Private::widget()
{
    if (!nativeWidget)
        nativeWidget = new WindowWidget(window);
    return static_cast<WindowWidget&>(*nativeWidget);
}

UxWindow& UxWindow::Private::root()
{
    const auto above = parent.lock();
    return above ? above->_private->root() : window;
}

void UxWindow::Private::scheduleDisplay()
{
    // Requests made before the queue's next turn share one pass. A hidden window leaves the flag
    // alone, as orderFront runs the pass itself.
    if (isVisible && !std::exchange(isDisplayScheduled, true))
        UxQueue::main().async(weakly(&window, [this] { prepareForDisplay(); }));
}

// The order matters: controllers hear of their appearance after layout, and tracking areas and
// drawing come after whatever those controllers changed.
void UxWindow::Private::prepareForDisplay()
{
    const auto content = contentView;
    content->layoutSubtreeIfNeeded();
    for (const auto& entry : std::exchange(appearingControllers, {})) {
        if (const auto appearing = entry.lock(); appearing && appearing->view()->window().get() == &window)
            appearing->viewDidAppear();
    }
    content->privateData().updateTrackingAreas();
    DisplayPass pass;
    pass.stale = std::exchange(staleRegion, {});
    prepareContent(pass);

    // Requests made during a queued pass found the flag still set and queued nothing, so work left
    // over needs a new pass.
    isDisplayScheduled = false;
    if (content->privateData().hasWorkInSubtree(~ViewWork::None))
        scheduleDisplay();
    // A hidden window has no picture to move, and returning here avoids creating a native widget
    // for it.
    if (!isVisible) {
        scrolls.clear();
        return;
    }
    widget().followFrame();
    // Stale parts refer to the picture on the screen and move with it; fresh ones are already in
    // their final place and join after the scrolls. An area 200 high moved by 30 uncovers a strip
    // of 30.
    for (const auto& scroll : std::exchange(scrolls, {})) {
        pass.stale.followMove(scroll.area, scroll.offset);
        widget().scrollContent(scroll.area, scroll.offset);
        for (const auto& uncovered : rectsOutside(scroll.area, scroll.area.offsetBy(scroll.offset.x, scroll.offset.y)))
            pass.fresh.add(uncovered);
    }
    pass.stale.add(pass.fresh);
    // Focus rings reach a little beyond their views.
    for (const auto& rect : pass.stale.rects())
        widget().updatePainted(rect.insetBy(-3, -3));
}

void UxWindow::Private::prepareContent(DisplayPass& pass)
{
    auto& root = contentView->privateData();
    // Painting counts y from the window's top: content from 0 to 180 in a frame 200 high has its
    // place at y 20.
    const UxRect place{root.frame.x, frame.height - root.frame.maxY(), root.frame.width, root.frame.height};
    const auto clip = place.intersection(UxRect::withSize(frame.size()));
    bool isCovered = false;
    if (!root.isShown) {
        pass.fresh.add(clip);
        isCovered = true;
    } else if (place != root.shownPlace) {
        // If the top left corner stays and the content can keep its drawing, the gained strips
        // suffice: 40 points when the width goes from 300 to 340.
        if (place.origin() == root.shownPlace.origin() && root.keepsDrawingOnResize()) {
            for (const auto& gained : rectsOutside(place, root.shownPlace))
                pass.fresh.add(gained.intersection(clip));
        } else {
            pass.fresh.add(clip);
            isCovered = true;
        }
        // What the content gave up shows the window's background.
        for (const auto& lost : rectsOutside(root.shownPlace, place))
            pass.stale.add(lost);
    }
    root.shownPlace = place;
    root.isShown = true;
    root.prepareForDisplay(pass, place.origin(), clip, isCovered);
}

void UxWindow::Private::addScroll(const UxView& view, UxRect area, UxPoint offset)
{
    // Successive moves of the same area add up. Once they reach its width or height, nothing of
    // the old picture is left to reuse: 120 and then 100 in an area 200 high turn into a redraw.
    if (!scrolls.empty() && scrolls.back().view == &view && scrolls.back().area == area) {
        auto& last = scrolls.back();
        last.offset = last.offset + offset;
        if (std::abs(last.offset.x) < area.width && std::abs(last.offset.y) < area.height)
            return;
        staleRegion.add(area);
        scrolls.pop_back();
        return;
    }
    scrolls.push_back({&view, area, offset});
}

std::optional<UxPoint> UxWindow::Private::scrollOffsetOf(const UxView& view) const
{
    for (const auto& scroll : scrolls) {
        if (scroll.view == &view)
            return scroll.offset;
    }
    return std::nullopt;
}

void UxWindow::Private::abandonScrolls()
{
    for (const auto& scroll : std::exchange(scrolls, {}))
        staleRegion.add(scroll.area);
    if (!staleRegion.isEmpty())
        scheduleDisplay();
}

void UxWindow::Private::draw(QPainter& painter, const QRect& exposed)
{
    const auto canvas = Canvas::on(painter, frame.size());
    painter.fillRect(QRectF(exposed) & canvas.clip, toQt(backgroundColor));
    // The extra reference keeps the content alive should it be replaced while it draws.
    Ref(contentView)->privateData().draw(canvas, exposed);
}

void UxWindow::Private::applyFrame(UxRect newFrame)
{
    const auto old = std::exchange(frame, newFrame);
    // Done even when the frame is unchanged, as setContentView relies on it to size a new view.
    LayoutEngine::setWindowSize(*contentView, frame.size());
    contentView->setFrame(UxRect::withSize(frame.size()));
    if (old == frame)
        return;
    // Children keep their distance from the top left corner. A frame that grows 50 downwards keeps
    // its x and maxY, so they stay where they are.
    const UxPoint shift{frame.x - old.x, frame.maxY() - old.maxY()};
    for (const auto& child : window.childWindows())
        child->setFrameOrigin(child->frame().origin() + shift);
    scheduleDisplay();
    UxNotificationCenter::defaultCenter().post(UxWindowDidChangeFrameNotification, &window);
}

void UxWindow::Private::adoptContentSize()
{
    // The frame is in whole points; content of a fractional size would otherwise be resized to it for ever.
    const auto size = contentView->frame().size();
    // Content 200.4 wide matches a frame of 201 and resizes nothing. A window with its own
    // resizeForContent, such as a popover's, places itself anew instead.
    if (UxSize{std::ceil(size.width), std::ceil(size.height)} != frame.size())
        resizeForContent ? resizeForContent(size) : window.setContentSize(size);
}

void UxWindow::Private::noteAppearanceOf(const Ref<UxViewController>& appearing)
{
    // For a hidden window orderFront collects the controllers later.
    if (isVisible)
        appearingControllers.push_back(appearing);
}

UxWindow::UxWindow()
    : _private(std::make_unique<Private>(*this))
{
}

UxWindow::~UxWindow()
{
    // Weak references to this window have expired by now, so the children's orderOut does not call
    // back into it.
    for (const auto& child : childWindows())
        child->orderOut();
    // The key window is held weakly too: if it was this one, the reference has expired and the
    // parent takes over.
    if (const auto parent = parentWindow(); parent && ApplicationState::shared().keyWindow.expired())
        parent->makeKeyWindow();
    _private->isVisible = false;
    // The content may outlive the window, so both the link to it and the imposed size are undone.
    _private->contentView->privateData().setWindow(nullptr);
    LayoutEngine::setWindowSize(*_private->contentView, std::nullopt);
    if (_private->nativeWidget)
        _private->widget().retire();
}

void UxWindow::init(UxRect frame, UxWindowStyle style)
{
    _private->frame = frame;
    _private->style = style;
    // There is no native widget yet, so the main screen's scale serves, or 1 without a display.
    _private->scale = UxScreen::mainScreen().value_or(UxScreen{}).backingScaleFactor;
    auto& windows = ApplicationState::shared().windows;
    std::erase_if(windows, [](const auto& window) { return window.expired(); });
    windows.push_back(refTo(this));
    // Comes after the frame is stored, which setContentView applies to the view. Other methods
    // rely on the content not being null from here on.
    setContentView(make<UxView>());
}

const Ref<UxView>& UxWindow::contentView() const
{
    return _private->contentView;
}

void UxWindow::setContentView(Ref<UxView> view)
{
    UxAssert(view != nullptr, "A window needs a content view");
    if (const auto old = _private->contentView) {
        old->privateData().forgetShownPlace();
        // The keyboard is taken away while the old view still belongs to the window.
        _private->takeKeyboardFrom(*old);
        LayoutEngine::setWindowSize(*old, std::nullopt);
        old->privateData().setWindow(nullptr);
    }
    view->removeFromSuperview();
    _private->contentView = view;
    _private->applyFrame(_private->frame);
    view->privateData().setWindow(this);
    view->privateData().request(ViewWork::Tracking);
    view->setNeedsDisplay();
}

void UxWindow::setContentViewController(Ref<UxViewController> controller)
{
    setContentView(controller->view());
    _private->contentViewController = std::move(controller);
}

void UxWindow::setDelegate(Weak<UxWindowDelegate> delegate)
{
    _private->delegate = std::move(delegate);
}

Ref<UxResponder> UxWindow::windowController() const
{
    return _private->controller.lock();
}

void UxWindow::setWindowController(Weak<UxResponder> controller)
{
    _private->controller = std::move(controller);
}

const std::string& UxWindow::title() const
{
    return _private->title;
}

void UxWindow::setTitle(std::string title)
{
    _private->title = std::move(title);
    if (_private->nativeWidget)
        _private->nativeWidget->setWindowTitle(QString::fromStdString(_private->title));
}

void UxWindow::setBackgroundColor(const UxColor& color)
{
    _private->backgroundColor = color;
    contentView()->setNeedsDisplay();
}

bool UxWindow::hasShadow() const
{
    return _private->hasShadow;
}

void UxWindow::setHasShadow(bool hasShadow)
{
    _private->hasShadow = hasShadow;
}

UxRect UxWindow::frame() const
{
    return _private->frame;
}

void UxWindow::setFrame(UxRect frame)
{
    if (_private->keepsOnScreen) {
        if (const auto screen = UxScreen::screenForRect(frame))
            frame = screen->constrainFrame(frame, UxApplication::isRightToLeft());
    }
    // Sizes round up, and y follows from the rounded top. With y 10.4 and height 50.3 the top at
    // 60.7 becomes 61, the height 51 and y 10.
    const double height = std::max(std::ceil(frame.height), 0.0);
    _private->applyFrame(
        {std::round(frame.x), std::round(frame.maxY()) - height, std::max(std::ceil(frame.width), 0.0), height});
}

void UxWindow::setFrameAnimated(UxRect end)
{
    // The window must last until the wait is over, whatever is released meanwhile. A hidden one
    // gets a duration of 0.
    const auto self = refTo(this);
    UxAnimationGroup group(isVisible() ? animationResizeTime(end) : 0);
    group.animate([this, start = frame(), end](double fraction) { setFrame(interpolated(start, end, fraction)); });
    const UxScopedValue waiting(ApplicationState::shared().isWaitingForAnimation, true);
    group.runAndWait();
}

UxTimeInterval UxWindow::animationResizeTime(UxRect end) const
{
    constexpr double pointsPerSecond = 750;
    // Just the change of size counts: 150 points take 0.2 seconds, 225 or more take 0.3, and a
    // mere move takes none.
    const double distance = std::max(std::abs(end.width - frame().width), std::abs(end.height - frame().height));
    return std::min(distance / pointsPerSecond, 0.3);
}

void UxWindow::setFrameOrigin(UxPoint origin)
{
    setFrame(UxRect::at(origin, frame().size()));
}

void UxWindow::setFrameTopLeftPoint(UxPoint point)
{
    setFrameOrigin({point.x, point.y - frame().height});
}

void UxWindow::setContentSize(UxSize size)
{
    // The content fills the frame, so both have one size. The top left corner stays: growing from
    // 200 to 250 high lowers y by 50.
    setFrame(UxRect::at({frame().x, frame().maxY() - size.height}, size));
}

void UxWindow::center()
{
    // Layout still due may change the size that is to be centred.
    layoutIfNeeded();
    if (const auto display = screen() ? screen() : UxScreen::mainScreen())
        setFrame(display->visibleFrame.centering(frame().size()));
}

UxRect UxWindow::convertRectToScreen(UxRect rect) const
{
    return rect.offsetBy(frame().x, frame().y);
}

UxRect UxWindow::convertRectFromScreen(UxRect rect) const
{
    return rect.offsetBy(-frame().x, -frame().y);
}

std::optional<UxScreen> UxWindow::screen() const
{
    return _private->nativeWidget ? fromQt(_private->nativeWidget->screen()) : std::nullopt;
}

double UxWindow::backingScaleFactor() const
{
    return _private->scale;
}

bool UxWindow::isVisible() const
{
    return _private->isVisible;
}

void UxWindow::orderFront()
{
    // The flag is set before the walk, as noteAppearanceOf ignores controllers while the window is
    // hidden.
    if (!std::exchange(_private->isVisible, true)) {
        const std::function<void(const UxView&)> noteControllers = [&](const UxView& view) {
            if (const auto controller = view.privateData().controller.lock())
                _private->noteAppearanceOf(controller);
            for (const auto& subview : view.subviews())
                noteControllers(*subview);
        };
        noteControllers(*contentView());
        _private->prepareForDisplay();
    }
    // A controller's viewDidAppear runs within the pass and may have ordered the window out again.
    if (isVisible())
        _private->widget().present();
}

void UxWindow::makeKeyAndOrderFront()
{
    orderFront();
    makeKeyWindow();
}

void UxWindow::orderOut()
{
    const auto self = refTo(this);
    const auto parent = parentWindow();
    for (const auto& child : childWindows())
        child->orderOut();
    if (std::exchange(_private->isVisible, false))
        _private->widget().hide();
    _private->trackPointer({.type = UxEventType::MouseExited, .window = self});
    // If this was the key window, removeChildWindow passes that on to the parent or an ancestor,
    // so the test below matters for a window without a parent.
    if (parent)
        parent->removeChildWindow(self);
    if (isKeyWindow())
        ApplicationState::shared().setKeyWindow(nullptr);
}

void UxWindow::performClose()
{
    const auto self = refTo(this);
    // The delegate can refuse here, whereas close just tells it before the window goes.
    if (const auto delegate = _private->delegate.lock(); !delegate || delegate->windowShouldClose(*this))
        close();
}

void UxWindow::close()
{
    const auto self = refTo(this);
    if (const auto delegate = _private->delegate.lock())
        delegate->windowWillClose(*this);
    orderOut();
}

void UxWindow::addChildWindow(const Ref<UxWindow>& child)
{
    // A child has one parent at a time and leaves the former one first. A window that is already a
    // child here is simply brought to the front.
    if (child->parentWindow().get() != this) {
        if (const auto old = child->parentWindow())
            old->removeChildWindow(child);
        child->_private->parent = refTo(this);
        _private->children.push_back(child);
    }
    child->orderFront();
}

void UxWindow::removeChildWindow(const Ref<UxWindow>& child)
{
    if (child->parentWindow().get() != this)
        return;
    std::erase_if(_private->children, [&](const auto& entry) { return entry.expired() || entry.lock() == child; });
    child->_private->parent.reset();
    if (!child->isKeyWindow())
        return;
    // The nearest window upwards that accepts the key gets it; if none does, heir ends as null and
    // no window is key.
    auto heir = refTo(this);
    while (heir && !heir->canBecomeKeyWindow())
        heir = heir->parentWindow();
    ApplicationState::shared().setKeyWindow(heir);
}

Ref<UxWindow> UxWindow::parentWindow() const
{
    return _private->parent.lock();
}

std::vector<Ref<UxWindow>> UxWindow::childWindows() const
{
    // A separate list of strong references lets callers loop while children remove themselves from
    // the stored one.
    std::vector<Ref<UxWindow>> children;
    for (const auto& entry : _private->children) {
        if (auto child = entry.lock())
            children.push_back(std::move(child));
    }
    return children;
}

void UxWindow::layoutIfNeeded()
{
    contentView()->layoutSubtreeIfNeeded();
}

void UxWindow::displayIfNeeded()
{
    // Runs the pass at once rather than on a later turn, even for a hidden window, which then has
    // nothing to flush.
    _private->prepareForDisplay();
    if (isVisible())
        _private->widget().flush();
}

Ref<UxResponder> UxWindow::nextResponder() const
{
    return windowController();
}

UxAccessibilityValue UxWindow::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Window;
    case UxAccessibilityAttribute::Title: return title();
    case UxAccessibilityAttribute::Position: return frame().origin();
    case UxAccessibilityAttribute::Size: return frame().size();
    case UxAccessibilityAttribute::Children: return UxAccessibilityUnignoredChildren({contentView()});
    case UxAccessibilityAttribute::Window:
    case UxAccessibilityAttribute::TopLevelUIElement: return Ref<UxAccessibilityElement>(refTo(this));
    default: return UxResponder::accessibilityAttributeValue(attribute);
    }
}

void UxPanel::init(UxRect frame)
{
    UxWindow::init(frame, UxWindowStyle::Borderless);
    privateData().keepsOnScreen = true;
    // UxWindow::init stored the frame as given; setting it again, now with keepsOnScreen, moves it
    // onto a screen and rounds it.
    setFrame(this->frame());
    // With a clear background the panel's visible shape is what its content draws, such as a
    // popover's bubble.
    setBackgroundColor(UxColor::clearColor());
    setHasShadow(true);
}

}
