/*
 * Drawing and hit testing follow one hovered flag, so while it is false the button paints nothing
 * and takes no clicks, though it stays in the view tree.
 */
#include "Dayloom/DlmDelayedHoverButton.h"

namespace dayloom {

void DlmDelayedHoverButton::init(UxRect frame, const Ref<DlmDelayedHoverButtonTableCellView>& view)
{
    UxButton::init(frame);
    _view = view;
}

void DlmDelayedHoverButton::updateIsHovered(bool hovered)
{
    _isHovered = hovered;
    setNeedsDisplay();
}

void DlmDelayedHoverButton::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    if (_isHovered)
        UxButton::drawRect(context, dirtyRect);
}

Ref<UxView> DlmDelayedHoverButton::hitTest(UxPoint point)
{
    return _isHovered ? UxButton::hitTest(point) : nullptr;
}

}
