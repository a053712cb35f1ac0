#pragma once

#include "basework/dates/UxDateFormatter.h"

namespace dayloom {

/// A named way of writing a date: the fields to show, which each locale puts in its own order.
struct ZebDateFormat {
    enum class Words { All, NoDayPeriod, None };

    std::string_view fields;
    /// Which of the words that the locale puts beside the numbers are kept.
    Words words = Words::All;
};

// The examples are American English.
inline constexpr ZebDateFormat ZEBFullYearFormat{"y"}; // 2026
inline constexpr ZebDateFormat ZEBFullMonthFormat{"MMMM"}; // June
inline constexpr ZebDateFormat ZEBDayOfMonthFormat{"d"}; // 10
inline constexpr ZebDateFormat ZEBFullDateAndTimeFormat{"yMMMMEEEEdjm"}; // Wednesday, June 10, 2026 at 9:00 AM
inline constexpr ZebDateFormat ZEBShortDateAndTimeFormat{"yyMdjm"}; // 6/10/26, 9:00 AM
inline constexpr ZebDateFormat ZEBFullDateFormat{"yMMMMEEEEd"}; // Wednesday, June 10, 2026
inline constexpr ZebDateFormat ZEBLongDateFormat{"yMMMMd"}; // June 10, 2026
inline constexpr ZebDateFormat ZEBAbbrevDateFormat{"yMMMd"}; // Jun 10, 2026
inline constexpr ZebDateFormat ZEBLongDayOfWeekAbbrevDateWithoutYearFormat{"MMMEEEEd"}; // Wednesday, Jun 10
inline constexpr ZebDateFormat ZEBShortDateFormat{"yyMd"}; // 6/10/26
inline constexpr ZebDateFormat ZEBFullYearMonth{"yMMMM"}; // June 2026
inline constexpr ZebDateFormat ZEBFullDateWithoutYearFormat{"MMMMEEEEd"}; // Wednesday, June 10
inline constexpr ZebDateFormat ZEBAbbrevDateWithoutYearFormat{"MMMEd"}; // Wed, Jun 10
inline constexpr ZebDateFormat ZEBFullMonthWithDay{"MMMMd"}; // June 10
inline constexpr ZebDateFormat ZEBAbbrevMonthWithDay{"MMMd"}; // Jun 10
inline constexpr ZebDateFormat ZEBShortMonthWithDay{"Md"}; // 6/10
inline constexpr ZebDateFormat ZEBFullDayOfWeekFormat{"EEEE"}; // Wednesday
inline constexpr ZebDateFormat ZEBAbbrevDayOfWeekFormat{"E"}; // Wed
inline constexpr ZebDateFormat ZEBLongDayOfWeekWithDayOfMonthFormat{"EEEEd"}; // 10 Wednesday
inline constexpr ZebDateFormat ZEBAbbrevDayOfWeekWithDayOfMonthFormat{"Ed"}; // 10 Wed
inline constexpr ZebDateFormat ZEBFullTimeFormat{"jms"}; // 9:00:00 AM
inline constexpr ZebDateFormat ZEBShortTimeFormat{"jm"}; // 9:00 AM
inline constexpr ZebDateFormat ZEBHourFormat{"j"}; // 9 AM
inline constexpr ZebDateFormat ZEBHourMinutesWithoutAMPMFormat{"jm", ZebDateFormat::Words::NoDayPeriod}; // 9:00
inline constexpr ZebDateFormat ZEBHourWithoutAMPMFormat{"j", ZebDateFormat::Words::None}; // 9

// All that follows uses the current locale and the active calendar, and is safe on any thread.

/// In the active zone.
std::string localizedStringWithFormat(UxDate date, const ZebDateFormat& format);
std::string localizedStringWithFormat(UxDate date, const ZebDateFormat& format, const UxTimeZone& zone);
/// The month's name as it stands alone, in the active zone.
std::string localizedMonthShortened(UxDate date, bool shortened);

/// The time of day, "9 AM" on the hour unless the minutes are always wanted, else "9:30 AM"; on a 24-hour clock always
/// "09:00". In the active zone unless one is given.
std::string timeStringAlwaysIncludeMinutes(UxDate date, bool alwaysIncludeMinutes);
std::string timeStringAlwaysIncludeMinutes(UxDate date, bool alwaysIncludeMinutes, const UxTimeZone& zone);
/// "Today", "Tomorrow" or "Yesterday" near now, else the date with its year, its month abbreviated when shortened.
std::string localizedRelativeDateStringShortened(UxDate date, bool shortened);

/// How the user reads dates and times.
class ZebDateLocalization {
public:
    /// A formatter for the active calendar. Each caller gets its own, so none needs a lock.
    static UxDateFormatter sharedDateFormatter();

    /// Follows the locale, which may carry the user's choice, as "en_US@hours=h23" does.
    static bool uses24HourTime();
    static bool hasAMPM();
    /// The format of the hour labels of a timeline: "9 AM", or "09:00".
    static ZebDateFormat formatKeyForHourString();
    static bool dateIsWeekend(UxDate date);
};

/// Whether the language's abbreviated month names are so little shorter that the full ones read better.
bool ZebPrefersFullMonthDisplayNames(const UxLocale& locale);
/// Whether the language has no abbreviated month names that can stand beside a day.
bool ZebUnableToAbbreviateMonthNames(const UxLocale& locale);
/// Whether the language's full day names are too long to stand beside a day of the month in a narrow place.
bool ZebShouldUseAbbreviatedDayNames(const UxLocale& locale);

}
