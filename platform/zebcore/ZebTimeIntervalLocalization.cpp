/*
 * Words a length of time, or an offset from a start, in the user's language. Plain lengths go
 * straight to lengthOf; relative ones go to timedOffset or allDayOffset, which pick a translated
 * sentence by sign and options and fill in the text from lengthOf. Since lengthOf ignores the
 * sign, those two must express direction through the format they choose. The only state is a cache
 * of finished lengths, one per thread.
 */
#include "zebcore/ZebTimeIntervalLocalization.h"

#include "basework/UxFormat.h"
#include "basework/dates/UxDateComponentsFormatter.h"
#include "basework/dates/UxLocale.h"
#include "zebcore/ZebDateLocalization.h"

#include <cmath>
#include <unordered_map>

namespace dayloom {
namespace {

using enum ZebTimeIntervalOptions;

/// Beyond a few thousand years an offset means nothing, and the arithmetic below must not overflow.
constexpr UxTimeInterval longest = 1e11;
constexpr UxTimeInterval secondsPerDay = 86400;

UxDateComponents componentsOfInterval(UxTimeInterval interval)
{
    // The cap keeps the later cast in range: 1e11 seconds is about 1.67 billion minutes, which
    // fits an int. As fmin ignores a NaN, that too becomes the cap.
    const auto seconds = std::llround(std::fmin(std::abs(interval), longest));
    if (seconds == 0)
        return {.minute = 0};
    if (seconds < 60)
        return {.second = static_cast<int>(seconds)};

    // Rounds to the nearest minute, halves upward: 90 seconds gives 120 / 60 = 2 minutes, 89 gives
    // 1.
    const auto minutes = static_cast<int>((seconds + 30) / 60);
    const auto unlessZero = [](int value) { return value ? std::optional(value) : std::nullopt; };
    // Zero units are left out, so 5400 seconds, or 90 minutes, gives 1 hour and 30 minutes with no
    // day. At least one unit remains, as minutes is 1 or more here.
    return {
        .day = unlessZero(minutes / 1440), .hour = unlessZero(minutes / 60 % 24), .minute = unlessZero(minutes % 60)};
}

std::string lengthOf(UxTimeInterval interval, ZebTimeIntervalOptions options)
{
    // Menus of alerts ask for the same few lengths again at each rebuild, and ICU takes microseconds for each.
    constexpr std::size_t mostRemembered = 256;
    const bool isShort = has(options, Abbreviated);
    // The key has all that shapes the text: rounded seconds without sign, unit style and locale.
    // Without the locale, a change of language would bring back old text.
    const auto key = std::to_string(std::llround(std::fmin(std::abs(interval), longest))) + (isShort ? "s|" : "f|")
        + UxLocale::textLocale().localeIdentifier();
    thread_local std::unordered_map<std::string, std::string> remembered;
    if (const auto found = remembered.find(key); found != remembered.end())
        return found->second;
    // A full cache is emptied at once, which bounds its size without tracking use.
    if (remembered.size() >= mostRemembered)
        remembered.clear();
    return remembered[key] = UxDateComponentsFormatter::localizedStringFromDateComponents(
               componentsOfInterval(interval), isShort ? UxUnitsStyle::Short : UxUnitsStyle::Full);
}

/// Picks the text of a sentence, a short title or a plain one.
std::string worded(
    ZebTimeIntervalOptions options, std::string_view sentence, std::string_view abbreviated, std::string_view plain)
{
    // Sentence outranks Abbreviated for the wording, though lengthOf still shortens the units when
    // both are set.
    if (has(options, Sentence))
        return localizedString(sentence);
    return localizedString(has(options, Abbreviated) ? abbreviated : plain);
}

/// "15 minutes before", "15 minutes before travel time", "Alert 15 minutes after".
std::string timedOffset(UxTimeInterval offset, ZebTimeIntervalOptions options)
{
    const bool travel = has(options, TravelTime);
    // Under a second either way counts as no offset, which avoids "0 minutes before".
    if (std::abs(offset) < 1) {
        if (has(options, Sentence))
            return localizedString(travel ? "Alert when I need to leave" : "Alert at time of event");
        return localizedString(travel ? "At start of travel time" : "At time of event");
    }
    const auto format = offset < 0
        ? (travel ? worded(options, "Alert %@ before travel time", "%@ before travel", "%@ before travel time")
                  : worded(options, "Alert %@ before", "%@ before", "%@ before"))
        : (travel
                ? worded(options, "Alert %@ after start of travel", "%@ after travel start", "%@ after start of travel")
                : worded(options, "Alert %@ after", "%@ after", "%@ after"));
    return stringWithFormat(format, lengthOf(offset, options));
}

/// An offset from the start of an all-day event's day: "1 day before at 9 AM", "On day of event at 9 AM".
std::string allDayOffset(UxTimeInterval offset, ZebTimeIntervalOptions options)
{
    const auto clamped = std::fmax(-longest, std::fmin(offset, longest));
    // Floor, not truncation, keeps the remainder within the day. An offset of -54000 gives day -1
    // and -54000 + 86400 = 32400 seconds, so "1 day before at 9 AM".
    const auto days = std::floor(clamped / secondsPerDay);
    // The epoch is a midnight in UTC, so the remainder added to it reads as a clock time when
    // formatted in that zone.
    const auto time = timeStringAlwaysIncludeMinutes(
        UxDate::withTimeIntervalSince1970(clamped - days * secondsPerDay), false, UxTimeZone::utc());
    if (days == 0)
        return stringWithFormat(
            worded(options, "Alert on day of event at %@", "On day of event at %@", "On day of event at %@"), time);
    // Numbered arguments let a translation put the time before the length.
    const auto format = days < 0
        ? worded(options, "Alert %1$@ before at %2$@", "%1$@ before at %2$@", "%1$@ before at %2$@")
        : worded(options, "Alert %1$@ after at %2$@", "%1$@ after at %2$@", "%1$@ after at %2$@");
    return stringWithFormat(format, lengthOf(days * secondsPerDay, options), time);
}

}

std::string ZebTimeIntervalLocalization::localizedStringForInterval(
    UxTimeInterval interval, ZebTimeIntervalOptions options)
{
    if (!has(options, Relative))
        return lengthOf(interval, options);
    return has(options, AllDay) ? allDayOffset(interval, options) : timedOffset(interval, options);
}

}
