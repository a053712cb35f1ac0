/*
 * Answers questions about an item's repetition and converts the end of an event's rule between a
 * date and a count. The calculations work on day numbers read from the clock in
 * recurrenceTimeZone, so that a day begins where the item's own days do. Both conversions list the
 * occurrences from the item's start and leave a rule alone that already has the wanted kind of
 * end.
 */
#include "pendra/PnEvent.h"
#include "pendra/PnObjectPrivate.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"
#include "pendra/storage/RecurrencePrivate.h"
#include "pendra/storage/TimesPrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

/// The longest count the inspector's field can hold, which bounds how far a default end is looked for.
constexpr std::size_t mostCountedOccurrences = 9999;
// Used when a rule without an end is given one.
constexpr int defaultOccurrenceCount = 10;

/// The date from which a reminder's rule counts is its due date when it has no start.
std::optional<UxDate> recurrenceStart(const PnCalendarItem& item)
{
    if (const auto start = item.startDate())
        return start;
    if (const auto* reminder = dynamic_cast<const PnReminder*>(&item))
        return reminder->dueDate();
    return std::nullopt;
}

std::optional<int> startDay(const PnCalendarItem& item)
{
    const auto start = recurrenceStart(item);
    if (!start)
        return std::nullopt;
    return dayOf(item.recurrenceTimeZone().wallClockTimeForDate(*start));
}

std::vector<UxDate> occurrences(const PnCalendarItem& item, const PnRecurrenceRule& rule, std::size_t limit)
{
    const auto start = recurrenceStart(item);
    return start ? rule.occurrenceDatesWithStartDate(*start, item.recurrenceTimeZone(), limit) : std::vector<UxDate>();
}

}

UxTimeZone PnCalendarItem::recurrenceTimeZone() const
{
    const auto zone = timeZone();
    // An all-day item ignores a zone it may still carry.
    return zone && !isAllDay() ? *zone : UxTimeZone::defaultTimeZone();
}

bool PnCalendarItem::hasComplexRecurrence() const
{
    const auto rules = recurrenceRules();
    if (rules.size() > 1)
        return true;
    if (rules.empty())
        return false;
    const auto pattern = rules.front()->pattern();
    if (pattern.interval != 1 || !pattern.setPositions.empty() || !pattern.weeksOfTheYear.empty()
        || !pattern.daysOfTheYear.empty())
        return true;
    // Naming what the start implies anyway is not complex: a weekly rule on Tuesday is plain if
    // the item starts on a Tuesday, but not if it starts on a Wednesday. Without a start there is
    // nothing to compare with, so any named day or month counts.
    const auto day = startDay(*this);
    if (!day)
        return namesDays(pattern) || !pattern.monthsOfTheYear.empty();
    // The first day of the week is carried over so that it alone never makes a difference.
    PnRecurrencePattern plain{.frequency = pattern.frequency, .firstDayOfTheWeek = pattern.firstDayOfTheWeek};
    return completedFromStart(pattern, *day) != completedFromStart(plain, *day);
}

std::optional<UxDate> PnCalendarItem::suggestedStartDateForCurrentRecurrenceRule() const
{
    const auto start = recurrenceStart(*this);
    const auto rule = singleRecurrenceRule();
    if (!start || !rule)
        return start;
    const auto zone = recurrenceTimeZone();
    const double clock = zone.wallClockTimeForDate(*start);
    const int day = dayOf(clock);
    const auto first = firstDayPickedFrom(rule->pattern(), day);
    if (!first || *first == day)
        return start;
    // Whole days are added to the reading of the clock, not to the instant. From day 100 at 09:00
    // to day 102 adds 172800 and stays at 09:00, even if the clocks change in between.
    return zone.dateForWallClockTime(clock + (*first - day) * secondsPerDay);
}

UxDate PnCalendarItem::adjustDateFromUTC(UxDate date) const
{
    const auto rule = singleRecurrenceRule();
    if (!rule || !isFloating(recordOf(*this)))
        return date;
    const auto end = rule->recurrenceEnd();
    // The kept reading belongs to the rule's present end date only, so another date is returned as
    // it came.
    const auto onClock = get(*rule, field::untilOnClock);
    if (!end || end->endDate != date || !onClock)
        return date;
    return UxTimeZone::defaultTimeZone().dateForWallClockTime(*onClock);
}

void PnEvent::makeRecurrenceEndDateBased()
{
    const auto rule = singleRecurrenceRule();
    if (!rule)
        return;
    const auto end = rule->recurrenceEnd();
    if (end && end->endDate)
        return;
    // A separate rule does the counting, so the item's own one stays as it was if no occurrence is
    // found. With a count of 10, the tenth date becomes the end.
    const auto counted = make<PnRecurrenceRule>(
        rule->pattern(), end ? end : PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(defaultOccurrenceCount));
    const auto dates = occurrences(*this, *counted, mostCountedOccurrences);
    if (!dates.empty())
        rule->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithEndDate(dates.back()));
}

void PnEvent::makeRecurrenceEndCountBased()
{
    const auto rule = singleRecurrenceRule();
    if (!rule)
        return;
    const auto end = rule->recurrenceEnd();
    if (end && end->occurrenceCount > 0)
        return;
    int count = defaultOccurrenceCount;
    // At least 1, because a count of 0 is taken for no count at all.
    if (end && end->endDate)
        count = std::max<int>(1, static_cast<int>(occurrences(*this, *rule, mostCountedOccurrences).size()));
    rule->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(count));
}

}
