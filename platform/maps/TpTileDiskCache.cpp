/*
 * Keeps map tiles as files under one folder, with an index in memory of their sizes and order of
 * use. The first call that needs the index builds it from the folder; after that, reads and writes
 * give a tile the newest use number, and the lowest numbers are deleted when the total exceeds the
 * capacity. The public methods take the mutex, and the helpers in Private rely on it being held.
 * File times carry the order of use from one run to the next.
 */
#include "maps/TpTileDiskCache.h"

#include "basework/UxFiles.h"
#include "basework/UxUserDefaults.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace dayloom {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t defaultMegabytes = 200;

/// A stable name for a template, which may hold any characters: 64 bits of FNV-1a.
std::string folderNameFor(std::string_view source)
{
    // The result names folders that later runs must find again, so changing this computation would
    // orphan the tiles already kept.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : source) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string name(16, '0');
    // Fills from the right, four bits at a time: a hash ending in 2f puts f at index 15 and 2 at
    // index 14. Leading zeros stay, so the name has 16 characters.
    for (int index = 15; index >= 0; --index, hash >>= 4)
        name[index] = digits[hash & 15];
    return name;
}

}

// The two maps hold the same paths, entries by path and byUse by use number, and total is the sum
// of the sizes in entries. Change them through add and forget, which keep all three in step.
struct TpTileDiskCache::Private {
    struct Entry {
        std::uint64_t size;
        std::uint64_t use;
    };

    void scanIfNeeded()
    {
        if (std::exchange(hasScanned, true))
            return;
        std::error_code error;
        // A multimap, since several files may bear the same time.
        std::multimap<fs::file_time_type, std::pair<std::string, std::uint64_t>> found;
        // A folder that cannot be opened sets the error, which ends the loop and leaves the index
        // empty.
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
             it.increment(error)) {
            if (!it->is_regular_file(error) || it->path().extension() != ".tile")
                continue;
            found.emplace(it->last_write_time(error), std::pair(it->path().string(), it->file_size(error)));
        }
        // The order of their last use, as the files' times kept it.
        for (const auto& [time, file] : found)
            add(file.first, file.second);
    }

    void add(const std::string& path, std::uint64_t size)
    {
        // Takes out the old record first, so a tile replaced by a larger one counts once: 30 bytes
        // replaced by 50 raise the total by 20.
        forget(path);
        const auto use = ++uses;
        entries[path] = {size, use};
        byUse[use] = path;
        total += size;
    }

    // Touches the index only, not the file; an unknown path changes nothing.
    void forget(const std::string& path)
    {
        const auto found = entries.find(path);
        if (found == entries.end())
            return;
        total -= found->second.size;
        byUse.erase(found->second.use);
        entries.erase(found);
    }

    void makeRoom()
    {
        while (total > capacity && !byUse.empty()) {
            // A copy, because forget erases the map node that holds the string.
            const auto path = byUse.begin()->second;
            std::error_code error;
            fs::remove(path, error);
            forget(path);
        }
    }

    // Zoom 3, column 4, row 2 give "3/4-2.tile" below the template's folder. The scan finds files
    // by this extension, and its paths must equal these for lookups to match.
    std::string pathFor(std::string_view source, int zoom, int x, int y) const
    {
        return (fs::path(folder) / folderNameFor(source) / std::to_string(zoom)
            / (std::to_string(x) + '-' + std::to_string(y) + ".tile"))
            .string();
    }

    std::mutex mutex;
    std::string folder;
    std::uint64_t capacity;
    bool hasScanned = false;
    std::uint64_t uses = 0;
    std::uint64_t total = 0;
    std::map<std::string, Entry> entries;
    std::map<std::uint64_t, std::string> byUse;
};

TpTileDiskCache& TpTileDiskCache::shared()
{
    // Allocated once and not deleted, so it stays usable while other statics are destroyed. The
    // setting is read at the first call only; a missing or negative one gives the default, 200 *
    // 1024 * 1024 = 209715200 bytes.
    static auto& cache = *[] {
        const auto setting = UxUserDefaults::standardUserDefaults().objectForKey(capacityKey).number();
        const auto megabytes = setting && *setting >= 0 ? static_cast<std::uint64_t>(*setting) : defaultMegabytes;
        return new TpTileDiskCache(UxCachesFolder() + "/map-tiles", megabytes * 1024 * 1024);
    }();
    return cache;
}

TpTileDiskCache::TpTileDiskCache(std::string folder, std::uint64_t capacityInBytes)
    : _private(std::make_unique<Private>())
{
    _private->folder = std::move(folder);
    _private->capacity = capacityInBytes;
}

TpTileDiskCache::~TpTileDiskCache() = default;

std::optional<std::string> TpTileDiskCache::tile(std::string_view source, int zoom, int x, int y)
{
    const std::lock_guard lock(_private->mutex);
    _private->scanIfNeeded();
    const auto path = _private->pathFor(source, zoom, x, y);
    const auto found = _private->entries.find(path);
    if (found == _private->entries.end())
        return std::nullopt;
    auto bytes = contentsOfFile(path);
    // The file has gone or cannot be read, so its size must leave the total too.
    if (!bytes) {
        _private->forget(path);
        return std::nullopt;
    }
    _private->add(path, bytes->size());
    // Kept for the next run, which orders the tiles by these times.
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return bytes;
}

void TpTileDiskCache::store(std::string_view source, int zoom, int x, int y, std::string_view bytes)
{
    const std::lock_guard lock(_private->mutex);
    _private->scanIfNeeded();
    // A tile larger than the whole capacity would push out all the others and then itself.
    if (bytes.size() > _private->capacity)
        return;
    const auto path = _private->pathFor(source, zoom, x, y);
    if (!writeToFileAtomically(bytes, path))
        return;
    // Added before room is made, so that the new tile is counted; having the newest number, it
    // would be the last to go.
    _private->add(path, bytes.size());
    _private->makeRoom();
}

std::uint64_t TpTileDiskCache::sizeInBytes() const
{
    const std::lock_guard lock(_private->mutex);
    _private->scanIfNeeded();
    return _private->total;
}

void TpTileDiskCache::setCapacity(std::uint64_t bytes)
{
    const std::lock_guard lock(_private->mutex);
    _private->capacity = bytes;
    // The scan has to come first, or tiles from earlier runs would not count against the new
    // capacity.
    _private->scanIfNeeded();
    _private->makeRoom();
}

}
