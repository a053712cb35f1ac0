/*
 * Times how long a grouped, sorted table of 10,000 entries takes to apply a filter that drops half
 * of them. The table reads the entries by key; they are made once, and putting them into the table
 * is kept off the clock.
 */
#include "Dayloom/panels/GroupedTableViewController.h"
#include "Figure.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure filterFigure("grouped_table_filter", "filterGroupedTable", "plainForm", 1);

/// An entry of a long list: a title, a rank to sort by, and its group's name.
struct Entry : UxObject, UxKeyValueCoding {
    std::optional<UxValue> valueForKey(std::string_view key) const override
    {
        if (key == "title")
            return title;
        if (key == "rank")
            return rank;
        if (key == "list")
            return list;
        return std::nullopt;
    }

    std::string title;
    double rank = 0;
    std::string list;
};

std::vector<UxValue> entries()
{
    constexpr int count = 10'000;
    constexpr int groups = 40;
    std::vector<UxValue> items;
    for (int index = 0; index < count; ++index) {
        auto entry = make<Entry>();
        // Every rank from 0 to 9999 occurs once, since 7919 shares no factor with 10,000: index 1
        // gets 7919 and index 2 gets 5838.
        entry->title = "Entry " + std::to_string(index);
        // Scattered, so that sorting has work to do.
        entry->rank = (index * 7919) % count;
        // Neighbours land in different groups, and each of the 40 gets 250 entries.
        entry->list = "List " + std::to_string((index * 31) % groups);
        items.emplace_back(std::move(entry));
    }
    return items;
}

void filterGroupedTable(benchmark::State& state)
{
    const auto items = entries();
    const auto table = make<GroupedTableViewController>();
    table->setItemPropertyForGroup("list", "", {{"self"}}, {{"rank"}});
    // Expects a numeric rank on every item. Rank and group number are even or odd together with
    // the index, so the filter keeps 20 groups whole and empties the other 20.
    const GroupedTableTest keepsHalf = [](const UxValue& item, std::size_t, bool&) {
        return static_cast<long long>(*item.valueForKey("rank")->number()) % 2 == 0;
    };
    for (auto _ : state) {
        state.PauseTiming();
        table->setItems(items);
        state.ResumeTiming();
        table->updateItemFilter(keepsHalf);
        benchmark::DoNotOptimize(table->numberOfRows());
    }
}
BENCHMARK(filterGroupedTable)->Unit(benchmark::kMillisecond);

}
}
