/*
 * Combines a clip view that holds the document with optional scrollers laid over its edges.
 * Scrolling moves the origin of the clip view's bounds, for the wheel and the knobs alike, and the
 * scrollers keep no position of their own. Notifications about those bounds and the document's
 * frame make the scrollers measure again, and a change of the scroll view's own size does so
 * directly.
 */
#include "paneforge/views/UxScrollView.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

/// A knob that shows which part of the document is in view, and can be dragged. It shares the clip view's axes.
class UxScroller : public UxView {
public:
    void init(const Ref<UxClipView>& clipView, UxLayoutOrientation orientation)
    {
        UxView::init();
        _clipView = clipView;
        _isVertical = orientation == UxLayoutOrientation::Vertical;
        addTrackingArea(
            {.options = UxTrackingAreaOptions::MouseEnteredAndExited | UxTrackingAreaOptions::InVisibleRect});
    }

    // Must run after a change to the clip view's size or origin or to the document's size, since
    // the knob is worked out from them while drawing.
    void follow()
    {
        const auto size = _clipView->frame().size();
        constexpr double breadth = UxScrollView::scrollerWidth;
        if (_isVertical)
            setFrame({UxApplication::isRightToLeft() ? 0 : size.width - breadth, 0, breadth, size.height});
        else
            setFrame({0, 0, size.width, breadth});
        // Hiding the scroller below 1 point also keeps _knobStart() from dividing by zero while
        // drawing.
        setHidden(_hiddenLength() < 1);
        setNeedsDisplay();
    }

    bool isFlipped() const override { return _clipView->isFlipped(); }

    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        const bool isActive = _isHovered || _grip;
        const double inset = isActive ? 2 : 3;
        const auto knob = _isVertical ? UxRect{0, _knobStart(), frame().width, _knobLength()}
                                      : UxRect{_knobStart(), 0, _knobLength(), frame().height};
        context.fill(UxBezierPath::withRoundedRect(knob.insetBy(inset, inset), UxScrollView::scrollerWidth),
            UxColor::labelColor().colorWithAlphaComponent(isActive ? 0.5 : 0.3));
    }

    void mouseEntered(const UxEvent&) override { _setHovered(true); }
    void mouseExited(const UxEvent&) override { _setHovered(false); }

    void mouseDown(const UxEvent& event) override
    {
        const double offset = _along(locationOf(event)) - _knobStart();
        // A press on the knob holds it where it was hit; a press beside it takes the knob by its
        // middle, which the drag below then brings under the pointer at once.
        _grip = offset >= 0 && offset <= _knobLength() ? offset : _knobLength() / 2;
        mouseDragged(event);
    }

    void mouseDragged(const UxEvent& event) override
    {
        // With a track of 100, a knob of 25 and 300 points hidden, moving the knob's start to 37.5
        // gives 37.5 / 75 * 300 = 150. The minimum of 1 avoids a division by zero when the knob
        // fills the track, and scrollToPoint() limits the result.
        const double travel = std::max(_length(frame()) - _knobLength(), 1.0);
        auto origin = _clipView->bounds().origin();
        (_isVertical ? origin.y : origin.x) =
            (_along(locationOf(event)) - _grip.value_or(0)) / travel * _hiddenLength();
        _clipView->scrollToPoint(origin);
    }

    void mouseUp(const UxEvent&) override
    {
        _grip.reset();
        setNeedsDisplay();
    }

private:
    double _along(UxPoint point) const { return _isVertical ? point.y : point.x; }
    double _length(UxRect rect) const { return _isVertical ? rect.height : rect.width; }

    double _hiddenLength() const
    {
        const auto& document = _clipView->documentView();
        return document ? _length(document->frame()) - _length(_clipView->frame()) : 0;
    }

    double _knobLength() const
    {
        constexpr double shortest = 24;
        const double track = _length(frame());
        // The track is as long as the clip view, so track plus hidden length is the document's
        // length, and the knob covers the visible share: 100 * 100 / 400 = 25. It does not shrink
        // below 24 unless the track itself is shorter.
        return std::min(track, std::max(shortest, track * track / (track + _hiddenLength())));
    }

    double _knobStart() const
    {
        return _along(_clipView->bounds().origin()) / _hiddenLength() * (_length(frame()) - _knobLength());
    }

    void _setHovered(bool isHovered)
    {
        _isHovered = isHovered;
        setNeedsDisplay();
    }

    Ref<UxClipView> _clipView;
    bool _isVertical = true;
    bool _isHovered = false;
    /// Where along the knob it is being held.
    std::optional<double> _grip;
};

void UxScrollView::init(UxRect frame)
{
    UxView::init(frame);
    setDrawsBackground(true);
    setHasStaticContents(true);
    _contentView = make<UxClipView>(bounds());
    _contentView->setHasStaticContents(true);
    _contentView->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(_contentView);
    for (const auto format : {"H:|[content]|", "V:|[content]|"})
        addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {}, {{"content", _contentView}}));
    // Catches scrolls made on the clip view directly, such as through reveal(), which do not pass
    // through this class.
    observe(this, UxViewBoundsDidChangeNotification, _contentView.get(), &UxScrollView::_updateScrollers);
}

void UxScrollView::setDocumentView(Ref<UxView> view)
{
    _contentView->setDocumentView(view);
    _documentObservation.cancel();
    if (view) {
        _documentObservation = UxNotificationCenter::defaultCenter().addObserver(
            UxViewFrameDidChangeNotification, view.get(), weakly(this, &UxScrollView::_updateScrollers));
    }
    _updateScrollers();
}

UxRect UxScrollView::documentVisibleRect() const
{
    return documentView() ? documentView()->convertRectFromView(_contentView->bounds(), _contentView) : UxRect{};
}

// The view becomes a sibling of the clip view, so it stays in place while the document scrolls
// beneath it.
void UxScrollView::addFloatingSubview(Ref<UxView> view)
{
    addSubview(std::move(view), UxWindowOrderingMode::Above, _contentView);
}

bool UxScrollView::hasVerticalScroller() const
{
    return _verticalScroller != nullptr;
}

void UxScrollView::setHasVerticalScroller(bool hasScroller)
{
    _setHasScroller(_verticalScroller, UxLayoutOrientation::Vertical, hasScroller);
}

bool UxScrollView::hasHorizontalScroller() const
{
    return _horizontalScroller != nullptr;
}

void UxScrollView::setHasHorizontalScroller(bool hasScroller)
{
    _setHasScroller(_horizontalScroller, UxLayoutOrientation::Horizontal, hasScroller);
}

void UxScrollView::setDrawsBackground(bool drawsBackground)
{
    _drawsBackground = drawsBackground;
    layer()->setBackgroundColor(drawsBackground ? UxColor::controlBackgroundColor() : UxColor::clearColor());
}

void UxScrollView::setFrameSize(UxSize size)
{
    // The constraints would come to the same, but only at the next layout.
    _contentView->setFrame(UxRect::withSize(size));
    UxView::setFrameSize(size);
    // A resize need not move the origin of the bounds or change the document, so the notifications
    // cannot be relied on here.
    _updateScrollers();
}

void UxScrollView::scrollWheel(const UxEvent& event)
{
    const auto before = _contentView->bounds().origin();
    const auto delta = event.scrollingDelta;
    // A delta of 10 in y takes the origin from 50 to 40 in a flipped document and to 60 otherwise.
    // If the limits leave the origin unchanged, the event goes on, so that an outer scroll view
    // can take over at the edge.
    _contentView->scrollToPoint(before - UxPoint{delta.x, _contentView->isFlipped() ? delta.y : -delta.y});
    if (_contentView->bounds().origin() == before)
        UxView::scrollWheel(event);
}

bool UxScrollView::accessibilityIsIgnored() const
{
    return false;
}

UxAccessibilityValue UxScrollView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (attribute == UxAccessibilityAttribute::Role)
        return UxAccessibilityRole::ScrollArea;
    return UxView::accessibilityAttributeValue(attribute);
}

// The reference is to the member itself, which is filled or emptied here; asking for the state it
// already has does nothing.
void UxScrollView::_setHasScroller(Ref<UxScroller>& scroller, UxLayoutOrientation orientation, bool hasScroller)
{
    if (hasScroller && !scroller) {
        scroller = make<UxScroller>(_contentView, orientation);
        addSubview(scroller);
        scroller->follow();
    } else if (!hasScroller && scroller) {
        std::exchange(scroller, nullptr)->removeFromSuperview();
    }
}

void UxScrollView::_updateScrollers()
{
    for (const auto& scroller : {_verticalScroller, _horizontalScroller}) {
        if (scroller)
            scroller->follow();
    }
}

}
