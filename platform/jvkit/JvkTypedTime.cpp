/*
 * Takes the last time that the detector finds in a text and cuts its words out.
 */
#include "jvkit/JvkTypedTime.h"

#include "basework/UxDateDetector.h"
#include "basework/UxString.h"

namespace dayloom {

std::optional<JvkTypedTime> JvkTypedTime::detectedInString(std::string_view text)
{
    const auto times = UxDateDetector::timesInString(text);
    if (times.empty())
        return std::nullopt;
    const auto& last = times.back();
    const auto before = trimWhiteSpace(text.substr(0, last.location));
    // "Lunch at 3 with Ann" leaves "Lunch with Ann": the space before the time is trimmed, the one
    // after it stays.
    return JvkTypedTime{
        last.start, last.end, trimWhiteSpace(before + std::string(text.substr(last.location + last.length)))};
}

}
