/*
 * Measures how fetching a day and opening a store hold up as the file grows, and how fetching a
 * day holds up as a daily series ages. Store files are built once for each size, on first use, and
 * shared by dayFetch and storeOpen until the process ends. The figures compare a large case with a
 * small one of the same benchmark, so their ratio shows growth rather than the speed of the
 * machine.
 */
#include "Figure.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUUID.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnRecurrenceRule.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>

namespace dayloom {
namespace {

constexpr UxTimeInterval hour = 3600;
constexpr UxTimeInterval day = 24 * hour;
/// 10 June 2026.
constexpr auto today = UxDate::withTimeIntervalSince1970(1781049600);
constexpr int eventsPerDay = 10;

Ref<PnEvent> newEvent(const Ref<PnCalendar>& calendar, UxDate start)
{
    const auto event = PnEvent::eventWithEventStore(calendar->eventStore());
    event->setCalendar(calendar);
    event->setTitle("Design review");
    event->setLocation("Second floor");
    event->setStartDate(start);
    event->setEndDate(start + hour);
    return event;
}

/// A file with ten events a day around today. One in a hundred is a series that ended before today.
class StoreFile {
public:
    explicit StoreFile(int eventCount)
    {
        const auto store = PnEventStore::open(path());
        const auto calendar = store->acquireDefaultCalendarForNewEvents();
        // For 1000 events this makes 10 series and 990 single events. The singles run from 50 days
        // before today to 48 days after, and those with i from 500 to 509 fall on today, at the
        // hours from 8 to 17.
        const int seriesCount = eventCount / 100;
        std::vector<Ref<PnObject>> events;
        for (int i = 0; i < eventCount - seriesCount; ++i) {
            const int daysFromToday = i / eventsPerDay - eventCount / eventsPerDay / 2;
            events.push_back(newEvent(calendar, today + daysFromToday * day + (8 + i % eventsPerDay) * hour));
        }
        for (int i = 0; i < seriesCount; ++i) {
            // Even the latest series is over by today: it starts 400 days back and ends 365 days
            // later, while 52 weekly occurrences span 357. So none adds to the ten events that
            // dayFetch expects.
            const auto start = today - (400 + 3 * i) * day;
            const auto series = newEvent(calendar, start);
            const auto end = i % 2 ? PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(52)
                                   : PnRecurrenceEnd::recurrenceEndWithEndDate(start + 365 * day);
            series->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Weekly, 1, end));
            events.push_back(series);
        }
        store->importObjects(events);
    }

    ~StoreFile() { remove_all(_folder); }

    std::string path() const { return _folder / "Calendar.sqlite"; }

private:
    const std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("dayloom-bench-" + UxUUIDString());
};

std::string pathOfStoreWith(int eventCount)
{
    // try_emplace builds the StoreFile in place, and only for a new size. A temporary copy would
    // delete the folder when destroyed.
    static std::map<int, StoreFile> files;
    return files.try_emplace(eventCount, eventCount).first->second.path();
}

void fetchToday(benchmark::State& state, PnEventStore& store, std::size_t expected)
{
    for (auto _ : state) {
        if (store.eventsMatchingPredicate({today, today + day}).size() != expected)
            state.SkipWithError("The fetch gave the wrong events");
    }
}

void dayFetch(benchmark::State& state)
{
    fetchToday(state, *PnEventStore::open(pathOfStoreWith(state.range())), eventsPerDay);
}

void storeOpen(benchmark::State& state)
{
    const auto path = pathOfStoreWith(state.range());
    for (auto _ : state) {
        if (!PnEventStore::open(path)->defaultCalendarForNewEvents())
            state.SkipWithError("The store has no calendar");
    }
    // Pending work runs after the timed loop, so that it doesn't count.
    UxRunLoop::runPending();
}

void seriesFetch(benchmark::State& state)
{
    const auto store = PnEventStore::inMemory();
    // Starting 7 or 10957 days ago, the latter about thirty years, the series has one occurrence
    // today, at nine.
    const auto series = newEvent(store->acquireDefaultCalendarForNewEvents(), today - state.range() * day + 9 * hour);
    series->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    store->saveObject(series);
    fetchToday(state, *store, 1);
}

BENCHMARK(dayFetch)->Arg(1000)->Arg(100000);
BENCHMARK(storeOpen)->Arg(1000)->Arg(100000);
BENCHMARK(seriesFetch)->Arg(7)->Arg(10957);

// The names must match benchmark and argument exactly, as main looks the results up by them.
const Figure dayFetchGrowth("day_fetch_growth", "dayFetch/100000", "dayFetch/1000", 2);
const Figure storeOpenGrowth("store_open_growth", "storeOpen/100000", "storeOpen/1000", 2);
const Figure oldSeries("old_series", "seriesFetch/10957", "seriesFetch/7", 3);

}
}
