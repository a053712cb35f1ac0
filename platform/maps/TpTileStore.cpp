/*
 * Hands out map tiles from memory and, when one is lacking, has it drawn from the base map or
 * fetched from the user's tile server. A request returns null at once; the work runs on two
 * background queues, and its result comes back to the main queue, where _finish files it and tells
 * those waiting. The store's maps, lists and counter are touched on the main thread only and so
 * have no lock. A key has an entry in _waiting from its first request until _finish, which keeps
 * the same tile from being requested twice.
 */
#include "maps/TpTileStorePrivate.h"

#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "maps/TpBaseMapPrivate.h"
#include "maps/TpMapView.h"
#include "maps/TpTileDiskCache.h"
#include "places/TpServiceFetch.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>
#include <algorithm>

namespace dayloom {

QImage TpDecodedTile(std::string_view bytes)
{
    // Wraps the bytes without copying them, so they must outlive the reading below.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so that an oversized picture is turned
    // down without the memory for it. Sides from 16 to 1024 pass, both included.
    const auto size = reader.size();
    if (!size.isValid() || size.width() > 1024 || size.height() > 1024 || size.width() < 16 || size.height() < 16)
        return {};
    auto image = reader.read();
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<std::string> TpTileServer::urlTemplate()
{
    const auto setting = UxUserDefaults::standardUserDefaults().objectForKey(templateKey).string();
    if (!setting)
        return std::nullopt;
    const QUrl url(QString::fromStdString(*setting));
    const bool isWeb = url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    for (const auto* part : {"{z}", "{x}", "{y}"}) {
        if (setting->find(part) == std::string::npos)
            return std::nullopt;
    }
    return isWeb ? setting : std::nullopt;
}

std::string TpTileServer::attribution()
{
    return UxUserDefaults::standardUserDefaults().objectForKey(attributionKey).string().value_or("");
}

// Replaces each occurrence of a placeholder, three characters long: "/{z}/{x}/{y}.png" with 3, 4
// and 2 becomes "/3/4/2.png".
std::string TpTileServer::urlFor(const std::string& urlTemplate, int zoom, int x, int y)
{
    auto url = urlTemplate;
    for (const auto& [part, value] : {std::pair("{z}", zoom), std::pair("{x}", x), std::pair("{y}", y)}) {
        for (auto at = url.find(part); at != std::string::npos; at = url.find(part, at))
            url.replace(at, 3, std::to_string(value));
    }
    return url;
}

// Setting the lowest bit turns a hash of 6 into 7 and leaves 7 as it is. std::hash need not agree
// between runs, so the number serves for keys in memory, while the disk cache is given the
// template itself.
std::uint64_t TpTileServer::sourceFor(const std::string& urlTemplate)
{
    // Never 0, which is the base map's.
    return std::hash<std::string>()(urlTemplate) | 1;
}

TpTileStore& TpTileStore::shared()
{
    static auto& store = *new TpTileStore;
    return store;
}

// Leaves the order of use alone. The pointer refers into the map and holds until the tile is
// dropped or replaced in _finish.
const QImage* TpTileStore::cachedTile(const TpTileKey& key) const
{
    const auto found = _images.find(key);
    return found == _images.end() ? nullptr : &found->second.first;
}

const QImage* TpTileStore::tile(
    const TpTileKey& key, std::weak_ptr<const void> asker, std::function<void()> ready, State* state)
{
    if (const auto found = _images.find(key); found != _images.end()) {
        // Moves the list node to the front without invalidating the iterator that _images keeps to
        // it.
        _order.splice(_order.begin(), _order, found->second.second);
        if (state)
            *state = State::Ready;
        return &found->second.first;
    }
    // A tile that failed at uptime 100 is refused until 160; from then on its record is dropped
    // and it goes through as a new request.
    const auto failed = _failed.find(key);
    // A server that failed may answer again later: the tile is asked for anew once the pause is over.
    if (failed != _failed.end() && UxClock::uptime() >= failed->second + retryAfterFailure)
        _failed.erase(failed);
    const bool hasFailed = _failed.contains(key);
    if (state)
        *state = hasFailed ? State::Failed : State::Waiting;
    if (hasFailed)
        return nullptr;
    // Has to be read before the next line, which creates the entry.
    const bool isPending = _waiting.contains(key);
    auto& waiting = _waiting[key];
    // A view asks again for what it lacks at each frame it draws; it is told once, and one that is gone not at all.
    std::erase_if(waiting, [](const Waiter& waiter) { return waiter.asker.expired(); });
    // Weak pointers have no equality; neither being ordered before the other means that both share
    // one owner.
    const auto same = std::ranges::find_if(waiting,
        [&](const Waiter& waiter) { return !waiter.asker.owner_before(asker) && !asker.owner_before(waiter.asker); });
    if (same != waiting.end())
        same->ready = std::move(ready);
    else
        waiting.push_back({std::move(asker), std::move(ready)});
    if (isPending)
        return nullptr;
    // Drawn away from the main thread, then handed back to it, since _finish changes the shared
    // maps. A key scale of 200 is drawn at 2.0.
    if (key.source == 0) {
        _drawingQueue.async([this, key] {
            // A tile drawn as the program ends would be shown nowhere.
            if (UxRunLoop::isEnding())
                return;
            auto pixels = TpBaseMap::shared()->renderTile(
                key.zoom, key.x, key.y, TpMapView::tileSize, key.scale / 100.0, key.isDark);
            UxQueue::main().async([this, key, pixels = std::move(pixels)] { _finish(key, pixels); });
        });
        return nullptr;
    }
    const auto urlTemplate = TpTileServer::urlTemplate();
    // The setting may have changed since the key was made. The failure is posted rather than
    // finished here, so that ready is not called from inside this call, and _finish still clears
    // the waiting entry.
    if (!urlTemplate || TpTileServer::sourceFor(*urlTemplate) != key.source) {
        UxQueue::main().async([this, key] { _finish(key, {}); });
        return nullptr;
    }
    _pendingFetches.emplace_back(key, *urlTemplate);
    _fetchNext();
    return nullptr;
}

// Takes from the back, where the latest request lies, until six fetches are under way. Called
// after a request is added and after a fetch ends, the two moments at which one may start.
void TpTileStore::_fetchNext()
{
    while (_fetching < fetchesAtOnce && !_pendingFetches.empty()) {
        auto [key, urlTemplate] = std::move(_pendingFetches.back());
        _pendingFetches.pop_back();
        ++_fetching;
        _fetch(key, urlTemplate);
    }
}

void TpTileStore::_fetch(const TpTileKey& key, const std::string& urlTemplate)
{
    // Each path through the fetch has to end here once, except as the program ends, because this
    // gives back the slot taken in _fetchNext. The slot is freed before _finish, whose callbacks
    // may ask for further tiles.
    const auto done = [this, key](QImage pixels) {
        UxQueue::main().async([this, key, pixels = std::move(pixels)] {
            --_fetching;
            _finish(key, pixels);
            _fetchNext();
        });
    };
    _readingQueue.async([this, key, urlTemplate, done] {
        if (UxRunLoop::isEnding())
            return;
        // A kept file that no longer decodes is passed over, and the tile is fetched as if it were
        // not there.
        if (const auto kept = TpTileDiskCache::shared().tile(urlTemplate, key.zoom, key.x, key.y)) {
            if (auto pixels = TpDecodedTile(*kept); !pixels.isNull())
                return done(std::move(pixels));
        }
        TpFetchFromService({.serviceURL = TpTileServer::urlFor(urlTemplate, key.zoom, key.x, key.y),
                               .timeout = TpTileServer::timeout,
                               .largestAnswer = TpTileServer::largestTile},
            [this, key, urlTemplate, done](auto body, auto) {
                // No answer becomes a null image, which _finish records as a failure.
                if (!body)
                    return done({});
                // Back to the reading queue for decoding and writing. Decoding comes first, so
                // that only answers that are readable pictures reach the disk; the bytes are
                // stored as they came.
                _readingQueue.async([key, urlTemplate, done, body = std::move(*body)] {
                    auto pixels = TpDecodedTile(body);
                    if (!pixels.isNull())
                        TpTileDiskCache::shared().store(urlTemplate, key.zoom, key.x, key.y, body);
                    done(std::move(pixels));
                });
            });
    });
}

void TpTileStore::_finish(const TpTileKey& key, QImage pixels)
{
    if (pixels.isNull()) {
        // Not asked again for a while; the base map stands in for it.
        _failed[key] = UxClock::uptime();
    } else {
        // The list comes first, since the map entry needs an iterator to the new node. Both hold
        // the same keys, so the 769th tile removes the one at the back from each.
        _order.push_front(key);
        _images[key] = {std::move(pixels), _order.begin()};
        while (_images.size() > memoryLimit) {
            _images.erase(_order.back());
            _order.pop_back();
        }
    }
    const auto found = _waiting.find(key);
    if (found == _waiting.end())
        return;
    // Moved out and erased before anyone is called: ready may ask for tiles again, even this one,
    // and so change _waiting. Waiters are told of failures as well.
    const auto waiters = std::move(found->second);
    _waiting.erase(found);
    for (const auto& waiter : waiters) {
        if (!waiter.asker.expired())
            waiter.ready();
    }
}

}
