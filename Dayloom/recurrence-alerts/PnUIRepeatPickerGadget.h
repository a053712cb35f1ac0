#pragma once

#include "Dayloom/recurrence-alerts/PnUIRepeatGadget.h"

namespace dayloom {

class PnUIPopUpButton;

/// The repeat pop-up: none, every day, week, month or year, and, where the settings allow custom pickers,
/// "Custom…", which opens the custom recurrence window. Items carry the store's frequency as their tag, −1 for none
/// and −2 for custom.
class PnUIRepeatPickerGadget : public PnUIRepeatGadget {
public:
    static constexpr long noneTag = -1;
    static constexpr long customTag = -2;

    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUIPopUpButton>& repeatPicker() const { return _repeatPicker; }
    void setRepeatPicker(Ref<PnUIPopUpButton> picker) { _repeatPicker = std::move(picker); }
    /// Appends an item whose choice sets a rule of that frequency, with the current end.
    Ref<UxMenuItem> addMenuItemForRecurrenceFrequency(long frequency, const std::string& title);
    void repeatChanged(UxMenuItem& sender);

    std::optional<std::string> labelString() const override;
    Ref<UxView> control() const override;
    double baselineOffset() const override { return 0; }
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    Ref<PnUIPopUpButton> _repeatPicker;
};

/// The reminder's repeat pop-up, shown while the reminder has a due date.
class PnUIReminderRepeatPickerGadget : public PnUIRepeatPickerGadget {
public:
    bool shouldDisplay() const override;
    double pixelsBetweenLabelAndControl() const override { return 5; }
};

}
