/*
 * Expands stored events with rules into their occurrences and answers queries for them. Series
 * keeps two day counts apart: a day identifies an occurrence, and a date is where its start falls
 * on the clock. Rules are evaluated in dates, and results are turned back into days. Occurrences
 * are spaced in clock time and converted to instants one by one. Deleted days and detached
 * occurrences are stored apart from the rules, so occurrencesNear and loadOccurrence apply them on
 * top of what the series yields.
 */
#include "pendra/storage/SeriesPrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>

namespace dayloom::pendra {
namespace {

/// No clock is this many days from UTC.
constexpr int zoneMargin = 1;
/// How far ahead the end of a counted series is looked for before it is taken to be endless.
constexpr int countingHorizon = 100 * 366;

bool overlaps(const Record& event, const PnEventPredicate& predicate)
{
    const auto start = dateOf(event, field::start);
    const auto end = dateOf(event, field::end);
    // For a range from 10 to 12, an event from 9 to 10 is out and one from 12 to 13 is out, but an
    // empty one at 10 is in, thanks to the last comparison.
    return start && end && *start < predicate.endDate && (*end > predicate.startDate || *start == predicate.startDate);
}

bool isWanted(const Record& event, const PnEventPredicate& predicate)
{
    const auto& calendars = predicate.calendarIdentifiers;
    return event.get(field::junk) != PnJunkStatus::Junk
        && (!calendars || std::ranges::count(*calendars, event.get(field::container)));
}

/// A detached occurrence is stored without rules, and shows those of its series.
Record withRulesOf(const std::optional<Record>& series, Record detached)
{
    if (series)
        detached.take(slot::rules, *series);
    return detached;
}

std::vector<Record> occurrencesNear(Tables& tables, const Record& stored, const PnEventPredicate& predicate)
{
    // Must come before the test for rules: a detached occurrence has none of its own and would be
    // returned without those of its series.
    if (stored.get(field::detached))
        return {withRulesOf(tables.seriesAt(Address::of(stored)), stored)};
    if (!isRecurring(stored))
        return {stored};

    const Series series(stored);
    const auto range = series.daysAround(predicate.startDate, predicate.endDate);
    const auto deleted = stored.get(field::deletedDays);
    std::set<int> exceptions(deleted.begin(), deleted.end());
    // Detached occurrences are stored events themselves, so the days they replace must not be
    // generated as well.
    for (const auto& detached : tables.detachedIn(stored.get(field::uid), range))
        exceptions.insert(detached.get(field::day));

    std::vector<Record> occurrences;
    for (const int day : series.days(range, PnEventStore::maximumOccurrencesPerSeries)) {
        if (!exceptions.contains(day))
            occurrences.push_back(series.occurrence(day));
    }
    return occurrences;
}

}

bool isRecurring(const Record& event)
{
    return !event.parts(slot::rules).empty();
}

// Later initializers read members set by earlier ones, so the members must be declared in this
// order.
Series::Series(Record record)
    : _record(std::move(record))
    , _firstDay(_record.get(field::day))
    , _clockStart(_record.get(field::skippedStart).value_or(clockReadingOf(_record, field::start).value_or(0)))
    , _firstDate(dayOf(_clockStart))
    , _duration(std::max(0.0, _record.get(field::end).value_or(0) - _record.get(field::start).value_or(0)))
{
}

int Series::_dateOf(int day) const
{
    // With first day 100 and first date 103, day 107 falls on date 110. The sum is made in long
    // long, and the clamp lets values out of range end just outside the possible dates, where they
    // still fit an int.
    return static_cast<int>(
        std::clamp<long long>(1LL * day - _firstDay + _firstDate, firstPossibleDay - 1, lastPossibleDay + 1));
}

int Series::_lastDateByEndDate(const Record& rule) const
{
    const auto until = rule.get(field::until);
    if (!until)
        return lastPossibleDay;
    const auto onClock = isFloating(_record) ? rule.get(field::untilOnClock) : std::nullopt;
    // Taking the time of day off the end leaves the last date whose occurrence starts no later
    // than the end. If the series starts at 10:00, an end on date 20 at 09:00 gives 19, and one at
    // 10:00 gives 20.
    const double timeOfDay = _clockStart - _firstDate * secondsPerDay;
    return dayOf(onClock.value_or(clockZone(_record).wallClockTimeForDate(*until)) - timeOfDay);
}

std::vector<int> Series::_datesPicked(const Record& rule, DayRange dates, std::size_t limit) const
{
    dates.last = std::min(dates.last, _lastDateByEndDate(rule));
    const int count = rule.get(field::count);
    if (count <= 0)
        return daysPicked(patternOf(rule), _firstDate, dates, limit);

    // A count can only be kept from the start, so what lies before the range is counted first.
    const auto earlier =
        daysPicked(patternOf(rule), _firstDate, {_firstDate, std::min(dates.first - 1, dates.last)}, count - 1);
    // The count includes the first date, which daysPicked leaves out. With a count of 5 and 3
    // earlier dates, 5 - 1 - 3 = 1 is left. The limit of count - 1 above keeps this from going
    // below zero.
    return daysPicked(patternOf(rule), _firstDate, dates, std::min(limit, count - 1 - earlier.size()));
}

std::vector<int> Series::days(DayRange range, std::size_t limit) const
{
    // The set puts the days of several rules in order and drops those that more than one rule
    // picks.
    std::set<int> found;
    // The first day belongs to the series even if no rule picks it.
    if (range.first <= _firstDay && _firstDay <= range.last)
        found.insert(_firstDay);
    for (const auto& rule : _record.parts(slot::rules)) {
        // Each rule is asked for the full limit, since the earliest days may all come from one of
        // them.
        for (const int date : _datesPicked(rule, {_dateOf(range.first), _dateOf(range.last)}, limit))
            found.insert(_dayOfDate(date));
    }
    return {found.begin(), std::next(found.begin(), std::min(limit, found.size()))};
}

// Gives an upper bound: for an end date it is the last date allowed, whether or not the rule picks
// it.
int Series::lastDay() const
{
    int lastDate = _firstDate;
    for (const auto& rule : _record.parts(slot::rules)) {
        int bound = _lastDateByEndDate(rule);
        if (const int count = rule.get(field::count); count > 0) {
            const auto dates = _datesPicked(rule, {_firstDate, _firstDate + countingHorizon}, count);
            // Fewer dates mean that the end date or the horizon came first, so the bound by end
            // date stands. A count of 1 picks nothing further and ends on the first date.
            if (std::ssize(dates) == count - 1)
                bound = dates.empty() ? _firstDate : dates.back();
        }
        lastDate = std::max(lastDate, bound);
    }
    return _dayOfDate(lastDate);
}

DayRange Series::daysAround(UxDate start, UxDate end) const
{
    // Going back by the duration catches an occurrence that begins before the range and lasts into
    // it.
    return {_dayOfDate(dayOf(start.timeIntervalSince1970() - _duration) - zoneMargin),
        _dayOfDate(dayOf(end.timeIntervalSince1970()) + zoneMargin)};
}

DayRange Series::daysTouched() const
{
    // These are dates, not days as in daysAround.
    return {_firstDate - zoneMargin, dayOf(clockReading(lastDay()) + _duration) + 2 * zoneMargin};
}

double Series::clockReading(int day) const
{
    // Adds whole days to a clock reading, so the time of day stays the same when the clocks
    // change.
    return _clockStart + (1.0 * day - _firstDay) * secondsPerDay;
}

Record Series::occurrence(int day) const
{
    auto occurrence = _record;
    occurrence.set(field::deletedDays, {});
    occurrence.set(field::skippedStart, std::nullopt);
    // The first occurrence keeps its stored start. _clockStart may come from skippedStart, so
    // computing it again could give another time.
    if (day == _firstDay)
        return occurrence;

    const double reading = clockReading(day);
    // A start at 09:00 is 08:00 UTC while the zone is one hour ahead and 07:00 UTC while it is
    // two, so each day is converted on its own.
    const double start =
        isFloating(_record) ? reading : clockZone(_record).dateForWallClockTime(reading).timeIntervalSince1970();
    occurrence.set(field::day, day);
    occurrence.set(field::start, start);
    occurrence.set(field::end, start + _duration);
    return occurrence;
}

int Series::countBefore(const Record& rule, int day) const
{
    if (day <= _firstDay)
        return 0;
    // The leading 1 is the first day. Deleted and detached days count too, as only the rule is
    // consulted. The rule must have a count, because it also serves as the limit.
    return 1 + static_cast<int>(_datesPicked(rule, {_firstDate, _dateOf(day) - 1}, rule.get(field::count)).size());
}

// The day must lie after the first one. Otherwise countBefore gives 0, which reads as a rule
// without a count.
Record::Parts Series::rulesEndingBefore(int day) const
{
    auto rules = _record.parts(slot::rules);
    for (auto& rule : rules) {
        if (rule.get(field::count) > 0) {
            rule.set(field::count, countBefore(rule, day));
        } else if (_lastDateByEndDate(rule) >= _dateOf(day)) {
            // One second before midnight admits the date before and no later one, whatever the
            // time of day: for date 20 the last date is 19. The reading is stored beside the
            // instant because _lastDateByEndDate prefers it for floating events.
            const double eveningBefore = _dateOf(day) * secondsPerDay - 1;
            rule.set(field::until, clockZone(_record).dateForWallClockTime(eveningBefore));
            rule.set(field::untilOnClock, eveningBefore);
        }
    }
    return rules;
}

std::optional<Record> loadOccurrence(Tables& tables, const Address& address)
{
    const auto stored = tables.seriesAt(address);
    // A detached occurrence takes precedence over the deleted days and is found even when there is
    // no series to lend it rules.
    if (const auto detached = tables.detachedIn(address.uid, {address.day, address.day}); !detached.empty())
        return withRulesOf(stored, detached.front());
    if (!stored || std::ranges::count(stored->get(field::deletedDays), address.day))
        return std::nullopt;
    const Series series(*stored);
    return series.hasDay(address.day) ? std::optional(series.occurrence(address.day)) : std::nullopt;
}

std::vector<Record> detachedOccurrences(Tables& tables, const Record& series)
{
    const auto address = Address::of(series);
    // Several series can share a uid, so this one's stretch ends on the day before the next
    // begins.
    auto occurrences = tables.detachedIn(address.uid, {address.day, tables.dayOfNextSeries(address) - 1});
    for (auto& occurrence : occurrences)
        occurrence.take(slot::rules, series);
    return occurrences;
}

std::vector<Record> occurrencesMatching(Tables& tables, const PnEventPredicate& predicate)
{
    const DayRange dates{
        dayOf(predicate.startDate.timeIntervalSince1970()), dayOf(predicate.endDate.timeIntervalSince1970())};
    // Sorts by start and keeps events with equal starts, in the order they were found.
    std::multimap<UxDate, Record> byStart;
    for (const auto& stored : tables.eventsTouching(dates)) {
        if (!isWanted(stored, predicate))
            continue;
        for (auto& occurrence : occurrencesNear(tables, stored, predicate)) {
            // The test is needed because occurrencesNear works with widened days and returns
            // single events unchecked. It also ensures that the start dereferenced below exists.
            if (overlaps(occurrence, predicate))
                byStart.emplace(*dateOf(occurrence, field::start), std::move(occurrence));
        }
    }
    std::vector<Record> occurrences;
    for (auto& [start, occurrence] : byStart)
        occurrences.push_back(std::move(occurrence));
    return occurrences;
}

}
