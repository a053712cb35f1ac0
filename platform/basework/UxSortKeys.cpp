/*
 * Reads every value's key for each descriptor once into columns, then answers comparisons and
 * sorts from those columns alone. Places are indexes into the list given to the constructor, so
 * they have a meaning only for that list. Comparison goes column by column until one differs; a
 * single column of numbers takes a shorter path that must give the same order.
 */
#include "basework/UxSortKeys.h"

#include <algorithm>

namespace dayloom {

UxSortKeys::UxSortKeys(const std::vector<UxValue>& values, const std::vector<UxSortDescriptor>& descriptors)
{
    _columns.reserve(descriptors.size());
    for (const auto& descriptor : descriptors) {
        auto& column = _columns.emplace_back();
        column.ascending = descriptor.ascending;
        column.keys.reserve(values.size());
        column.numbers.reserve(values.size());
        for (const auto& value : values) {
            auto key = value.valueForKeyPath(descriptor.keyPath);
            // A missing key counts as 0 here so that it does not make the column non-numeric; code
            // that reads numbers must check the key before it uses that 0.
            const auto number = key ? key->number() : std::optional<double>(0);
            column.isNumeric = column.isNumeric && number;
            column.numbers.push_back(number.value_or(0));
            column.keys.push_back(std::move(key));
        }
    }
}

std::weak_ordering UxSortKeys::_compare(const Column& column, std::size_t left, std::size_t right) const
{
    const auto& leftKey = column.keys[left];
    const auto& rightKey = column.keys[right];
    if (!column.isNumeric || !leftKey || !rightKey)
        return leftKey <=> rightKey;
    // Unlike a plain less-than, std::weak_order gives NaN a fixed place, which a sort needs for a
    // consistent order.
    return std::weak_order(column.numbers[left], column.numbers[right]);
}

bool UxSortKeys::isBefore(std::size_t left, std::size_t right) const
{
    for (const auto& column : _columns) {
        const auto relation = _compare(column, left, right);
        if (relation != 0)
            return column.ascending ? relation < 0 : relation > 0;
    }
    return false;
}

void UxSortKeys::sort(std::span<std::size_t> places) const
{
    if (_columns.empty() || places.size() < 2)
        return;
    // One numeric key, the common case, sorts as plain numbers beside their places.
    if (const auto& column = _columns.front(); _columns.size() == 1 && column.isNumeric) {
        struct Entry {
            bool isPresent;
            double number;
            std::size_t place;
        };
        std::vector<Entry> entries;
        entries.reserve(places.size());
        for (const auto place : places)
            entries.push_back({column.keys[place].has_value(), column.numbers[place], place});
        std::ranges::stable_sort(entries, [ascending = column.ascending](const Entry& left, const Entry& right) {
            const auto relation = left.isPresent != right.isPresent ? left.isPresent <=> right.isPresent
                                                                    : std::weak_order(left.number, right.number);
            // Descending turns the comparison round, not the sorted list, so equal keys keep their
            // order; absent keys come first when ascending and last when descending.
            return ascending ? relation < 0 : relation > 0;
        });
        std::ranges::transform(entries, places.begin(), &Entry::place);
        return;
    }
    std::ranges::stable_sort(places, [this](std::size_t left, std::size_t right) { return isBefore(left, right); });
}

}
