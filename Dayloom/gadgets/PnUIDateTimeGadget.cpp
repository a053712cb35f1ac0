/*
 * Rows that edit an event's start or end through one date-time picker. The base class sets up the
 * picker and acts as its delegate: a change reported by the picker goes to
 * datePickerChangedToDate, where the start and end rows write the event and make a partial save,
 * and a complete save follows when the picker gives up focus. In the other direction,
 * updateWithChanges sets the picker's fields, zone and enabled state, then the subclass supplies
 * the date. The start row carries the end along with it, while the end row repairs or refuses an
 * end that falls before the start.
 */
#include "Dayloom/gadgets/PnUIDateTimeGadget.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "basework/UxFormat.h"
#include "basework/dates/UxDateComponents.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebDateLocalization.h"

namespace dayloom {

void PnUIDateTimeGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _datePicker = make<VqDatePickerWithMiniVoz>(viewController);
    _datePicker->setTextColor(PnViewController::contentTextColor());
    _datePicker->setDelegate(Ref<VqDatePickerWithMiniVozDelegate>(refTo(this)));
    // The fields speak for the row; their values tell the date from the time.
    for (const auto& field :
        {_datePicker->textDatePicker(), _datePicker->textTimePicker(), _datePicker->textDatePickerForPanel()})
        field->setAccessibilityLabel(labelString().value_or(""));
    setFirstKeyView(_datePicker->textDatePicker());
    setLastKeyView(_datePicker->textTimePicker());
}

double PnUIDateTimeGadget::preferredControlWidth() const
{
    return _datePicker->intrinsicContentSize().width;
}

std::optional<PnChangeSummary> PnUIDateTimeGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAllDay, PnChangedStartDate, PnChangedEndDate, PnChangedTimeZone};
}

bool PnUIDateTimeGadget::shouldDisplay() const
{
    return PnUILabeledGadget::shouldDisplay() && !shouldSuppressTimeModification(event());
}

// The call names PnUIGadget outright, so an isEditable override in a class between it and this one
// is not consulted.
bool PnUIDateTimeGadget::_allowsEditing() const
{
    return PnUIGadget::isEditable();
}

UxCalendar PnUIDateTimeGadget::_displayCalendar() const
{
    auto calendar = UxCalendar::currentCalendar();
    calendar.setTimeZone(timeZoneToDisplayIn());
    return calendar;
}

// Leaves the date itself alone: a subclass calls this first and then updateDatePickerWithDate. The
// change summary is not read, so null is fine. Without an event the picker shows both date and
// time.
void PnUIDateTimeGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = this->event();
    _datePicker->showElements(
        event && event->isAllDay() ? VqDatePickerElements::Date : VqDatePickerElements::DateAndTime);
    _datePicker->setTimeZone(timeZoneToDisplayIn());
    _datePicker->setEnabled(_allowsEditing());
}

void PnUIDateTimeGadget::updateDatePickerWithDate(std::optional<UxDate> date)
{
    _datePicker->setDateValue(date);
    _datePicker->setEnabled(_allowsEditing());
}

// The picker is null until init has run, and there is then no typing to end.
void PnUIDateTimeGadget::savePendingChanges()
{
    if (_datePicker)
        _datePicker->endTyping();
}

void PnUIDateTimeGadget::setExpanded(bool expanded)
{
    PnUILabeledGadget::setExpanded(expanded);
    const auto* event = UxApplication::currentEvent();
    // Expanding by keyboard, or with no current event, does not hold the calendar back. Collapsing
    // clears the flag.
    _shouldSuppressMiniVoz =
        expanded && event && event->type != UxEventType::KeyDown && event->type != UxEventType::KeyUp;
}

bool PnUIDateTimeGadget::datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz& control)
{
    // The month is held back under the click that expanded the row, not under a later click on the date field.
    const auto* event = UxApplication::currentEvent();
    const auto& field = control.textDatePicker();
    // The window is compared first because an event's location means something only within its own
    // window.
    if (event && event->type == UxEventType::LeftMouseDown && event->window.lock() == field->window()
        && field->bounds().contains(field->locationOf(*event)))
        _shouldSuppressMiniVoz = false;
    // A row in a section that never expands, as a reminder's are, counts as expanded.
    const auto container = enclosingGadgetContainer();
    const bool canExpand = container && !container->ignoresMouseEvents();
    if ((isExpanded() || !canExpand) && !_shouldSuppressMiniVoz && !UxApplication::isAccessibilityActive())
        return true;
    // The suppression is spent by one refusal, so the next request can open the calendar.
    _shouldSuppressMiniVoz = false;
    return false;
}

void PnUIDateTimeGadget::datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control)
{
    // Keeps this row alive until the call returns, even if the save made below leads to its
    // removal from the inspector.
    const auto self = refTo(this);
    if (const auto date = control.dateValue())
        datePickerChangedToDate(*date);
}

void PnUIDateTimeGadget::datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz&)
{
    saveCompleteChange();
}

std::optional<UxDate> PnUIDateTimeGadget::startDate()
{
    const auto event = this->event();
    return event ? event->startDate() : std::nullopt;
}

std::optional<std::string> PnUIStartTimeGadget::labelString() const
{
    return localizedString("starts");
}

void PnUIStartTimeGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUIDateTimeGadget::updateWithChanges(changes);
    const auto event = this->event();
    updateDatePickerWithDate(event ? event->startDate() : std::nullopt);
}

// Moves the start and keeps the event's duration. The old start must be read before setStartDate,
// since both the duration and the day comparison depend on it. If the event lacks a start or an
// end, the end is left as it was.
void PnUIStartTimeGadget::datePickerChangedToDate(UxDate date)
{
    const auto event = this->event();
    const auto start = event ? event->startDate() : std::nullopt;
    if (!event || !_allowsEditing())
        return;
    auto newStart = date;
    auto newEnd = event->endDate();
    if (start && newEnd && event->isAllDay()) {
        // Whole days keep their count across a change of clocks, where their length in seconds would not.
        const auto calendar = _displayCalendar();
        newStart = calendar.startOfDayForDate(date);
        // Counts from the first day to the last, one less than the days covered. An event on June
        // 3 to 5 ends at midnight on June 6; stepping back by 1 lands on June 5 and gives 2. Moved
        // to June 10, it ends 2 + 1 days later, at midnight on June 13.
        const auto days = calendar
                              .components(UxCalendarUnit::Day, calendar.startOfDayForDate(*start),
                                  calendar.startOfDayForDate(*newEnd - 1))
                              .day.value_or(0);
        newEnd = calendar.dateByAddingUnit(UxCalendarUnit::Day, days + 1, newStart);
    } else if (start && newEnd) {
        // A meeting from 10:00 to 11:30 moved to 14:00 ends at 15:30.
        newEnd = date + (*newEnd - *start);
    }
    const auto controller = viewController();
    // The window is told only when the day changes, not for a new time on the same day, and before
    // the event itself is altered.
    if (const auto host = controller ? controller->windowController() : nullptr;
        host && start && !isSameDayAsDate(date, *start, UxCalendar::currentCalendar()))
        host->startDateChangedTo(date);
    event->setStartDate(newStart);
    event->setEndDate(newEnd);
    savePartialChange();
}

std::optional<std::string> PnUIEndTimeGadget::labelString() const
{
    return localizedString("ends");
}

// A read-only event without an end has nothing to show here, so the row is left out.
bool PnUIEndTimeGadget::shouldDisplayWhenNotEditable() const
{
    const auto event = this->event();
    return event && event->endDate();
}

void PnUIEndTimeGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUIDateTimeGadget::updateWithChanges(changes);
    const auto event = this->event();
    auto end = event ? event->endDate() : std::nullopt;
    // An all-day event ends at the midnight after its last day, which is the day the row shows.
    if (end && event->isAllDay())
        end = *end - 1;
    updateDatePickerWithDate(end);
}

// Suggestions need both dates and a gap below 10800; a gap of exactly 10800 gets none.
bool PnUIEndTimeGadget::datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz&)
{
    const auto event = this->event();
    const auto start = event ? event->startDate() : std::nullopt;
    const auto end = event ? event->endDate() : std::nullopt;
    return start && end && *end - *start < 10800;
}

void PnUIEndTimeGadget::datePickerChangedToDate(UxDate date)
{
    const auto event = this->event();
    const auto start = event ? event->startDate() : std::nullopt;
    if (!start || !_allowsEditing())
        return;
    // The "1" of "16" would read as one o'clock and be moved past the start, and the "6" then typed over that: an
    // early end waits until its digits are all in.
    if (date < *start && datePicker()->isValueHalfTyped())
        return;
    // Beeps and puts the stored end back in the picker, so the row does not go on showing a date
    // that was not saved.
    const auto refuse = [&] {
        UxWorkspace::sharedWorkspace()->beep();
        updateWithChanges(nullptr);
    };
    if (event->isAllDay()) {
        // The row shows the last day; what is stored is the midnight after it.
        const auto calendar = _displayCalendar();
        const auto lastDay = calendar.startOfDayForDate(date);
        // The same day as the start is accepted and gives a one-day event. A last day of June 5 is
        // stored as midnight on June 6.
        if (lastDay < calendar.startOfDayForDate(*start))
            return refuse();
        event->setEndDate(calendar.dateByAddingUnit(UxCalendarUnit::Day, 1, lastDay));
        savePartialChange();
        return;
    }
    // An end equal to the start is accepted, giving an event of no length.
    if (date >= *start) {
        event->setEndDate(date);
        savePartialChange();
        return;
    }
    // An end before the start is taken as the same time on the afternoon, or on the clock's next turn.
    const auto calendar = ZebChronometry::activeCalendar();
    auto components = calendar.components(UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day
            | UxCalendarUnit::Hour | UxCalendarUnit::Minute,
        date);
    // An hour above 23 rolls into the next day. On a 12-hour clock, 5:00 typed for a 9:00 start
    // becomes 17:00. On a 24-hour clock, 1:00 typed for a 22:00 start becomes hour 25, which is
    // 1:00 the next day.
    components.hour = components.hour.value_or(0) + (ZebDateLocalization::uses24HourTime() ? 24 : 12);
    const auto candidate = calendar.dateFromComponents(components);
    // One shift may not be enough: 2:00 for a 15:00 start gives 14:00 on a 12-hour clock and is
    // refused. A result equal to the stored end is refused too, which restores the picker without
    // a save.
    if (candidate >= *start && candidate != event->endDate()) {
        event->setEndDate(candidate);
        savePartialChange();
        return;
    }
    refuse();
}

UxTimeZone PnUIEndTimeGadget::timeZoneToDisplayEventIn() const
{
    const auto event = this->event();
    const auto zone = event ? event->endTimeZone() : std::nullopt;
    const auto controller = viewController();
    const auto delegate = zone && controller ? controller->applicationDelegate() : nullptr;
    // The delegate is null when the end has no zone, so the zone is known to exist once this test
    // is passed. A UTC end on an event that cannot be edited is shown in the default zone.
    if (!delegate || !delegate->timeZoneSupportEnabled() || (zone->isUTC() && !event->isEditable()))
        return UxTimeZone::defaultTimeZone();
    return *zone;
}

}
