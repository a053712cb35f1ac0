/*
 * Answers calendar questions with two tools: ICU, which knows months, weeks and eras, and the time
 * zone's wall clock, on which days are plain multiples of 86400 seconds. Reading, adding and
 * composing go through one ICU calendar per thread, which is set up again for each request and
 * moved to the date in question. Starts of units and searches work out a wall clock time and
 * convert it back, taking care of times that the clocks skip. Since the ICU calendar is shared
 * within its thread, a reference to it must not be kept across another call that uses it.
 */
#include "basework/dates/UxCalendar.h"

#include "basework/UxObject.h"
#include "basework/dates/DatesPrivate.h"
#include "basework/dates/UxDateComponents.h"

#include <unicode/gregocal.h>

namespace dayloom {
namespace {

using Unit = UxCalendarUnit;

constexpr UxTimeInterval secondsPerDay = 86400;

// Pairs a unit with its ICU field. The offset is added when reading and taken away when writing,
// so March is 3 here and 2 in ICU.
struct UnitField {
    Unit unit;
    UCalendarDateFields field;
    /// What ICU's number lacks: it counts months from 0.
    int offset = 0;
};

/// Longer units come first, which is the order in which they are added and subtracted.
constexpr UnitField unitFields[] = {
    {Unit::Era, UCAL_ERA},
    {Unit::Year, UCAL_YEAR},
    {Unit::YearForWeekOfYear, UCAL_YEAR_WOY},
    {Unit::Month, UCAL_MONTH, 1},
    {Unit::WeekOfYear, UCAL_WEEK_OF_YEAR},
    {Unit::WeekOfMonth, UCAL_WEEK_OF_MONTH},
    {Unit::WeekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH},
    {Unit::Day, UCAL_DATE},
    {Unit::Weekday, UCAL_DAY_OF_WEEK},
    {Unit::Hour, UCAL_HOUR_OF_DAY},
    {Unit::Minute, UCAL_MINUTE},
    {Unit::Second, UCAL_SECOND},
};

constexpr Unit dayUnits = Unit::Era | Unit::Year | Unit::Month | Unit::Day;
constexpr Unit timeUnits = Unit::Hour | Unit::Minute | Unit::Second;
// Used by dateFromComponents in place of the day units, never along with them: ICU lets the fields
// set last decide when both describe a day.
constexpr Unit weekUnits = Unit::YearForWeekOfYear | Unit::WeekOfYear | Unit::Weekday;

std::unique_ptr<icu::Calendar> makeICUCalendar(const std::string& identifier, const UxLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto icuLocale = locale.privateData().locale;
    icuLocale.setKeywordValue("calendar", identifier.c_str(), status);
    // ICU functions do nothing when handed a failed status, so a rejected identifier must not stop
    // the calendar from being made.
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icuLocale, status));
    // ICU may answer an unknown identifier with another kind of calendar instead of an error,
    // hence the comparison of types.
    if (!calendar || calendar->getType() != identifier) {
        status = U_ZERO_ERROR;
        calendar = std::make_unique<icu::GregorianCalendar>(icuLocale, status);
    }
    // ICU would otherwise take the last of two equal wall clock times when the clocks go back.
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->setMinimalDaysInFirstWeek(static_cast<uint8_t>(locale.minimumDaysInFirstWeek()));
    return calendar;
}

// The result is the thread's shared calendar, so the next call for another date moves it.
icu::Calendar& icuCalendarAt(const UxCalendar& calendar, UxDate date)
{
    auto& result = icuCalendar(calendar);
    UErrorCode status = U_ZERO_ERROR;
    result.setTime(toICU(date), status);
    return result;
}

// Rounds down for negative values too, so dates before 1970 work: -1 with a step of 86400 gives
// -86400, not 0.
double floorToMultiple(double value, double step)
{
    return std::floor(value / step) * step;
}

/// The search for a minute or a second, which recur after a fixed period.
UxDate nextDateInPeriod(UxDate date, const UxTimeZone& zone, UxTimeInterval period, UxTimeInterval phase, int step)
{
    // The period is cut on the wall clock, because a zone's offset need not be a whole number of
    // hours.
    const auto time = zone.wallClockTimeForDate(date);
    const auto periodStart = floorToMultiple(time, period) - zone.secondsFromGMTForDate(date);
    const auto candidate = UxDate::withTimeIntervalSince1970(periodStart + phase);
    // For minute 15 at 10:20, the candidate is 10:15. Backwards that is the answer; forwards it is
    // already past, so one period is added and the answer is 11:15. A candidate equal to the date
    // also moves on.
    return (candidate - date) * step > 0 ? candidate : candidate + step * period;
}

// Finds the moment when the wall clock shows the given time or, if the clocks skip it, the end of
// the gap. Say 2:30 is skipped by a jump from 2:00 to 3:00 and converts to a date that reads 3:30:
// the gap is one hour, going back by it lands before the jump, and the next transition is 3:00.
UxDate firstDateReaching(UxTimeInterval wallClockTime, const UxTimeZone& zone)
{
    const auto date = zone.dateForWallClockTime(wallClockTime);
    const auto gap = zone.wallClockTimeForDate(date) - wallClockTime;
    return gap > 0 ? zone.nextDaylightSavingTimeTransitionAfterDate(date - gap).value_or(date) : date;
}

}

icu::Calendar& icuCalendar(const UxCalendar& calendar)
{
    thread_local struct {
        std::string identifier;
        std::optional<UxLocale> locale;
        std::optional<UxTimeZone> zone;
        std::unique_ptr<icu::Calendar> calendar;
    } cached;

    const auto identifier = calendar.calendarIdentifier();
    // A new ICU calendar is made only for another identifier or locale. The cached zone is emptied
    // with it, so that the step below sets the zone on the new object.
    if (const auto locale = calendar.locale(); cached.identifier != identifier || cached.locale != locale)
        cached = {identifier, locale, std::nullopt, makeICUCalendar(identifier, locale)};
    if (const auto zone = calendar.timeZone(); cached.zone != zone) {
        cached.calendar->setTimeZone(*zone.privateData().zone);
        cached.zone = zone;
    }
    // Set on every call, as a calendar can have its own first weekday without differing in locale.
    // The clamp keeps the cast within ICU's days.
    cached.calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(std::clamp(calendar.firstWeekday(), 1, 7)));
    return *cached.calendar;
}

UxCalendar UxCalendar::currentCalendar()
{
    return withIdentifier(UxLocale::currentLocale().calendarIdentifier());
}

UxCalendar UxCalendar::autoupdatingCurrentCalendar()
{
    // With nothing set, each getter asks for the current locale or default zone whenever it is
    // called.
    return {};
}

UxCalendar UxCalendar::withIdentifier(std::string identifier)
{
    UxCalendar calendar;
    calendar._identifier = std::move(identifier);
    // Storing zone and locale freezes them as they are now. The first weekday stays unset and so
    // comes from the stored locale.
    calendar._timeZone = UxTimeZone::defaultTimeZone();
    calendar._locale = UxLocale::currentLocale();
    return calendar;
}

UxCalendar UxCalendar::gregorian(const UxTimeZone& zone)
{
    auto calendar = withIdentifier("gregorian");
    calendar.setTimeZone(zone);
    return calendar;
}

std::string UxCalendar::calendarIdentifier() const
{
    return _identifier ? *_identifier : locale().calendarIdentifier();
}

UxTimeZone UxCalendar::timeZone() const
{
    return _timeZone ? *_timeZone : UxTimeZone::defaultTimeZone();
}

UxLocale UxCalendar::locale() const
{
    return _locale ? *_locale : UxLocale::currentLocale();
}

int UxCalendar::firstWeekday() const
{
    return _firstWeekday ? *_firstWeekday : locale().firstWeekday();
}

int UxCalendar::daysInMonthOfDate(UxDate date) const
{
    // The length depends on the year as well: a date in February 2024 gives 29.
    UErrorCode status = U_ZERO_ERROR;
    return icuCalendarAt(*this, date).getActualMaximum(UCAL_DATE, status);
}

int UxCalendar::component(UxCalendarUnit unit, UxDate date) const
{
    // A unit that yields no number counts as 0.
    return components(unit, date).valueForComponent(unit).value_or(0);
}

UxDateComponents UxCalendar::components(UxCalendarUnit units, UxDate date) const
{
    const auto& calendar = icuCalendarAt(*this, date);
    UxDateComponents result;
    UErrorCode status = U_ZERO_ERROR;
    for (const auto& [unit, field, offset] : unitFields) {
        if (has(units, unit))
            result.setValueForComponent(unit, calendar.get(field, status) + offset);
    }
    if (has(units, Unit::Calendar))
        result.calendar = *this;
    if (has(units, Unit::TimeZone))
        result.timeZone = timeZone();
    return result;
}

// Measures the way from one date to the other in the requested units that are lengths; others,
// such as the era or weekday, stay unset.
UxDateComponents UxCalendar::components(UxCalendarUnit units, UxDate from, UxDate to) const
{
    auto lengths = Unit::Year | Unit::Month | Unit::Day | timeUnits;
    if (units != Unit::All)
        lengths |= Unit::WeekOfYear | Unit::WeekOfMonth;

    auto& calendar = icuCalendarAt(*this, from);
    UxDateComponents result;
    UErrorCode status = U_ZERO_ERROR;
    for (const auto& [unit, field, offset] : unitFields) {
        // ICU moves the calendar forward by each difference it reports, so the next, smaller unit
        // measures only the rest. From 15 January to 20 March, months give 2 and days then give 5;
        // with days alone, they would cover the whole span.
        if (has(units & lengths, unit))
            result.setValueForComponent(unit, calendar.fieldDifference(toICU(to), field, status));
    }
    return result;
}

UxDate UxCalendar::dateFromComponents(const UxDateComponents& components) const
{
    // The zone is changed on a copy, since this calendar must keep its own.
    auto zoned = *this;
    if (components.timeZone)
        zoned.setTimeZone(*components.timeZone);
    // Tests whether a value is present, not whether it is nonzero. Once a day is named this way, a
    // weekday among the components is ignored.
    const bool namesADay = components.year || components.month || components.day;
    const auto units = (namesADay ? dayUnits : weekUnits) | timeUnits;

    auto& calendar = icuCalendar(zoned);
    // Removes what the last use left behind, so that fields not set below take ICU's defaults.
    calendar.clear();
    for (const auto& [unit, field, offset] : unitFields) {
        if (const auto value = components.valueForComponent(unit); value && has(units, unit))
            calendar.set(field, *value - offset);
    }
    UErrorCode status = U_ZERO_ERROR;
    return fromICU(calendar.getTime(status));
}

UxDate UxCalendar::dateByAddingUnit(UxCalendarUnit unit, int value, UxDate date) const
{
    return dateByAddingComponents(UxDateComponents::withValue(unit, value), date);
}

UxDate UxCalendar::dateByAddingComponents(const UxDateComponents& components, UxDate date) const
{
    auto& calendar = icuCalendarAt(*this, date);
    UErrorCode status = U_ZERO_ERROR;
    for (const auto& [unit, field, offset] : unitFields) {
        // The order of the table matters: 30 January 2023 plus a month and a day becomes 28
        // February, then 1 March. Adding the day first would end on 28 February.
        if (const auto value = components.valueForComponent(unit))
            calendar.add(field, *value, status);
    }
    // ICU works in whole milliseconds. Adding only the distance it moved keeps the finer fraction
    // of the original date.
    return date + (calendar.getTime(status) - toICU(date)) / 1000;
}

UxDate UxCalendar::startOfDayForDate(UxDate date) const
{
    const auto zone = timeZone();
    // Where the clocks skip midnight, the day starts at the end of the gap.
    return firstDateReaching(floorToMultiple(zone.wallClockTimeForDate(date), secondsPerDay), zone);
}

UxDate UxCalendar::startOfUnit(UxCalendarUnit unit, UxDate date) const
{
    const auto zone = timeZone();
    const auto time = zone.wallClockTimeForDate(date);
    // Uses the offset in force at the date itself. In an hour that the clocks repeat, the second
    // 1:30 thus leads to the second 1:00, not to the first.
    const auto startOfLength = [&](UxTimeInterval length) {
        return UxDate::withTimeIntervalSince1970(floorToMultiple(time, length) - zone.secondsFromGMTForDate(date));
    };
    // For fields that count days from 1: on the 17th of a month, 16 days are taken off. This
    // happens on the wall clock, so a change of the clocks in between does not shift the result
    // from midnight.
    const auto startOfDayNumberOne = [&](UCalendarDateFields field) {
        UErrorCode status = U_ZERO_ERROR;
        const int daysBack = icuCalendarAt(*this, date).get(field, status) - 1;
        return firstDateReaching(floorToMultiple(time, secondsPerDay) - daysBack * secondsPerDay, zone);
    };

    switch (unit) {
    case Unit::Year: return startOfDayNumberOne(UCAL_DAY_OF_YEAR);
    case Unit::Month: return startOfDayNumberOne(UCAL_DATE);
    case Unit::WeekOfYear:
    // Both go back to the first weekday of the calendar, even when that lies in the previous
    // month.
    case Unit::WeekOfMonth: return startOfDayNumberOne(UCAL_DOW_LOCAL);
    case Unit::Day:
    case Unit::Weekday: return startOfDayForDate(date);
    case Unit::Hour: return startOfLength(3600);
    case Unit::Minute: return startOfLength(60);
    case Unit::Second: return startOfLength(1);
    // Leaves the date whole, so comparing at this granularity is exact.
    case Unit::None: return date;
    default: UxAssertionFailure("Expected a single calendar unit that has a start");
    }
}

// Minutes and seconds alone recur at a fixed period and are computed directly. Anything larger is
// searched day by day, by building the wanted time on each day and checking the date it falls on.
std::optional<UxDate> UxCalendar::nextDateAfterDate(
    UxDate date, const UxDateComponents& matching, UxSearchDirection direction) const
{
    const auto zone = timeZone();
    const int step = direction == UxSearchDirection::Forwards ? 1 : -1;
    const auto timeOfDay =
        matching.hour.value_or(0) * 3600.0 + matching.minute.value_or(0) * 60.0 + matching.second.value_or(0);
    if (!matching.month && !matching.day && !matching.weekday && !matching.hour) {
        if (!matching.minute && !matching.second)
            return std::nullopt;
        return nextDateInPeriod(date, zone, matching.minute ? 3600 : 60, timeOfDay, step);
    }

    // A month alone means its first day. Otherwise a search for March from 10 March would stop at
    // 11 March instead of going on to the next year.
    const auto wantedDay = matching.month && !matching.weekday ? matching.day.value_or(1) : matching.day;
    const auto agrees = [](std::optional<int> wanted, std::optional<int> found) { return !wanted || wanted == found; };
    // A leap day falls on a given weekday at least this often.
    constexpr int mostDays = 40 * 366;
    const auto midnight = floorToMultiple(zone.wallClockTimeForDate(date), secondsPerDay);
    // Starts with the date's own day, whose wanted time may still lie ahead: hour 9 is found today
    // at 8:00, but tomorrow at 10:00.
    for (int days = 0; days <= mostDays; ++days) {
        const auto candidate = firstDateReaching(midnight + days * step * secondsPerDay + timeOfDay, zone);
        const auto found = components(Unit::Month | Unit::Day | Unit::Weekday, candidate);
        if ((candidate - date) * step > 0 && agrees(matching.month, found.month) && agrees(wantedDay, found.day)
            && agrees(matching.weekday, found.weekday))
            return candidate;
    }
    // Reached only after all days were tried, as for 30 February in the Gregorian calendar.
    return std::nullopt;
}

std::optional<UxDate> UxCalendar::nextDateAfterDate(
    UxDate date, UxCalendarUnit unit, int value, UxSearchDirection direction) const
{
    return nextDateAfterDate(date, UxDateComponents::withValue(unit, value), direction);
}

bool UxCalendar::isDateEqualToDate(UxDate a, UxDate b, UxCalendarUnit granularity) const
{
    // Two dates share a unit exactly when it starts at the same moment for both.
    return startOfUnit(granularity, a) == startOfUnit(granularity, b);
}

bool UxCalendar::isDateInSameDayAsDate(UxDate a, UxDate b) const
{
    return isDateEqualToDate(a, b, Unit::Day);
}

bool UxCalendar::isDateInToday(UxDate date) const
{
    return isDateInSameDayAsDate(date, UxDate::now());
}

bool UxCalendar::isDateInTomorrow(UxDate date) const
{
    // The second before a day starts belongs to the day before it. Taking off 86400 seconds
    // instead could miss that day when the clocks change, as days then last longer or shorter.
    return isDateInToday(startOfDayForDate(date) - 1);
}

bool UxCalendar::isDateInYesterday(UxDate date) const
{
    return isDateInSameDayAsDate(date, startOfDayForDate(UxDate::now()) - 1);
}

bool UxCalendar::isDateInWeekend(UxDate date) const
{
    // Which days count as weekend follows from the locale that the ICU calendar was made with.
    return icuCalendarAt(*this, date).isWeekend();
}

}
