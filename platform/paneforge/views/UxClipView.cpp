/*
 * Keeps a document's place in view by storing its distance from the top and leading edges and
 * deriving the origin of the bounds from that. Scrolling, resizing and a change of document end in
 * the same recalculation, which rounds, limits and applies the distance. The stored value does not
 * depend on the direction of the axes, so after a change of size the same top and leading content
 * stays in view.
 */
#include "paneforge/views/UxClipView.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void UxClipView::setDocumentView(Ref<UxView> view)
{
    if (const auto old = std::exchange(_documentView, view); old && old->superview().get() == this) {
        old->privateData().layout.isDocument = false;
        old->removeFromSuperview();
    }
    _documentObservation.cancel();
    _distanceFromStart = {};
    if (view) {
        view->privateData().layout.isDocument = true;
        view->setFrameOrigin({});
        addSubview(view);
        _documentObservation = UxNotificationCenter::defaultCenter().addObserver(
            UxViewFrameDidChangeNotification, view.get(), weakly(this, &UxClipView::_keepPosition));
    }
    _keepPosition();
}

void UxClipView::scrollToPoint(UxPoint point)
{
    _distanceFromStart = _mirrored(point);
    _keepPosition();
}

// With 0 to 100 visible and a rectangle from 150 to 170, the limits are 70 and 150, so the origin
// moves to 70. A rectangle longer than the view leaves the origin alone while the view lies wholly
// inside it.
void UxClipView::reveal(UxRect rect)
{
    const auto visible = bounds();
    const auto nearest = [](double origin, double length, double start, double end) {
        return std::clamp(origin, std::min(start, end - length), std::max(start, end - length));
    };
    scrollToPoint({nearest(visible.x, visible.width, rect.x, rect.maxX()),
        nearest(visible.y, visible.height, rect.y, rect.maxY())});
}

bool UxClipView::isOpaque() const
{
    const auto scrollView = as<UxScrollView>(superview());
    return scrollView && scrollView->drawsBackground();
}

bool UxClipView::isFlipped() const
{
    return _documentView && _documentView->isFlipped();
}

void UxClipView::setFrameSize(UxSize size)
{
    // The slack is worked out from the new frame, so the base call comes first.
    UxView::setFrameSize(size);
    _keepPosition();
}

UxPoint UxClipView::_slack() const
{
    const auto document = _documentView ? _documentView->frame() : frame();
    return {document.width - frame().width, document.height - frame().height};
}

// Subtracting from the slack twice gives the point back, so one function serves both directions:
// with a slack of 300, 100 becomes 200 and 200 becomes 100.
UxPoint UxClipView::_mirrored(UxPoint point) const
{
    const auto slack = _slack();
    return {UxApplication::isRightToLeft() ? slack.x - point.x : point.x, isFlipped() ? point.y : slack.y - point.y};
}

void UxClipView::_keepPosition()
{
    const auto slack = _slack();
    const double scale = backingScaleFactor();
    const auto limited = [&](double distance, double most) {
        return std::clamp(std::round(distance * scale) / scale, 0.0, std::max(most, 0.0));
    };
    // At a scale of 2, 10.3 becomes 10.5, a whole device pixel. A document smaller than the view
    // is held at distance 0.
    _distanceFromStart = {limited(_distanceFromStart.x, slack.x), limited(_distanceFromStart.y, slack.y)};
    // The document moves as a whole: what the window shows of it moves too, and only what that uncovers is drawn.
    const auto old = bounds().origin();
    const auto origin = _mirrored(_distanceFromStart);
    if (privateData().setBoundsOrigin(origin, Private::Repainting::Uncovered))
        scrollRect(bounds(), {old.x - origin.x, old.y - origin.y});
}

}
