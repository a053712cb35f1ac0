#pragma once

#include "basework/dates/UxTimeZone.h"

namespace dayloom {

class PnEvent;

enum class JvkDateSummaryOptions {
    /// The days and the times.
    Complete = 0,
    /// The days. For a timed event on several days it also holds the times, which cannot be told apart from them.
    LeftPart = 1,
    /// What the left part leaves out.
    RightPart = 2,
    BothParts = 3,
};

/// An event's dates as text, in the current locale. Safe on any thread.
class JvkDateStrings {
public:
    /// Such as "Jun 10, 2026, 9 AM to 10:30 AM"; wide spacing adds the weekday. Times in another zone than the default
    /// one name it, and all-day events are on their own days in any zone. Empty without a start.
    static std::string summaryStringForEventDateWithOptions(
        JvkDateSummaryOptions options, const PnEvent& event, bool wideSpacing, const UxTimeZone& zone);
};

}
