/*
 * Keeps a recurrence rule's pattern and end in its record and expands the rule into dates.
 * Expansion works on day numbers of the zone's clock and turns them back into moments at the very
 * end, which keeps the time of day across clock changes.
 */
#include "pendra/PnObjectPrivate.h"
#include "pendra/storage/RecurrencePrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>
#include <set>

namespace dayloom {

using namespace pendra;

PnRecurrenceRule::PnRecurrenceRule()
    : PnObject(PnKind::Rule)
{
}

void PnRecurrenceRule::init(const PnRecurrencePattern& pattern, const std::optional<PnRecurrenceEnd>& end)
{
    setLive(*this, ruleWithPattern(pattern));
    setRecurrenceEnd(end);
}

void PnRecurrenceRule::init(PnRecurrenceFrequency frequency, int interval, const std::optional<PnRecurrenceEnd>& end)
{
    init({.frequency = frequency, .interval = interval}, end);
}

PnRecurrencePattern PnRecurrenceRule::pattern() const
{
    return patternOf(recordOf(*this));
}

std::optional<PnRecurrenceEnd> PnRecurrenceRule::recurrenceEnd() const
{
    // An end with neither date nor count equals the default one and is reported as no end.
    const PnRecurrenceEnd end{get(*this, field::until), get(*this, field::count)};
    return end != PnRecurrenceEnd() ? std::optional(end) : std::nullopt;
}

void PnRecurrenceRule::setRecurrenceEnd(const std::optional<PnRecurrenceEnd>& end)
{
    if (end == recurrenceEnd())
        return;
    // A date wins over a count: an end with a date and a count of 5 is stored with count 0. The
    // date is also kept as a reading of the default zone's clock.
    const auto date = end ? end->endDate : std::nullopt;
    set(*this, field::count, end && !date ? end->occurrenceCount : 0);
    set(*this, field::until, date);
    set(*this, field::untilOnClock,
        date ? std::optional(UxTimeZone::defaultTimeZone().wallClockTimeForDate(*date)) : std::nullopt);
}

PnRecurrenceDaysType PnRecurrenceRule::daysTypeForDayArray(const std::vector<PnRecurrenceDayOfWeek>& days)
{
    std::set<int> weekdays;
    for (const auto& day : days) {
        // The insertion doubles as the test for duplicates.
        if (day.weekNumber != 0 || !weekdays.insert(day.dayOfTheWeek).second)
            return PnRecurrenceDaysType::None;
    }
    if (weekdays == std::set{1, 2, 3, 4, 5, 6, 7})
        return PnRecurrenceDaysType::AllDays;
    if (weekdays == std::set{2, 3, 4, 5, 6})
        return PnRecurrenceDaysType::Weekdays;
    if (weekdays == std::set{1, 7})
        return PnRecurrenceDaysType::WeekendDays;
    return PnRecurrenceDaysType::None;
}

std::vector<UxDate> PnRecurrenceRule::occurrenceDatesWithStartDate(
    UxDate start, const UxTimeZone& zone, std::size_t limit) const
{
    // Also keeps `limit - 1` below from wrapping around, as the limit is unsigned.
    if (limit == 0)
        return {};
    const double clock = zone.wallClockTimeForDate(start);
    const int startDay = dayOf(clock);
    const double timeOfDay = clock - startDay * secondsPerDay;
    const auto end = recurrenceEnd();
    int lastDay = lastPossibleDay;
    // Subtracting the time of day leaves out a last day whose occurrence would start too late. For
    // a series at 10:00, an end at 9:00 on day 20 gives day 19; an end at 10:00 gives day 20.
    if (end && end->endDate)
        lastDay = dayOf(zone.wallClockTimeForDate(*end->endDate) - timeOfDay);
    if (end && end->occurrenceCount > 0)
        limit = std::min<std::size_t>(limit, end->occurrenceCount);

    // The start uses up one occurrence, so the search begins a day later and wants one fewer: a
    // count of 10 asks for nine days.
    std::vector<UxDate> dates{start};
    for (const int day : daysPicked(pattern(), startDay, {startDay + 1, lastDay}, limit - 1))
        dates.push_back(zone.dateForWallClockTime(day * secondsPerDay + timeOfDay));
    return dates;
}

}
