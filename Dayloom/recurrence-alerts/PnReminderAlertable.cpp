#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"

#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "pendra/PnReminder.h"

namespace dayloom {

Ref<PnStructuredLocation> structuredLocation(const PnReminder& reminder)
{
    if (!reminder.hasLocationAlarm())
        return nullptr;
    const auto alarm = singleAlarm(reminder);
    auto location = alarm ? alarm->structuredLocation() : nullptr;
    return location && location->geoLocation() ? location : nullptr;
}

void removeStructuredLocation(PnReminder& reminder)
{
    if (alarmIsOnlyLocationBased(reminder)) {
        setSingleAlarm(reminder, nullptr);
        return;
    }
    if (const auto alarm = singleAlarm(reminder))
        alarm->setStructuredLocation(nullptr);
}

PnAlarmProximity proximity(const PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    return alarm ? alarm->proximity() : PnAlarmProximity::None;
}

void setProximity(PnReminder& reminder, PnAlarmProximity proximity)
{
    if (!isCarProximity(proximity) && !structuredLocation(reminder) && proximity != PnAlarmProximity::None)
        return;
    auto alarm = singleAlarm(reminder);
    if (!alarm) {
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
    reminder.setContactIdentifiers(identifier ? std::vector{*identifier} : std::vector<std::string>{});
}

bool alarmIsOnlyLocationBased(const PnReminder& reminder)
{
    const auto alarm = singleAlarm(reminder);
    if (!alarm || !alarm->structuredLocation())
        return false;
    if (const auto date = alarm->absoluteDate())
        return *date == PnAlarm::noneTriggerDate();
    return alarm->relativeOffset() == 0.0 && !reminder.dueDate();
}

}
