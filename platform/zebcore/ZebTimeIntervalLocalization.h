#pragma once

#include "basework/UxOptions.h"
#include "basework/dates/UxDate.h"

#include <string>

namespace dayloom {

enum class ZebTimeIntervalOptions : unsigned { None = 0, Abbreviated = 2 };

template<>
inline constexpr bool UxIsOptionSet<ZebTimeIntervalOptions> = true;

/// Writes lengths of time for the user. Safe on any thread.
class ZebTimeIntervalLocalization {
public:
    /// Such as "1 hour, 30 minutes": to the nearest minute, but in seconds when shorter than one.
    static std::string localizedStringForInterval(
        UxTimeInterval interval, ZebTimeIntervalOptions options = ZebTimeIntervalOptions::None);
};

}
