#pragma once

#include "basework/UxObject.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

#include <optional>
#include <string>

namespace dayloom {

class PnAlarm;
class PnCalendarItem;
class PnStructuredLocation;

/// How an alarm's text is worded: the bits of the interval texts, to which the description passes them on. The caller
/// chooses `Abbreviated` or `Sentence`; the description adds the rest.
using DlmAlarmDescriptionOptions = ZebTimeIntervalOptions;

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
