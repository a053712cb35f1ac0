/*
 * Orders sources and calendars by comparing tuples built from their properties. The comparators
 * and the sorted lists share the same sortKey functions, so both follow one order. The list
 * functions filter first where a test is given, then sort. The "other" calendars have a separate
 * ranking by kind.
 */
#include "Dayloom/PnUICalendarListSorter.h"

#include "Dayloom/DlmLog.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnCalendarPreferences.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSource.h"

#include <algorithm>
#include <tuple>

namespace dayloom {
namespace {

// Yields -1, 0 or 1 using only the less-than operator. For 2 and 5 it is 0 - 1, so the first comes
// earlier.
template<class Key>
int compared(const Key& first, const Key& second)
{
    return (second < first) - (first < second);
}

auto sortKey(const PnSource& source)
{
    const auto preferences = PnCalendarPreferences::calendarPreferences(source.eventStore());
    // False sorts before true, so local sources lead, and within each group those that are not
    // nested. The user's account order decides next, and the title last.
    return std::tuple(source.sourceType() != PnSourceType::Local, source.isNestedLocalSource(),
        preferences->displayOrderForAccountWithSourceIdentifier(source.sourceIdentifier()), source.title());
}

auto sortKey(const PnCalendar& calendar)
{
    const auto source = calendar.source();
    // An empty optional is less than any value, so calendars without a source come before all
    // others. The source's whole key leads, which keeps its calendars together.
    return std::tuple(source ? std::optional(sortKey(*source)) : std::nullopt, calendar.displayOrder(),
        calendar.title().value_or(""));
}

/// Each key is read once, so that a change on another thread cannot upset the sorting half-way.
template<class T>
std::vector<Ref<T>> sorted(std::vector<Ref<T>> objects)
{
    using Entry = std::pair<decltype(sortKey(*objects.front())), Ref<T>>;
    std::vector<Entry> entries;
    for (const auto& object : objects)
        entries.emplace_back(sortKey(*object), object);
    // Only the keys are compared. Being stable, the sort leaves objects with equal keys in the
    // order in which they arrived.
    std::ranges::stable_sort(entries, {}, &Entry::first);
    std::ranges::transform(entries, objects.begin(), &Entry::second);
    return objects;
}

std::vector<Ref<PnCalendar>> passing(std::vector<Ref<PnCalendar>> calendars, const PnUICalendarTest& test)
{
    // An empty test lets every calendar through and must not be called.
    if (test)
        std::erase_if(calendars, std::not_fn(test));
    return calendars;
}

}

int PnUICalendarListSorter::pnSourceComparator(const PnSource& first, const PnSource& second)
{
    return compared(sortKey(first), sortKey(second));
}

int PnUICalendarListSorter::pnCalendarComparator(const PnCalendar& first, const PnCalendar& second)
{
    return compared(sortKey(first), sortKey(second));
}

int PnUICalendarListSorter::pnOtherCalendarComparator(const PnCalendar& first, const PnCalendar& second)
{
    return orderForOtherCalendar(first) < orderForOtherCalendar(second) ? -1 : 1;
}

// The first match decides: birthdays, then holidays, then suggested events. An unexpected calendar
// is logged and gets -1, which ranks it ahead of birthdays.
int PnUICalendarListSorter::orderForOtherCalendar(const PnCalendar& calendar)
{
    if (calendar.type() == PnCalendarType::Birthday)
        return 0;
    if (calendar.isSubscribedHolidayCalendar())
        return 1;
    if (calendar.isSuggestedEventCalendar())
        return 2;
    ZebLog(DlmSharedUx_Log, ZebLogLevel::Error, "problem with 'other' calendar uid %@", calendar.uniqueIdentifier());
    return -1;
}

std::vector<Ref<PnSource>> sortedSourcesEnabledForEntityType(PnEventStore& store, PnEntityType type)
{
    return sorted(store.sourcesEnabledForEntityType(type));
}

std::vector<Ref<PnCalendar>> sortedCalendarsForEntityType(
    PnEventStore& store, PnEntityType type, const PnUICalendarTest& passingTest)
{
    return sorted(passing(store.calendarsForEntityType(type), passingTest));
}

std::vector<Ref<PnCalendar>> sortedCalendarsForEntityType(
    const PnSource& source, PnEntityType type, const PnUICalendarTest& passingTest)
{
    return sorted(passing(source.calendarsForEntityType(type), passingTest));
}

}
