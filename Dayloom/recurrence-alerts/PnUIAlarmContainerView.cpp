/*
 * Lets assistive technology reveal and hide the "+" button, which otherwise appears only under the
 * pointer. Requests go from this view to its button, from there to the button's row, and the row
 * decides whether the button may change. The view keeps no state of its own, so its answers follow
 * the button's current visibility and the row's availability flag.
 */
#include "Dayloom/recurrence-alerts/PnUIAlarmContainerView.h"

#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"

namespace dayloom {

Ref<PnUIAlarmButton> PnUIAlarmContainerView::button() const
{
    // Looked up on each call among the direct subviews, so a button nested deeper is not found.
    for (const auto& subview : subviews()) {
        if (auto button = as<PnUIAlarmButton>(subview))
            return button;
    }
    return nullptr;
}

void PnUIAlarmContainerView::sendTransientUIChangedNotification()
{
    if (const auto button = this->button())
        UxAccessibilityPostNotification(
            refTo(this), UxAccessibilityNotification::LayoutChanged, UxAccessibilityUnignoredChildren({button}));
}

bool PnUIAlarmContainerView::isAccessibilityAlternateUIVisible() const
{
    const auto button = this->button();
    return button && !button->isHidden();
}

bool PnUIAlarmContainerView::accessibilityPerformShowAlternateUI()
{
    const auto button = this->button();
    // Going through the row applies the same conditions as the pointer does; without a button or a
    // row the answer is false.
    const auto row = button ? button->gadget() : nullptr;
    return row && row->showAddAlarmView();
}

bool PnUIAlarmContainerView::accessibilityPerformShowDefaultUI()
{
    const auto button = this->button();
    const auto row = button ? button->gadget() : nullptr;
    return row && row->hideAddAlarmView();
}

UxAccessibilityValue PnUIAlarmContainerView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (attribute == UxAccessibilityAttribute::Role)
        return UxAccessibilityRole::Group;
    return UxView::accessibilityAttributeValue(attribute);
}

std::vector<UxAccessibilityAction> PnUIAlarmContainerView::accessibilityActionNames() const
{
    const auto button = this->button();
    const auto row = button ? button->gadget() : nullptr;
    // An unavailable "+" offers no action at all; otherwise exactly one is offered, the opposite
    // of what is visible now.
    if (!row || !row->addButtonAvailible())
        return {};
    return {isAccessibilityAlternateUIVisible() ? UxAccessibilityAction::ShowDefaultUI
                                                : UxAccessibilityAction::ShowAlternateUI};
}

bool PnUIAlarmContainerView::accessibilityPerformAction(UxAccessibilityAction action)
{
    switch (action) {
    case UxAccessibilityAction::ShowAlternateUI: return accessibilityPerformShowAlternateUI();
    case UxAccessibilityAction::ShowDefaultUI: return accessibilityPerformShowDefaultUI();
    default: return UxView::accessibilityPerformAction(action);
    }
}

}
