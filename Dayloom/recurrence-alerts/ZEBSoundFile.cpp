/*
 * Builds the paths of alert sounds and orders sounds by name, type or both. The folders are looked
 * up once per process, while a path is put together on each call and so follows a changed name or
 * type.
 */
#include "Dayloom/recurrence-alerts/ZEBSoundFile.h"

#include "basework/UxFiles.h"

#include <array>
#include <filesystem>
#include <mutex>

namespace dayloom {
namespace {

int ordered(auto first, auto second)
{
    return first < second ? -1 : (second < first ? 1 : 0);
}

}

std::string directoryPathForZEBSoundType(ZEBSoundType type)
{
    static std::array<std::string, 4> folders;
    static std::once_flag built;
    // Callers arriving during the first run wait for it; after that the array is only read, so it
    // needs no lock.
    std::call_once(built, [] {
        for (int index = 0; index < 4; ++index) {
            // The index doubles as sound type and search domain, so the two enums must keep the
            // same order.
            const auto folder = UxSoundsFolder(static_cast<UxSearchPathDomain>(index));
            folders[index] = folder.empty() ? folder : std::filesystem::path(folder).lexically_normal().string();
        }
    });
    // A negative type becomes a huge unsigned number, so one comparison covers both ends; out of
    // range gives an empty string.
    const auto index = static_cast<std::size_t>(type);
    return index < folders.size() ? folders[index] : std::string();
}

void ZEBSoundFile::init(std::string name, ZEBSoundType type, std::string extension)
{
    UxObject::init();
    _name = std::move(name);
    _type = type;
    _extension = std::move(extension);
}

std::string ZEBSoundFile::pathWithoutExtension() const
{
    return (std::filesystem::path(directoryPathForZEBSoundType(_type)) / _name).string();
}

std::string ZEBSoundFile::path() const
{
    // Appended as text, so a dot in the name survives: "Ping.2" becomes "Ping.2.aiff".
    return pathWithoutExtension() + "." + _extension;
}

std::string ZEBSoundFile::displayName() const
{
    return std::filesystem::path(path()).stem().string();
}

int ZEBSoundFile::compareName(const ZEBSoundFile& other) const
{
    // Compares character codes, so "Zebra" comes before "apple".
    return ordered(_name, other._name);
}

int ZEBSoundFile::compareType(const ZEBSoundFile& other) const
{
    return ordered(static_cast<std::int32_t>(_type), static_cast<std::int32_t>(other._type));
}

int ZEBSoundFile::compareNameThenType(const ZEBSoundFile& other) const
{
    const int byName = compareName(other);
    return byName != 0 ? byName : compareType(other);
}

int ZEBSoundFile::compareTypeThenName(const ZEBSoundFile& other) const
{
    const int byType = compareType(other);
    return byType != 0 ? byType : compareName(other);
}

}
