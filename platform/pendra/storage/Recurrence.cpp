/*
 * Works out the days on which a recurrence pattern falls, and converts patterns to and from stored
 * rules. Days are plain numbers counted from 1 January 1970, negative before it. daysPicked fills
 * in from the start day what the pattern leaves open, jumps to the first due period that can reach
 * the range, and walks on by the interval. In each period daysPickedIn tests the days one by one
 * with fits and then applies the set positions. periodOf and daysOfPeriod translate between days
 * and consecutive period numbers and must stay inverse to each other.
 */
#include "pendra/storage/RecurrencePrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>
#include <chrono>

namespace dayloom::pendra {
namespace {

using enum PnRecurrenceFrequency;

constexpr int daysPerWeek = 7;
constexpr int monthsPerYear = 12;
/// The Gregorian calendar repeats after so many days, so a pattern that picks none in that many never will.
constexpr int daysPerCycle = 146097;

// Rounds down, where plain division rounds toward zero: -1 by 7 gives -1, and -7 by 7 also gives
// -1. The divisor must be positive.
long long floorDivide(long long a, long long b)
{
    return a / b - (a % b < 0);
}

struct CivilDate {
    explicit CivilDate(int dayNumber)
    {
        const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(dayNumber))};
        year = static_cast<int>(date.year());
        month = static_cast<int>(static_cast<unsigned>(date.month()));
        day = static_cast<int>(static_cast<unsigned>(date.day()));
    }

    int year;
    int month;
    int day;
};

/// A month of 13 is January of the next year.
int firstOfMonth(int year, int month)
{
    // Adding months to the first of January carries into the year and cannot land on a day that
    // does not exist.
    const auto date = std::chrono::year(year) / 1 / 1 + std::chrono::months(month - 1);
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

DayRange monthDays(int year, int month)
{
    // Taking the day before the next month's first covers leap years and December alike. February
    // 1970 gives 31 to 58.
    return {firstOfMonth(year, month), firstOfMonth(year, month + 1) - 1};
}

DayRange yearDays(int year)
{
    return {firstOfMonth(year, 1), firstOfMonth(year + 1, 1) - 1};
}

int weekdayOf(int day)
{
    // Sunday is 1 and Saturday 7. Day 0 was a Thursday and gives 5.
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(std::chrono::days(day))).c_encoding()) + 1;
}

int startOfWeek(int day, int firstWeekday)
{
    // Adding a week keeps the left side of the remainder from going negative. For day 0 and weeks
    // that start on Monday, 2, the step back is (5 - 2 + 7) % 7 = 3 days, to 29 December 1969.
    return day - (weekdayOf(day) - firstWeekday + daysPerWeek) % daysPerWeek;
}

/// Whether `number` counts to the day, in steps of `step` days, from the start of the range or back from its end.
bool countsTo(int number, int day, DayRange range, int step = 1)
{
    // In a month of 31 days with steps of 7, the 25th matches 4 (24 / 7 + 1) and also -1 (6 / 7 +
    // 1, negated). The day must lie within the range, and 0 then matches nothing.
    return number == (day - range.first) / step + 1 || number == -((range.last - day) / step + 1);
}

bool anyCountsTo(const std::vector<int>& numbers, int day, DayRange range, int step = 1)
{
    return std::ranges::any_of(numbers, [&](int number) { return countsTo(number, day, range, step); });
}

/// A week belongs to the year that holds its fourth day.
bool isInWeeks(const PnRecurrencePattern& pattern, int day)
{
    // The year is taken from the fourth day, not from the day asked about. With weeks from Monday,
    // 31 December 1969 has 1 January 1970 as its fourth day and so falls in week 1 of 1970.
    const int fourthDay = startOfWeek(day, pattern.firstDayOfTheWeek) + 3;
    return anyCountsTo(pattern.weeksOfTheYear, fourthDay, yearDays(CivilDate(fourthDay).year), daysPerWeek);
}

bool isOnWeekdays(const PnRecurrencePattern& pattern, int day, const CivilDate& date)
{
    const int weekday = weekdayOf(day);
    // A numbered weekday counts within the year only for a yearly pattern without months. There
    // {2, 20} is the 20th Monday of the year; in a monthly pattern {6, -1} is the last Friday of
    // the month.
    const bool countsInYear = pattern.frequency == Yearly && pattern.monthsOfTheYear.empty();
    return std::ranges::any_of(pattern.daysOfTheWeek, [&](const auto& wanted) {
        if (wanted.dayOfTheWeek != weekday)
            return false;
        // Week number 0 stands for each such weekday. Daily and weekly patterns ignore the number.
        // This relies on the frequencies being ordered from Daily to Yearly.
        if (wanted.weekNumber == 0 || pattern.frequency < Monthly)
            return true;
        return countsTo(
            wanted.weekNumber, day, countsInYear ? yearDays(date.year) : monthDays(date.year, date.month), daysPerWeek);
    });
}

// An empty list sets no condition, and the lists that are filled must all agree: weekday 6 with
// month day 13 leaves only Fridays the 13th.
bool fits(const PnRecurrencePattern& pattern, int day)
{
    const CivilDate date(day);
    return (pattern.monthsOfTheYear.empty() || std::ranges::count(pattern.monthsOfTheYear, date.month))
        && (pattern.daysOfTheWeek.empty() || isOnWeekdays(pattern, day, date))
        && (pattern.daysOfTheMonth.empty()
            || anyCountsTo(pattern.daysOfTheMonth, day, monthDays(date.year, date.month)))
        && (pattern.daysOfTheYear.empty() || anyCountsTo(pattern.daysOfTheYear, day, yearDays(date.year)))
        && (pattern.weeksOfTheYear.empty() || isInWeeks(pattern, day));
}

void completeFromStart(PnRecurrencePattern& pattern, int startDay)
{
    if (namesDays(pattern))
        return;
    const CivilDate start(startDay);
    if (pattern.frequency == Weekly)
        pattern.daysOfTheWeek = {{weekdayOf(startDay)}};
    // The day is not moved to fit shorter months. A start on the 31st skips months without one,
    // and a yearly start on 29 February recurs only in leap years.
    if (pattern.frequency >= Monthly)
        pattern.daysOfTheMonth = {start.day};
    if (pattern.frequency == Yearly && pattern.monthsOfTheYear.empty())
        pattern.monthsOfTheYear = {start.month};
}

/// Numbers the days, weeks, months or years without gaps.
long long periodOf(const PnRecurrencePattern& pattern, int day)
{
    const CivilDate date(day);
    switch (pattern.frequency) {
    // Week 0 is the one that holds day 0. Earlier weeks need rounding down, or two of them would
    // share number 0.
    case Weekly: return floorDivide(day - startOfWeek(0, pattern.firstDayOfTheWeek), daysPerWeek);
    case Monthly: return date.year * monthsPerYear + date.month - 1;
    case Yearly: return date.year;
    case Daily: break;
    }
    return day;
}

DayRange daysOfPeriod(const PnRecurrencePattern& pattern, int period)
{
    switch (pattern.frequency) {
    case Weekly: {
        const int first = startOfWeek(0, pattern.firstDayOfTheWeek) + period * daysPerWeek;
        return {first, first + daysPerWeek - 1};
    }
    case Monthly: return monthDays(period / monthsPerYear, period % monthsPerYear + 1);
    case Yearly: return yearDays(period);
    case Daily: break;
    }
    return {period, period};
}

std::vector<int> daysPickedIn(const PnRecurrencePattern& pattern, DayRange period)
{
    std::vector<int> fitting;
    for (int day = period.first; day <= period.last; ++day) {
        if (fits(pattern, day))
            fitting.push_back(day);
    }
    if (pattern.setPositions.empty())
        return fitting;

    std::vector<int> picked;
    // Positions count among the fitting days from either end. With Monday to Friday in a monthly
    // pattern, -1 is the last working day. The period must therefore be passed whole, never cut to
    // the range wanted.
    const DayRange indices{0, static_cast<int>(fitting.size()) - 1};
    for (int index = indices.first; index <= indices.last; ++index) {
        if (anyCountsTo(pattern.setPositions, index, indices))
            picked.push_back(fitting[index]);
    }
    return picked;
}

bool areWithin(const std::vector<int>& numbers, int lowest, int highest)
{
    // Counting starts at 1 or -1, so 0 is refused even between the bounds. An empty list passes.
    return std::ranges::all_of(
        numbers, [&](int number) { return number != 0 && number >= lowest && number <= highest; });
}

bool isValid(const PnRecurrencePattern& pattern)
{
    const auto isWeekday = [](const PnRecurrenceDayOfWeek& day) {
        return day.dayOfTheWeek >= 1 && day.dayOfTheWeek <= daysPerWeek && day.weekNumber >= -53
            && day.weekNumber <= 53;
    };
    // daysPicked divides by the interval and computes with the weekday numbers, so it checks this
    // before anything else.
    return pattern.frequency >= Daily && pattern.frequency <= Yearly && pattern.interval >= 1
        && isWeekday({pattern.firstDayOfTheWeek}) && std::ranges::all_of(pattern.daysOfTheWeek, isWeekday)
        && areWithin(pattern.daysOfTheMonth, -31, 31) && areWithin(pattern.monthsOfTheYear, 1, monthsPerYear)
        && areWithin(pattern.weeksOfTheYear, -53, 53) && areWithin(pattern.daysOfTheYear, -366, 366)
        && areWithin(pattern.setPositions, -366, 366);
}

}

PnRecurrencePattern patternOf(const Record& rule)
{
    std::vector<PnRecurrenceDayOfWeek> weekdays;
    const auto pairs = rule.get(field::weekdays);
    // Weekdays are stored flat, as weekday and week number in turn: 6, -1, 2, 0 is the last Friday
    // and each Monday. A number left without a partner is dropped.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        weekdays.push_back({pairs[i], pairs[i + 1]});
    return {rule.get(field::frequency), rule.get(field::interval), weekdays, rule.get(field::monthDays),
        rule.get(field::months), rule.get(field::weeks), rule.get(field::yearDays), rule.get(field::positions),
        rule.get(field::weekStart)};
}

Record ruleWithPattern(const PnRecurrencePattern& pattern)
{
    std::vector<int> pairs;
    for (const auto& day : pattern.daysOfTheWeek)
        pairs.insert(pairs.end(), {day.dayOfTheWeek, day.weekNumber});
    // Count and end date are not part of a pattern and stay unset in the new rule.
    Record rule;
    rule.set(field::frequency, pattern.frequency);
    rule.set(field::interval, pattern.interval);
    rule.set(field::weekdays, pairs);
    rule.set(field::monthDays, pattern.daysOfTheMonth);
    rule.set(field::months, pattern.monthsOfTheYear);
    rule.set(field::weeks, pattern.weeksOfTheYear);
    rule.set(field::yearDays, pattern.daysOfTheYear);
    rule.set(field::positions, pattern.setPositions);
    rule.set(field::weekStart, pattern.firstDayOfTheWeek);
    return rule;
}

bool isValidRule(const Record& rule)
{
    // A count of 0 is valid and means that the rule has none.
    return isValid(patternOf(rule)) && rule.get(field::count) >= 0;
}

bool namesDays(const PnRecurrencePattern& pattern)
{
    // Months and set positions do not count as naming days: a yearly pattern with only June still
    // takes its day of the month from the start.
    return !pattern.daysOfTheWeek.empty() || !pattern.daysOfTheMonth.empty() || !pattern.daysOfTheYear.empty()
        || !pattern.weeksOfTheYear.empty();
}

std::vector<int> daysPicked(PnRecurrencePattern pattern, int startDay, DayRange range, std::size_t limit)
{
    // The start day itself is never returned, so callers that want it add it themselves. This also
    // keeps the distance to the range from being negative below.
    range.first = std::max(range.first, startDay + 1);
    if (!isValid(pattern) || range.first > range.last)
        return {};
    completeFromStart(pattern, startDay);

    const auto startPeriod = periodOf(pattern, startDay);
    const auto lastPeriod = periodOf(pattern, range.last);
    // Rounds up to the first due period that is not before the range. With interval 3, start
    // period 10 and a range from period 15, (5 + 2) / 3 = 2 steps lead to 16.
    const auto stepsToRange = (periodOf(pattern, range.first) - startPeriod + pattern.interval - 1) / pattern.interval;
    std::vector<int> days;
    int barrenDays = 0;
    for (auto period = startPeriod + stepsToRange * pattern.interval;
         period <= lastPeriod && days.size() < limit && barrenDays <= 2 * daysPerCycle; period += pattern.interval) {
        // Period numbers are long long so that adding a huge interval cannot overflow. Here the
        // number is at most lastPeriod and fits an int.
        const auto candidates = daysOfPeriod(pattern, static_cast<int>(period));
        const auto picked = daysPickedIn(pattern, candidates);
        // Only an unbroken run of periods without a pick ends the search, as for 30 February.
        barrenDays = picked.empty() ? barrenDays + candidates.last - candidates.first + 1 : 0;
        for (const int day : picked) {
            // The first and last periods may reach beyond the range, because they are evaluated
            // whole.
            if (day >= range.first && day <= range.last && days.size() < limit)
                days.push_back(day);
        }
    }
    return days;
}

std::optional<int> firstDayPickedFrom(const PnRecurrencePattern& pattern, int startDay)
{
    if (!isValid(pattern))
        return std::nullopt;
    const auto completed = completedFromStart(pattern, startDay);
    // The start is looked up among the picks of its whole period, because set positions can
    // exclude a day that fits otherwise.
    if (std::ranges::count(
            daysPickedIn(completed, daysOfPeriod(completed, static_cast<int>(periodOf(completed, startDay)))),
            startDay))
        return startDay;
    const auto later =
        daysPicked(pattern, startDay, {startDay + 1, std::min(startDay + 2 * daysPerCycle, lastPossibleDay)}, 1);
    return later.empty() ? std::nullopt : std::optional(later.front());
}

PnRecurrencePattern completedFromStart(PnRecurrencePattern pattern, int startDay)
{
    completeFromStart(pattern, startDay);
    return pattern;
}

}
