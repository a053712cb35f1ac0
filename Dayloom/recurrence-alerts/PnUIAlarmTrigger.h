#pragma once

#include <cstdint>

namespace dayloom {

/// The choices of an alert row's menu; each item's tag. Offsets are from the event's start, or for all-day events
/// from the start of its day.
enum class PnUIAlarmTrigger : std::uint64_t {
    /// The calendar's default alarm.
    Default = 0,
    None = 1,
    /// An alarm that no other item describes, titled with its own description.
    Other = 2,
    TimeToLeave = 3,
    AtTimeOfEvent = 4,
    FiveMinutesBefore = 5,
    TenMinutesBefore = 6,
    FifteenMinutesBefore = 7,
    ThirtyMinutesBefore = 8,
    OneHourBefore = 9,
    TwoHoursBefore = 10,
    OneDayBefore = 11,
    TwoDaysBefore = 12,
    OnDayOfEvent = 13,
    OneDayBeforeAtNine = 14,
    TwoDaysBeforeAtNine = 15,
    OneWeekBefore = 16,
    /// Opens the custom alert editor.
    Custom = 17,
};

}
