#pragma once

#include "paneforge/text/UxTextField.h"

namespace dayloom {

class PnUICustomAlarmView;

/// The number of timing units in the custom alert editor. Each digit typed goes to the editor at once.
class PnUICountField : public UxTextField {
public:
    Ref<PnUICustomAlarmView> alarmView() const { return _alarmView.lock(); }
    void setAlarmView(const Ref<PnUICustomAlarmView>& view) { _alarmView = view; }

    /// Tells the editor of each text that is not empty; an emptied field changes nothing yet.
    void textDidChange(const UxTextNotification& notification) override;

private:
    Weak<PnUICustomAlarmView> _alarmView;
};

}
