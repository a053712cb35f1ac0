/*
 * Stores the size the base class computes on the first request and returns it until it is
 * invalidated.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceTextField.h"

namespace dayloom {

UxSize DlmBoxOccurrenceTextField::intrinsicContentSize() const
{
    if (!_isCacheValid) {
        _cachedIntrinsicContentSize = DlmAXTextField::intrinsicContentSize();
        _isCacheValid = true;
    }
    return _cachedIntrinsicContentSize;
}

void DlmBoxOccurrenceTextField::invalidateIntrinsicContentSize()
{
    DlmAXTextField::invalidateIntrinsicContentSize();
    // Cleared last, so a size requested during the base call is not kept.
    _isCacheValid = false;
}

}
