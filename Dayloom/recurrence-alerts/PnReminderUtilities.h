#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnForward.h"

#include <cstdint>

namespace dayloom {

// A reminder's alert is held by one alarm, the single alarm, which may carry a date, an offset from the due date, a
// place, or several of these. The due date and the alarm time are in step when they are the same moment; the sync
// operations keep them so when they were before. None of these functions saves the reminder.

/// The alarm that holds the reminder's alert: its best display alarm.
Ref<PnAlarm> singleAlarm(const PnReminder& reminder);
/// Replaces every alarm by the given one; null leaves none.
void setSingleAlarm(PnReminder& reminder, const Ref<PnAlarm>& alarm);

/// When the single alarm goes off: its date, or its offset from the due date. None without an alarm.
std::optional<UxDate> alarmTime(const PnReminder& reminder);
/// Sets the alarm time; the due date follows when it was in step or absent.
void setAlarmTime(PnReminder& reminder, std::optional<UxDate> date);
void setAlarmTimeAndSyncDueDate(PnReminder& reminder, std::optional<UxDate> date);
/// Sets the due date; the alarm follows when it was in step, and is moved by as much otherwise.
void setDueDateAndSyncAlarm(PnReminder& reminder, std::optional<UxDate> date);

/// The due day at nine in the morning, in the current calendar; none without a due date.
std::optional<UxDate> allDayDueDate(const PnReminder& reminder);
/// From two seconds before the due moment on.
bool isPastDue(const PnReminder& reminder);
/// Past due and not completed.
bool isOverdue(const PnReminder& reminder);
/// Whether the user has given it anything: a title, an alert, notes or a priority.
bool hasData(const PnReminder& reminder);
/// The due date, else the alarm time.
std::optional<UxDate> remindMeTime(const PnReminder& reminder);

// Keys by which a host sorts and groups reminders. A day is the start of a date's day in the current calendar.

/// The completion day; for an open reminder due before now, today; else the day of the remind-me time.
std::optional<UxDate> groupFriendlyCompletionDateOrDueDate(const PnReminder& reminder);
std::optional<UxDate> groupFriendlyCompletionDate(const PnReminder& reminder);
std::optional<UxDate> groupFriendlyDueDate(const PnReminder& reminder);
/// These two put reminders without the date last.
UxDate sortFriendlyCompletionDate(const PnReminder& reminder);
UxDate sortFriendlyDueDate(const PnReminder& reminder);
/// Priority 0, none, sorts after every priority.
std::int64_t sortFriendlyPriority(const PnReminder& reminder);
/// True when completed, else none.
std::optional<bool> completedStatus(const PnReminder& reminder);
/// Whether the reminder's account keeps places.
bool supportsLocation(const PnReminder& reminder);

/// The end date of the first rule; none without rules.
std::optional<UxDate> recurrenceEndDate(const PnReminder& reminder);
/// Ends the first rule with the last second of the date's day, never before the alarm time; none clears the end.
void setRecurrenceEndDate(PnReminder& reminder, std::optional<UxDate> date);

/// Reads a typed line: a date in it becomes the due date when the reminder is new or has none, the words of a time
/// leave the title, and an issue-tracker link goes to the notes. True when a date was found, applied or not.
bool updateWithDataDetectionForUserString(
    PnReminder& reminder, std::string_view text, std::optional<UxDate> referenceDate);
/// A new, unsaved reminder in the store's default list for new reminders, read from a typed line. Null when a date
/// is required and the line has none.
Ref<PnReminder> reminderFromString(std::string_view text, std::optional<UxDate> referenceDate,
    const Ref<PnEventStore>& store, bool requireDetectedDate);

}
