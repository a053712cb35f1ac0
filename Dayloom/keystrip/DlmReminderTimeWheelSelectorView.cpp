/*
 * Paints the two rounded shapes that lie over the ruler, the marker and the label's plate, each
 * filling its own bounds.
 */
#include "Dayloom/keystrip/DlmReminderTimeWheelSelectorView.h"

#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

UxSize DlmReminderTimeWheelSelectorView::intrinsicContentSize() const
{
    return {5, keystripButtonHeight};
}

void DlmReminderTimeWheelSelectorView::drawRect(UxGraphicsContext& context, UxRect)
{
    // Half of the 5-point width, so the ends are full half circles.
    context.fill(UxBezierPath::withRoundedRect(bounds(), 2.5), UxColor::systemBlueColor());
}

void DlmReminderTimeWheelSelectorLabelMask::drawRect(UxGraphicsContext& context, UxRect)
{
    context.fill(UxBezierPath::withRoundedRect(bounds(), 2), UxColor::controlColor());
}

}
