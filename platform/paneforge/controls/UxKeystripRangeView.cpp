/*
 * Draws a selected stretch of a strip control with its grips, and a separate backdrop that fills
 * the stretch from below. The two views refer to each other weakly, and `setParentView` is what
 * joins them. While a backdrop exists it draws the outline in the range's tint and the range draws
 * just the grips, so a change on one side has to mark the other for display too.
 */
#include "paneforge/controls/UxKeystripRangeView.h"

#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

constexpr double cornerRadius = 5;
constexpr double outlineWidth = 2;
constexpr double gripWidth = 6;
constexpr double gripInset = 5;
constexpr double backdropAlpha = 0.45;

void strokeOutline(UxGraphicsContext& context, UxRect bounds, const UxColor& color)
{
    // A stroke is centred on its path, so the inset of half its width, here 1, keeps the whole
    // line inside the bounds.
    const auto inner = bounds.insetBy(outlineWidth / 2, outlineWidth / 2);
    context.stroke(UxBezierPath::withRoundedRect(inner, cornerRadius), color, outlineWidth);
}

}

void UxKeystripRangeView::init()
{
    UxView::init();
}

void UxKeystripRangeView::setHandleMask(UxKeystripRangeHandle mask)
{
    if (std::exchange(_handleMask, mask) != mask)
        setNeedsDisplay();
}

void UxKeystripRangeView::setTintColor(const UxColor& color)
{
    if (std::exchange(_tintColor, color) == color)
        return;
    setNeedsDisplay();
    // The backdrop reads its colour from this view and would otherwise keep showing the old tint.
    _backdropNeedsDisplay();
}

void UxKeystripRangeView::_backdropNeedsDisplay()
{
    if (const auto backdrop = _backdrop.lock())
        backdrop->setNeedsDisplay();
}

UxRect UxKeystripRangeView::_handleZone(UxKeystripRangeHandle handle) const
{
    const auto bounds = this->bounds();
    // A range narrower than the zone is covered by it entirely and no further.
    const double width = std::min(handleZoneWidth, bounds.width);
    // The comparison works as an exclusive or: the end is at the right when reading left to right,
    // the start when reading right to left.
    const bool atRight = (handle == UxKeystripRangeHandle::End) != UxApplication::isRightToLeft();
    return {atRight ? bounds.maxX() - width : bounds.x, bounds.y, width, bounds.height};
}

UxKeystripRangeHandle UxKeystripRangeView::handleAtPoint(UxPoint point) const
{
    // The result can name both handles. In a range 20 wide the zones run from 0 to 12 and from 8
    // to 20, so a point at 10 lies in both, and the caller has to choose.
    auto found = UxKeystripRangeHandle::None;
    for (const auto handle : {UxKeystripRangeHandle::Start, UxKeystripRangeHandle::End}) {
        if (has(_handleMask, handle) && _handleZone(handle).contains(point))
            found = found | handle;
    }
    return found;
}

void UxKeystripRangeView::drawRect(UxGraphicsContext& context, UxRect)
{
    const auto bounds = this->bounds();
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // With a backdrop the outline is left to it; drawing it here as well would put a line over the
    // labels.
    if (_backdrop.expired())
        strokeOutline(context, bounds, _tintColor);
    for (const auto handle : {UxKeystripRangeHandle::Start, UxKeystripRangeHandle::End}) {
        if (!has(_handleMask, handle))
            continue;
        const auto zone = _handleZone(handle);
        const bool atRight = zone.maxX() >= bounds.maxX() && zone.x > bounds.x;
        const double x = atRight ? bounds.maxX() - gripWidth : bounds.x;
        const UxRect grip{x, bounds.y, gripWidth, bounds.height};
        context.fill(UxBezierPath::withRoundedRect(grip, cornerRadius / 2), _tintColor);
        // A light notch in the middle says that the edge can be pulled.
        const UxRect notch{x + gripWidth / 2 - 0.75, bounds.y + gripInset + 3, 1.5, bounds.height - 2 * gripInset - 6};
        // The notch leaves 8 free above and below: at a height of 30 it is 14 high, and at 16 or
        // less there is no room for it.
        if (notch.height > 0)
            context.fill(
                UxBezierPath::withRoundedRect(notch, 0.75), UxColor::whiteColor().colorWithAlphaComponent(0.85));
    }
}

void UxKeystripRangeBackdropView::setParentView(const Ref<UxKeystripRangeView>& range)
{
    // The outline moves between the range and its backdrop.
    if (const auto old = std::exchange(_parentView, range).lock(); old && old != range) {
        old->_backdrop.reset();
        old->setNeedsDisplay();
    }
    if (range) {
        // Set from here because the range has no setter of its own; a null range just detaches the
        // backdrop.
        range->_backdrop = refTo(this);
        range->setNeedsDisplay();
    }
    setNeedsDisplay();
}

void UxKeystripRangeBackdropView::drawRect(UxGraphicsContext& context, UxRect)
{
    const auto range = parentView();
    const auto bounds = this->bounds();
    // The tint belongs to the range, so a backdrop without one stays blank.
    if (!range || bounds.width <= 0 || bounds.height <= 0)
        return;
    context.fill(
        UxBezierPath::withRoundedRect(bounds, cornerRadius), range->tintColor().colorWithAlphaComponent(backdropAlpha));
    // Drawn after the fill, so that the translucent colour does not cover the full tint of the
    // line.
    strokeOutline(context, bounds, range->tintColor());
}

}
