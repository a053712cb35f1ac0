/*
 * Keeps a start, an end and an all-day flag in step between a time-range picker, an All Day
 * button, a day selector and a delegate. Values set by the owner reach the controls in
 * updateKeystrip; changes made in the controls are first stored here and then announced, so the
 * delegate reads current values. init must come first, since updateKeystrip and the handlers use
 * the controls unchecked.
 */
#include "Dayloom/keystrip/DlmDatePickerKeystrip.h"

#include "Dayloom/DateUtilities.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/layout/UxLayoutConstraint.h"

namespace dayloom {
namespace {

// Indexes of the selector's three segments: the middle one carries the date, and the outer two
// step it.
enum DateSegment { previousDay = 0, shownDay = 1, nextDay = 2 };

}

void DlmDatePickerKeystrip::init(Weak<DlmDatePickerKeystripDelegate> delegate)
{
    UxObject::init();
    _delegate = std::move(delegate);
    _eventTimeController = make<DlmEventTimeViewController>(Weak<DlmEventTimeViewControllerDelegate>(refTo(this)));

    _allDayButton = DlmKeystripUtilities::expandingButtonWithTitle(localizedString("All Day"), nullptr,
        weakly(this, &DlmDatePickerKeystrip::toggleEventAllDay), keystripButtonWidthMedium);
    _allDayButton->setButtonType(UxButtonType::PushOnPushOff);

    _dateSelector = make<UxSegmentedControl>();
    _dateSelector->setSegmentCount(3);
    _dateSelector->setAction(weakly(this, &DlmDatePickerKeystrip::dateSelectorButtonClicked));

    _keystrip = make<UxKeystrip>();
    _keystrip->setTemplateItems({
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierDatePicker, _eventTimeController->view()),
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierDatePickerAccessoryAllDay, _allDayButton),
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierDatePickerAccessoryDateScrubber, _dateSelector),
    });
}

void DlmDatePickerKeystrip::setDatePickerWidthConstraint(Ref<UxLayoutConstraint> constraint)
{
    _datePickerWidthConstraint = std::move(constraint);
}

void DlmDatePickerKeystrip::setBarStyle(int style)
{
    _barStyle = style;
    if (_datePickerWidthConstraint)
        _datePickerWidthConstraint->setActive(false);
    // A style other than these two is still recorded in _barStyle, but its empty accessory leaves
    // the strip's items alone.
    const auto accessory = style == static_cast<int>(BarStyle::AllDayToggle)
        ? keystripIdentifierDatePickerAccessoryAllDay
        : style == static_cast<int>(BarStyle::DateSelector) ? keystripIdentifierDatePickerAccessoryDateScrubber
                                                            : std::string_view();
    if (!accessory.empty())
        _keystrip->setDefaultItemIdentifiers({std::string(accessory), std::string(keystripIdentifierDatePicker)});
    if (_datePickerWidthConstraint)
        _datePickerWidthConstraint->setActive(true);
}

void DlmDatePickerKeystrip::updateKeystrip()
{
    _updateDatePickerController();
    _allDayButton->setOn(_allDay);
    // Once the delegate is gone, the All Day button is disabled.
    const auto delegate = _delegate.lock();
    _allDayButton->setEnabled(delegate && delegate->allDayModificationsAllowed());
    _dateSelector->setLabel(_startDate ? localizedMonthWithDayWithPreferredShortening(*_startDate) : "", shownDay);
}

void DlmDatePickerKeystrip::_updateDatePickerController()
{
    auto& picker = *_eventTimeController;
    // After a drag the picker already holds the values copied from it, so an update made in answer
    // to the delegate's callback stops here instead of refreshing the picker under the user's
    // hand.
    if (picker.startDate() == _startDate && picker.endDate() == _endDate && picker.allDay() == _allDay)
        return;
    picker.setStartDate(_startDate);
    picker.setEndDate(_endDate);
    picker.setAllDay(_allDay);
    picker.updateView();
}

void DlmDatePickerKeystrip::dateTimeFormatChanged()
{
    _eventTimeController->dateTimeFormatChanged();
}

void DlmDatePickerKeystrip::_takeDatesFromPicker()
{
    // Only the dates are read back; the all-day flag comes from the button.
    _startDate = _eventTimeController->startDate();
    _endDate = _eventTimeController->endDate();
}

void DlmDatePickerKeystrip::eventTimeIsChanging()
{
    _takeDatesFromPicker();
    if (const auto delegate = _delegate.lock())
        delegate->datePickerTimeIsChanging();
}

void DlmDatePickerKeystrip::eventTimeDidChange()
{
    _takeDatesFromPicker();
    if (const auto delegate = _delegate.lock())
        delegate->datePickerTimeChanged();
}

void DlmDatePickerKeystrip::toggleEventAllDay()
{
    // The button has already switched itself when its action runs, so its state is the new value.
    _allDay = _allDayButton->isOn();
    _eventTimeController->setAllDay(_allDay);
    updateKeystrip();
    if (const auto delegate = _delegate.lock())
        delegate->datePickerAllDayChanged();
}

void DlmDatePickerKeystrip::dateSelectorButtonClicked()
{
    const int segment = _dateSelector->selectedSegment();
    // The middle segment, or a strip without a start, skips the step and keeps the dates, though
    // the delegate is still told below.
    if (_startDate && (segment == previousDay || segment == nextDay)) {
        const int days = segment == previousDay ? -1 : 1;
        const auto start = dateByAddingDays(*_startDate, days);
        // A step forward that would take the start past the end takes the end along, so the event keeps its length
        // rather than ending before it begins.
        auto end = _endDate;
        // From 10 May 10:00 to 11:00, a step forward puts the start at 11 May 10:00, past the end,
        // so the end becomes 11 May 11:00. Had the end been on 12 May, only the start would move.
        if (end && start > *end)
            end = dateByAddingDays(*end, days);
        // No step leaves the years that date fields take.
        const auto [first, last] = offeredDateRangeInCalendar();
        // Checked before either date is stored, so a refused step changes nothing and is not
        // announced. Without an end, the start is held against both limits.
        if (start < first || end.value_or(start) > last)
            return updateKeystrip();
        _startDate = start;
        _endDate = end;
    }
    // The controls show the new day before the delegate hears of it.
    updateKeystrip();
    if (const auto delegate = _delegate.lock())
        delegate->datePickerTimeChanged();
}

}
