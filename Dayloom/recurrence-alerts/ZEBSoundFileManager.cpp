/*
 * Holds the shared list of sound files found in the four sound folders. The first request creates
 * the manager, whose init reads each folder and then sorts the whole list, giving soundFileAtIndex
 * its order.
 */
#include "Dayloom/recurrence-alerts/ZEBSoundFileManager.h"

#include "paneforge/windows/UxSound.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <ranges>

namespace dayloom {

Ref<ZEBSoundFileManager> ZEBSoundFileManager::sharedZEBSoundFileManager()
{
    static std::mutex lock;
    static Ref<ZEBSoundFileManager> shared;
    // Held while the manager is made, so two threads cannot each create one; the second waits for
    // the folder scan.
    const std::scoped_lock guard(lock);
    if (!shared)
        shared = make<ZEBSoundFileManager>();
    return shared;
}

void ZEBSoundFileManager::init()
{
    UxObject::init();
    constexpr std::size_t usualCount = 10;
    _soundFiles.reserve(usualCount);
    findZEBSoundFiles();
}

void ZEBSoundFileManager::findZEBSoundFiles()
{
    for (const auto type : {ZEBSoundType::System, ZEBSoundType::User, ZEBSoundType::Local, ZEBSoundType::Network})
        addZEBSoundFilesFromDirectory(directoryPathForZEBSoundType(type), type);
    sortByName();
}

void ZEBSoundFileManager::addZEBSoundFilesFromDirectory(const std::string& path, ZEBSoundType type)
{
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    // A folder that is absent or unreadable sets the error and ends the loop without throwing;
    // entries read so far are kept.
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    // Directory order is unspecified, so the entries are sorted. Walked in reverse, "Ping.aiff"
    // comes before "Ping.aif", and the later stable sort keeps that order for equal name and type.
    std::ranges::sort(entries);
    for (const auto& entry : entries | std::views::reverse) {
        // Case matters: "AIFF" is not an alert sound's extension.
        const auto extension = entry.extension().string();
        // Drops the dot, ".aiff" to "aiff"; substr(1) on an empty string would throw.
        const auto bare = extension.empty() ? extension : extension.substr(1);
        if (std::ranges::find(UxSoundFileExtensions, bare) != std::end(UxSoundFileExtensions))
            _soundFiles.push_back(make<ZEBSoundFile>(entry.stem().string(), type, bare));
    }
}

void ZEBSoundFileManager::sortByName()
{
    std::ranges::stable_sort(
        _soundFiles, [](const auto& first, const auto& second) { return first->compareNameThenType(*second) < 0; });
}

Ref<ZEBSoundFile> ZEBSoundFileManager::soundFileAtIndex(long index) const
{
    // Checked while still signed, so −1 gives null instead of a huge index.
    return index >= 0 && index < count() ? _soundFiles[static_cast<std::size_t>(index)] : nullptr;
}

}
