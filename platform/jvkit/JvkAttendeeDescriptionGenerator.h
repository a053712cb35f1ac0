#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"

namespace dayloom {

enum class JvkAttendeeDescriptionOptions {
    None = 0,
    /// Marks the organizer and those whose attendance is optional.
    IncludeRole = 1,
};

/// People as text, on one line.
class JvkAttendeeDescriptionGenerator {
public:
    /// The identity's own name, unless that is only an address; else its name in the shared address book; else its
    /// address.
    static std::string displayNameForIdentity(const PnIdentity& identity);
    /// The event may be null.
    static std::string displayNameForParticipant(
        const PnParticipant& participant, const Ref<PnEvent>& event, JvkAttendeeDescriptionOptions options);
};

}
