/*
 * Draws the rounded, bordered back of the suggestion list and sets its check mark in from the
 * leading edge.
 */
#include "Dayloom/gadgets/VqTimeSuggestionViews.h"

#include "Dayloom/UxViewAdditions.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void VqTimeSuggestionPanelContentView::drawRect(UxGraphicsContext& context, UxRect)
{
    const auto path = UxBezierPath::withRoundedRect(bounds(), 5);
    context.fill(path, UxColor::controlBackgroundColor());
    context.stroke(path, UxColor::controlBorderColor(), 1);
}

void VqInsetImageCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    // The frame loses 4 in width; moving it right by 4 in left-to-right layout puts that gap on
    // the left, otherwise it stays on the right.
    frame.y -= 2;
    frame.width -= 4;
    if (ZebTextDirectionIsLeftToRight())
        frame.x += 4;
    UxImageCell::drawInteriorWithFrame(context, frame, view);
}

}
