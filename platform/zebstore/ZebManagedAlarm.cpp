/*
 * Resolves an alarm's bookmark data through UxURL, first setting the optional security-scope flag
 * to false.
 */
#include "zebstore/ZebManagedAlarm.h"

namespace dayloom {

std::optional<UxURL> ZebManagedAlarm::resolveBookmark(
    std::string_view bookmark, std::string* error, bool* isSecurityScoped)
{
    if (isSecurityScoped)
        *isSecurityScoped = false;
    return UxURL::URLByResolvingBookmarkData(bookmark, error);
}

}
