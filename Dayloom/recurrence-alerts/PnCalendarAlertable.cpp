/*
 * Reads and edits a list's alerts by splitting its alarms into those with a structured location
 * and those without, and working on the first of each kind. Without such an alarm the getters
 * answer null, no date, an empty string or None. setAlarmTime and setLocation then add one, while
 * setProximity does nothing.
 */
#include "Dayloom/recurrence-alerts/PnCalendarAlertable.h"

#include "Dayloom/locations/DlmLocationUtilities.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "pendra/PnCalendar.h"

#include <algorithm>

namespace dayloom {
namespace {

Ref<PnAlarm> firstAlarm(const PnCalendar& list, bool withPlace)
{
    const auto alarms = list.alarms();
    const auto found = std::ranges::find_if(
        alarms, [&](const auto& alarm) { return (alarm->structuredLocation() != nullptr) == withPlace; });
    return found == alarms.end() ? nullptr : *found;
}

}

Ref<PnAlarm> timeBasedAlarm(const PnCalendar& list)
{
    return firstAlarm(list, false);
}

Ref<PnAlarm> locationBasedAlarm(const PnCalendar& list)
{
    return firstAlarm(list, true);
}

std::optional<UxDate> alarmTime(const PnCalendar& list)
{
    const auto alarm = timeBasedAlarm(list);
    return alarm ? alarm->absoluteDate() : std::nullopt;
}

void setAlarmTime(PnCalendar& list, std::optional<UxDate> date)
{
    const auto alarm = timeBasedAlarm(list);
    if (date && !alarm) {
        list.addAlarms({PnAlarm::alarmWithAbsoluteDate(*date)});
    } else if (date) {
        alarm->setAbsoluteDate(date);
    } else if (alarm) {
        // Clearing the date removes every alarm without a place, not just the first: of two timed
        // alarms and one with a place, only the last stays.
        auto timed = list.alarms();
        std::erase_if(timed, [](const auto& each) { return each->structuredLocation() != nullptr; });
        list.removeAlarms(timed);
    }
}

Ref<PnStructuredLocation> structuredLocation(const PnCalendar& list)
{
    const auto alarm = locationBasedAlarm(list);
    return alarm ? alarm->structuredLocation() : nullptr;
}

std::string preferredLocationString(const PnCalendar& list)
{
    const auto location = structuredLocation(list);
    return location ? DlmLocationUtilities::preferredLocationStringWithStructuredLocation(*location) : "";
}

void setLocation(PnCalendar& list, const std::optional<GvLocation>& location, const std::string& address,
    const std::string& label, double radius)
{
    auto alarm = locationBasedAlarm(list);
    if (!alarm) {
        alarm = PnAlarm::alarmWithRelativeOffset(0);
        list.addAlarms({alarm});
        // Goes on with the alarm at the end of the list's own alarms, which relies on addAlarms
        // putting the new one last.
        alarm = list.alarms().back();
    }
    alarm->setStructuredLocation(alertPlace(location, address, label, radius));
    // This also resets an existing alarm's proximity, so a different one must be set with
    // setProximity after this call.
    alarm->setProximity(PnAlarmProximity::Arriving);
}

void removeStructuredLocation(PnCalendar& list)
{
    if (const auto alarm = locationBasedAlarm(list))
        list.removeAlarms({alarm});
}

PnAlarmProximity proximity(const PnCalendar& list)
{
    const auto alarm = locationBasedAlarm(list);
    return alarm ? alarm->proximity() : PnAlarmProximity::None;
}

void setProximity(PnCalendar& list, PnAlarmProximity proximity)
{
    if (const auto alarm = locationBasedAlarm(list))
        alarm->setProximity(proximity);
}

}
