/*
 * Turns dates into text by asking the locale for a pattern instead of fixing one. The fields of a
 * format pass through patternFor, which expands them for the calendar's locale and may strip
 * words, and the result drives a formatter built for that call. Time strings first choose between
 * two formats, then take the same path. The last functions judge a language by measuring or
 * scanning sample text it produces.
 */
#include "zebcore/ZebDateLocalization.h"

#include "basework/UxString.h"
#include "zebcore/ZebChronometry.h"

#include <algorithm>

namespace dayloom {
namespace {

// In Unicode date patterns these letters stand for AM/PM, noon and midnight, and looser periods
// such as "in the morning".
constexpr std::string_view dayPeriodLetters = "abB";
constexpr std::string_view hourLetters = "hHkK";

/// The characters of a pattern that `wanted(character, isQuoted)` accepts.
template<class Test>
std::string filtered(std::string_view pattern, Test wanted)
{
    std::string result;
    bool isQuoted = false;
    for (const char character : pattern) {
        // The flag flips before the test, so an opening quote counts as quoted and a closing one
        // does not. A doubled quote flips it twice and leaves the state as it was.
        isQuoted ^= character == '\'';
        if (wanted(character, isQuoted))
            result += character;
    }
    return result;
}

std::string fieldsOf(std::string_view pattern, std::string_view letters)
{
    return filtered(pattern, [&](char c, bool isQuoted) { return !isQuoted && letters.find(c) != letters.npos; });
}

std::string patternFor(const ZebDateFormat& format, const UxCalendar& calendar)
{
    auto pattern = UxDateFormatter::dateFormatFromTemplate(format.fields, calendar);
    switch (format.words) {
    case ZebDateFormat::Words::All: break;
    // Keeps hour letters alone, so "HH 'Uhr'" becomes "HH": the quoted word and the space both go.
    case ZebDateFormat::Words::None: return fieldsOf(pattern, hourLetters);
    case ZebDateFormat::Words::NoDayPeriod:
        // Quoted text stays, since an "a" inside it is a literal letter. "h:mm a" becomes "h:mm "
        // and the trim removes the space left behind.
        return trimWhiteSpace(filtered(
            pattern, [](char c, bool isQuoted) { return isQuoted || dayPeriodLetters.find(c) == std::string::npos; }));
    }
    return pattern;
}

/// How a day in September, which has a long name in most languages, is written with the fields.
std::string septemberDay(std::string_view fields, const UxLocale& locale)
{
    // One billion seconds after the epoch is 9 September 2001, 01:46:40 UTC, so the day has a
    // single digit. The fixed calendar and zone leave the locale as the only thing that varies.
    constexpr auto midSeptember2001 = UxDate::withTimeIntervalSince1970(1e9);
    UxDateFormatter formatter;
    formatter.setCalendar(UxCalendar::gregorian(UxTimeZone::utc()));
    formatter.setLocale(locale);
    formatter.setLocalizedDateFormatFromTemplate(fields);
    return formatter.stringFromDate(midSeptember2001);
}

}

std::string localizedStringWithFormat(UxDate date, const ZebDateFormat& format)
{
    return localizedStringWithFormat(date, format, ZebChronometry::activeTimeZone());
}

std::string localizedStringWithFormat(UxDate date, const ZebDateFormat& format, const UxTimeZone& zone)
{
    auto calendar = ZebChronometry::activeCalendar();
    // The locale must be set before patternFor is called, because the pattern is looked up through
    // this calendar.
    calendar.setLocale(UxLocale::currentLocale());
    calendar.setTimeZone(zone);
    UxDateFormatter formatter;
    formatter.setCalendar(calendar);
    formatter.setDateFormat(patternFor(format, calendar));
    return formatter.stringFromDate(date);
}

std::string localizedMonthShortened(UxDate date, bool shortened)
{
    return localizedStringWithFormat(date, shortened ? ZebDateFormat{"MMM"} : ZEBFullMonthFormat);
}

std::string timeStringAlwaysIncludeMinutes(UxDate date, bool alwaysIncludeMinutes)
{
    return timeStringAlwaysIncludeMinutes(date, alwaysIncludeMinutes, ZebChronometry::activeTimeZone());
}

std::string timeStringAlwaysIncludeMinutes(UxDate date, bool alwaysIncludeMinutes, const UxTimeZone& zone)
{
    auto calendar = ZebChronometry::activeCalendar();
    calendar.setTimeZone(zone);
    // The minute is taken in the target zone, as offsets need not be whole hours: 09:00 UTC is
    // 14:30 in India. Seconds are not looked at, so 9:00:45 still counts as on the hour.
    const bool isOnTheHour = calendar.component(UxCalendarUnit::Minute, date) == 0;
    const bool wordsTheHour = !alwaysIncludeMinutes && isOnTheHour && !ZebDateLocalization::uses24HourTime();
    return localizedStringWithFormat(date, wordsTheHour ? ZEBHourFormat : ZEBShortTimeFormat, zone);
}

std::string localizedRelativeDateStringShortened(UxDate date, bool shortened)
{
    auto formatter = ZebDateLocalization::sharedDateFormatter();
    formatter.setTimeZone(ZebChronometry::activeTimeZone());
    formatter.setDateStyle(shortened ? UxDateFormatterStyle::Medium : UxDateFormatterStyle::Long);
    formatter.setDoesRelativeDateFormatting(true);
    return formatter.stringFromDate(date);
}

UxDateFormatter ZebDateLocalization::sharedDateFormatter()
{
    UxDateFormatter formatter;
    formatter.setCalendar(ZebChronometry::activeCalendar());
    formatter.setLocale(UxLocale::currentLocale());
    return formatter;
}

bool ZebDateLocalization::uses24HourTime()
{
    // The template letter "j" becomes the locale's own hour letter. "HH:mm" leaves "HH", so the
    // answer is yes; "h:mm a" leaves nothing, so it is no.
    return !fieldsOf(UxDateFormatter::dateFormatFromTemplate(ZEBShortTimeFormat.fields), "Hk").empty();
}

bool ZebDateLocalization::hasAMPM()
{
    return !UxDateFormatter().AMSymbol().empty();
}

ZebDateFormat ZebDateLocalization::formatKeyForHourString()
{
    return uses24HourTime() ? ZEBShortTimeFormat : ZEBHourFormat;
}

bool ZebDateLocalization::dateIsWeekend(UxDate date)
{
    return ZebChronometry::activeCalendar().isDateInWeekend(date);
}

bool ZebPrefersFullMonthDisplayNames(const UxLocale& locale)
{
    // Full names win when abbreviating saves at most one UTF-16 unit. In English "September 9" has
    // 11 and "Sep 9" has 5, and 11 <= 6 fails.
    return utf16Length(septemberDay("MMMMd", locale)) <= utf16Length(septemberDay("MMMd", locale)) + 1;
}

bool ZebUnableToAbbreviateMonthNames(const UxLocale& locale)
{
    const auto abbreviated = septemberDay("MMMd", locale);
    // A miss gives npos, and adding 1 wraps it to 0, which is false; a hit at index 0 becomes 1,
    // which is true. A single letter, or byte of a non-ASCII character, therefore makes the answer
    // no.
    return std::ranges::all_of(abbreviated, [](char c) { return std::string_view("0123456789 ./-").find(c) + 1; });
}

bool ZebShouldUseAbbreviatedDayNames(const UxLocale& locale)
{
    // Names of a few letters, as in Chinese or Japanese, read as well in full.
    constexpr std::size_t shortName = 4;
    UxDateFormatter formatter;
    formatter.setLocale(locale);
    const auto names = formatter.standaloneWeekdaySymbols();
    // One long name is enough: "Wednesday" has 9 units and passes 4, while Chinese names of three
    // characters do not.
    return std::ranges::any_of(names, [](const auto& name) { return utf16Length(name) > shortName; });
}

}
