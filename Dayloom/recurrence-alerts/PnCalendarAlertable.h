#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnAlarm.h"
#include "zebcore/GvLocation.h"

namespace dayloom {

// A reminder list's alerts as the alertable interface sees them: one alarm for the time and another for the place.
// A list has no person alert. None of these functions saves the list.

/// The first alarm without a place, and the first with one.
Ref<PnAlarm> timeBasedAlarm(const PnCalendar& list);
Ref<PnAlarm> locationBasedAlarm(const PnCalendar& list);

std::optional<UxDate> alarmTime(const PnCalendar& list);
/// Sets the time-based alarm's date, adding one when there is none; none removes every alarm without a place.
void setAlarmTime(PnCalendar& list, std::optional<UxDate> date);
Ref<PnStructuredLocation> structuredLocation(const PnCalendar& list);
std::string preferredLocationString(const PnCalendar& list);
/// Gives the location-based alarm the place, adding one when there is none; the list then alerts on arriving.
void setLocation(PnCalendar& list, const std::optional<GvLocation>& location, const std::string& address,
    const std::string& label, double radius);
/// Removes the location-based alarm.
void removeStructuredLocation(PnCalendar& list);
PnAlarmProximity proximity(const PnCalendar& list);
/// Only on a location-based alarm; without one nothing changes.
void setProximity(PnCalendar& list, PnAlarmProximity proximity);

}
