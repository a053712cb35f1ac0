#pragma once

#include "basework/UxNotificationCenter.h"

namespace dayloom {

// Posted without a sender; the user info holds the suggestion's key under "uniqueKey".
inline constexpr UxNotificationName PnSuggestedEventConfirmedNotification = "PnSuggestedEventConfirmedNotification";
inline constexpr UxNotificationName PnSuggestedEventRejectedNotification = "PnSuggestedEventRejectedNotification";

/// Tells whoever suggests events what the user made of one. Without a key there is nothing to tell.
class PnSuggestionsServiceLogger {
public:
    static void logEventConfirmedDetailsWithUniqueKey(const std::optional<std::string>& key);
    static void logEventRejectedDetailsWithUniqueKey(const std::optional<std::string>& key);
};

}
