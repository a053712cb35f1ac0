#pragma once

#include "paneforge/views/UxViewController.h"
#include "pendra/PnEvent.h"

namespace dayloom {

class UxPopUpButton;
class UxTextField;
class YwPopupWindowController;

/// The small window in which the user types a travel time that the menu does not offer, in minutes or hours. It
/// writes the event's travel time when confirmed; the row saves.
class PnUITravelTimeCustomViewController : public UxViewController {
public:
    void init(const Ref<PnEvent>& event);

    Ref<PnEvent> event() const { return _event.lock(); }
    void setEvent(const Ref<PnEvent>& event) { _event = event; }
    const Ref<YwPopupWindowController>& popup() const { return _popup; }
    const Ref<UxPopUpButton>& customUnit() const { return _customUnit; }
    const Ref<UxTextField>& customDuration() const { return _customDuration; }

    /// Fills the controls from the event and runs the window below the view; answers whether the user confirmed.
    bool showPopupOnView(const Ref<UxView>& view);
    /// The event's travel time in the controls: whole hours in hours, else minutes; nothing for none.
    void updateControlsFromEvent();
    /// Writes the travel time and ends the run, unless the number is below zero, which it refuses with a beep.
    void okClicked();
    void cancelClicked();

    void loadView() override;

    enum class Unit : long { Minutes = 0, Hours = 1 };

private:
    Weak<PnEvent> _event;
    Ref<YwPopupWindowController> _popup;
    Ref<UxPopUpButton> _customUnit;
    Ref<UxTextField> _customDuration;
};

}
