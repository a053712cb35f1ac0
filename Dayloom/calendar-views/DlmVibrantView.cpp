/*
 * Keeps an optional fill colour behind a mutex and paints it under whatever the base class draws;
 * setting a colour asks for a redraw.
 */
#include "Dayloom/calendar-views/DlmVibrantView.h"

#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

std::optional<UxColor> DlmVibrantView::backgroundColor() const
{
    const std::lock_guard lock(_mutex);
    return _backgroundColor;
}

void DlmVibrantView::setBackgroundColor(std::optional<UxColor> color)
{
    {
        // The lock ends before the redraw request, because drawing reads the colour through the
        // same non-recursive mutex.
        const std::lock_guard lock(_mutex);
        _backgroundColor = color;
    }
    setNeedsDisplay();
}

void DlmVibrantView::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    if (const auto color = backgroundColor())
        context.fillRect(dirtyRect, *color);
    UxView::drawRect(context, dirtyRect);
}

}
