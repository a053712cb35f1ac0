#pragma once

#include "paneforge/text/UxTextField.h"

namespace dayloom {

/// The all-day strip's label, whose alignment rectangle ends 4 points inside its right edge.
class DlmDayViewVibrantTextField : public UxTextField {
public:
    bool allowsVibrancy() const override { return true; }
    UxEdgeInsets alignmentRectInsets() const override;
};

}
