#pragma once

#include "basework/dates/UxCalendar.h"

namespace dayloom {

/// A date or a length of time in calendar units, any of which may be undefined or out of range.
struct UxDateComponents {
    std::optional<int> era;
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    /// From 1 for Sunday to 7 for Saturday.
    std::optional<int> weekday;
    std::optional<int> weekdayOrdinal;
    std::optional<int> weekOfMonth;
    std::optional<int> weekOfYear;
    std::optional<int> yearForWeekOfYear;
    std::optional<UxCalendar> calendar;
    std::optional<UxTimeZone> timeZone;

    /// Components that hold one unit.
    static UxDateComponents withValue(UxCalendarUnit unit, int value);

    std::optional<int> valueForComponent(UxCalendarUnit unit) const;
    void setValueForComponent(UxCalendarUnit unit, std::optional<int> value);

    bool isSameMonthAsComponents(const UxDateComponents& other) const;
    bool isSameDayAsComponents(const UxDateComponents& other) const;

    bool operator==(const UxDateComponents&) const = default;
};

}
