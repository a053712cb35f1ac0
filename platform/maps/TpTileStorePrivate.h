#pragma once

#include "basework/UxQueue.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dayloom {

/// The picture of a tile that came from a server. A tile is a few hundred pixels a side; anything else that comes,
/// or what cannot be read, is a null image.
QImage TpDecodedTile(std::string_view bytes);

/// Where a tile lies and what it is drawn from: the base map at a scale and appearance, or a tile server's template.
struct TpTileKey {
    int zoom;
    int x;
    int y;
    /// Hundredths of a pixel a point; 0 for a server's tiles, which are the same at every scale.
    int scale;
    bool isDark;
    /// 0 for the base map; otherwise names the server's template.
    std::uint64_t source = 0;

    auto operator<=>(const TpTileKey&) const = default;
};

/// The tile server that the user names in "DlmMapTileURLTemplate", an address with {z}, {x} and {y} in it, and the
/// credit that "DlmMapTileAttribution" gives it.
struct TpTileServer {
    static constexpr std::string_view templateKey = "DlmMapTileURLTemplate";
    static constexpr std::string_view attributionKey = "DlmMapTileAttribution";
    /// How long a silent server is waited for, and the largest tile that is read.
    static constexpr double timeout = 10;
    static constexpr std::size_t largestTile = 1024 * 1024;

    /// None unless the setting is an http or https address that has all three numbers.
    static std::optional<std::string> urlTemplate();
    static std::string attribution();
    static std::string urlFor(const std::string& urlTemplate, int zoom, int x, int y);
    static std::uint64_t sourceFor(const std::string& urlTemplate);
};

/// The tiles of every map view of the process: base-map tiles drawn on a queue of their own, server tiles read from
/// the disk cache or fetched a few at a time, the last asked first. Both are kept in memory, the least recently drawn
/// going first. Used on the main thread only.
class TpTileStore {
public:
    static TpTileStore& shared();

    enum class State { Ready, Waiting, Failed };

    /// The tile's pixels, or a null image while it is drawn or fetched, or for a while after its server failed. Once it
    /// comes, `ready` is called on the main queue if the asker still lives; an asker that asks again meanwhile is
    /// called once, with the `ready` of its last ask.
    const QImage* tile(
        const TpTileKey& key, std::weak_ptr<const void> asker, std::function<void()> ready, State* state = nullptr);
    /// Without asking for it.
    const QImage* cachedTile(const TpTileKey& key) const;

    /// Tiles in memory at most.
    static constexpr std::size_t memoryLimit = 768;
    /// Server tiles asked for at once at most.
    static constexpr std::size_t fetchesAtOnce = 6;
    /// Seconds after which a tile that failed is asked for again.
    static constexpr double retryAfterFailure = 60;

private:
    void _finish(const TpTileKey& key, QImage pixels);
    void _fetchNext();
    void _fetch(const TpTileKey& key, const std::string& urlTemplate);

    UxQueue _drawingQueue = UxQueue::serial();
    UxQueue _readingQueue = UxQueue::serial();
    std::list<TpTileKey> _order;
    std::map<TpTileKey, std::pair<QImage, std::list<TpTileKey>::iterator>> _images;
    struct Waiter {
        std::weak_ptr<const void> asker;
        std::function<void()> ready;
    };
    std::map<TpTileKey, std::vector<Waiter>> _waiting;
    /// When each tile that failed did, in seconds of the clock's uptime.
    std::map<TpTileKey, double> _failed;
    /// Server tiles not yet asked for, the most recent last.
    std::vector<std::pair<TpTileKey, std::string>> _pendingFetches;
    std::size_t _fetching = 0;
};

}
