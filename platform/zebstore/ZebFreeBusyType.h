#pragma once

#include "zebcore/ZebDateRange.h"

#include <vector>

namespace dayloom {

/// What a server says of someone's time.
enum class ZebFreeBusyType {
    /// The server does not know the address.
    Error = 0,
    NoAnswerYet = 1,
    Busy = 2,
    Unavailable = 3,
    Tentative = 4,
    Unsupported = 5,
    Free = 6,
};

/// A stretch of someone's time and what they do in it.
struct ZebFreeBusySpan {
    ZebDateRange range;
    ZebFreeBusyType type = ZebFreeBusyType::Busy;

    bool operator==(const ZebFreeBusySpan&) const = default;
};

using ZebFreeBusySpans = std::vector<ZebFreeBusySpan>;

}
