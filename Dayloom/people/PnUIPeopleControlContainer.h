#pragma once

#include "Dayloom/Pendraview/PnUIGadget.h"

namespace dayloom {

/// The view of a people row, which stands for the whole row to assistive technology while its section is closed:
/// pressing it opens the section and moves the keyboard into it.
class PnUIPeopleControlContainer : public UxView {
public:
    Ref<PnUIGadget> gadget() const { return _gadget.lock(); }
    void setGadget(Weak<PnUIGadget> gadget) { _gadget = std::move(gadget); }

    void keyUp(const UxEvent&) override {}
    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

protected:
    /// What assistive technology calls the row.
    virtual std::string accessibilityDescription() const = 0;

private:
    Weak<PnUIGadget> _gadget;
};

}
