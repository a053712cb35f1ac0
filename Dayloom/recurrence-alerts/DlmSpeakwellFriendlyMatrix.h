#pragma once

#include "paneforge/controls/UxMatrix.h"

namespace dayloom {

/// A matrix whose choice a screen reader changes only by pressing cells, so that the window's click rules, which
/// keep at least one cell on, hold for it too.
class DlmSpeakwellFriendlyMatrix : public UxMatrix {
public:
    bool accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const override;
};

}
