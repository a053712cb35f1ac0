#pragma once

#include "basework/UxString.h"
#include "basework/dates/UxTimeZone.h"

namespace dayloom {

// Dates as text in the current locale, and in the active zone unless one is given. All are safe on any thread.
// ZebDateLocalization.h shows what the named formats look like.

std::string localizedYear(UxDate date);
std::string localizedFullMonth(UxDate date);
std::string localizedAbbrevStandaloneMonth(UxDate date);
std::string localizedFullYearMonth(UxDate date);
std::string localizedWeekNumber(UxDate date);
std::string localizedDayOfMonth(UxDate date);

std::string localizedFullDateAndTime(UxDate date);
std::string localizedShortDateAndTime(UxDate date);
std::string localizedFullDate(UxDate date);
std::string localizedLongDate(UxDate date);
std::string localizedAbbrevDate(UxDate date);
std::string localizedAbbrevDateInTimeZone(UxDate date, const UxTimeZone& zone);
std::string localizedDayOfWeekWithAbbrevDateInTimeZone(UxDate date, const UxTimeZone& zone);
std::string localizedShortDate(UxDate date);

std::string localizedFullMonthWeekdayDay(UxDate date);
std::string localizedAbbrevMonthWeekdayDay(UxDate date);
std::string localizedFullMonthWithDay(UxDate date);
std::string localizedAbbrevMonthWithDay(UxDate date);
std::string localizedAbbrevMonthWithDayInTimeZone(UxDate date, const UxTimeZone& zone);
std::string localizedShortMonthWithDay(UxDate date);
/// With the month's name abbreviated, unless the locale prefers it in full.
std::string localizedMonthWithDayWithPreferredShortening(UxDate date);
/// Such as "Jun 8 – 14".
std::string localizedAbbrevMonthWithDayRangeToDate(UxDate date, UxDate endDate);

std::string localizedFullStandaloneWeekday(UxDate date);
std::string localizedShortStandaloneWeekday(UxDate date);
std::string localizedFullWeekdayWithDayOfMonth(UxDate date);
std::string localizedAbbrevWeekdayWithDayOfMonth(UxDate date);
/// "Wed 10" in English, whose own order would be "10 Wed".
std::string localizedAbbrevWeekdayWithDayOfMonthPreferWeekdayFirstForEnglish(UxDate date);

std::string localizedTime(UxDate date);
std::string localizedShortTime(UxDate date);
std::string localizedShortTimeInTimeZone(UxDate date, const UxTimeZone& zone);
std::string localizedHour(UxDate date);
std::string localizedHourInTimeZone(UxDate date, const UxTimeZone& zone);
std::string localizedHourMinutesWithoutAMPM(UxDate date);
std::string localizedHourMinutesWithoutAMPMInTimeZone(UxDate date, const UxTimeZone& zone);
std::string localizedHourWithoutAMPM(UxDate date);
/// The time as events show it: "9 AM" and "9:30 AM", or "09:00" on a 24-hour clock.
std::string localizedStringForEventTime(UxDate date);
std::string localizedStringForEventTimeInTimeZone(UxDate date, const UxTimeZone& zone);

/// Where the date's day number stands in a text made from it; none when it is not there.
std::optional<UxRange> rangeOfDayInLocalizedDateString(UxDate date, std::string_view text);

/// The format for a start and an end.
std::string formatForTimeRange();
/// The format for a time, the same time in another zone, and that zone's name.
std::string formatForTimeZoneClarifiedDateString();

}
