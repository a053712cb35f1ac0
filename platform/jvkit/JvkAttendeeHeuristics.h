#pragma once

#include "basework/UxObject.h"
#include "basework/UxOptions.h"
#include "pendra/PnForward.h"

namespace dayloom {

enum class JvkAttendeeHeuristicsOptions : unsigned {
    None = 0,
    OmitRooms = 1 << 0,
    /// The attendee that stands for the organizer, where the user may act as organizer.
    OmitOrganizer = 1 << 1,
};
template<>
inline constexpr bool UxIsOptionSet<JvkAttendeeHeuristicsOptions> = true;

/// Which of an event's attendees a person would want to see, and in what order.
class JvkAttendeeHeuristics {
public:
    /// Those who have answered first (accepted, tentative, declined), then those who have not, each by name.
    static std::vector<Ref<PnAttendee>> sortedHumanAttendeesToDisplayForEvent(
        const PnEvent& event, JvkAttendeeHeuristicsOptions options);
};

}
