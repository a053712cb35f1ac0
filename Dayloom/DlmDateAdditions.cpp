/*
 * Reads, shifts, rounds and compares dates through a calendar that the caller may leave out. Most
 * functions turn the optional calendar into a real one with `resolved` and then ask it for
 * components or for a new date, while componentsFromSelfDateToDate and midnightOffsetMinutes take
 * a lacking calendar to mean that there is no answer. The day comparisons all rest on
 * compareDateIgnoringTimeComponents, and the dateByAdding functions on `adding`. Nothing is kept
 * between calls.
 */
#include "Dayloom/DlmDateAdditions.h"

#include "zebcore/ZebChronometry.h"

namespace dayloom {
namespace {

using Unit = UxCalendarUnit;

// The era belongs here because in some calendars, such as the Japanese, the years start again at 1
// with each era, so year and month alone do not name one month.
constexpr Unit monthUnits = Unit::Era | Unit::Year | Unit::Month;
constexpr Unit dateOnlyUnits = monthUnits | Unit::Day | Unit::Weekday;
constexpr Unit timeOnlyUnits = Unit::Hour | Unit::Minute | Unit::Second;

UxCalendar resolved(DlmCalendarOrActive calendar)
{
    return calendar ? *calendar : ZebChronometry::activeCalendar();
}

UxDate adding(Unit unit, int count, UxDate date, DlmCalendarOrActive calendar)
{
    // A count of zero gives back the very same date without looking up a calendar.
    return count == 0 ? date : resolved(calendar).dateByAddingUnit(unit, count, date);
}

}

UxDateComponents allComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).components(Unit::All, date);
}

UxDateComponents dateOnlyComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).components(dateOnlyUnits, date);
}

UxDateComponents timeOnlyComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).components(timeOnlyUnits, date);
}

int yearInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Year, date);
}

int monthInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Month, date);
}

int weekInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::WeekOfYear, date);
}

int dayInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Day, date);
}

int weekdayInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Weekday, date);
}

int hourInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Hour, date);
}

int minuteInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Minute, date);
}

int secondInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).component(Unit::Second, date);
}

std::optional<UxDateComponents> componentsFromSelfDateToDate(
    UxDate date, UxDate other, const std::optional<UxCalendar>& calendar)
{
    return calendar ? std::optional(calendar->components(Unit::All, date, other)) : std::nullopt;
}

int midnightOffsetMinutes(UxDate date, const std::optional<UxCalendar>& calendar)
{
    // This has to come before the call below, which would take a missing calendar to mean the
    // active one.
    if (!calendar)
        return 0;
    const auto time = timeOnlyComponentsInCalendar(date, calendar);
    // 9:30:45 gives 9 * 60 + 30 = 570; the seconds are dropped. Both values are there to
    // dereference because timeOnlyUnits asks for hour and minute.
    return *time.hour * 60 + *time.minute;
}

UxDate dateByAddingMinutes(UxDate date, int count, DlmCalendarOrActive calendar)
{
    return adding(Unit::Minute, count, date, calendar);
}

UxDate dateByAddingHours(UxDate date, int count, DlmCalendarOrActive calendar)
{
    return adding(Unit::Hour, count, date, calendar);
}

UxDate dateByAddingDays(UxDate date, int count, DlmCalendarOrActive calendar)
{
    return adding(Unit::Day, count, date, calendar);
}

UxDate dateByAddingWeeks(UxDate date, int count, DlmCalendarOrActive calendar)
{
    return adding(Unit::WeekOfYear, count, date, calendar);
}

UxDate dateByAddingMonths(UxDate date, int count, DlmCalendarOrActive calendar)
{
    return adding(Unit::Month, count, date, calendar);
}

UxDate dateByAddingYears(UxDate date, int count, DlmCalendarOrActive calendar)
{
    return adding(Unit::Year, count, date, calendar);
}

UxDate dateRemovingTimeComponentsInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    return resolved(calendar).startOfDayForDate(date);
}

UxDate dateRemovingComponents(UxDate date, UxCalendarUnit units, DlmCalendarOrActive calendar)
{
    // One resolved calendar serves both steps, so the date is put together by the same rules that
    // took it apart.
    const auto active = resolved(calendar);
    // Units masked out stay unset, and the calendar fills them with their least value: without
    // minute and second, 9:41:20 becomes 9:00.
    return active.dateFromComponents(active.components(Unit::All & ~units, date));
}

UxDate dateOnlyByTranslatingFrom(UxDate date, DlmCalendarOrActive from, DlmCalendarOrActive to)
{
    const auto source = resolved(from);
    const auto target = resolved(to);
    // A day's number means the same day only between calendars of one kind, so for different kinds
    // the instant is kept and not the number.
    if (source.calendarIdentifier() != target.calendarIdentifier())
        return target.startOfDayForDate(date);
    // 23:00 on 10 June in the source's zone becomes the start of 10 June in the target's, even
    // where that instant already falls on 11 June.
    return target.dateFromComponents(source.components(dateOnlyUnits, date));
}

UxDate dateWithDatePartFromDate(UxDate datePart, UxDate timePart, DlmCalendarOrActive calendar)
{
    const auto active = resolved(calendar);
    auto components = active.components(dateOnlyUnits, datePart);
    const auto time = active.components(timeOnlyUnits, timePart);
    // The date's components were fetched without a time, so these three fields are unset until
    // they are copied here.
    components.hour = time.hour;
    components.minute = time.minute;
    components.second = time.second;
    return active.dateFromComponents(components);
}

UxDate dateRoundedToNearestFifteenMinutesInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    constexpr int quarterHour = 15;
    // The excess runs from 0 to 14 minutes past the last quarter.
    const int excess = minuteInCalendar(date, calendar) % quarterHour;
    // 15 / 2 is 7 in whole numbers, so 9:07 goes back 7 minutes to 9:00 and 9:08 goes on 7 to
    // 9:15. At 23:53 the step leads into the next day.
    return dateByAddingMinutes(date, excess > quarterHour / 2 ? quarterHour - excess : -excess, calendar);
}

UxDate dateRoundedToHourOnSameDayInCalendar(UxDate date, DlmCalendarOrActive calendar)
{
    auto components = allComponentsInCalendar(date, calendar);
    // The last hour of the day is left alone: 9:30 becomes 10:00, but 23:45 goes back to 23:00.
    if (components.hour < UxCalendar::hoursInDay() - 1 && components.minute >= 30)
        ++*components.hour;
    // Cleared only now, because the rounding above reads the minute.
    components.minute = components.second = std::nullopt;
    return representedDate(components);
}

std::pair<UxDate, UxDate> offeredDateRangeInCalendar(DlmCalendarOrActive calendar)
{
    const auto in = resolved(calendar);
    UxDateComponents first;
    first.year = 1;
    first.month = 1;
    first.day = 1;
    UxDateComponents last;
    last.year = 9999;
    last.month = 12;
    last.day = 31;
    last.hour = 23;
    last.minute = 59;
    // The seconds are unset in both, so the range ends as 23:59 begins.
    return {in.dateFromComponents(first), in.dateFromComponents(last)};
}

bool isBeforeDate(UxDate date, std::optional<UxDate> other)
{
    return other && date < *other;
}

bool isAfterDate(UxDate date, std::optional<UxDate> other)
{
    return other && date > *other;
}

std::partial_ordering compareDateIgnoringTimeComponents(UxDate date, UxDate other, DlmCalendarOrActive calendar)
{
    const auto active = resolved(calendar);
    // 23:59 and 00:01 of the next day compare as different days though two minutes apart, while
    // two times within one day are equivalent.
    return active.startOfDayForDate(date) <=> active.startOfDayForDate(other);
}

bool isBeforeDayForDate(UxDate date, UxDate other, DlmCalendarOrActive calendar)
{
    return compareDateIgnoringTimeComponents(date, other, calendar) < 0;
}

bool isBeforeOrSameDayAsDate(UxDate date, UxDate other, DlmCalendarOrActive calendar)
{
    return compareDateIgnoringTimeComponents(date, other, calendar) <= 0;
}

bool isAfterOrSameDayAsDate(UxDate date, UxDate other, DlmCalendarOrActive calendar)
{
    return compareDateIgnoringTimeComponents(date, other, calendar) >= 0;
}

bool isEqualToDateIgnoringTimeComponents(UxDate date, UxDate other, DlmCalendarOrActive calendar)
{
    return compareDateIgnoringTimeComponents(date, other, calendar) == 0;
}

bool isSameDayAsDate(UxDate date, UxDate other, DlmCalendarOrActive calendar)
{
    return isEqualToDateIgnoringTimeComponents(date, other, calendar);
}

bool isSameMonthAsDate(UxDate date, std::optional<UxDate> other, DlmCalendarOrActive calendar)
{
    const auto active = resolved(calendar);
    // `other` is tested before it is dereferenced, and the day is never fetched, so it cannot
    // affect the answer.
    return other && active.components(monthUnits, date).isSameMonthAsComponents(active.components(monthUnits, *other));
}

UxDate representedDate(const UxDateComponents& components)
{
    return resolved(components.calendar).dateFromComponents(components);
}

}
