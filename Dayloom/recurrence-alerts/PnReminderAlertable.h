#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/GvLocation.h"

namespace dayloom {

// A reminder's alerts as the alertable interface sees them: all of them live in its single alarm, which holds the
// time and the place together. None of these functions saves the reminder.

/// Connecting to or disconnecting from a car, which needs no place.
constexpr bool isCarProximity(PnAlarmProximity proximity)
{
    return proximity == PnAlarmProximity::ConnectingToCar || proximity == PnAlarmProximity::DisconnectingFromCar;
}

/// The single alarm's place, when the reminder has a place alarm and the place has a coordinate.
Ref<PnStructuredLocation> structuredLocation(const PnReminder& reminder);
/// Removes the whole alarm when it is only location based, else only its place, so that its time stays.
void removeStructuredLocation(PnReminder& reminder);
/// A place for an alert, with the contact label in the form in which places keep it.
Ref<PnStructuredLocation> alertPlace(
    const std::optional<GvLocation>& location, const std::string& address, const std::string& label, double radius);

std::string preferredLocationString(const PnReminder& reminder);
std::string completeLocationString(const PnReminder& reminder);
/// Gives the single alarm the place, making an arriving alarm when there is none; a leaving alarm stays leaving.
void setLocation(PnReminder& reminder, const std::optional<GvLocation>& location, const std::string& address,
    const std::string& label, double radius);
std::optional<GvLocation> geoLocation(const PnReminder& reminder);
/// The title of the place.
std::optional<std::string> locationAddress(const PnReminder& reminder);
/// Whether the place lies less than 10 metres from the location.
bool locationIsEqualTo(const PnReminder& reminder, const std::optional<GvLocation>& location);

/// The single alarm's proximity; none without an alarm.
PnAlarmProximity proximity(const PnReminder& reminder);
/// Car proximities need no place; arriving and leaving are ignored without one.
void setProximity(PnReminder& reminder, PnAlarmProximity proximity);
/// One of the reminder's contacts.
std::optional<std::string> personIdentifier(const PnReminder& reminder);
void setPersonIdentifier(PnReminder& reminder, const std::optional<std::string>& identifier);

/// Whether the single alarm has a place and no time of its own: the no-trigger date, or an offset of 0 from a due
/// date that the reminder does not have.
bool alarmIsOnlyLocationBased(const PnReminder& reminder);

}
