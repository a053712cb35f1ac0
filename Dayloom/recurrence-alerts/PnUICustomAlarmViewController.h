#pragma once

#include "paneforge/views/UxViewController.h"

namespace dayloom {

class PnUIAlarmGadget;
class PnUICustomAlarmView;
class YwPopupWindowController;

/// Runs the custom alert editor for one alert row in a popup under the row, with Cancel and OK. Only OK changes the
/// event: it puts the edited alarm in place of the row's and saves.
class PnUICustomAlarmViewController : public UxViewController {
public:
    /// Answers whether the user pressed OK. The run is modal and ends within the call.
    static bool popupForAlarmGadget(const Ref<PnUIAlarmGadget>& gadget);

    void init(const Ref<PnUIAlarmGadget>& gadget);

    const Ref<YwPopupWindowController>& popup() const { return _popup; }
    const Ref<PnUIAlarmGadget>& gadget() const { return _gadget; }
    const Ref<PnUICustomAlarmView>& alarmView() const { return _alarmView; }

    void okClicked();
    void cancelClicked();

protected:
    void loadView() override;

private:
    /// The popup grows or shrinks with the editor's rows, still hanging from its control.
    void _fitPopupToEditor();

    Ref<YwPopupWindowController> _popup;
    Ref<PnUIAlarmGadget> _gadget;
    Ref<PnUICustomAlarmView> _alarmView;
};

}
