#pragma once

#include "basework/dates/UxDateComponents.h"

#include <type_traits>

namespace dayloom {

/// The calendar whose zone decides where days begin. None means the active calendar of `ZebChronometry`.
using DlmCalendarOrActive = const std::optional<UxCalendar>&;

// All of these are safe on any thread.

UxDateComponents allComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
/// Era, year, month, day and weekday.
UxDateComponents dateOnlyComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
UxDateComponents timeOnlyComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar = {});

int yearInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
int monthInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
/// The week of the year.
int weekInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
int dayInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
/// From 1 for Sunday to 7 for Saturday.
int weekdayInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
int hourInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
int minuteInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
int secondInCalendar(UxDate date, DlmCalendarOrActive calendar = {});

/// None without a calendar.
std::optional<UxDateComponents> componentsFromSelfDateToDate(
    UxDate date, UxDate other, const std::optional<UxCalendar>& calendar);
/// The time on the clock in minutes; 0 without a calendar.
int midnightOffsetMinutes(UxDate date, const std::optional<UxCalendar>& calendar);

UxDate dateByAddingMinutes(UxDate date, int count, DlmCalendarOrActive calendar = {});
UxDate dateByAddingHours(UxDate date, int count, DlmCalendarOrActive calendar = {});
/// The calendar has no default here, because the form without one (DateUtilities.h) uses the current calendar.
UxDate dateByAddingDays(UxDate date, int count, DlmCalendarOrActive calendar);
UxDate dateByAddingWeeks(UxDate date, int count, DlmCalendarOrActive calendar = {});
UxDate dateByAddingMonths(UxDate date, int count, DlmCalendarOrActive calendar = {});
UxDate dateByAddingYears(UxDate date, int count, DlmCalendarOrActive calendar = {});

/// The start of the day.
UxDate dateRemovingTimeComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
/// The date with each of the units at its least value.
UxDate dateRemovingComponents(UxDate date, UxCalendarUnit units, DlmCalendarOrActive calendar = {});
/// The start of the day that has, in the second calendar's zone, the number that the date has in the first's. When the
/// two count days differently, it is the start of the date's own day in the second.
UxDate dateOnlyByTranslatingFrom(UxDate date, DlmCalendarOrActive from, DlmCalendarOrActive to);
UxDate dateWithDatePartFromDate(UxDate datePart, UxDate timePart, DlmCalendarOrActive calendar = {});
/// Keeps the seconds.
UxDate dateRoundedToNearestFifteenMinutesInCalendar(UxDate date, DlmCalendarOrActive calendar = {});
/// Never rounds up into the next day.
UxDate dateRoundedToHourOnSameDayInCalendar(UxDate date, DlmCalendarOrActive calendar = {});

/// The first and the last minute of the years that date fields take, 1 to 9999.
std::pair<UxDate, UxDate> offeredDateRangeInCalendar(DlmCalendarOrActive calendar = {});

/// These two are false when there is no other date.
bool isBeforeDate(UxDate date, std::optional<UxDate> other);
bool isAfterDate(UxDate date, std::optional<UxDate> other);

std::partial_ordering compareDateIgnoringTimeComponents(UxDate date, UxDate other, DlmCalendarOrActive calendar = {});
bool isBeforeDayForDate(UxDate date, UxDate other, DlmCalendarOrActive calendar = {});
bool isBeforeOrSameDayAsDate(UxDate date, UxDate other, DlmCalendarOrActive calendar = {});
bool isAfterOrSameDayAsDate(UxDate date, UxDate other, DlmCalendarOrActive calendar = {});
bool isEqualToDateIgnoringTimeComponents(UxDate date, UxDate other, DlmCalendarOrActive calendar = {});
bool isSameDayAsDate(UxDate date, UxDate other, DlmCalendarOrActive calendar = {});
/// False when there is no other date. The form without a calendar (DateUtilities.h) uses the current one.
bool isSameMonthAsDate(UxDate date, std::optional<UxDate> other, DlmCalendarOrActive calendar);

/// The date that the components denote in their own calendar, else in the active one.
UxDate representedDate(const UxDateComponents& components);

/// What the function answers for each date from one step after the start to the first that is one `range` after it.
template<class Function>
auto mapDatesFromDate(
    const UxCalendar& calendar, UxDate start, UxCalendarUnit stepSize, UxCalendarUnit range, Function function)
{
    std::vector<std::invoke_result_t<Function, UxDate>> results;
    const auto end = calendar.dateByAddingUnit(range, 1, start);
    for (auto date = start; date < end;) {
        date = calendar.dateByAddingUnit(stepSize, 1, date);
        results.push_back(function(date));
    }
    return results;
}

}
