#pragma once

#include "basework/UxURL.h"

#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// What the library knows of the application that hosts it. Safe on any thread.
class UxBundle {
public:
    /// Such as "org.example.Planner"; none until the host sets it.
    static std::optional<std::string> mainBundleIdentifier();
    static void setMainBundleIdentifier(const std::optional<std::string>& identifier);

    /// The host application's own file: the desktop entry that the host names, else the running program.
    static UxURL mainBundleURL();
    static void setMainBundleURL(const std::optional<UxURL>& url);

    /// Like `localizedString`, from the host's own table, whose context is "Application".
    static std::string mainBundleLocalizedString(std::string_view key, std::string_view defaultText = {});
};

}
