#pragma once

#include "paneforge/accessibility/UxAccessibilityContainsTransientUI.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class PnUIAlarmButton;

/// Holds an alert row's menu and its "+" button, and lets assistive technology show the hidden button.
class PnUIAlarmContainerView : public UxView, public UxAccessibilityContainsTransientUI {
public:
    /// The first of its subviews that is a `PnUIAlarmButton`; null when none is.
    Ref<PnUIAlarmButton> button() const;
    /// Tells assistive technology that the button came or went.
    void sendTransientUIChangedNotification();

    bool isAccessibilityAlternateUIVisible() const override;
    bool accessibilityPerformShowAlternateUI() override;
    bool accessibilityPerformShowDefaultUI() override;

    bool accessibilityIsIgnored() const override { return false; }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;
};

}
