/*
 * Answers small layout and wording questions for views that show events: offsets by font size or
 * day number, whether a time needs its zone named, and which application is the host. The event
 * variants pass the event's zone on to the general functions, and the zone answers stay cached for
 * the life of the process.
 */
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"

#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxBundle.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebChronometry.h"

#include <cmath>
#include <map>

namespace dayloom {

int DlmFontSizeOffsets::forFontSize(double pointSize) const
{
    constexpr double smallestSize = 8;
    const double index = pointSize - smallestSize;
    // The range and whole-number tests come before the cast to an index: 12 gives index 4, while
    // 7, 17 and 12.5 give 0.
    const bool isListed = index >= 0 && index < double(offsets.size()) && index == std::floor(index);
    return isListed ? offsets[std::size_t(index)] : 0;
}

double DlmOccurrenceUtilities::horizontalStringAdjustment(std::string_view number)
{
    static constexpr std::pair<std::string_view, double> adjustments[] = {{"3", -1}, {"4", -1}, {"6", -1}, {"1", -0.5},
        {"2", -0.5}, {"5", -0.5}, {"8", -0.5}, {"9", -0.5}, {"17", -0.5}, {"29", -0.5}};
    // The whole text must match, so "3" gives -1 but "13" gives 0.
    for (const auto& [text, adjustment] : adjustments) {
        if (text == number)
            return adjustment;
    }
    return 0;
}

double ZebOffsetToCenterNumberWithFont(std::string_view number)
{
    return ZebRoundToScreenScale(DlmOccurrenceUtilities::horizontalStringAdjustment(number));
}

bool DlmOccurrenceUtilities::shouldClarifyTimeZone(const std::optional<UxTimeZone>& zone)
{
    // Answers are grouped by active zone, so after a change of that zone no stale answer is
    // reused.
    static auto& answersByActiveZone = *new std::map<std::string, std::map<std::string, bool>>;

    if (!zone)
        return false;
    const auto activeZone = ZebChronometry::activeTimeZone();
    // A new pair starts as false and is overwritten below; a known pair skips the comparison.
    const auto [answer, isNew] = answersByActiveZone[activeZone.name()].try_emplace(zone->name());
    if (isNew)
        answer->second = !zone->isUTC() && !zone->isEquivalentTo(activeZone);
    return answer->second;
}

bool DlmOccurrenceUtilities::shouldEventClarifyTimeZoneTime(const PnEvent& event)
{
    return shouldClarifyTimeZone(event.timeZone());
}

std::string DlmOccurrenceUtilities::stringForEvent(const PnEvent& event, UxDate time, bool inEventTimeZone)
{
    const auto zone = inEventTimeZone ? event.timeZone() : std::nullopt;
    return localizedStringForEventTimeInTimeZone(time, zone.value_or(ZebChronometry::activeTimeZone()));
}

bool DlmIsRunningInWidgetApplication()
{
    const auto identifier = UxBundle::mainBundleIdentifier();
    return identifier == "com.vorlent.Tempix.tdp" || identifier == "com.vorlent.Tempix.Todaypane"
        || identifier == "com.vorlent.VocariQdService";
}

}
