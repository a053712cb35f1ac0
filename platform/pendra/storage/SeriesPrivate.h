#pragma once

#include "pendra/PnEventStore.h"
#include "pendra/storage/TablesPrivate.h"

namespace dayloom::pendra {

bool isRecurring(const Record& event);

/// The occurrences that a stored event gives by its rules; a single event is a series of one. Unless a member says
/// otherwise, days are the occurrences' own numbers (`field::day`), not dates.
class Series {
public:
    explicit Series(Record record);

    /// The days within the range on which a rule puts an occurrence, deleted or not.
    std::vector<int> days(DayRange range, std::size_t limit) const;
    bool hasDay(int day) const { return !days({day, day}, 1).empty(); }
    /// No occurrence comes after this day.
    int lastDay() const;
    /// The days whose occurrences may overlap the time between the dates.
    DayRange daysAround(UxDate start, UxDate end) const;
    /// The dates, as days from 1970, that its occurrences may touch in any zone.
    DayRange daysTouched() const;

    Record occurrence(int day) const;
    Record firstOccurrence() const { return occurrence(_firstDay); }
    /// What the clock should read at the start of the occurrence.
    double clockReading(int day) const;

    /// How many occurrences the rule, which must end by a count, gives before the day.
    int countBefore(const Record& rule, int day) const;
    Record::Parts rulesEndingBefore(int day) const;

private:
    int _dateOf(int day) const;
    int _dayOfDate(int date) const { return date - _firstDate + _firstDay; }
    int _lastDateByEndDate(const Record& rule) const;
    std::vector<int> _datesPicked(const Record& rule, DayRange dates, std::size_t limit) const;

    Record _record;
    int _firstDay;
    double _clockStart;
    int _firstDate;
    double _duration;
};

std::optional<Record> loadOccurrence(Tables& tables, const Address& address);
std::vector<Record> detachedOccurrences(Tables& tables, const Record& series);
/// By start.
std::vector<Record> occurrencesMatching(Tables& tables, const PnEventPredicate& predicate);

/// Whether the change could be meant for this occurrence alone or for the later ones too. The calendar, the junk
/// status and the end always belong to the whole series, and another pattern always to the future.
bool isSpanInQuestion(const Record& committed, const Record& live);
/// Stores what changed from `current`, which is the occurrence as it is in the file, to `edited`.
void storeOccurrence(Tables& tables, Record current, const Record& edited, PnSpan span);
void removeOccurrence(Tables& tables, const Record& current, PnSpan span);

}
