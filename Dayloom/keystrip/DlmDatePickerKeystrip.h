#pragma once

#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

class UxButton;
class UxSegmentedControl;

/// Hears of the dates and the all-day flag that the user changes on a date-picker strip.
class DlmDatePickerKeystripDelegate {
public:
    virtual ~DlmDatePickerKeystripDelegate() = default;

    /// While the range is dragged, and when a change is done; read the dates back from the strip.
    virtual void datePickerTimeIsChanging() = 0;
    virtual void datePickerTimeChanged() = 0;
    virtual void datePickerAllDayChanged() = 0;
    virtual bool allDayModificationsAllowed() = 0;
};

/// The strip that edits an event's start, end and all-day flag: the time-range picker, and beside it an All Day
/// toggle or a selector that steps the day back and forth. It keeps its own copy of the values, which its owner sets
/// before `updateKeystrip` and reads back when told of a change.
class DlmDatePickerKeystrip : public UxObject, public UxKeystripProvider, public DlmEventTimeViewControllerDelegate {
public:
    enum class BarStyle { AllDayToggle = 0, DateSelector = 1 };

    void init(Weak<DlmDatePickerKeystripDelegate> delegate);

    Ref<UxKeystrip> keystrip() override { return _keystrip; }
    const Ref<DlmEventTimeViewController>& eventTimeController() const { return _eventTimeController; }
    const Ref<UxButton>& allDayButton() const { return _allDayButton; }
    const Ref<UxSegmentedControl>& dateSelector() const { return _dateSelector; }

    int barStyle() const { return _barStyle; }
    /// Shows the control of the style beside the picker; a style of neither kind leaves the strip as it was.
    void setBarStyle(int style);
    bool hasDuration() const { return _hasDuration; }
    void setHasDuration(bool hasDuration) { _hasDuration = hasDuration; }
    /// Switched off and on around a change of style, when the owner gives the picker item a width.
    const Ref<UxLayoutConstraint>& datePickerWidthConstraint() const { return _datePickerWidthConstraint; }
    void setDatePickerWidthConstraint(Ref<UxLayoutConstraint> constraint);

    const std::optional<UxDate>& startDate() const { return _startDate; }
    void setStartDate(std::optional<UxDate> date) { _startDate = date; }
    const std::optional<UxDate>& endDate() const { return _endDate; }
    void setEndDate(std::optional<UxDate> date) { _endDate = date; }
    bool allDay() const { return _allDay; }
    void setAllDay(bool allDay) { _allDay = allDay; }

    /// Shows the values now set.
    void updateKeystrip();
    void dateTimeFormatChanged();

    int beginningWorkHour() override { return 9; }
    int endingWorkHour() override { return 17; }
    void eventTimeIsChanging() override;
    void eventTimeDidChange() override;

    void toggleEventAllDay();
    void dateSelectorButtonClicked();

private:
    void _updateDatePickerController();
    void _takeDatesFromPicker();

    Weak<DlmDatePickerKeystripDelegate> _delegate;
    Ref<UxKeystrip> _keystrip;
    Ref<DlmEventTimeViewController> _eventTimeController;
    Ref<UxButton> _allDayButton;
    Ref<UxSegmentedControl> _dateSelector;
    Ref<UxLayoutConstraint> _datePickerWidthConstraint;
    int _barStyle = 0;
    bool _hasDuration = false;
    std::optional<UxDate> _startDate;
    std::optional<UxDate> _endDate;
    bool _allDay = false;
};

}
