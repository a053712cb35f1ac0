#include "paneforge/views/DisplayRegionPrivate.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/WindowPrivate.h"

#include <cmath>
#include <typeinfo>

namespace dayloom {
namespace {

bool isWhole(double value)
{
    return value == std::round(value);
}

}

UxRect UxView::Private::toPainted(UxRect rect) const
{
    const double y = view.isFlipped() ? rect.y - boundsOrigin.y : frame.height - (rect.maxY() - boundsOrigin.y);
    return {rect.x - boundsOrigin.x, y, rect.width, rect.height};
}

std::optional<UxRect> UxView::Private::shownRectInWindow() const
{
    if (!isShown || !window)
        return std::nullopt;
    auto rect = shownPlace;
    for (const auto* above = superview; above; above = above->_private->superview) {
        const auto& state = *above->_private;
        if (!state.isShown || state.isHidden)
            return std::nullopt;
        rect = rect.intersection(UxRect::withSize(state.shownPlace.size()))
                   .offsetBy(state.shownPlace.x, state.shownPlace.y);
    }
    return rect;
}

std::optional<UxRect> UxView::Private::currentRectInWindow() const
{
    if (!window)
        return std::nullopt;
    const auto* state = this;
    auto rect = UxRect::withSize(frame.size());
    for (; state->superview; state = state->superview->_private.get()) {
        const auto place = state->superview->_private->toPainted(state->frame);
        rect = rect.offsetBy(place.x, place.y).intersection(UxRect::withSize(state->superview->frame().size()));
    }
    const auto& root = state->frame;
    return rect.offsetBy(root.x, window->frame().height - root.maxY());
}

void UxView::Private::forgetShownPlace()
{
    if (const auto shown = shownRectInWindow())
        window->privateData().staleRegion.add(*shown);
    isShown = false;
}

bool UxView::Private::keepsDrawingOnResize() const
{
    if (layer && (layer->borderWidth() > 0 || layer->cornerRadius() > 0 || layer->contents()))
        return false;
    return hasStaticContents || typeid(view) == typeid(UxView);
}

bool UxView::hasStaticContents() const
{
    return _private->keepsDrawingOnResize();
}

void UxView::setHasStaticContents(bool hasStaticContents)
{
    _private->hasStaticContents = hasStaticContents;
}

void UxView::scrollRect(UxRect rect, UxSize offset)
{
    auto& state = *_private;
    const auto shown = state.shownRectInWindow();
    const bool canMove = state.window && state.window->isVisible() && isOpaque() && shown
        && shown == state.currentRectInWindow() && isWhole(offset.width) && isWhole(offset.height);
    if (!canMove) {
        setNeedsDisplayInRect(rect);
        return;
    }
    auto& windowState = state.window->privateData();
    for (const auto* node = this; node; node = node->_private->superview) {
        if (node->_private->alpha < 1 || windowState.focusRingView == node) {
            setNeedsDisplayInRect(rect);
            return;
        }
    }
    const auto visible = state.toPainted(rect).offsetBy(shown->x, shown->y).intersection(*shown);
    const UxRect area{std::ceil(visible.x), std::ceil(visible.y), std::floor(visible.maxX()) - std::ceil(visible.x),
        std::floor(visible.maxY()) - std::ceil(visible.y)};
    const UxPoint shift{offset.width, isFlipped() ? offset.height : -offset.height};
    if (area.isEmpty() || std::abs(shift.x) >= area.width || std::abs(shift.y) >= area.height) {
        setNeedsDisplayInRect(rect);
        return;
    }
    // Pixels at the edges that are only partly the view's are painted again.
    for (const auto& edge : rectsOutside(visible, area))
        windowState.staleRegion.add(edge);
    // So are the views in front, which would otherwise move with what lies beneath them.
    for (const UxView* node = this; node->_private->superview; node = node->_private->superview) {
        const auto& siblings = node->_private->superview->_private->subviews;
        auto sibling = std::ranges::find(siblings, node, &Ref<UxView>::get);
        for (++sibling; sibling < siblings.end(); ++sibling) {
            if (const auto place = (*sibling)->_private->shownRectInWindow(); place && !(*sibling)->isHidden())
                windowState.staleRegion.add(place->intersection(area));
        }
    }
    windowState.addScroll(*this, area, shift);
    state.request(ViewWork::Scrolled);
}

}
