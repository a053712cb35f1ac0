/*
 * Finds an application's readable name by searching the XDG data folders for its desktop entry,
 * the user's folder before the system ones.
 */
#include "zebcore/ZebSuggestedEventMonitor.h"

#include "basework/UxFiles.h"
#include "basework/UxString.h"

#include <cstdlib>

namespace dayloom {
namespace {

std::string variable(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset and takes the fallback.
    return value && *value ? value : fallback;
}

std::optional<std::string> nameInDesktopEntry(const std::string& entry)
{
    // Other groups, such as those for actions, can have a Name of their own, so only the main
    // group counts. Translated keys like "Name[de]" do not match.
    bool isInMainGroup = false;
    for (const auto& line : componentsSeparatedBy(entry, "\n")) {
        if (line.starts_with('['))
            isInMainGroup = line.starts_with("[Desktop Entry]");
        else if (const auto equals = line.find('='); isInMainGroup && trimWhiteSpace(line.substr(0, equals)) == "Name")
            return trimWhiteSpace(line.substr(equals + 1));
    }
    return std::nullopt;
}

}

std::optional<std::string> ZebSuggestedEventMonitor::appNameForBundleID(const std::string& identifier)
{
    // The identifier is stored with an event, and must not lead out of the folder.
    if (identifier.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return std::nullopt;
    const auto folders = variable("XDG_DATA_HOME", variable("HOME", "") + "/.local/share") + ':'
        + variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const auto& folder : componentsSeparatedBy(folders, ":")) {
        // The first file found decides: if it has no name, later folders are not tried.
        if (const auto entry = contentsOfFile(folder + "/applications/" + identifier + ".desktop"))
            return nameInDesktopEntry(*entry);
    }
    return std::nullopt;
}

}
