/*
 * Reads and edits the place, proximity and contact of a reminder. The readers of strings, title,
 * coordinate and distance all start from structuredLocation, so they agree on when a place counts
 * as present. The writers fetch the single alarm, create one with offset 0 where they need it, and
 * change it in place. Contacts are kept on the reminder itself, apart from the alarm.
 */
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"

#include "Dayloom/locations/DlmLocationUtilities.h"
#include "Dayloom/locations/NudgelistLocationUtilities.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "pendra/PnReminder.h"

namespace dayloom {

Ref<PnStructuredLocation> structuredLocation(const PnReminder& reminder)
{
    if (!reminder.hasLocationAlarm())
        return nullptr;
    const auto alarm = singleAlarm(reminder);
    auto location = alarm ? alarm->structuredLocation() : nullptr;
    // A place without a coordinate is reported as no place, so the functions built on this one
    // return empty results for it.
    return location && location->geoLocation() ? location : nullptr;
}

void removeStructuredLocation(PnReminder& reminder)
{
    // An alarm set for 9:00 that also has a place loses just the place; one with offset 0 and no
    // due date goes altogether, as nothing would be left to trigger it.
    if (alarmIsOnlyLocationBased(reminder)) {
        setSingleAlarm(reminder, nullptr);
        return;
    }
    if (const auto alarm = singleAlarm(reminder))
        alarm->setStructuredLocation(nullptr);
}

std::string preferredLocationString(const PnReminder& reminder)
{
    const auto location = structuredLocation(reminder);
    return location ? DlmLocationUtilities::preferredLocationStringWithStructuredLocation(*location) : "";
}

std::string completeLocationString(const PnReminder& reminder)
{
    const auto location = structuredLocation(reminder);
    return location ? DlmLocationUtilities::completeLocationStringWithStructuredLocation(*location) : "";
}

Ref<PnStructuredLocation> alertPlace(
    const std::optional<GvLocation>& location, const std::string& address, const std::string& label, double radius)
{
    const auto place = PnStructuredLocation::locationWithTitle(address);
    place->setGeoLocation(location);
    place->setTitle(address);
    // An empty label stands for no contact, so that the title still names the place.
    const auto identifier = NudgelistLocationUtilities::WqUrlFormattedStringFromLabel(label);
    place->setDivivuvOdorEntityID(identifier.empty() ? std::nullopt : std::optional(identifier));
    place->setRadius(radius);
    return place;
}

void setLocation(PnReminder& reminder, const std::optional<GvLocation>& location, const std::string& address,
    const std::string& label, double radius)
{
    auto alarm = singleAlarm(reminder);
    // Read before the place is replaced and written back after it, so that a new address does not
    // turn a leaving alarm into an arriving one.
    const auto proximity = alarm ? alarm->proximity() : PnAlarmProximity::Arriving;
    if (!alarm) {
        setSingleAlarm(reminder, PnAlarm::alarmWithRelativeOffset(0));
        // Fetched again, so that the place goes to the alarm that the reminder now reports as its
        // single one.
        alarm = singleAlarm(reminder);
    }
    alarm->setStructuredLocation(alertPlace(location, address, label, radius));
    alarm->setProximity(proximity);
}

std::optional<GvLocation> geoLocation(const PnReminder& reminder)
{
    const auto location = structuredLocation(reminder);
    return location ? location->geoLocation() : std::nullopt;
}

std::optional<std::string> locationAddress(const PnReminder& reminder)
{
    const auto location = structuredLocation(reminder);
    return location ? location->title() : std::nullopt;
}

bool locationIsEqualTo(const PnReminder& reminder, const std::optional<GvLocation>& location)
{
    const auto own = geoLocation(reminder);
    // Without a location on either side the answer is false, so two missing places are not equal.
    // The limit is exclusive: 9.9 metres match, 10 do not.
    return location && own && own->distanceFromLocation(*location) < 10.0;
}

PnAlarmProximity proximity(const PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    return alarm ? alarm->proximity() : PnAlarmProximity::None;
}

void setProximity(PnReminder& reminder, PnAlarmProximity proximity)
{
    // None passes this check even without a place, so a proximity can be cleared at any time.
    if (!isCarProximity(proximity) && !structuredLocation(reminder) && proximity != PnAlarmProximity::None)
        return;
    auto alarm = singleAlarm(reminder);
    if (!alarm) {
        // Clearing must not create an alarm just to store None in it.
        if (proximity == PnAlarmProximity::None)
            return;
        setSingleAlarm(reminder, PnAlarm::alarmWithRelativeOffset(0));
        alarm = singleAlarm(reminder);
    }
    alarm->setProximity(proximity);
}

std::optional<std::string> personIdentifier(const PnReminder& reminder)
{
    const auto identifiers = reminder.contactIdentifiers();
    return identifiers.empty() ? std::nullopt : std::optional(identifiers.front());
}

void setPersonIdentifier(PnReminder& reminder, const std::optional<std::string>& identifier)
{
    // Replaces the whole contact list, not just the first entry that personIdentifier reads; none
    // empties it.
    reminder.setContactIdentifiers(identifier ? std::vector{*identifier} : std::vector<std::string>{});
}

bool alarmIsOnlyLocationBased(const PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    if (!alarm || !alarm->structuredLocation())
        return false;
    // An absolute date decides alone, and the offset is looked at just when there is none. Offset
    // 0 with a due date is a real time, the due moment, and an offset of -600 is not taken as
    // place-only even without a due date.
    if (const auto date = alarm->absoluteDate())
        return *date == PnAlarm::noneTriggerDate();
    return alarm->relativeOffset() == 0.0 && !reminder.dueDate();
}

}
