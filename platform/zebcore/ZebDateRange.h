#pragma once

#include "basework/dates/UxDate.h"

namespace dayloom {

/// Both ends count as inside.
constexpr bool ZebIsBetweenStartDate(UxDate date, UxDate startDate, UxDate endDate)
{
    return startDate <= date && date <= endDate;
}

/// A stretch of time that includes both of its ends.
struct ZebDateRange {
    UxDate startDate;
    UxDate endDate;

    static constexpr ZebDateRange rangeWithStartDate(UxDate startDate, UxDate endDate) { return {startDate, endDate}; }

    constexpr UxTimeInterval duration() const { return endDate - startDate; }
    constexpr bool containsDate(UxDate date) const { return ZebIsBetweenStartDate(date, startDate, endDate); }
    bool operator==(const ZebDateRange&) const = default;
};

}
