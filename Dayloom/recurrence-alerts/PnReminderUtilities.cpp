#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"

#include "basework/dates/UxDateComponents.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnReminder.h"

namespace dayloom {

Ref<PnAlarm> singleAlarm(const PnReminder& reminder)
{
    const auto alarms = reminder.alarms();
    return alarms.empty() ? nullptr : alarms.front();
}

std::optional<UxDate> alarmTime(const PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    if (!alarm)
        return std::nullopt;
    if (const auto date = alarm->absoluteDate())
        return date;
    if (const auto due = reminder.dueDate())
        return *due + alarm->relativeOffset();
    return std::nullopt;
}

std::optional<UxDate> allDayDueDate(const PnReminder& reminder)
{
    const auto due = reminder.dueDate();
    if (!due)
        return std::nullopt;
    const auto calendar = UxCalendar::currentCalendar();
    auto components = calendar.components(
        UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day | UxCalendarUnit::Hour,
        *due);
    components.hour = 9;
    components.minute = 0;
    components.second = 0;
    return calendar.dateFromComponents(components);
}

}
