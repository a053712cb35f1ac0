#pragma once

#include <optional>
#include <string>

namespace dayloom {

/// Texts about suggested events.
class JvkSuggestionDescriptionGenerator {
public:
    /// Says where the event was found, as in "Found in Inkpost".
    static std::string brandedOriginDescriptionStringWithAppName(const std::optional<std::string>& appName);
};

}
