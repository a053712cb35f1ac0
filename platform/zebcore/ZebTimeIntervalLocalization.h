#pragma once

#include "basework/UxOptions.h"
#include "basework/dates/UxDate.h"

#include <string>

namespace dayloom {

enum class ZebTimeIntervalOptions : unsigned {
    None = 0,
    /// Short unit names, for narrow places.
    Abbreviated = 2,
    /// The interval is an offset from the start of an item: "15 minutes before".
    Relative = 4,
    /// A sentence about an alert: "Alert 15 minutes before".
    Sentence = 8,
    /// The item is an event whose start includes travel: offsets count from the start of the journey.
    TravelTime = 16,
    /// The item is an all-day event: offsets count from the start of its day, and name a day and a time.
    AllDay = 32,
};

template<>
inline constexpr bool UxIsOptionSet<ZebTimeIntervalOptions> = true;

/// Writes lengths of time for the user. Safe on any thread.
class ZebTimeIntervalLocalization {
public:
    /// Such as "1 hour, 30 minutes": to the nearest minute, but in seconds when shorter than one. With `Relative`, an
    /// offset before or after a start, which `Sentence`, `TravelTime` and `AllDay` word as they say.
    static std::string localizedStringForInterval(
        UxTimeInterval interval, ZebTimeIntervalOptions options = ZebTimeIntervalOptions::None);
};

}
