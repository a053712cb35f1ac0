/*
 * Keeps a reminder's due date and its single alarm in step, derives the dates and keys by which
 * reminders are shown and sorted, and turns typed text into reminder fields. Both sync functions
 * compare the old due date with the old alarm time before they write anything, because that
 * comparison decides whether the other value follows. Typed text takes the same path: a detected
 * date goes through setDueDateAndSyncAlarm, so the alarm comes with it. The sort and group keys
 * are computed from the reminder on each call and nothing is cached.
 */
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"

#include "Dayloom/DateUtilities.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "basework/UxDateDetector.h"
#include "basework/dates/UxDateComponents.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"
#include "pendra/PnSource.h"

#include <limits>

namespace dayloom {
namespace {

/// Far enough ahead that no real date sorts after it.
constexpr UxDate distantFuture = UxDate::withTimeIntervalSince1970(64092211200);

/// Two absent dates are not the same moment.
bool isSameMoment(std::optional<UxDate> date, std::optional<UxDate> other)
{
    return date && other && *date == *other;
}

/// Whether a new due date, or a new alarm time, takes the other with it.
bool alarmHasNoTimeOfItsOwn(const PnReminder& reminder)
{
    return !singleAlarm(reminder) || alarmIsOnlyLocationBased(reminder);
}

// A new alarm starts with offset 0 as a placeholder; the callers here set an absolute date on it
// at once.
Ref<PnAlarm> ensureSingleAlarm(PnReminder& reminder)
{
    if (!singleAlarm(reminder))
        setSingleAlarm(reminder, PnAlarm::alarmWithRelativeOffset(0));
    return singleAlarm(reminder);
}

/// Without a time, an alarm that also has a place or a car stays for those; any other goes.
void clearAlarmTime(PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    if (!alarm)
        return;
    if (alarm->structuredLocation() || isCarProximity(alarm->proximity()))
        alarm->setAbsoluteDate(std::nullopt);
    else
        setSingleAlarm(reminder, nullptr);
}

/// The words of a date and the blank before them leave the text.
std::string removingDateWords(std::string_view text, UxRange range)
{
    // Taking the blank in front as well avoids a double blank in the middle of a text. In "Call at
    // 5pm Bob" the range {5, 6} becomes {4, 7}, which leaves "Call Bob". At the start of the text
    // there is no blank to take, and the trim removes the one left behind.
    if (range.location > 0 && substring(text, {range.location - 1, 1}) == " ")
        range = {range.location - 1, range.length + 1};
    return trimWhiteSpace(replacingRange(text, range, ""));
}

/// A typed link goes below what the user wrote in the notes, once.
void addLinkToNotes(PnReminder& reminder, std::string_view link)
{
    auto trimmed = std::string(link);
    // Angle brackets around a link are dropped first, so that the search in the notes compares the
    // bare link.
    while (trimmed.starts_with('<'))
        trimmed.erase(0, 1);
    while (trimmed.ends_with('>'))
        trimmed.pop_back();
    const auto notes = reminder.notes().value_or("");
    if (notes.empty())
        reminder.setNotes(trimmed);
    else if (notes.find(trimmed) == std::string::npos)
        reminder.setNotes(notes + "\n" + trimmed);
}

std::optional<UxDate> dayOf(std::optional<UxDate> date)
{
    return date ? std::optional(dateWithoutTimeComponents(*date)) : std::nullopt;
}

}

Ref<PnAlarm> singleAlarm(const PnReminder& reminder)
{
    return reminder.bestDisplayAlarm();
}

void setSingleAlarm(PnReminder& reminder, const Ref<PnAlarm>& alarm)
{
    // All alarms go, not just the displayed one, as singleAlarm could otherwise pick a leftover
    // instead of the new alarm.
    for (const auto& old : reminder.alarms())
        reminder.removeAlarm(old);
    if (alarm)
        reminder.addAlarm(alarm);
}

std::optional<UxDate> alarmTime(const PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    if (!alarm)
        return std::nullopt;
    // The no-trigger date marks an alarm that goes off only at its place.
    if (const auto date = alarm->absoluteDate())
        return *date == PnAlarm::noneTriggerDate() ? std::nullopt : date;
    // An offset has a meaning only with a due date: due at 10:00 with offset -900 gives 9:45, and
    // without a due date there is no time.
    if (const auto due = reminder.dueDate())
        return *due + alarm->relativeOffset();
    return std::nullopt;
}

void setAlarmTime(PnReminder& reminder, std::optional<UxDate> date)
{
    setAlarmTimeAndSyncDueDate(reminder, date);
}

void setAlarmTimeAndSyncDueDate(PnReminder& reminder, std::optional<UxDate> date)
{
    const auto due = reminder.dueDate();
    // Must be worked out before any write. Due and alarm both at 9:00 move together to 10:00; with
    // the alarm at 8:30 the due date stays at 9:00. Without a due date, one is set just when the
    // alarm is missing or has nothing but a place, so an alarm with its own time does not gain a
    // due date.
    const bool dueFollows = isSameMoment(due, alarmTime(reminder)) || (!due && alarmHasNoTimeOfItsOwn(reminder));
    if (dueFollows) {
        reminder.setTimeZone(date ? std::optional(UxTimeZone::defaultTimeZone()) : std::nullopt);
        reminder.setDueDate(date);
    }
    if (date) {
        ensureSingleAlarm(reminder)->setAbsoluteDate(date);
        return;
    }
    clearAlarmTime(reminder);
    reminder.setRecurrenceRules({});
}

void setDueDateAndSyncAlarm(PnReminder& reminder, std::optional<UxDate> date)
{
    const auto due = reminder.dueDate();
    const auto time = alarmTime(reminder);
    // The check on date matters when an absent due date is cleared: without it, a place-only alarm
    // would count as following and have its date wiped.
    const bool alarmFollows = isSameMoment(due, time) || (date && !due && alarmHasNoTimeOfItsOwn(reminder));
    if (alarmFollows) {
        if (date)
            ensureSingleAlarm(reminder)->setAbsoluteDate(date);
        else
            clearAlarmTime(reminder);
    } else if (due && time) {
        // Keeps the distance between the two. With due 10:00 and alarm 9:30, a new due date of
        // 12:00 gives 11:30. When the due date is removed the shift is 0, but the time is still
        // written as an absolute date, since an offset would have nothing left to count from.
        singleAlarm(reminder)->setAbsoluteDate(*time + (date ? *date - *due : 0));
    }
    // Without a due date the recurrence goes too.
    if (!date)
        reminder.setRecurrenceRules({});
    reminder.setTimeZone(UxTimeZone::defaultTimeZone());
    reminder.setDueDate(date);
}

std::optional<UxDate> allDayDueDate(const PnReminder& reminder)
{
    const auto due = reminder.dueDate();
    if (!due)
        return std::nullopt;
    const auto calendar = UxCalendar::currentCalendar();
    // Minutes and seconds are not requested, since all three time fields are overwritten: a due
    // date of 3 May 00:00 becomes 3 May 09:00:00.
    auto components = calendar.components(
        UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day | UxCalendarUnit::Hour,
        *due);
    components.hour = 9;
    components.minute = 0;
    components.second = 0;
    return calendar.dateFromComponents(components);
}

bool isPastDue(const PnReminder& reminder)
{
    // An all-day reminder is measured against nine in the morning, so it becomes past due at
    // 8:59:58 of its day and not at midnight.
    const auto due = reminder.isAllDay() ? allDayDueDate(reminder) : reminder.dueDate();
    return due && UxDate::now() >= *due - 2.0;
}

bool isOverdue(const PnReminder& reminder)
{
    return !reminder.isCompleted() && isPastDue(reminder);
}

bool hasData(const PnReminder& reminder)
{
    // An empty title or empty notes count as absent.
    const auto isFilled = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    return isFilled(reminder.title()) || singleAlarm(reminder) || isFilled(reminder.notes())
        || reminder.priority() != 0;
}

std::optional<UxDate> remindMeTime(const PnReminder& reminder)
{
    if (const auto due = reminder.dueDate())
        return due;
    return reminder.hasAlarms() ? alarmTime(reminder) : std::nullopt;
}

std::optional<UxDate> groupFriendlyCompletionDateOrDueDate(const PnReminder& reminder)
{
    if (reminder.isCompleted())
        return dayOf(reminder.completionDate());
    // Only a due date in the past is pulled to today. A reminder without one whose alarm time has
    // passed stays under the day of that alarm.
    const auto due = reminder.dueDate();
    if (due && *due < UxDate::now())
        return dayOf(UxDate::now());
    return dayOf(remindMeTime(reminder));
}

std::optional<UxDate> groupFriendlyCompletionDate(const PnReminder& reminder)
{
    return dayOf(reminder.completionDate());
}

std::optional<UxDate> groupFriendlyDueDate(const PnReminder& reminder)
{
    return dayOf(reminder.dueDate());
}

UxDate sortFriendlyCompletionDate(const PnReminder& reminder)
{
    return reminder.completionDate().value_or(distantFuture);
}

UxDate sortFriendlyDueDate(const PnReminder& reminder)
{
    return reminder.dueDate().value_or(distantFuture);
}

std::int64_t sortFriendlyPriority(const PnReminder& reminder)
{
    const auto priority = reminder.priority();
    return priority == 0 ? std::numeric_limits<std::int64_t>::max() : priority;
}

std::optional<bool> completedStatus(const PnReminder& reminder)
{
    return reminder.isCompleted() ? std::optional(true) : std::nullopt;
}

bool supportsLocation(const PnReminder& reminder)
{
    const auto calendar = reminder.calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    // A reminder without a list or a source counts as supporting places; Exchange is the one type
    // refused.
    return !source || source->sourceType() != PnSourceType::Exchange;
}

std::optional<UxDate> recurrenceEndDate(const PnReminder& reminder)
{
    const auto rule = reminder.singleRecurrenceRule();
    const auto end = rule ? rule->recurrenceEnd() : std::nullopt;
    // A rule may have an end that carries no date; that reads as none, like a rule without an end.
    return end ? end->endDate : std::nullopt;
}

void setRecurrenceEndDate(PnReminder& reminder, std::optional<UxDate> date)
{
    const auto rule = reminder.singleRecurrenceRule();
    if (!rule)
        return;
    if (!date) {
        rule->setRecurrenceEnd(std::nullopt);
        return;
    }
    if (const auto time = alarmTime(reminder); time && *date < *time)
        date = UxDate::now();
    // Start of the day, plus one day, less one second: 3 May 15:00 becomes 3 May 23:59:59, so an
    // occurrence late on the end day still belongs to the series.
    const auto lastSecond = dateByAddingDays(dateWithoutTimeComponents(*date), 1) - 1;
    rule->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithEndDate(lastSecond));
}

bool updateWithDataDetectionForUserString(
    PnReminder& reminder, std::string_view typed, std::optional<UxDate> referenceDate)
{
    auto text = std::string(typed);
    const auto dates = UxDateDetector::datesInString(text, referenceDate);
    // When the text names several dates, the last one counts.
    const auto found = dates.empty() ? std::nullopt : std::optional(dates.back());
    // A due date already set on a saved reminder is not overwritten by an edit of its text, and an
    // approximate time is not applied.
    if (found && (!reminder.dueDate() || reminder.isNew()) && !found->timeIsApproximate) {
        auto date = found->date;
        // A bare "today" sets no due date, whereas "today 5pm" does.
        const bool isDayOnlyToday = isToday(date) && !found->timeIsSignificant;
        if (!isDayOnlyToday) {
            // A time that has already passed today means tomorrow: "9am" typed at 15:00 gives 9:00
            // the next day.
            if (isToday(date) && date < UxDate::now())
                date = dateByAddingDays(date, 1);
            setDueDateAndSyncAlarm(reminder, date);
        }
        // Words for a day alone stay in the title. The range counts positions in the text as
        // typed, so this must run before the link is cut out below.
        if (found->timeIsSignificant)
            text = removingDateWords(text, found->range);
    }

    // A text that is nothing but the link is left alone, as the title would otherwise have no
    // words.
    if (const auto link = tellbugLink(text); link && link->size() < text.size()) {
        text = trimWhiteSpace(replacingOccurrences(text, *link, ""));
        addLinkToNotes(reminder, *link);
    }
    // If the date was all that was typed, the text is now empty and the old title stays.
    if (!text.empty())
        reminder.setTitle(text);
    return found.has_value();
}

Ref<PnReminder> reminderFromString(std::string_view text, std::optional<UxDate> referenceDate,
    const Ref<PnEventStore>& store, bool requireDetectedDate)
{
    const auto reminder = PnReminder::reminderWithEventStore(store);
    reminder->setCalendar(store->defaultCalendarForNewReminders());
    const bool hasDate = updateWithDataDetectionForUserString(*reminder, text, referenceDate);
    // The date is known only after the text has been read into the reminder; a rejected one is
    // dropped unsaved.
    return requireDetectedDate && !hasDate ? nullptr : reminder;
}

}
