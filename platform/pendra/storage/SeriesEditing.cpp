/*
 * Writes the edit or removal of an occurrence back as rows that share a uid: series rows with
 * rules, and detached rows that stand for one day. An edit first goes through the changes that
 * concern the whole series; what is left of it then either detaches the occurrence or splits the
 * series at its day. A removal cuts the series off or adds the day to its deleted days. Lookups
 * take the piece with the nearest day at or before an address, so a piece must not reach into the
 * next one of the same uid.
 */
#include "basework/UxUUID.h"
#include "pendra/storage/SeriesPrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>
#include <limits>

namespace dayloom::pendra {
namespace {

// Detached rows hold their own copies of these fields, so a change has to be written to them as
// well as to the series.
constexpr std::string_view seriesWideFields[] = {field::container.name, field::junk.name};

// Rules must agree in number and order, but only in what patternOf gives. They may still differ in
// the rest, so callers copy the rules even when this is true.
bool haveSamePatterns(const Record& a, const Record& b)
{
    return std::ranges::equal(a.parts(slot::rules), b.parts(slot::rules), {}, patternOf, patternOf);
}

void takeSeriesWideFields(Record& record, const Record& other)
{
    for (const auto name : seriesWideFields)
        record.take(name, other);
}

// The flag hides the row from seriesAt, which would otherwise take it for the start of another
// piece.
void putDetached(Tables& tables, Record occurrence)
{
    occurrence.set(field::detached, true);
    occurrence.setParts(slot::rules, {});
    tables.put(PnKind::Event, occurrence);
}

// Without the flag, seriesAt finds the row as it finds a series, and the row bounds any earlier
// piece of the same uid.
void putSingle(Tables& tables, Record occurrence)
{
    occurrence.set(field::detached, false);
    occurrence.setParts(slot::rules, {});
    tables.put(PnKind::Event, occurrence);
}

/// Stores the series. If it has grown into the days of later pieces, those move to a uid of their own.
void putSeries(Tables& tables, const Record& series)
{
    const auto address = Address::of(series);
    // A series from day 0 that now lasts to day 40, with the next piece at 30, overlaps it. The
    // rows from day 30 on then move: 30 becomes day 0 of the new uid and a detached 37 becomes day
    // 7.
    if (const int nextDay = tables.dayOfNextSeries(address); Series(series).lastDay() >= nextDay) {
        const auto uid = UxUUIDString();
        for (auto later : tables.eventsFrom({address.uid, nextDay})) {
            // The row is looked up by uid and day, so it has to go before either is changed.
            tables.remove(PnKind::Event, later);
            later.set(field::uid, uid);
            later.set(field::day, later.get(field::day) - nextDay);
            auto deleted = later.get(field::deletedDays);
            for (int& day : deleted)
                day -= nextDay;
            later.set(field::deletedDays, deleted);
            tables.put(PnKind::Event, later);
        }
    }
    tables.put(PnKind::Event, series);
}

/// Stores a series that has lost occurrences, or removes it when it has lost them all.
void putRemainder(Tables& tables, const Record& series)
{
    const auto deleted = series.get(field::deletedDays);
    // Asking for one day more than there are deleted ones is enough to meet a remaining
    // occurrence, and keeps the list finite for a series without an end. With three deleted days,
    // at least one of four must be left.
    const auto days =
        Series(series).days({series.get(field::day), std::numeric_limits<int>::max()}, deleted.size() + 1);
    const auto isDeleted = [&](int day) { return std::ranges::count(deleted, day) > 0; };
    // A detached occurrence may lie on a day that no rule gives, so the days alone do not show
    // that the series is empty.
    if (std::ranges::all_of(days, isDeleted) && detachedOccurrences(tables, series).empty())
        tables.remove(PnKind::Event, series);
    else
        tables.put(PnKind::Event, series);
}

/// Takes the occurrences from the day on out of the series, and answers the detached ones among them.
std::vector<Record> cut(Tables& tables, Record series, int day)
{
    auto detached = detachedOccurrences(tables, series);
    std::erase_if(detached, [&](const Record& occurrence) { return occurrence.get(field::day) < day; });
    for (const auto& occurrence : detached)
        tables.remove(PnKind::Event, occurrence);

    // Nothing comes before the first day, so no shortened series is left to store.
    if (day == series.get(field::day)) {
        tables.remove(PnKind::Event, series);
        return detached;
    }
    auto deleted = series.get(field::deletedDays);
    // With a cut at day 14, deleted days 7 and 21 become just 7; the shortened rules no longer
    // reach 21.
    std::erase_if(deleted, [&](int deletedDay) { return deletedDay >= day; });
    series.setParts(slot::rules, Series(series).rulesEndingBefore(day));
    series.set(field::deletedDays, deleted);
    putRemainder(tables, series);
    return detached;
}

/// Stores the changes that belong to the whole series, and brings `series` and `current` up to date with them.
void storeSeriesWideChanges(Tables& tables, Record& series, Record& current, const Record& edited)
{
    const auto before = current;
    takeSeriesWideFields(current, edited);
    if (!isSame(before, current)) {
        takeSeriesWideFields(series, edited);
        for (auto detached : detachedOccurrences(tables, series)) {
            takeSeriesWideFields(detached, edited);
            putDetached(tables, detached);
        }
    }
    // Once `current` has the edited rules too, a comparison with `edited` shows only what concerns
    // the occurrence itself.
    if (haveSamePatterns(current, edited)) {
        current.take(slot::rules, edited);
        series.take(slot::rules, edited);
    }
    // A later end may reach into the next piece, so this has to go through putSeries.
    if (!isSame(before, current))
        putSeries(tables, series);
}

/// Makes a new series of an occurrence and those after it.
class Split {
public:
    Split(Tables& tables, const Record& stored, const Record& current, const Record& edited)
        : _tables(tables)
        , _stored(stored)
        , _current(current)
        , _edited(edited)
        , _day(current.get(field::day))
        , _old(stored)
        , _record(_continuation())
        , _new(_record)
    {
    }

    void store()
    {
        // The cut must come before the new piece is stored. In a split at the first day both have
        // the same address, and a later cut would remove the new row.
        const auto detached = cut(_tables, _stored, _day);
        _record.set(field::deletedDays, _movedDeletedDays());
        // This precedes the detached occurrences, because it may move later pieces to another uid
        // and would take along rows already stored in their days. It also settles which days
        // _isFree finds available.
        putSeries(_tables, _record);
        for (const auto& occurrence : detached) {
            // The cut gives no earlier days, so the other case is the edited occurrence itself,
            // whose own differences are not in the new series.
            if (occurrence.get(field::day) > _day)
                _storeLater(occurrence);
            else
                _putException(_edited);
        }
    }

private:
    /// What a detached occurrence had of its own stays its own; only the present edit goes on to the series.
    Record _continuation() const
    {
        const auto generated = _old.occurrence(_day);
        auto record = merge(_current, _edited, generated);
        // If the edit left the dates alone, the series goes on from the rule's dates, even where
        // the occurrence had been moved by itself.
        takeDates(record, haveSameDates(_current, _edited) ? generated : _edited);
        // A start at 02:30 may fall into an hour that the clocks skip and then read 03:30. The
        // intended reading is noted so that it is not lost with the split.
        if (haveSameDates(record, generated) && clockReadingOf(record, field::start) != _old.clockReading(_day))
            record.set(field::skippedStart, _old.clockReading(_day));

        auto rules = record.parts(slot::rules);
        for (auto& rule : rules) {
            // A rule with a count of 10, split at its fourth occurrence, has 3 before the day and
            // goes on with 7. The lower bound of 1 matters because 0 does not count as a limit
            // here. Under a new pattern the count stays as entered.
            if (const int count = rule.get(field::count); count > 0 && haveSamePatterns(_current, _edited))
                rule.set(field::count, std::max(1, count - _old.countBefore(rule, _day)));
        }
        record.setParts(slot::rules, rules);
        return record;
    }

    /// An exception moves along with a series that was only shifted, and otherwise stays on its date.
    int _movedDay(int day) const
    {
        const bool followsStart = haveSamePatterns(_stored, _record)
            && std::ranges::none_of(_record.parts(slot::rules), namesDays, patternOf);
        if (followsStart && _new.hasDay(day))
            return day;
        // Keeps the date by making up for the moved start. If the split day's start goes from date
        // 100 to 102, day 14 becomes 14 + 100 - 102 = 12.
        return day + dayOf(_old.clockReading(_day)) - dayOf(_new.clockReading(_day));
    }

    // Days up to the split are left out, as they belong to the old piece or are the edited
    // occurrence. This reads the stored series, which cut leaves unchanged because it works on a
    // copy.
    std::vector<int> _movedDeletedDays() const
    {
        std::vector<int> moved;
        for (const int day : _stored.get(field::deletedDays)) {
            if (day > _day && _movedDay(day) > _day && isRecurring(_record))
                moved.push_back(_movedDay(day));
        }
        return moved;
    }

    // Two exceptions can be moved to the same day. Rows are looked up by uid, flag and day, so a
    // second detached one there could not be told from the first.
    bool _isFree(int day) const
    {
        const auto address = Address::of(_record);
        return day > _day && day < _tables.dayOfNextSeries(address)
            && _tables.detachedIn(address.uid, {day, day}).empty();
    }

    /// Where the rule was taken away, what had been detached from it stands alone.
    void _putException(const Record& occurrence) const
    {
        isRecurring(_record) ? putDetached(_tables, occurrence) : putSingle(_tables, occurrence);
    }

    void _storeLater(const Record& detached) const
    {
        const int oldDay = detached.get(field::day);
        const int day = isRecurring(_record) ? _movedDay(oldDay) : oldDay;
        const auto generated = _old.occurrence(oldDay);
        // Carries over only what the occurrence had changed against the old series; the rest comes
        // from the new one.
        auto occurrence = merge(generated, detached, _new.occurrence(day));
        if (!haveSameDates(generated, detached) || !_new.hasDay(day))
            takeDates(occurrence, detached);

        if (isRecurring(_record) && !_isFree(day)) {
            // Its day is not to be had in the new series, so it goes on as an event of its own.
            takeDates(occurrence, detached);
            occurrence.set(field::uid, UxUUIDString());
            // Day 0 makes the identifier of the new event its plain uid.
            occurrence.set(field::day, 0);
            putSingle(_tables, occurrence);
        } else {
            _putException(occurrence);
        }
    }

    Tables& _tables;
    const Record& _stored;
    const Record& _current;
    const Record& _edited;
    // Members are initialised in this order, and it matters: _continuation() reads the day and the
    // old series, and the new series is built from its result.
    const int _day;
    const Series _old;
    Record _record;
    const Series _new;
};

/// A new series that began at a detached occurrence off the rule's days would fall on other days than the old one.
/// So the edit is handed on to the detached occurrences, and the split is made at the next ordinary one.
void splitAfterStrayOccurrence(Tables& tables, const Record& stored, const Record& current, const Record& edited)
{
    const Series series(stored);
    const int day = current.get(field::day);
    const auto detached = detachedOccurrences(tables, stored);
    auto exceptions = stored.get(field::deletedDays);
    for (const auto& occurrence : detached)
        exceptions.push_back(occurrence.get(field::day));
    // For a weekly series from day 0, with a stray occurrence at 10, a deleted day 14 and a
    // detached 21, this asks for four days: 14, 21, 28 and 35. The split then falls on 28, and 21
    // gets the edit below.
    auto ordinaryDays = series.days({day, std::numeric_limits<int>::max()}, exceptions.size() + 1);
    std::erase_if(ordinaryDays, [&](int other) { return std::ranges::count(exceptions, other); });

    putDetached(tables, edited);
    for (const auto& occurrence : detached) {
        const int laterDay = occurrence.get(field::day);
        const auto generated = series.occurrence(laterDay);
        // Occurrences from the split day on are left to Split, which reads them from the tables
        // again.
        if (laterDay > day && (ordinaryDays.empty() || laterDay < ordinaryDays.front()))
            putDetached(tables, merge(generated, occurrence, merge(current, edited, generated)));
    }
    if (!ordinaryDays.empty()) {
        const auto next = series.occurrence(ordinaryDays.front());
        // Split holds references, and the merged record lives only to the end of this statement,
        // so store() has to be called within it.
        Split(tables, stored, next, merge(current, edited, next)).store();
    }
}

}

bool isSpanInQuestion(const Record& committed, const Record& live)
{
    if (!isRecurring(committed) || !haveSamePatterns(committed, live))
        return false;
    // If the series-wide changes alone turn the committed state into the live one, there is
    // nothing to ask.
    auto wholeSeriesChanged = committed;
    takeSeriesWideFields(wholeSeriesChanged, live);
    wholeSeriesChanged.take(slot::rules, live);
    return !isSame(wholeSeriesChanged, live);
}

void storeOccurrence(Tables& tables, Record current, const Record& edited, PnSpan span)
{
    auto series = tables.seriesAt(Address::of(current));
    if (!series || !isRecurring(*series)) {
        auto single = edited;
        single.set(field::detached, false);
        // The flag is part of how a row is found, so storing the single event would not replace
        // the detached row.
        if (current.get(field::detached))
            tables.remove(PnKind::Event, current);
        return putSeries(tables, single);
    }
    storeSeriesWideChanges(tables, *series, current, edited);
    if (isSame(current, edited))
        return;
    const bool keepsPattern = haveSamePatterns(current, edited);
    if (keepsPattern && span == PnSpan::ThisEvent)
        putDetached(tables, edited);
    else if (keepsPattern && haveSameDates(current, edited) && !Series(*series).hasDay(current.get(field::day)))
        splitAfterStrayOccurrence(tables, *series, current, edited);
    else
        Split(tables, *series, current, edited).store();
}

void removeOccurrence(Tables& tables, const Record& current, PnSpan span)
{
    const auto address = Address::of(current);
    auto series = tables.seriesAt(address);
    if (!series || !isRecurring(*series))
        return tables.remove(PnKind::Event, current);
    if (span == PnSpan::FutureEvents) {
        // The detached occurrences that cut gives back are dropped, which removes them for good.
        cut(tables, *series, address.day);
        return;
    }
    // This has to happen before putRemainder, which keeps a series as long as it finds detached
    // occurrences.
    if (current.get(field::detached))
        tables.remove(PnKind::Event, current);
    auto deleted = series->get(field::deletedDays);
    // Removing a detached row alone would let the rule show its own occurrence on that day again.
    deleted.push_back(address.day);
    series->set(field::deletedDays, deleted);
    putRemainder(tables, *series);
}

}
