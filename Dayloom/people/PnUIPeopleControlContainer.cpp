/*
 * Makes the row one button for assistive technology while the section around it is closed and may
 * be opened, and hides it from there otherwise. The section is looked up on each call through a
 * weakly held gadget, so a row whose gadget is gone, or that lies in no section, is ignored.
 */
#include "Dayloom/people/PnUIPeopleControlContainer.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"

namespace dayloom {

bool PnUIPeopleControlContainer::accessibilityIsIgnored() const
{
    const auto gadget = this->gadget();
    const auto section = gadget ? gadget->enclosingGadgetContainer() : nullptr;
    return !(section && section->isExpansionAllowed() && !section->isExpanded());
}

UxAccessibilityValue PnUIPeopleControlContainer::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Button;
    case UxAccessibilityAttribute::Description: return accessibilityDescription();
    default: return UxView::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> PnUIPeopleControlContainer::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool PnUIPeopleControlContainer::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action != UxAccessibilityAction::Press)
        return UxView::accessibilityPerformAction(action);
    const auto gadget = this->gadget();
    const auto section = gadget ? gadget->enclosingGadgetContainer() : nullptr;
    // A section that is open already stays as it is, and the press still counts as handled.
    if (section && !section->isExpanded())
        section->setExpanded(true, true);
    return true;
}

}
