/*
 * Builds the line that names where a suggestion came from.
 */
#include "jvkit/JvkSuggestionDescriptionGenerator.h"

#include "basework/UxFormat.h"

namespace dayloom {

std::string JvkSuggestionDescriptionGenerator::brandedOriginDescriptionStringWithAppName(
    const std::optional<std::string>& appName)
{
    // An empty name counts as missing; otherwise the line would end after "Found in".
    if (!appName || appName->empty())
        return localizedString("Found in another application");
    return stringWithFormat(localizedString("Found in %@"), *appName);
}

}
