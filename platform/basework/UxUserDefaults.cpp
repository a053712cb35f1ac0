#include "basework/UxUserDefaults.h"

#include "basework/UxBundle.h"
#include "basework/UxFiles.h"
#include "basework/UxURL.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <mutex>

namespace dayloom {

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
    return _read()[key];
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
