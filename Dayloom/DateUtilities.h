#pragma once

#include "basework/dates/UxCalendar.h"

namespace dayloom {

// These work in the current calendar, locale and default zone, whatever calendar is active. All are safe on any thread.

bool isToday(UxDate date);
bool isTomorrow(UxDate date);
bool isYesterday(UxDate date);
bool isThisMonth(UxDate date);
bool isSameMonthAsDate(UxDate date, UxDate other);
bool isBeforeOrEqualToDate(UxDate date, UxDate other);
bool isAfterOrEqualToDate(UxDate date, UxDate other);

UxDate dateWithoutTimeComponents(UxDate date);
UxDate dateByAddingDays(UxDate date, int count);
/// The start of the next hour.
UxDate nextRoundedHour();

constexpr int daysInAWeek()
{
    return UxCalendar::daysInWeek();
}

/// The current locale's format for a template such as "yMMM". It stays, whatever the locale becomes, until the reset.
std::string cachedDateFormatFromTemplate(std::string_view dateTemplate);
void resetDateFormatCache();

std::string localizedDateStringWithTemplate(UxDate date, std::string_view dateTemplate);
std::string localizedMonthAndYearStringShortened(UxDate date, bool shortened);
std::string localizedMonthAndDayStringShortened(UxDate date, bool shortened);
std::string localizedYearMonthAndDayStringShortened(UxDate date, bool shortened);
/// The full date, or a word for yesterday, today and tomorrow. It has no shorter form.
std::string localizedWeekdayMonthDayYearStringShortened(UxDate date, bool shortened);

}
