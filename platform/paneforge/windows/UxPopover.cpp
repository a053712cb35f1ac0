/*
 * Shows a controller's view in a panel whose outline carries an arrow towards a rectangle in
 * another view. UxPopover keeps the state of the showing, while a Window made for it finds the
 * place, draws through BubbleView and watches keys and presses. Placement uses screen coordinates,
 * where y runs up, and is repeated when the content's size or the anchor view's tracking areas
 * change. Closing has two stages: close marks the popover and may start a fade, and _finishClosing
 * then takes the window away.
 */
#include "paneforge/windows/UxPopover.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QApplication>

namespace dayloom {
namespace {

/// The content has this much room on every side, so that the window keeps its size whichever way the arrow points.
constexpr double arrowLength = 9;
constexpr double cornerRadius = 8;
constexpr UxTimeInterval fadeDuration = 0.12;

bool isBeside(UxRectEdge edge)
{
    return edge == UxRectEdge::MinX || edge == UxRectEdge::MaxX;
}

/// The edge that lies so many quarter turns further.
UxRectEdge turned(UxRectEdge edge, int quarters)
{
    // The enumerators run from 0 to 3 around the rectangle, so two turns give the opposite edge:
    // for MaxY, (3 + 2) % 4 is 1, MinY.
    return UxRectEdge((static_cast<int>(edge) + quarters) % 4);
}

// Centred along the edge and touching it. With y running up, MinY lies below: an anchor at y 300
// and a height of 118 give y 182.
UxRect frameAtEdge(UxSize size, UxRect anchor, UxRectEdge edge)
{
    auto frame = anchor.centering(size);
    switch (edge) {
    case UxRectEdge::MinX: frame.x = anchor.x - size.width; break;
    case UxRectEdge::MinY: frame.y = anchor.y - size.height; break;
    case UxRectEdge::MaxX: frame.x = anchor.maxX(); break;
    case UxRectEdge::MaxY: frame.y = anchor.maxY(); break;
    }
    return frame;
}

/// The top left corner stays in where not all of it fits.
UxRect movedInto(UxRect area, UxRect frame)
{
    // The limit applied last wins when the frame is too large: the left one for x, the top one for
    // y. In an area from 0 to 600 a frame 700 high gets y -100, with its top at 600.
    frame.x = std::max(std::min(frame.x, area.maxX() - frame.width), area.x);
    frame.y = std::min(std::max(frame.y, area.y), area.maxY() - frame.height);
    return frame;
}

// Tries the preferred edge, its opposite, then the two at right angles. An edge will do if
// movedInto leaves the coordinate across it unchanged; sliding along the edge is allowed, as the
// arrow follows the anchor. If none will do, the bubble may come to lie over the anchor.
UxRectEdge edgeWithRoom(UxSize size, UxRect anchor, UxRectEdge preferred, UxRect area)
{
    for (const int quarters : {0, 2, 1, 3}) {
        const auto edge = turned(preferred, quarters);
        const auto wanted = frameAtEdge(size, anchor, edge);
        const auto possible = movedInto(area, wanted);
        if (isBeside(edge) ? possible.x == wanted.x : possible.y == wanted.y)
            return edge;
    }
    return preferred;
}

class BubbleView : public UxView {
public:
    void init(const Ref<UxView>& content)
    {
        UxView::init();
        const auto given = content->frame().size();
        content->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(content);
        addConstraints({content->leftAnchor().constraintEqualTo(leftAnchor(), arrowLength),
            content->topAnchor().constraintEqualTo(topAnchor(), arrowLength),
            rightAnchor().constraintEqualTo(content->rightAnchor(), arrowLength),
            bottomAnchor().constraintEqualTo(content->bottomAnchor(), arrowLength)});

        // A length about which the content's constraints say nothing is that of its frame.
        const auto fitting = content->fittingSize();
        // A fitting size of 200 by 0 with a frame 80 high gives 218 by 98.
        setFrameSize({(fitting.width > 0 ? fitting.width : given.width) + 2 * arrowLength,
            (fitting.height > 0 ? fitting.height : given.height) + 2 * arrowLength});
    }

    void setArrow(UxRectEdge side, UxPoint target)
    {
        _side = side;
        _target = target;
        setNeedsDisplay();
    }

    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        const auto outline = _outline();
        context.fill(outline, UxColor::windowBackgroundColor());
        context.stroke(outline, UxColor::controlBorderColor());
    }

private:
    UxBezierPath _outline() const
    {
        // The body lies 8.5 points inside the bounds and the arrow reaches 8 further out, so its
        // tip stays half a point within the window.
        const auto body = bounds().insetBy(arrowLength - 0.5, arrowLength - 0.5);
        // Each side runs from the corner of its own number to the next.
        const UxPoint corners[] = {
            {body.x, body.maxY()}, body.origin(), {body.maxX(), body.y}, {body.maxX(), body.maxY()}};
        UxBezierPath path;
        // One radius past the first corner, which is where the last arc ends.
        path.moveToPoint(corners[0] - UxPoint{0, cornerRadius});
        for (int side = 0; side < 4; ++side) {
            if (UxRectEdge(side) == _side)
                _addArrow(path, corners[side], corners[(side + 1) % 4]);
            path.arcToPoint(corners[(side + 1) % 4], corners[(side + 2) % 4], cornerRadius);
        }
        path.closePath();
        return path;
    }

    // The tip is the target projected onto the side, kept 16 points from both corners so that its
    // base, 8 to either hand, clears the rounding. A side 100 long has its tip between 16 and 84;
    // one shorter than 32 gets no arrow, as std::clamp needs its limits in order.
    void _addArrow(UxBezierPath& path, UxPoint from, UxPoint to) const
    {
        constexpr double reach = arrowLength - 1;
        constexpr double margin = cornerRadius + reach;
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (length < 2 * margin)
            return;
        const UxPoint along{(to.x - from.x) / length, (to.y - from.y) / length};
        // The corners run anticlockwise with y up, so the direction turned a quarter clockwise
        // points outward: down the left side, (0, -1) becomes (-1, 0).
        const auto at = [&](double distance, double out) {
            return from + UxPoint{along.x * distance + along.y * out, along.y * distance - along.x * out};
        };
        const double tip =
            std::clamp((_target.x - from.x) * along.x + (_target.y - from.y) * along.y, margin, length - margin);
        path.lineToPoint(at(tip - reach, 0));
        path.lineToPoint(at(tip, reach));
        path.lineToPoint(at(tip + reach, 0));
    }

    UxRectEdge _side{};
    UxPoint _target;
};

/// Reports the presses in all widgets, a host's too, before they arrive.
class PressMonitor : public QObject {
public:
    explicit PressMonitor(std::function<void(QWidget&)> report)
        : _report(std::move(report))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !receiver->isWidgetType())
            return false;
        // The report may destroy this monitor, or the receiver.
        const QPointer widget = static_cast<QWidget*>(receiver);
        // A copy outlives this object, and with it _report, if the call destroys the monitor.
        const auto report = _report;
        report(*widget);
        // True ends the delivery, which a destroyed receiver must not get.
        return !widget;
    }

private:
    std::function<void(QWidget&)> _report;
};

}

/// Lives for one showing.
class UxPopover::Window : public UxPanel {
public:
    void init(const Ref<UxPopover>& popover, const Ref<UxView>& content)
    {
        _popover = popover;
        _bubble = make<BubbleView>(content);
        UxPanel::init(_bubble->frame());
        setContentView(_bubble);
        // Content that changes size has the window placed afresh, as the arrow must still meet the
        // anchor.
        privateData().resizeForContent = [this](UxSize size) { _place(size); };
        _presses.emplace(weakly(this, &Window::_noticePress));
    }

    void pointAt(UxRect rect, const Ref<UxView>& view, UxRectEdge edge)
    {
        _anchorRect = rect;
        _anchorView = view;
        // In a flipped view MinY is the upper edge, while placement has y running up, so the two
        // trade places.
        _preferredEdge = view->isFlipped() && !isBeside(edge) ? turned(edge, 2) : edge;
        const auto place = weakly(this, [this] { _place(frame().size()); });
        _anchorObservation = UxNotificationCenter::defaultCenter().addObserver(
            UxViewDidUpdateTrackingAreasNotification, view.get(), place);
        // Placed first, since addChildWindow also brings the window to the front.
        place();
        view->window()->addChildWindow(refTo(this));
    }

    void fade(double start, double end, std::function<void()> completion = {})
    {
        const auto step = [=, this](
                              double fraction) { privateData().widget().setOpacity(std::lerp(start, end, fraction)); };
        // Set at once, so that a window fading in is transparent before pointAt shows it.
        step(0);
        UxAnimationGroup group(fadeDuration);
        group.animate(step);
        _fade = group.start(std::move(completion));
    }

    bool canBecomeKeyWindow() const override { return true; }

    void keyDown(const UxEvent& event) override
    {
        const auto popover = _popover.lock();
        if (event.keyCode == UxKeyCode::Escape && popover
            && popover->behavior() != UxPopoverBehavior::ApplicationDefined)
            popover->performClose();
        else
            UxPanel::keyDown(event);
    }

    // Catches a window that goes without the popover's doing, as with its parent. Then close runs
    // without a fade, the window being hidden already, and _finishClosing ends a closing whose
    // fade was still running. When _finishClosing itself calls here, _window is already null and
    // the comparison fails.
    void orderOut() override
    {
        const auto self = refTo(this);
        UxPanel::orderOut();
        if (const auto popover = _popover.lock(); popover && popover->_window == self) {
            popover->close();
            popover->_finishClosing();
        }
    }

private:
    void _place(UxSize size)
    {
        const auto view = _anchorView.lock();
        const auto screen = view && view->window() ? view->window()->screen() : std::nullopt;
        if (!screen)
            return setContentSize(size);
        const auto anchor = view->convertRectToScreen(_anchorRect.isEmpty() ? view->bounds() : _anchorRect);
        const auto edge = edgeWithRoom(size, anchor, _preferredEdge, screen->visibleFrame);
        setFrame(movedInto(screen->visibleFrame, frameAtEdge(size, anchor, edge)));
        _bubble->setArrow(turned(edge, 2), convertRectFromScreen(anchor).center());
    }

    void _noticePress(QWidget& widget)
    {
        const auto popover = _popover.lock();
        const auto parent = parentWindow();
        if (!popover || !parent || ApplicationState::shared().isBlocked(*parent))
            return;
        // Native windows are compared, so a press elsewhere in a host's window around the parent
        // counts too.
        const bool isInParent = widget.window() == parent->privateData().widget().window();
        if (popover->behavior() == UxPopoverBehavior::Semitransient
                ? isInParent
                : popover->behavior() == UxPopoverBehavior::Transient && !_holds(widget))
            popover->performClose();
    }

    /// Whether the widget is this window, one of its children or a menu.
    bool _holds(QWidget& widget) const
    {
        // The walk goes up through the parents, so windows opened from the popover count as part
        // of it.
        const auto* own = dynamic_cast<WindowWidget*>(&widget);
        auto window = own ? own->shownWindow() : nullptr;
        while (window && window.get() != this)
            window = window->parentWindow();
        return window || QApplication::activePopupWidget();
    }

    Weak<UxPopover> _popover;
    Ref<BubbleView> _bubble;
    Weak<UxView> _anchorView;
    UxRect _anchorRect;
    UxRectEdge _preferredEdge{};
    UxHandle _anchorObservation;
    UxHandle _fade;
    std::optional<PressMonitor> _presses;
};

void UxPopover::showRelativeToRect(UxRect rect, const Ref<UxView>& view, UxRectEdge preferredEdge)
{
    const auto self = refTo(this);
    // Ends a fade out still under way, which would otherwise close the window after it had been
    // pointed anew.
    _finishClosing();
    const auto controller = _controller.lock();
    if (!controller || !view || !view->window() || !view->window()->isVisible())
        return;
    if (_window)
        return _window->pointAt(rect, view, preferredEdge);

    const auto window = _window = make<Window>(self, controller->view());
    if (_animates)
        window->fade(0, 1);
    window->pointAt(rect, view, preferredEdge);
    window->makeKeyWindow();
    if (const auto delegate = _delegate.lock())
        delegate->popoverDidShow(*this);
}

void UxPopover::performClose()
{
    const auto self = refTo(this);
    if (const auto delegate = _delegate.lock(); isShown() && (!delegate || delegate->popoverShouldClose(*this)))
        close();
}

void UxPopover::close()
{
    if (!isShown())
        return;
    const auto self = refTo(this);
    // Set before the delegate hears of it, so that a close from within popoverWillClose returns at
    // once.
    _isClosing = true;
    if (const auto delegate = _delegate.lock())
        delegate->popoverWillClose(*this);
    // The delegate may have ended the closing or shown the popover anew, which clears _isClosing;
    // _window may be null by then, so the flag is tested first.
    if (_isClosing && _animates && _window->isVisible())
        _window->fade(1, 0, weakly(this, &UxPopover::_finishClosing));
    else
        _finishClosing();
}

void UxPopover::_finishClosing()
{
    // The fade's completion, orderOut and a new showing may all come here; the first one does the
    // work.
    if (!std::exchange(_isClosing, false))
        return;
    const auto self = refTo(this);
    // Emptied before orderOut, which would otherwise start closing again, and before the delegate,
    // which may show the popover anew.
    const auto window = std::exchange(_window, nullptr);
    // What is still being typed belongs to the content before the delegate hears of the end.
    window->makeFirstResponder(nullptr);
    window->orderOut();
    if (const auto delegate = _delegate.lock())
        delegate->popoverDidClose(*this);
}

}
