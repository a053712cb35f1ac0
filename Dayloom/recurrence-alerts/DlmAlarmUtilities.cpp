/*
 * Turns one alarm into a line of text by trying its kinds in a fixed order: proximity, time to
 * leave, absolute date, then relative offset. The first match returns, so the email, file and
 * default wrappings are reached only by relative alarms.
 */
#include "Dayloom/recurrence-alerts/DlmAlarmUtilities.h"

#include "Dayloom/locations/DlmLocationUtilities.h"
#include "basework/UxFormat.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebDateLocalization.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

namespace dayloom {
namespace {

using enum ZebTimeIntervalOptions;

std::string absoluteDescription(UxDate date, DlmAlarmDescriptionOptions options)
{
    // The date and time are joined first, and a sentence then wraps the result as "Alert ...".
    const auto text = stringWithFormat(localizedString("Alarm %@ at %@", "%@ at %@"),
        localizedRelativeDateStringShortened(date, true), timeStringAlwaysIncludeMinutes(date, false));
    return has(options, Sentence) ? stringWithFormat(localizedString("Alert %@"), text) : text;
}

std::string relativeDescription(UxTimeInterval offset, bool travel, DlmAlarmDescriptionOptions options)
{
    // A zero offset has no interval to word, so it gets phrases of its own below. For other
    // offsets, travel and all-day wording travel in the option bits.
    if (offset != 0) {
        return ZebTimeIntervalLocalization::localizedStringForInterval(offset, options | Relative);
    }
    if (has(options, Sentence))
        return localizedString(travel ? "Alert when I need to leave" : "Alert at time of event");
    return localizedString(travel ? "At start of travel time" : "At time of event");
}

}

std::string DlmAlarmUtilities::defaultDesignator()
{
    return localizedString("(default)");
}

std::optional<std::string> DlmAlarmUtilities::descriptionForAlarm(
    const Ref<PnAlarm>& alarm, const Ref<PnCalendarItem>& item, DlmAlarmDescriptionOptions options)
{
    // For an item that is not an event, both flags stay false and no bits are added.
    const auto event = as<PnEvent>(item);
    const bool travel = event && event->travelTime() != 0;
    const bool allDay = event && event->isAllDay();
    if (!alarm)
        return std::nullopt;
    // Kept from before the travel and all-day bits are added, which concern interval texts and not
    // absolute dates.
    const auto given = options;
    if (allDay)
        options = options | AllDay;
    if (travel)
        options = options | TravelTime;

    switch (alarm->proximity()) {
    case PnAlarmProximity::Arriving:
    case PnAlarmProximity::Leaving: {
        const auto location = alarm->structuredLocation();
        // An alarm without a location still gets its line, with nothing after the colon.
        const auto place = location ? preferredLocationStringForStructuredLocation(*location) : std::string();
        const bool arriving = alarm->proximity() == PnAlarmProximity::Arriving;
        return stringWithFormat(localizedString(arriving ? "Arriving: %@" : "Leaving: %@"), place);
    }
    default: break;
    }
    // This text is the same whether or not the caller asked for a sentence.
    if (alarm->isTimeToLeaveAlarm())
        return localizedString("Alert when I need to leave");
    if (const auto date = alarm->absoluteDate())
        return absoluteDescription(*date, given);

    const auto base = relativeDescription(alarm->relativeOffset(), travel, options);
    // With offset 0, no travel and no `Sentence`, the base is "At time of event" and an email
    // alarm reads "Email (At time of event)". These cases return before the default check, so such
    // an alarm never carries the "(default)" marker.
    switch (alarm->type()) {
    case PnAlarmType::Email: return stringWithFormat(localizedString("Email (%@)"), base);
    case PnAlarmType::Procedure: return stringWithFormat(localizedString("Open file (%@)"), base);
    default: break;
    }
    if (alarm->isDefaultAlarm())
        return stringWithFormat(
            localizedString("default alarm string format %@ %@", "%@ %@"), base, defaultDesignator());
    return base;
}

std::string DlmAlarmUtilities::preferredLocationStringForStructuredLocation(const PnStructuredLocation& location)
{
    return DlmLocationUtilities::preferredLocationStringWithStructuredLocation(location);
}

}
