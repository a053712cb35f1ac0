#include "basework/UxUserDefaults.h"

#include "basework/UxBundle.h"
#include "basework/UxFiles.h"
#include "basework/UxURL.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <chrono>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace dayloom {
namespace {

/// What tells one state of a file from another: a writer replaces the file whole, with a new inode and times.
struct FileIdentity {
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const
    {
        return inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec
            && changed.tv_nsec == other.changed.tv_nsec;
    }
};

/// Files are stamped with a coarse clock, so two writes a few milliseconds apart can look alike; a file is read
/// from the cache only once its last change is older than that.
constexpr auto settledAfter = std::chrono::milliseconds(200);

struct ParsedFile {
    FileIdentity identity;
    UxPropertyList contents;
};

std::mutex parsedFilesMutex;
std::unordered_map<std::string, ParsedFile> parsedFiles;

std::optional<FileIdentity> identityOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool hasSettled(const FileIdentity& identity)
{
    const auto changed =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(identity.changed.tv_sec) + std::chrono::nanoseconds(identity.changed.tv_nsec)));
    return std::chrono::system_clock::now() - changed > settledAfter;
}

}

UxUserDefaults UxUserDefaults::standardUserDefaults()
{
    return UxUserDefaults(UxBundle::mainBundleIdentifier().value_or(QCoreApplication::applicationName().toStdString()));
}

UxUserDefaults::UxUserDefaults(std::string_view domain)
    : _filePath(UxConfigurationFolder() + '/' + addingPercentEncoding(domain) + ".json")
{
}

UxPropertyList UxUserDefaults::objectForKey(std::string_view key) const
{
    // Views read their settings as they draw: a file that has not changed since it was last read is not read again.
    const auto identity = identityOf(_filePath);
    if (!identity)
        return {};
    {
        const std::lock_guard lock(parsedFilesMutex);
        if (const auto found = parsedFiles.find(_filePath);
            found != parsedFiles.end() && found->second.identity == *identity)
            return found->second.contents[key];
    }
    auto contents = _read();
    auto value = contents[key];
    if (hasSettled(*identity) && identityOf(_filePath) == identity) {
        const std::lock_guard lock(parsedFilesMutex);
        parsedFiles[_filePath] = {*identity, std::move(contents)};
    }
    return value;
}

bool UxUserDefaults::setObjectForKey(const UxPropertyList& value, std::string_view key) const
{
    // The lock file keeps two writers of different keys from undoing each other. Writers of this process
    // queue on a mutex first: the lock file is polled, and under load threads polling it side by side
    // could each give up on its wait although every write takes only moments.
    constexpr int longestWaitInMilliseconds = 2000;
    static std::mutex writers;
    const std::lock_guard queued(writers);
    const auto path = QFile::decodeName(_filePath.c_str());
    QLockFile lock(path + ".lock");
    if (!QDir().mkpath(QFileInfo(path).path()) || !lock.tryLock(longestWaitInMilliseconds))
        return false;

    auto entries = _read().dictionary();
    if (value)
        entries[std::string(key)] = value;
    else
        entries.erase(std::string(key));
    return writeToFileAtomically(UxPropertyList(std::move(entries)).serialized() + '\n', _filePath);
}

UxPropertyList UxUserDefaults::_read() const
{
    return UxPropertyList::withSerialized(contentsOfFile(_filePath).value_or(""));
}

bool BfPreferencesGetAppBooleanValue(std::string_view key, std::string_view applicationIdentifier)
{
    return UxUserDefaults(applicationIdentifier).boolForKey(key);
}

}
