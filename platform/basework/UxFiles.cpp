/*
 * Reads and writes whole files and works out the desktop's standard folders. The library's own
 * folders come from Qt, while the sound folders are built from the XDG environment variables and
 * their usual defaults. The folder functions only name paths; writeToFileAtomically makes the
 * missing folders when something is saved.
 */
#include "basework/UxFiles.h"

#include "basework/UxString.h"
#include "basework/UxUserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

namespace dayloom {
namespace {

std::string folderIn(QStandardPaths::StandardLocation location)
{
    return QFile::encodeName(QStandardPaths::writableLocation(location)).toStdString() + "/dayloom";
}

}

std::optional<std::string> contentsOfFile(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool writeToFileAtomically(std::string_view contents, const std::string& path)
{
    // QSaveFile writes to a temporary file, and commit renames that over the target.
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!QDir().mkpath(QFileInfo(file.fileName()).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    // Set before anything is written, so the contents are at no time readable by other users.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The result needs no check: QSaveFile remembers a failed write, and commit then returns false
    // and leaves the old file in place.
    file.write(contents.data(), std::ssize(contents));
    return file.commit();
}

std::string UxConfigurationFolder()
{
    return folderIn(QStandardPaths::GenericConfigLocation);
}

std::string UxDataFolder()
{
    return folderIn(QStandardPaths::GenericDataLocation);
}

std::string UxCachesFolder()
{
    return folderIn(QStandardPaths::GenericCacheLocation);
}

namespace {

/// The shared data folders in the order the desktop searches them.
std::vector<std::string> sharedDataFolders()
{
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::vector<std::string> folders;
    // A variable that is set but empty counts as unset. Empty entries are skipped, so "/a::/b"
    // gives /a and /b.
    for (auto& folder : componentsSeparatedBy(value && *value ? value : "/usr/local/share:/usr/share", ":")) {
        if (!folder.empty())
            folders.push_back(std::move(folder));
    }
    return folders;
}

std::string userDataFolder()
{
    if (const char* value = std::getenv("XDG_DATA_HOME"); value && *value)
        return value;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share";
}

}

std::string UxSoundsFolder(UxSearchPathDomain domain)
{
    switch (domain) {
    case UxSearchPathDomain::System: {
        const auto folders = sharedDataFolders();
        // The first folder that really has the theme wins: if only /usr/share has it,
        // /usr/local/share is passed over.
        for (const auto& folder : folders) {
            const auto theme = folder + "/sounds/freedesktop/stereo";
            if (std::filesystem::is_directory(theme))
                return theme;
        }
        // With no theme installed, this names the place where it would be. The list is empty only
        // if XDG_DATA_DIRS holds nothing but colons.
        return folders.empty() ? std::string() : folders.front() + "/sounds/freedesktop/stereo";
    }
    case UxSearchPathDomain::User: return userDataFolder() + "/sounds";
    case UxSearchPathDomain::Local: {
        const auto folders = sharedDataFolders();
        return folders.empty() ? std::string() : folders.front() + "/sounds";
    }
    case UxSearchPathDomain::Network: {
        const auto folder = UxUserDefaults::standardUserDefaults().objectForKey(UxNetworkSoundsFolderKey).string();
        // Without a text under that key the domain has no folder.
        return folder.value_or("");
    }
    }
    return {};
}

}
