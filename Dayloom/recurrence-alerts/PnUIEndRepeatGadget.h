#pragma once

#include "Dayloom/DlmResizingTextField.h"
#include "Dayloom/gadgets/PnUIDateTimeGadget.h"

namespace dayloom {

class PnUIPopUpButton;

/// When a repeating item stops: never, after a number of occurrences, or on a date. A pop-up of end types stands
/// beside the count with its "time"/"times" label, or beside a date control that shows the date alone. The row
/// refreshes on every change.
class PnUIEndRepeatGadget : public PnUIDateTimeGadget, public DlmResizingTextFieldDelegate {
public:
    enum class EndType { Never = 0, AfterOccurrences = 1, OnDate = 2 };

    void init(const Ref<PnViewController>& viewController);

    /// Whether the pop-up offers "After": yes for events.
    virtual bool shouldShowAfter() const { return true; }
    /// The end type of the item's current rule: never without an end, or without a rule.
    EndType currentEndType() const;

    const Ref<UxView>& endRepeatContainerView() const { return _endRepeatContainerView; }
    const Ref<PnUIPopUpButton>& endRepeatTypePicker() const { return _endRepeatTypePicker; }
    const Ref<DlmResizingTextField>& numberOfTimesField() const { return _numberOfTimesField; }
    const Ref<UxTextField>& numberOfTimesLabel() const { return _numberOfTimesLabel; }
    const UxLayoutConstraints& endConstraints() const { return _endConstraints; }

    void addNewMenuItemForEndType(EndType type, const std::string& title);
    void endTypeSelected(UxMenuItem& sender);
    /// Sets or clears the end of the item's single rule.
    void updateRecurrenceEndWithDate(UxDate date);
    void updateRecurrenceEndForAfterNumberOfOccurrences(int count);
    void removeRecurrenceEnd();

    std::optional<std::string> labelString() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override { return std::nullopt; }
    bool shouldDisplay() const override;
    bool shouldDisplayWhenNotEditable() const override;
    bool isEditable() const override;
    Ref<UxView> control() const override { return _endRepeatContainerView; }
    double pixelsBetweenLabelAndControl() const override { return 3; }
    Ref<UxView> viewForBaselineAlignment() const override;
    double baselineOffset() const override { return 0; }
    void updateConstraints() override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void datePickerChangedToDate(UxDate date) override;

    void controlTextDidChange(const UxTextNotification& notification) override;
    void controlTextDidEndEditing(const UxTextNotification& notification) override;

private:
    void _updateKeyViewLoop(EndType type);

    Ref<UxView> _endRepeatContainerView;
    Ref<PnUIPopUpButton> _endRepeatTypePicker;
    Ref<DlmResizingTextField> _numberOfTimesField;
    Ref<UxTextField> _numberOfTimesLabel;
    UxLayoutConstraints _endConstraints;
};

/// The reminder's end: never, or on a date, which a reminder takes whatever its start.
class PnUIReminderEndRepeatGadget : public PnUIEndRepeatGadget {
public:
    bool shouldShowAfter() const override { return false; }
    std::optional<std::string> labelString() const override;
    bool shouldDisplay() const override;
    double pixelsBetweenLabelAndControl() const override { return 4; }
};

}
