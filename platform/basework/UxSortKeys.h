#pragma once

#include "basework/UxKeyValueCoding.h"

#include <span>

namespace dayloom {

/// The keys of a list of values under sort descriptors, each read once, so that the values can be ordered by their
/// places in the list without being read or copied again. The order is `sortUsingDescriptors`' own.
class UxSortKeys {
public:
    UxSortKeys(const std::vector<UxValue>& values, const std::vector<UxSortDescriptor>& descriptors);

    /// Whether the value at `left` comes before the one at `right`.
    bool isBefore(std::size_t left, std::size_t right) const;
    /// Sorts places in the list stably by their values' keys.
    void sort(std::span<std::size_t> places) const;

private:
    /// A descriptor's keys, and whether every one that is there is a number, which is most lists' case.
    struct Column {
        bool ascending = true;
        bool isNumeric = true;
        std::vector<std::optional<UxValue>> keys;
        std::vector<double> numbers;
    };

    std::weak_ordering _compare(const Column& column, std::size_t left, std::size_t right) const;

    std::vector<Column> _columns;
};

}
