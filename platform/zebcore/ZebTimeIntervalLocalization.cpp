#include "zebcore/ZebTimeIntervalLocalization.h"

#include "basework/dates/UxDateComponentsFormatter.h"

#include <cmath>

namespace dayloom {
namespace {

UxDateComponents componentsOfInterval(UxTimeInterval interval)
{
    constexpr UxTimeInterval longest = 1e11;
    const auto seconds = std::llround(std::fmin(std::abs(interval), longest));
    if (seconds == 0)
        return {.minute = 0};
    if (seconds < 60)
        return {.second = static_cast<int>(seconds)};

    const auto minutes = static_cast<int>((seconds + 30) / 60);
    const auto unlessZero = [](int value) { return value ? std::optional(value) : std::nullopt; };
    return {
        .day = unlessZero(minutes / 1440), .hour = unlessZero(minutes / 60 % 24), .minute = unlessZero(minutes % 60)};
}

}

std::string ZebTimeIntervalLocalization::localizedStringForInterval(
    UxTimeInterval interval, ZebTimeIntervalOptions options)
{
    return UxDateComponentsFormatter::localizedStringFromDateComponents(componentsOfInterval(interval),
        has(options, ZebTimeIntervalOptions::Abbreviated) ? UxUnitsStyle::Short : UxUnitsStyle::Full);
}

}
