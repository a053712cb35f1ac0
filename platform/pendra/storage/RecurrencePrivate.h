#pragma once

#include "pendra/storage/FieldsPrivate.h"

namespace dayloom::pendra {

PnRecurrencePattern patternOf(const Record& rule);
Record ruleWithPattern(const PnRecurrencePattern& pattern);
bool isValidRule(const Record& rule);
/// Whether the pattern names its days, so that they do not follow the start.
bool namesDays(const PnRecurrencePattern& pattern);

/// A stretch of days counted from 1 January 1970, both ends included.
struct DayRange {
    int first;
    int last;
};

/// The first `limit` days within the range that the pattern picks after `startDay`, in order. The work depends on the
/// range, not on how long ago the start was.
std::vector<int> daysPicked(PnRecurrencePattern pattern, int startDay, DayRange range, std::size_t limit);
/// The first day from `startDay` on, that day included, that the pattern picks; none when it picks no day.
std::optional<int> firstDayPickedFrom(const PnRecurrencePattern& pattern, int startDay);
/// The pattern with the days that it leaves to its start named: the start's weekday, day and month.
PnRecurrencePattern completedFromStart(PnRecurrencePattern pattern, int startDay);

}
