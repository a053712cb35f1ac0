/*
 * Reports the selected children as not settable and leaves every other attribute to UxMatrix's
 * answer.
 */
#include "Dayloom/recurrence-alerts/DlmSpeakwellFriendlyMatrix.h"

namespace dayloom {

bool DlmSpeakwellFriendlyMatrix::accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const
{
    return attribute != UxAccessibilityAttribute::SelectedChildren
        && UxMatrix::accessibilityIsAttributeSettable(attribute);
}

}
