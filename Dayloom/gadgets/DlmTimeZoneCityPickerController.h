#pragma once

#include "basework/dates/UxTimeZone.h"
#include "places/VgoCityPickerView.h"

namespace dayloom {

class UxButton;
class YwPopupWindowController;

/// Lets the user pick a zone by its city, in a popup that drops from a control. One serves the whole process.
class DlmTimeZoneCityPickerController : public UxObject, public VgoCityPickerViewDelegate {
public:
    /// Made on first use; main thread only.
    static Ref<DlmTimeZoneCityPickerController> sharedInstance();

    /// Runs the picker under the view until the user confirms or cancels; answers whether they confirmed.
    bool popupOnView(const Ref<UxView>& view);
    /// That of the city that was confirmed last, else of the default city.
    std::optional<UxTimeZone> timeZone();

    void okClicked();
    void cancelClicked();
    void clearDelegates();

    const Ref<UxView>& tzPanel() { return _bootstrapUI(); }
    const Ref<VgoCityPickerView>& tzView() { return _bootstrapUI(), _tzView; }
    const Ref<YwPopupWindowController>& popup() const { return _popup; }

    void cityPickerViewDidChooseCity(VgoCityPickerView& picker) override;

private:
    const Ref<UxView>& _bootstrapUI();

    Ref<UxView> _tzPanel;
    Ref<VgoCityPickerView> _tzView;
    Ref<UxTextField> _comboBox;
    Ref<UxButton> _okButton;
    Ref<UxButton> _cancelButton;
    Ref<YwPopupWindowController> _popup;
};

}
