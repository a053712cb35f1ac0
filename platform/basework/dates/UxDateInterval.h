#pragma once

#include "basework/dates/UxDate.h"

namespace dayloom {

/// A stretch of time from its start to its end. A plain value record.
struct UxDateInterval {
    UxDate startDate;
    UxDate endDate;

    constexpr UxTimeInterval duration() const { return endDate - startDate; }
    /// Both ends count as inside.
    constexpr bool containsDate(UxDate date) const { return startDate <= date && date <= endDate; }
    bool operator==(const UxDateInterval&) const = default;
};

}
