#pragma once

#include "basework/dates/UxDate.h"

#include <optional>
#include <string>

namespace dayloom {

/// Texts of the notices that replies to invitations bring.
class JvkNotificationDescriptionGenerator {
public:
    /// What the person wrote, without the part that their calendar added.
    static std::string stringWithAutoCommentRemoved(std::string_view comment);
    /// Only the part that their calendar added; none without one.
    static std::optional<std::string> stringWithOnlyAutoComment(std::string_view comment);
};

/// Texts about people's time.
class JvkAvailabilityDescriptionGenerator {
public:
    /// "Ann proposed a new time: Wednesday, 10 June 2026, 14:00".
    static std::string attendeeProposedANewTime(UxDate proposedStart, std::string_view attendeeName);
};

}
