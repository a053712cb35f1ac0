#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// None when the path is no regular file or cannot be read.
std::optional<std::string> contentsOfFile(const std::string& path);

/// Replaces the file in one step, so that a crash leaves either the old contents or the new. Missing folders are made,
/// and only the user may read the file.
bool writeToFileAtomically(std::string_view contents, const std::string& path);

/// The library's folders for the user's settings and data, as the desktop places them. They need not exist yet.
std::string UxConfigurationFolder();
std::string UxDataFolder();

}
