/*
 * Puts the native widget of a UxWindow inside this widget and keeps the two in step. Showing and
 * hiding order the window in and out, and moves and resizes pass through _followGeometry(). Size
 * wishes go the other way: resizeForContent stores them in _askedSize, from which sizeHint()
 * answers.
 */
#include "paneforge/qt/UxHostWidget.h"

#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QtEvents>

namespace dayloom {

UxHostWidget::UxHostWidget(QWidget* parent)
    : QWidget(parent)
    , _window(make<UxWindow>(UxRect{}, UxWindowStyle::Titled | UxWindowStyle::Resizable))
{
    auto& inner = _window->privateData().widget();
    // Qt::Widget makes the inner widget a plain child instead of a window of its own.
    inner.setParent(this, Qt::Widget);
    setFocusProxy(&inner);
    setFocusPolicy(Qt::StrongFocus);
    // Layout asks the widget's layout for room instead of resizing a window of its own.
    _window->privateData().resizeForContent = [this](UxSize size) {
        _askedSize = size;
        // A top-level widget has no parent layout that would react to updateGeometry().
        if (isWindow())
            resize(sizeHint());
        else
            updateGeometry();
    };
}

UxHostWidget::~UxHostWidget()
{
    // The callback holds this, and others may keep the window alive through hostedWindow().
    _window->privateData().resizeForContent = nullptr;
    _window->orderOut();
    // The window deletes its widget once it is released; until then the widget must outlive this one.
    if (auto* inner = _window->privateData().nativeWidget.data())
        inner->setParent(nullptr);
}

void UxHostWidget::setContentView(Ref<UxView> view)
{
    // A view that is placed by its frame asks for the size it has.
    const auto size = view->frame().size();
    // Taken before the view is moved away. A frame of 0 by 200 counts as no size, and the hint
    // falls back to the fitting size.
    _askedSize = size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
    _window->setContentView(std::move(view));
    updateGeometry();
}

void UxHostWidget::setContentViewController(Ref<UxViewController> controller)
{
    _askedSize.reset();
    _window->setContentViewController(std::move(controller));
    updateGeometry();
}

QSize UxHostWidget::sizeHint() const
{
    const auto size = _askedSize.value_or(_window->contentView()->fittingSize());
    return QSizeF(size.width, size.height).toSize().expandedTo({1, 1});
}

QSize UxHostWidget::minimumSizeHint() const
{
    const auto size = _window->contentView()->fittingSize();
    return QSizeF(size.width, size.height).toSize();
}

bool UxHostWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The host may have been moved to another window since it was last shown.
        if (_watchedWindow != window()) {
            if (_watchedWindow)
                _watchedWindow->removeEventFilter(this);
            _watchedWindow = window();
            _watchedWindow->installEventFilter(this);
        }
        _followGeometry();
        _window->orderFront();
        break;
    case QEvent::Hide: _window->orderOut(); break;
    case QEvent::Move:
    case QEvent::Resize: _followGeometry(); break;
    default: break;
    }
    return QWidget::event(event);
}

// When the surrounding window moves, a child gets no move event of its own, yet its place on the
// screen changes.
bool UxHostWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _watchedWindow && event->type() == QEvent::Move)
        _followGeometry();
    return QWidget::eventFilter(watched, event);
}

void UxHostWidget::_followGeometry()
{
    auto& data = _window->privateData();
    if (auto* inner = data.nativeWidget.data(); inner && inner->geometry() != rect())
        inner->setGeometry(rect());
    data.applyFrame(fromQtScreen(QRectF(mapToGlobal(QPoint()), QSizeF(size()))));
}

}
