#pragma once

#include "Dayloom/recurrence-alerts/ZEBSoundFile.h"

#include <vector>

namespace dayloom {

/// The alert sounds of the system, user, local and network folders, sorted by name. The shared list is read once, on
/// first use, and kept for the life of the process.
class ZEBSoundFileManager : public UxObject {
public:
    /// Made on the first call, by one thread only.
    static Ref<ZEBSoundFileManager> sharedZEBSoundFileManager();

    /// Reads the folders.
    void init();
    void findZEBSoundFiles();
    /// The audio files of one folder; a folder that cannot be read has none.
    void addZEBSoundFilesFromDirectory(const std::string& path, ZEBSoundType type);
    void sortByName();

    long count() const { return static_cast<long>(_soundFiles.size()); }
    /// Null outside the list.
    Ref<ZEBSoundFile> soundFileAtIndex(long index) const;

private:
    std::vector<Ref<ZEBSoundFile>> _soundFiles;
};

}
