/*
 * Turns an alarm's stored time into the timing pop-up, count field and date picker of the custom
 * alert editor, and turns the user's choices back into a stored time. The alarm holds either an
 * absolute date or an offset in seconds from the event's start. _updateTiming reads it into the
 * controls, while chooseTiming, countChanged and the date picker's change callback write it and
 * then call update(). Both directions meet in the pop-up's item tags, which are Timing values. The
 * layout at the end is built from whichever controls are visible.
 */
#include "Dayloom/recurrence-alerts/PnUICustomAlarmView.h"

#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Dayloom/recurrence-alerts/PnUICountField.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "paneforge/accessibility/UxAccessibilityElement.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"

#include <cmath>

namespace dayloom {
namespace {

using Timing = PnUICustomAlarmTiming;

constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;
// Nine hours past the event's start, 9 * 3600, which reads as nine o'clock when the event starts
// at midnight.
constexpr double nineInTheMorning = 32400;
/// The largest count that five digits hold; a longer offset would mean nothing.
constexpr long mostUnits = 99999;

bool isExchange(const PnEvent& event)
{
    const auto calendar = event.calendar();
    return calendar && calendar->type() == PnCalendarType::Exchange;
}

/// The offset that a timing gives with the count, or none for a date.
std::optional<UxTimeInterval> offsetFor(Timing timing, long count)
{
    const double units = static_cast<double>(std::min(count, mostUnits));
    switch (timing) {
    case Timing::MinutesBefore: return -units * minute;
    case Timing::HoursBefore: return -units * hour;
    case Timing::DaysBefore: return -units * day;
    case Timing::MinutesAfter: return units * minute;
    case Timing::HoursAfter: return units * hour;
    case Timing::DaysAfter: return units * day;
    case Timing::AtStart: return 0.0;
    case Timing::OnDate: return std::nullopt;
    case Timing::OnDayOfEvent: return nineInTheMorning;
    // One day before at nine is -86400 + 32400 = -54000, fifteen hours before the start;
    // _updateTiming has to undo this sum.
    case Timing::DaysBeforeAtNine: return -units * day + nineInTheMorning;
    case Timing::DaysAfterAtNine: return units * day + nineInTheMorning;
    }
    return 0.0;
}

}

// Drops the selection along with the old items, so _updateTiming selects a tag again after each
// call. Without an event the menu stays empty.
void PnUICustomAlarmView::fillTimingMenu()
{
    _timingButton->removeAllItems();
    const auto event = _event();
    if (!event)
        return;
    const bool singular = _isCountSingular();
    const auto title = [&](const char* one, const char* many) { return localizedString(singular ? one : many); };
    const bool offersLater = !isExchange(*event);
    if (!event->isAllDay()) {
        addMenuItemForTimingType(Timing::AtStart,
            localizedString(event->travelDuration() > 0 ? "When I need to leave" : "At time of event"));
        addMenuItemForTimingType(Timing::MinutesBefore, title("minute before", "minutes before"));
        addMenuItemForTimingType(Timing::HoursBefore, title("hour before", "hours before"));
        addMenuItemForTimingType(Timing::DaysBefore, title("day before", "days before"));
        if (offersLater) {
            addMenuItemForTimingType(Timing::MinutesAfter, title("minute after", "minutes after"));
            addMenuItemForTimingType(Timing::HoursAfter, title("hour after", "hours after"));
            addMenuItemForTimingType(Timing::DaysAfter, title("day after", "days after"));
        }
    } else {
        addMenuItemForTimingType(Timing::OnDayOfEvent, localizedString("On day of event"));
        addMenuItemForTimingType(Timing::DaysBeforeAtNine, title("day before", "days before"));
        if (offersLater)
            addMenuItemForTimingType(Timing::DaysAfterAtNine, title("day after", "days after"));
    }
    if (offersLater) {
        _timingButton->menu()->addItem(UxMenuItem::separatorItem());
        addMenuItemForTimingType(Timing::OnDate, localizedString("on date-XX02", "on date"));
    }
}

void PnUICustomAlarmView::addMenuItemForTimingType(Timing timing, const std::string& title)
{
    // The tag carries the Timing; selecting by tag and the casts back to Timing when a choice is
    // applied both depend on it.
    _timingButton->addItemWithTitle(title, weakly(this, &PnUICustomAlarmView::chooseTiming), static_cast<long>(timing));
}

bool PnUICustomAlarmView::_isCountSingular() const
{
    // A hidden field can still hold an old 1, so it does not count as singular.
    return !_countField->isHidden() && integerValue(_countField->stringValue()) == 1;
}

void PnUICustomAlarmView::_updateTiming()
{
    // Taken before the field changes, because the menu filled next is worded for the old count;
    // the check at the end compares against it.
    const bool wasSingular = _isCountSingular();
    fillTimingMenu();
    _dateBox->setHidden(true);
    _datePicker->setHidden(true);
    _atField->setHidden(true);
    _countField->setHidden(false);
    const auto event = _event();
    const auto select = [&](Timing timing) { _timingButton->selectItemWithTag(static_cast<long>(timing)); };

    if (const auto date = _alarm->absoluteDate()) {
        _countField->setHidden(true);
        select(Timing::OnDate);
        _dateBox->setHidden(false);
        _datePicker->setHidden(false);
        _datePicker->showElements(VqDatePickerElements::DateAndTime);
        _datePicker->setDateValue(*date);
        return;
    }
    const auto offset = _alarm->relativeOffset();
    long count = 0;
    // A missing event is treated like a timed one. The largest unit that divides the offset evenly
    // wins: -5400 shows as 90 minutes before, -7200 as 2 hours before, and 24 hours before comes
    // back as 1 day before.
    if (!event || !event->isAllDay()) {
        // The cap keeps the cast to an integer defined for a huge offset. Fractions of a second
        // are dropped first, so half a second counts as the start itself.
        const auto seconds = static_cast<long long>(std::fmin(std::abs(std::trunc(offset)), 1e15));
        const bool before = offset < 0;
        if (seconds == 0) {
            _countField->setHidden(true);
            select(Timing::AtStart);
        } else if (seconds % static_cast<long long>(day) == 0) {
            count = static_cast<long>(seconds / static_cast<long long>(day));
            select(before ? Timing::DaysBefore : Timing::DaysAfter);
        } else if (seconds % static_cast<long long>(hour) == 0) {
            count = static_cast<long>(seconds / static_cast<long long>(hour));
            select(before ? Timing::HoursBefore : Timing::HoursAfter);
        } else {
            count = static_cast<long>(seconds / static_cast<long long>(minute));
            select(before ? Timing::MinutesBefore : Timing::MinutesAfter);
        }
    } else {
        // Rounding goes down, not toward zero, because the nine hours are part of the offset:
        // -54000 / 86400 is -0.625 and floors to -1, one day before, where rounding toward zero
        // would give the day of the event. On the other side 118800 gives 1.375 and so one day
        // after.
        const auto days = static_cast<long>(std::fmin(std::abs(std::floor(offset / day)), 1e9));
        if (days == 0) {
            select(Timing::OnDayOfEvent);
            _countField->setHidden(true);
        } else
            select(offset <= 0 ? Timing::DaysBeforeAtNine : Timing::DaysAfterAtNine);
        _atField->setHidden(false);
        _dateBox->setHidden(false);
        _datePicker->setHidden(false);
        _datePicker->showElements(VqDatePickerElements::Time);
        // The value carries the alarm's day although only the time is shown, since
        // datePickerWithMiniVozChanged subtracts the event's start from it to get the offset back.
        if (const auto start = event->startDate())
            _datePicker->setDateValue(*start + offset);
        count = days;
    }
    // Written even while the field is hidden: the 0 left there makes _count() fall back to 15 when
    // the user next picks a timing with a unit.
    _countField->setStringValue(stringWithFormat("%li", count));
    // The menu speaks of the count shown before; when the refresh itself brought a count of one in or out, as an
    // editor opened on "1 hour before" does, its titles follow, or they would read "1 hours before".
    if (_isCountSingular() != wasSingular) {
        const long tag = _timingButton->selectedTag();
        fillTimingMenu();
        _timingButton->selectItemWithTag(tag);
    }
}

void PnUICustomAlarmView::_nameCountByItsUnit()
{
    // The count reads as a number of the unit beside it ("15 minutes before"), and the timing pop-up, which has no
    // label of its own, is called what it shows; "at" names neither, as it stands before the time.
    const auto item = _timingButton->selectedItem();
    _countField->setAccessibilityLabel(item ? item->title() : std::string());
}

// A count of 0 becomes 15, so going from "At time of event" to "minutes before" gives -15 * 60 =
// -900. Negative input becomes 0, and anything above 99999 is cut to that.
long PnUICustomAlarmView::_count() const
{
    const auto count = integerValue(_countField->stringValue());
    return count == 0 ? 15 : static_cast<long>(std::clamp<long long>(count, 0, mostUnits));
}

// OnDate has no offset, so it puts the alarm on the event's start as a first date to edit. If
// there is no start either, the alarm stays as it was.
void PnUICustomAlarmView::_applyTiming(Timing timing)
{
    const auto event = _event();
    if (const auto offset = offsetFor(timing, _count()))
        _alarm->setRelativeOffset(*offset);
    else if (event && event->startDate())
        _alarm->setAbsoluteDate(*event->startDate());
}

void PnUICustomAlarmView::chooseTiming(UxMenuItem&)
{
    if (const auto item = _timingButton->selectedItem())
        _applyTiming(static_cast<Timing>(item->tag()));
    update();
}

void PnUICustomAlarmView::countChanged()
{
    const auto event = _event();
    // A 0 selects the timing at the start or on the day of the event before anything is applied;
    // otherwise _count() would turn it into 15.
    if (integerValue(_countField->stringValue()) == 0)
        _timingButton->selectItemWithTag(
            static_cast<long>(event && event->isAllDay() ? Timing::OnDayOfEvent : Timing::AtStart));
    if (const auto item = _timingButton->selectedItem())
        _applyTiming(static_cast<Timing>(item->tag()));
    update();
}

// Stores the count without calling update(), so the field is not refreshed in the middle of
// typing. An alarm with a fixed date is left alone, since applying OnDate would put the event's
// start in its place.
void PnUICustomAlarmView::countTyped()
{
    if (const auto item = _timingButton->selectedItem(); item && !_alarm->absoluteDate())
        _applyTiming(static_cast<Timing>(item->tag()));
}

void PnUICustomAlarmView::controlTextDidEndEditing(const UxTextNotification&)
{
    countChanged();
}

bool PnUICustomAlarmView::datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz&)
{
    return !UxApplication::isAccessibilityEnhancedUserInterface();
}

bool PnUICustomAlarmView::datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz&)
{
    return false;
}

void PnUICustomAlarmView::datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control)
{
    const auto event = _event();
    const auto date = control.dateValue();
    if (!date)
        return;
    // For an all-day event with a relative alarm, the difference from the start is the new offset:
    // 10:00 on the day before a midnight start is -50400. In the other cases the picked date is
    // stored as it is.
    if (!_alarm->absoluteDate() && event && event->isAllDay() && event->startDate())
        _alarm->setRelativeOffset(*date - *event->startDate());
    else
        _alarm->setAbsoluteDate(*date);
    update();
}

void PnUICustomAlarmView::datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz&) {}

double PnUICustomAlarmView::additionalVerticalOffsetForPickerPopover()
{
    return 0;
}

std::optional<UxDate> PnUICustomAlarmView::startDate()
{
    return std::nullopt;
}

void PnUICustomAlarmView::updateConstraints()
{
    UxView::updateConstraints();
    // Which constraints are needed depends on what is hidden, so they are all rebuilt. A
    // constraint added to one of these three views elsewhere is removed too.
    for (const auto& view : {Ref<UxView>(refTo(this)), _timeBox, _dateBox})
        view->removeConstraints(UxLayoutConstraints(view->constraints()));
    const UxLayoutViews views{{"alarmTypeButton", _alarmTypeButton.get()}, {"auxButton", _auxButton.get()},
        {"timingButton", _timingButton.get()}, {"datePicker", _datePicker.get()}, {"countField", _countField.get()},
        {"atField", _atField.get()}, {"dateBox", _dateBox.get()}, {"timeBox", _timeBox.get()}};
    const UxLayoutMetrics metrics{{"between", 8}};
    const auto install = [&](UxView& view, std::string_view format, UxLayoutFormatOptions options = {}) {
        view.addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, options, metrics, views));
    };
    using enum UxLayoutFormatOptions;
    install(*this, "H:|[alarmTypeButton]-(>=0)-|", AlignAllLastBaseline);
    install(*_timeBox, _countField->isHidden() ? "H:|[timingButton]|" : "H:|[countField(>=40)]-[timingButton]-(>=0)-|",
        AlignAllLastBaseline);
    // The pop-up with its border stands taller than the count beside it, and the box holds both whole.
    install(*_timeBox, "V:|[timingButton]|");
    if (!_countField->isHidden())
        install(*_timeBox, "V:|-(>=0)-[countField]-(>=0)-|");
    install(*this, "H:[timeBox]-(>=0)-|");
    install(*_dateBox, _atField->isHidden() ? "H:|[datePicker]|" : "H:|[atField]-[datePicker]|", AlignAllLastBaseline);
    install(*_dateBox, "V:|[datePicker]|");
    install(*this, "H:[dateBox]-(>=0)-|");
    install(*this, "H:[auxButton]-(>=0)-|");
    // Hidden rows are left out of the chain so that they leave no gap. With only the time box
    // showing, it becomes "V:|[alarmTypeButton]-(between)-[timeBox]|".
    std::string chain = "V:|[alarmTypeButton]";
    if (!_auxButton->isHidden())
        chain += "-(between)-[auxButton]";
    if (!_timeBox->isHidden())
        chain += "-(between)-[timeBox]";
    if (!_dateBox->isHidden())
        chain += "-(between)-[dateBox]";
    install(*this, chain + "|", AlignAllLeading);
}

// Hidden rows add no height, and the width is left to the constraints.
UxSize PnUICustomAlarmView::intrinsicContentSize() const
{
    double height = _alarmTypeButton->frame().height;
    for (const auto& view : {Ref<UxView>(_auxButton), _timeBox, _dateBox}) {
        if (!view->isHidden())
            height += ZebAlignmentRect(*view).height;
    }
    return {UxViewNoIntrinsicMetric, height};
}

}
