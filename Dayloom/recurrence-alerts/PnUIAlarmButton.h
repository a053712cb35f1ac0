#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

class PnUIAlarmGadget;

/// The "+" of an alert row, which adds a row for a further alert. It is hidden until the pointer is over its row,
/// and shows itself while it has the keyboard.
class PnUIAlarmButton : public UxButton {
public:
    Ref<PnUIAlarmGadget> gadget() const { return _gadget.lock(); }
    void setGadget(const Ref<PnUIAlarmGadget>& gadget) { _gadget = gadget; }

    /// While the row may add an alert and the inspector is not read-only, hidden or not.
    bool canBecomeKeyView() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

private:
    Weak<PnUIAlarmGadget> _gadget;
};

}
