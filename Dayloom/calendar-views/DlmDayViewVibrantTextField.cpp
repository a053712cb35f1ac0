/*
 * Keeps the text field's own alignment insets, except for the right one.
 */
#include "Dayloom/calendar-views/DlmDayViewVibrantTextField.h"

namespace dayloom {

UxEdgeInsets DlmDayViewVibrantTextField::alignmentRectInsets() const
{
    auto insets = UxTextField::alignmentRectInsets();
    insets.right = 4;
    return insets;
}

}
