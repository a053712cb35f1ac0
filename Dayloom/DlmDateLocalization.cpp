/*
 * Turns dates into text for the current locale. Most functions only pair one named format with
 * localizedStringWithFormat, and those ending in InTimeZone pass a zone along as well. The rest
 * choose between such functions by locale or clock setting, or set up a formatter of their own
 * where no named format is used. rangeOfDayInLocalizedDateString goes the other way and finds the
 * day number within a finished text.
 */
#include "Dayloom/DlmDateLocalization.h"

#include "Dayloom/DlmDateAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxStringComparison.h"
#include "basework/dates/UxDateIntervalFormatter.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebDateLocalization.h"

namespace dayloom {
namespace {

/// The first occurrence that is no part of a longer number, as the 2 of "2026" is; else the first of all.
std::optional<UxRange> rangeOfWholeNumber(std::string_view text, std::string_view number)
{
    // For a match at the very start, `at - 1` wraps round to the largest size_t, which the bounds
    // test turns down, so the start of the text counts as no digit.
    const auto isDigitAt = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // The search goes on one byte after each rejected match. For "2" in "2026 2" the matches at 0
    // and 2 touch other digits, and the one at 5 is taken.
    for (auto at = text.find(number); at != text.npos; at = text.find(number, at + 1)) {
        if (!isDigitAt(at - 1) && !isDigitAt(at + number.size()))
            return UxRange{utf16Length(text.substr(0, at)), utf16Length(number)};
    }
    // Reached when each match is part of a longer number or there is no match at all; in the
    // second case the answer is none.
    return rangeOfString(text, number);
}

}

std::string localizedYear(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullYearFormat);
}

std::string localizedFullMonth(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullMonthFormat);
}

std::string localizedFullYearMonth(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullYearMonth);
}

std::string localizedDayOfMonth(UxDate date)
{
    return localizedStringWithFormat(date, ZEBDayOfMonthFormat);
}

std::string localizedFullDateAndTime(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullDateAndTimeFormat);
}

std::string localizedShortDateAndTime(UxDate date)
{
    return localizedStringWithFormat(date, ZEBShortDateAndTimeFormat);
}

std::string localizedFullDate(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullDateFormat);
}

std::string localizedLongDate(UxDate date)
{
    return localizedStringWithFormat(date, ZEBLongDateFormat);
}

std::string localizedAbbrevDate(UxDate date)
{
    return localizedStringWithFormat(date, ZEBAbbrevDateFormat);
}

std::string localizedAbbrevDateInTimeZone(UxDate date, const UxTimeZone& zone)
{
    // The format is that of localizedAbbrevDate, but near midnight the given zone can lead to
    // another day.
    return localizedStringWithFormat(date, ZEBAbbrevDateFormat, zone);
}

std::string localizedDayOfWeekWithAbbrevDateInTimeZone(UxDate date, const UxTimeZone& zone)
{
    return localizedStringWithFormat(date, ZEBLongDayOfWeekAbbrevDateWithoutYearFormat, zone);
}

std::string localizedShortDate(UxDate date)
{
    return localizedStringWithFormat(date, ZEBShortDateFormat);
}

std::string localizedFullMonthWeekdayDay(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullDateWithoutYearFormat);
}

std::string localizedAbbrevMonthWeekdayDay(UxDate date)
{
    return localizedStringWithFormat(date, ZEBAbbrevDateWithoutYearFormat);
}

std::string localizedFullMonthWithDay(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullMonthWithDay);
}

std::string localizedAbbrevMonthWithDay(UxDate date)
{
    return localizedStringWithFormat(date, ZEBAbbrevMonthWithDay);
}

std::string localizedAbbrevMonthWithDayInTimeZone(UxDate date, const UxTimeZone& zone)
{
    return localizedStringWithFormat(date, ZEBAbbrevMonthWithDay, zone);
}

std::string localizedShortMonthWithDay(UxDate date)
{
    return localizedStringWithFormat(date, ZEBShortMonthWithDay);
}

std::string localizedFullStandaloneWeekday(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullDayOfWeekFormat);
}

std::string localizedShortStandaloneWeekday(UxDate date)
{
    return localizedStringWithFormat(date, ZEBAbbrevDayOfWeekFormat);
}

std::string localizedFullWeekdayWithDayOfMonth(UxDate date)
{
    return localizedStringWithFormat(date, ZEBLongDayOfWeekWithDayOfMonthFormat);
}

std::string localizedAbbrevWeekdayWithDayOfMonth(UxDate date)
{
    return localizedStringWithFormat(date, ZEBAbbrevDayOfWeekWithDayOfMonthFormat);
}

std::string localizedTime(UxDate date)
{
    return localizedStringWithFormat(date, ZEBFullTimeFormat);
}

std::string localizedShortTime(UxDate date)
{
    return localizedStringWithFormat(date, ZEBShortTimeFormat);
}

std::string localizedShortTimeInTimeZone(UxDate date, const UxTimeZone& zone)
{
    return localizedStringWithFormat(date, ZEBShortTimeFormat, zone);
}

std::string localizedHour(UxDate date)
{
    return localizedStringWithFormat(date, ZEBHourFormat);
}

std::string localizedHourInTimeZone(UxDate date, const UxTimeZone& zone)
{
    return localizedStringWithFormat(date, ZEBHourFormat, zone);
}

std::string localizedHourMinutesWithoutAMPM(UxDate date)
{
    return localizedStringWithFormat(date, ZEBHourMinutesWithoutAMPMFormat);
}

std::string localizedHourMinutesWithoutAMPMInTimeZone(UxDate date, const UxTimeZone& zone)
{
    return localizedStringWithFormat(date, ZEBHourMinutesWithoutAMPMFormat, zone);
}

std::string localizedHourWithoutAMPM(UxDate date)
{
    return localizedStringWithFormat(date, ZEBHourWithoutAMPMFormat);
}

std::string localizedAbbrevStandaloneMonth(UxDate date)
{
    auto formatter = ZebDateLocalization::sharedDateFormatter();
    // LLL is the month's abbreviated name for use on its own, which in some languages differs from
    // the form used beside a day.
    formatter.setDateFormat("LLL");
    formatter.setFormattingContext(UxFormattingContext::Standalone);
    return formatter.stringFromDate(date);
}

std::string localizedWeekNumber(UxDate date)
{
    // The week is counted by the active calendar, and the formatter writes the number as the
    // locale does.
    return UxNumberFormatter::localizedStringFromNumber(weekInCalendar(date));
}

std::string localizedMonthWithDayWithPreferredShortening(UxDate date)
{
    return ZebPrefersFullMonthDisplayNames(UxLocale::currentLocale()) ? localizedFullMonthWithDay(date)
                                                                      : localizedAbbrevMonthWithDay(date);
}

std::string localizedAbbrevMonthWithDayRangeToDate(UxDate date, UxDate endDate)
{
    const auto locale = UxLocale::currentLocale();
    const char* fields = "MMMd";
    // This test comes first, so a locale that cannot abbreviate its month names gets a numeric
    // month even if it also prefers full names.
    if (ZebUnableToAbbreviateMonthNames(locale) || locale.languageCode() == "vi")
        fields = "MMd";
    else if (ZebPrefersFullMonthDisplayNames(locale))
        fields = "MMMMd";
    auto calendar = ZebChronometry::activeCalendar();
    // The formatter is handed only the fields and the calendar, so the calendar has to bring the
    // locale along with the zone.
    calendar.setLocale(locale);
    return UxDateIntervalFormatter(fields, calendar).stringFromDate(date, endDate);
}

std::string localizedAbbrevWeekdayWithDayOfMonthPreferWeekdayFirstForEnglish(UxDate date)
{
    if (UxLocale::currentLocale().languageCode() == "en") {
        const auto symbols = ZebDateLocalization::sharedDateFormatter().shortStandaloneWeekdaySymbols();
        // Weekdays count from 1 for Sunday and the symbols from 0, so Wednesday, 4, is at index 3.
        // An empty symbol falls through to the locale's usual format.
        if (const auto& symbol = symbols[weekdayInCalendar(date) - 1]; !symbol.empty())
            return stringWithFormat("%@ %@", symbol, localizedDayOfMonth(date));
    }
    return localizedAbbrevWeekdayWithDayOfMonth(date);
}

std::string localizedStringForEventTime(UxDate date)
{
    return localizedStringForEventTimeInTimeZone(date, ZebChronometry::activeTimeZone());
}

std::string localizedStringForEventTimeInTimeZone(UxDate date, const UxTimeZone& zone)
{
    // Without AM and PM marks an hour alone would be unclear, so the minutes are shown even on the
    // full hour.
    if (ZebDateLocalization::uses24HourTime() || !ZebDateLocalization::hasAMPM())
        return localizedHourMinutesWithoutAMPMInTimeZone(date, zone);
    auto calendar = UxCalendar::currentCalendar();
    // The minute has to be read in the zone that is shown, since zones can differ by part of an
    // hour: 9:00 in UTC is 14:30 in India.
    calendar.setTimeZone(zone);
    // On the full hour the minutes are left out, as in "9 AM"; 9:30 keeps them.
    return minuteInCalendar(date, calendar) == 0 ? localizedHourInTimeZone(date, zone)
                                                 : localizedShortTimeInTimeZone(date, zone);
}

std::optional<UxRange> rangeOfDayInLocalizedDateString(UxDate date, std::string_view text)
{
    auto formatter = ZebDateLocalization::sharedDateFormatter();
    formatter.setDateFormat("d");
    // The bare day number, without any sign that the locale's own day format may add to it.
    const auto number = formatter.stringFromDate(date);

    // Looks for the day as the locale writes it, which tells it from an equal month number. If
    // that is "2日", then in "2026年6月2日" the match starts at 7, past the year and the month.
    const auto day = rangeOfWholeNumber(text, localizedDayOfMonth(date));
    // When the text does not hold the day in that form, the last occurrence of the bare number is
    // taken instead.
    if (!day)
        return rangeOfString(text, number, UxCompareOptions::Backwards);
    auto range = rangeOfString(substring(text, *day), number);
    // The inner range counts from the start of the day's own piece of text, so it is moved by that
    // piece's location: 0 + 7 = 7 in the example, with the length of the bare number only.
    if (range)
        range->location += day->location;
    return range;
}

std::string formatForTimeRange()
{
    return localizedString("Time range %@ to %@", "%@ to %@");
}

std::string formatForTimeZoneClarifiedDateString()
{
    return localizedString("%@ (%@ %@)");
}

}
