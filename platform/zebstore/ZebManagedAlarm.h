#pragma once

#include "basework/UxURL.h"

namespace dayloom {

/// What the calendar's persistence keeps of alarms.
class ZebManagedAlarm {
public:
    /// The file that an alarm's bookmark data stands for, found or not; none for data that cannot be read. A bookmark
    /// here is never security-scoped.
    static std::optional<UxURL> resolveBookmark(
        std::string_view bookmark, std::string* error = nullptr, bool* isSecurityScoped = nullptr);
};

}
