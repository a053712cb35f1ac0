#pragma once

#include "Dayloom/recurrence-alerts/RemindMeView.h"

namespace dayloom {

class PnUIGadget;
class UxButton;
class UxLayoutConstraint;

/// A sub-row of the remind-me row that holds one check box.
class RemindMeCheckbox : public RemindMeView {
public:
    /// The check box takes the label in the gadget's content style and sends the action when it is clicked.
    void init(const Ref<PnUIGadget>& gadget, const std::string& label, std::function<void()> action);

    const Ref<UxButton>& checkbox() const { return _checkbox; }
    /// Between the check box's bottom and the sub-row's.
    const Ref<UxLayoutConstraint>& bottomPadding() const { return _bottomPadding; }

private:
    Ref<UxButton> _checkbox;
    Ref<UxLayoutConstraint> _bottomPadding;
};

}
