#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// Map tiles kept on disk between runs, by the address template they came from and their zoom, column and row only.
/// It holds at most its capacity; the tiles used least recently go first. Safe from any thread.
class TpTileDiskCache {
public:
    /// In the user's cache folder, of the size that the setting "DlmMapTileCacheMegabytes" gives: 200 MB unless set.
    static TpTileDiskCache& shared();
    static constexpr std::string_view capacityKey = "DlmMapTileCacheMegabytes";

    TpTileDiskCache(std::string folder, std::uint64_t capacityInBytes);
    ~TpTileDiskCache();

    /// The bytes kept for the tile, which count as used now; none when it is not kept.
    std::optional<std::string> tile(std::string_view source, int zoom, int x, int y);
    /// Keeps the bytes in place of any kept before, then makes room.
    void store(std::string_view source, int zoom, int x, int y, std::string_view bytes);
    std::uint64_t sizeInBytes() const;
    void setCapacity(std::uint64_t bytes);

private:
    struct Private;
    std::unique_ptr<Private> _private;
};

}
