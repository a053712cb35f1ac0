#pragma once

#include "Dayloom/DlmAXViews.h"

namespace dayloom {

/// A line of an event box. It keeps its intrinsic size, which a layout pass asks for many times, until that changes.
class DlmBoxOccurrenceTextField : public DlmAXTextField {
public:
    UxSize intrinsicContentSize() const override;
    void invalidateIntrinsicContentSize() override;

    bool cachedIntrinsicContentSizeIsValid() const { return _isCacheValid; }

private:
    mutable UxSize _cachedIntrinsicContentSize;
    mutable bool _isCacheValid = false;
};

}
