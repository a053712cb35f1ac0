#pragma once

#include "basework/UxObject.h"

#include <cstdint>
#include <string>

namespace dayloom {

/// Which sound folder a sound came from.
enum class ZEBSoundType : std::int32_t { System = 0, User = 1, Local = 2, Network = 3 };

inline constexpr std::string_view aiffZEBSoundFileExtension = "aiff";
inline constexpr std::string_view aifZEBSoundFileExtension = "aif";

/// The folder of the sounds of that type, standardised; the same text for the life of the process.
std::string directoryPathForZEBSoundType(ZEBSoundType type);

/// One alert sound: a file in a sound folder, named by its name without the extension.
class ZEBSoundFile : public UxObject {
public:
    void init(std::string name, ZEBSoundType type, std::string extension);

    /// What an alarm stores as its sound name.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    ZEBSoundType type() const { return _type; }
    void setType(ZEBSoundType type) { _type = type; }
    const std::string& extension() const { return _extension; }

    /// The folder of its type, then its name.
    std::string pathWithoutExtension() const;
    std::string path() const;
    /// As the file manager shows the file, without an extension.
    std::string displayName() const;

    // Each answers -1, 0 or 1, as the first comes before, with or after the other.
    int compareName(const ZEBSoundFile& other) const;
    int compareType(const ZEBSoundFile& other) const;
    int compareNameThenType(const ZEBSoundFile& other) const;
    int compareTypeThenName(const ZEBSoundFile& other) const;

private:
    std::string _name;
    ZEBSoundType _type = ZEBSoundType::System;
    std::string _extension;
};

}
