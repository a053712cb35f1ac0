#pragma once

#include "basework/dates/UxDate.h"

#include <string>

namespace dayloom {

/// Dates as text, in the current locale and the default zone.
class JvkDateDescriptionGenerator {
public:
    /// The whole date, with its time of day unless it is all day: "Wednesday, June 10, 2026 at 2:00 PM", or in short
    /// "Jun 10, 2026 at 2:00 PM". Standalone text starts with a capital where the language wants one at the beginning
    /// of a line.
    static std::string dateStringForDate(UxDate date, bool allDay, bool standalone, bool shortFormat);
};

}
