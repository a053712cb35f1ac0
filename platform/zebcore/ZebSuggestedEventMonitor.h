#pragma once

#include <optional>
#include <string>

namespace dayloom {

/// Knows the applications in which suggested events are found.
class ZebSuggestedEventMonitor {
public:
    /// The name in the application's desktop entry; none when it is not installed.
    static std::optional<std::string> appNameForBundleID(const std::string& identifier);
};

}
