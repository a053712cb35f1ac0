#pragma once

#include "paneforge/accessibility/UxAccessibilityElement.h"

namespace dayloom {

class UxSegmentedControl;

/// What assistive technology sees of one segment of a segmented control, which only draws its segments: a radio
/// button that is called by its label and that a press selects.
class SegmentElement : public UxAccessibilityElement {
public:
    void init(const Ref<UxSegmentedControl>& control, int segment);

    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    Weak<UxSegmentedControl> _control;
    int _segment = 0;
};

}
