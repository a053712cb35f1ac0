#pragma once

#include "basework/UxOptions.h"
#include "basework/UxObject.h"

#include <optional>
#include <string>

namespace dayloom {

class PnAlarm;
class PnCalendarItem;
class PnStructuredLocation;

/// How an alarm's text is worded. The caller chooses `Abbreviated` or `Sentence`; the description adds the rest.
enum class DlmAlarmDescriptionOptions : unsigned {
    None = 0,
    /// For narrow menu titles.
    Abbreviated = 2,
    /// The text is a relative interval.
    RelativeInterval = 4,
    /// For the collapsed summary: "Alert 15 minutes before".
    Sentence = 8,
    /// The item is an event with travel time.
    TravelTime = 16,
    /// The item is an all-day event.
    AllDay = 32,
};

template<>
inline constexpr bool UxIsOptionSet<DlmAlarmDescriptionOptions> = true;

/// One line of text for one alarm of a calendar item, as the alert rows and the alert summary show it.
class DlmAlarmUtilities {
public:
    /// The marker after the calendar's default alarm: "(default)".
    static std::string defaultDesignator();
    /// None without an alarm. Only an event adds the travel and all-day wording.
    static std::optional<std::string> descriptionForAlarm(
        const Ref<PnAlarm>& alarm, const Ref<PnCalendarItem>& item, DlmAlarmDescriptionOptions options);
    /// The place's name on one line.
    static std::string preferredLocationStringForStructuredLocation(const PnStructuredLocation& location);
};

}
