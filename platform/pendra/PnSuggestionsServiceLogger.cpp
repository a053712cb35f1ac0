/*
 * Announces the user's answer to a suggested event through the default notification center; both
 * calls share post(), for which an empty string is still a key, unlike nullopt.
 */
#include "pendra/PnSuggestionsServiceLogger.h"

namespace dayloom {
namespace {

void post(UxNotificationName name, const std::optional<std::string>& key)
{
    if (key)
        UxNotificationCenter::defaultCenter().post({name, nullptr, {{"uniqueKey", *key}}});
}

}

void PnSuggestionsServiceLogger::logEventConfirmedDetailsWithUniqueKey(const std::optional<std::string>& key)
{
    post(PnSuggestedEventConfirmedNotification, key);
}

void PnSuggestionsServiceLogger::logEventRejectedDetailsWithUniqueKey(const std::optional<std::string>& key)
{
    post(PnSuggestedEventRejectedNotification, key);
}

}
