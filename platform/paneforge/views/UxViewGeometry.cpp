/*
 * Keeps frames and bounds, and converts points and rectangles between views by climbing to the
 * window's coordinates and descending again. A frame change stores the new value first, then
 * resizes the subviews by their masks, and only then reaches frameDidChange, which requests work,
 * tells the layout engine and posts the notification. The scroll methods use the same conversions
 * to address enclosing clip views.
 */
#include "basework/UxNotificationCenter.h"
#include "basework/UxScopedValue.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/UxWindow.h"

#include <cmath>

namespace dayloom {
namespace {

// A null view stands for the window itself: the loop does not run and the point is returned as it
// is.
UxPoint toWindow(const UxView* view, UxPoint point)
{
    for (; view; view = view->privateData().superview)
        point = view->privateData().toSuperview(point);
    return point;
}

UxPoint fromWindow(const UxView* view, UxPoint point)
{
    return view ? view->privateData().fromSuperview(fromWindow(view->privateData().superview, point)) : point;
}

UxRect convert(UxRect rect, const UxView* from, const UxView* to)
{
    const auto low = fromWindow(to, toWindow(from, rect.origin()));
    // A rectangle's origin is its corner of least y, which becomes the one of greatest y when the
    // direction turns. For y 10 and height 20 in a flipped view 100 high, the corner converts to
    // 90 in an unflipped superview, so the result starts at 70.
    const bool turns = (from && from->isFlipped()) != (to && to->isFlipped());
    return {low.x, turns ? low.y - rect.height : low.y, rect.width, rect.height};
}

/// Shares a change of the superview's length among those of the two margins and the length that may give way.
void autoresize(double& start, double& length, double oldTotal, double newTotal, unsigned flexible)
{
    const double parts[] = {start, length, oldTotal - start - length};
    double weights[3];
    // Bits 0, 1 and 2 free the near margin, the length and the far margin. The small minimum lets
    // a part of size zero still grow when it is the only flexible one.
    for (int index = 0; index < 3; ++index)
        weights[index] = flexible >> index & 1 ? std::max(parts[index], 1e-6) : 0;
    const double sum = weights[0] + weights[1] + weights[2];
    if (sum == 0)
        return;
    // Parts of 20, 60 and 20 with the first two flexible, in a total going from 100 to 140, have
    // weights 20 and 60: the start gains 10, the length 30, and the far margin stays 20.
    start += (newTotal - oldTotal) * (weights[0] / sum);
    length = std::max(0.0, length + (newTotal - oldTotal) * (weights[1] / sum));
}

}

UxPoint UxView::Private::toSuperview(UxPoint point) const
{
    const auto offset = point - boundsOrigin;
    const bool turns = view.isFlipped() != (superview && superview->isFlipped());
    // For a frame from y 20 to 70, an offset of 10 gives 60 if the directions differ and 30 if
    // they agree. fromSuperview is the exact inverse.
    return {frame.x + offset.x, turns ? frame.maxY() - offset.y : frame.y + offset.y};
}

UxPoint UxView::Private::fromSuperview(UxPoint point) const
{
    const bool turns = view.isFlipped() != (superview && superview->isFlipped());
    return boundsOrigin + UxPoint{point.x - frame.x, turns ? frame.maxY() - point.y : point.y - frame.y};
}

void UxView::Private::frameDidChange(UxRect oldFrame)
{
    if (frame == oldFrame)
        return;
    // Keeps the view alive to the end, even if the engine or an observer lets go of it.
    const auto self = refTo(&view);
    const bool wasResized = frame.size() != oldFrame.size();
    request(wasResized ? ViewWork::Tracking | ViewWork::Layout : ViewWork::Tracking);
    LayoutEngine::frameDidChange(view, wasResized);
    // The next pass compares the place with the one last painted, measured from the top left as the window paints.
    request(ViewWork::Placement);
    if (postsFrameChanges)
        UxNotificationCenter::defaultCenter().post(UxViewFrameDidChangeNotification, &view);
}

bool UxView::isFlipped() const
{
    return false;
}

UxRect UxView::frame() const
{
    return _private->frame;
}

void UxView::setFrame(UxRect frame)
{
    const auto oldFrame = _private->frame;
    // The old size is kept for now, because setFrameSize compares against it and would return
    // early if the new one were already stored.
    _private->frame = UxRect::at(frame.origin(), oldFrame.size());
    if (frame.size() != oldFrame.size()) {
        // Keeps setFrameSize from calling frameDidChange itself, so a change of both origin and
        // size is reported once, with the full old frame.
        const UxScopedValue notifyOnce(_private->isSettingFrame, true);
        setFrameSize(frame.size());
    }
    _private->frameDidChange(oldFrame);
}

void UxView::setFrameOrigin(UxPoint origin)
{
    setFrame(UxRect::at(origin, frame().size()));
}

void UxView::setFrameSize(UxSize size)
{
    const auto oldFrame = _private->frame;
    if (size == oldFrame.size())
        return;
    _private->frame = UxRect::at(oldFrame.origin(), size);
    // Indexing and the copied reference allow for a resize that changes the list of subviews.
    for (std::size_t index = 0; index < subviews().size(); ++index) {
        if (const auto subview = subviews()[index]; subview->translatesAutoresizingMaskIntoConstraints())
            subview->resizeWithOldSuperviewSize(oldFrame.size());
    }
    if (!_private->isSettingFrame)
        _private->frameDidChange(oldFrame);
}

void UxView::resizeWithOldSuperviewSize(UxSize oldSize)
{
    const auto mask = static_cast<unsigned>(_private->autoresizingMask);
    if (mask == 0)
        return;
    // Needs a superview whose new size is already stored, as setFrameSize sees to before it calls
    // this.
    const auto newSize = _private->superview->frame().size();
    auto frame = _private->frame;
    // The low three bits of the mask govern x, the next three y.
    autoresize(frame.x, frame.width, oldSize.width, newSize.width, mask & 7);
    autoresize(frame.y, frame.height, oldSize.height, newSize.height, mask >> 3);
    setFrame(frame);
}

UxRect UxView::bounds() const
{
    return UxRect::at(_private->boundsOrigin, _private->frame.size());
}

void UxView::setBoundsOrigin(UxPoint origin)
{
    _private->setBoundsOrigin(origin, Private::Repainting::All);
}

bool UxView::Private::setBoundsOrigin(UxPoint origin, Repainting repainting)
{
    if (std::exchange(boundsOrigin, origin) == origin)
        return false;
    request(ViewWork::Tracking);
    // With Uncovered no repaint is requested here.
    if (repainting == Repainting::All)
        view.setNeedsDisplayInRect(view.bounds());
    if (postsBoundsChanges)
        UxNotificationCenter::defaultCenter().post(UxViewBoundsDidChangeNotification, &view);
    return true;
}

UxRect UxView::visibleRect() const
{
    const auto* superview = _private->superview;
    // Recurses to the topmost view, so each ancestor's bounds cut the result further.
    return superview ? bounds().intersection(convertRectFromView(superview->visibleRect(), superview)) : bounds();
}

double UxView::backingScaleFactor() const
{
    return _private->window ? _private->window->backingScaleFactor() : 1;
}

UxPoint UxView::convertPointFromView(UxPoint point, Borrowed<const UxView> view) const
{
    return fromWindow(this, toWindow(view, point));
}

UxPoint UxView::convertPointToView(UxPoint point, Borrowed<const UxView> view) const
{
    return fromWindow(view, toWindow(this, point));
}

UxRect UxView::convertRectFromView(UxRect rect, Borrowed<const UxView> view) const
{
    return convert(rect, view, this);
}

UxRect UxView::convertRectToView(UxRect rect, Borrowed<const UxView> view) const
{
    return convert(rect, this, view);
}

UxRect UxView::convertRectToScreen(UxRect rect) const
{
    return _private->window ? _private->window->convertRectToScreen(convertRectToView(rect, nullptr)) : UxRect{};
}

UxAutoresizingMask UxView::autoresizingMask() const
{
    return _private->autoresizingMask;
}

void UxView::setAutoresizingMask(UxAutoresizingMask mask)
{
    _private->autoresizingMask = mask;
}

void UxView::setPostsFrameChangedNotifications(bool posts)
{
    _private->postsFrameChanges = posts;
}

void UxView::setPostsBoundsChangedNotifications(bool posts)
{
    _private->postsBoundsChanges = posts;
}

void UxView::scrollPoint(UxPoint point)
{
    // Only the nearest enclosing clip view scrolls.
    for (auto view = superview(); view; view = view->superview()) {
        if (const auto clipView = as<UxClipView>(view)) {
            clipView->scrollToPoint(convertPointToView(point, clipView));
            return;
        }
    }
}

void UxView::scrollRectToVisible(UxRect rect)
{
    // Goes on through all enclosing clip views, from the inside out. The rectangle is converted
    // anew for each, so it reflects the scrolling already done further in.
    for (auto view = superview(); view; view = view->superview()) {
        if (const auto clipView = as<UxClipView>(view))
            clipView->reveal(convertRectToView(rect, clipView));
    }
}

}
