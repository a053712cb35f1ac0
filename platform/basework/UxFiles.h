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

/// Where a folder is shared: by the system, the user, this machine, or the network.
enum class UxSearchPathDomain { System = 0, User = 1, Local = 2, Network = 3 };

/// The user default that names the network's folder of sounds.
inline constexpr std::string_view UxNetworkSoundsFolderKey = "NetworkSoundsFolder";

/// The desktop's folder of alert sounds in the domain, which need not exist: the sound theme's in the shared data
/// folders for the system, "sounds" in the user's data folder and in the first shared one, and for the network the
/// folder that the user default names. Empty when there is none.
std::string UxSoundsFolder(UxSearchPathDomain domain);

/// The library's folders for the user's settings and data, as the desktop places them. They need not exist yet.
std::string UxConfigurationFolder();
std::string UxDataFolder();
/// The library's folder for what it keeps only to save work, which the desktop may empty.
std::string UxCachesFolder();

}
