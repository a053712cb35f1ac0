/*
 * Answers free/busy questions from memory and asks the shared server about the addresses it has no
 * fresh answer for. The first answer is returned at once; the server's reply is later stored and
 * passed to the callback on the main queue. A process-wide registry holds the caches and the
 * server under one mutex, and each cache guards its entries with its own. The two are never held
 * together, and neither is held while the server or a callback runs.
 */
#include "zebstore/ZebFreeBusyCache.h"

#include "basework/UxClock.h"
#include "basework/UxQueue.h"

#include <algorithm>

namespace dayloom {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, Ref<ZebFreeBusyCache>> caches;
    Ref<ZebFreeBusyServer> server;
};

Registry& registry()
{
    static Registry shared;
    return shared;
}

// Ranges that only touch do not overlap: 9–10 and 10–11 give false, because 10 < 10 fails.
bool overlaps(ZebDateRange a, ZebDateRange b)
{
    return a.startDate < b.endDate && b.startDate < a.endDate;
}

/// Lower is less available.
int availabilityRank(ZebFreeBusyType type)
{
    // The enum's numbers do not follow availability, so the order is spelled out: Busy is 2 and
    // Unavailable 3, yet Unavailable ranks as less available. A new type must be added here, or it
    // would rank after Free.
    constexpr ZebFreeBusyType order[] = {ZebFreeBusyType::Error, ZebFreeBusyType::Unavailable, ZebFreeBusyType::Busy,
        ZebFreeBusyType::Tentative, ZebFreeBusyType::NoAnswerYet, ZebFreeBusyType::Unsupported, ZebFreeBusyType::Free};
    return static_cast<int>(std::ranges::find(order, type) - std::begin(order));
}

}

Ref<ZebFreeBusyCache> ZebFreeBusyCache::cacheForSourceIdentifier(const std::string& identifier)
{
    auto& shared = registry();
    const std::lock_guard lock(shared.mutex);
    // Looked up and created under one lock, so that two threads asking for a new identifier get
    // the same instance.
    auto& cache = shared.caches[identifier];
    if (!cache)
        cache = make<ZebFreeBusyCache>();
    return cache;
}

Ref<ZebFreeBusyServer> ZebFreeBusyCache::server()
{
    auto& shared = registry();
    const std::lock_guard lock(shared.mutex);
    return shared.server;
}

void ZebFreeBusyCache::setServer(Ref<ZebFreeBusyServer> server)
{
    {
        auto& shared = registry();
        const std::lock_guard lock(shared.mutex);
        shared.server = std::move(server);
    }
    // Must come after the block above has released the registry's mutex, which this call locks
    // again. Entries from the former server are dropped here.
    invalidateAllCaches();
}

void ZebFreeBusyCache::invalidateAllCaches()
{
    // The references are copied first, so that the registry is not locked while each cache takes
    // its own lock.
    std::vector<Ref<ZebFreeBusyCache>> caches;
    {
        auto& shared = registry();
        const std::lock_guard lock(shared.mutex);
        for (const auto& [identifier, cache] : shared.caches)
            caches.push_back(cache);
    }
    for (const auto& cache : caches)
        cache->_forget();
}

ZebFreeBusyAnswer ZebFreeBusyCache::freeBusyAndEventDetailsForCUAddresses(
    const std::vector<std::string>& addresses, const std::string& sharedUID, ZebDateRange range, Callback callback)
{
    ZebFreeBusyAnswer known{sharedUID, range, {}};
    std::vector<std::string> unknown;
    {
        const std::lock_guard lock(_mutex);
        const auto now = UxClock::now();
        for (const auto& address : addresses) {
            // An address listed twice is looked up, and asked about, once.
            if (known.addressToFreeBusySpanArrays.contains(address))
                continue;
            const auto [first, last] = _entries.equal_range(address);
            // One entry must cover the whole range and be younger than 300 seconds. An entry for
            // 9–12 serves 10–11, but entries for 9–10 and 10–11 do not together serve 9–11.
            const auto entry = std::find_if(first, last, [&](const auto& candidate) {
                const auto& [key, value] = candidate;
                return value.range.startDate <= range.startDate && range.endDate <= value.range.endDate
                    && now - value.fetched < secondsAnswersAreKept;
            });
            auto& spans = known.addressToFreeBusySpanArrays[address];
            if (entry == last) {
                spans.push_back({range, ZebFreeBusyType::NoAnswerYet});
                unknown.push_back(address);
                continue;
            }
            // An error span is kept whatever its range, because an empty list would say that the
            // unknown address is free.
            std::ranges::copy_if(entry->second.spans, std::back_inserter(spans), [&](const ZebFreeBusySpan& span) {
                return span.type == ZebFreeBusyType::Error || overlaps(span.range, range);
            });
        }
    }

    // Without a server the unknown addresses stay at NoAnswerYet and the callback is not called.
    const auto server = ZebFreeBusyCache::server();
    if (unknown.empty() || !server)
        return known;
    // Holds the cache weakly, so a pending request does not keep it alive. The callback is still
    // called when the cache is gone.
    auto reply = [self = weak_from_this(), sharedUID, range, callback = std::move(callback)](
                     std::map<std::string, ZebFreeBusySpans> answer) {
        UxQueue::main().async([self, sharedUID, range, callback, answer = std::move(answer)] {
            // Stored before the callback runs, so that a callback which asks again for the same
            // range finds the answer.
            if (const auto cache = std::static_pointer_cast<ZebFreeBusyCache>(self.lock()))
                cache->_store(answer, range);
            ZebFreeBusyAnswer later{sharedUID, range, {}};
            for (const auto& [address, spans] : answer) {
                auto& kept = later.addressToFreeBusySpanArrays[address];
                std::ranges::copy_if(spans, std::back_inserter(kept), [&](const ZebFreeBusySpan& span) {
                    return span.type == ZebFreeBusyType::Error || overlaps(span.range, range);
                });
            }
            // An empty reply calls nobody, and its addresses remain unknown to the cache.
            if (callback && !answer.empty())
                callback(later);
        });
    };
    server->requestFreeBusy(unknown, range, std::move(reply));
    return known;
}

ZebFreeBusyType ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(const ZebFreeBusySpans& spans)
{
    auto least = ZebFreeBusyType::Free;
    for (const auto& span : spans) {
        if (availabilityRank(span.type) < availabilityRank(least))
            least = span.type;
    }
    return least;
}

void ZebFreeBusyCache::_store(const std::map<std::string, ZebFreeBusySpans>& answer, ZebDateRange range)
{
    const std::lock_guard lock(_mutex);
    const auto now = UxClock::now();
    for (const auto& [address, spans] : answer) {
        const auto [first, last] = _entries.equal_range(address);
        // Only this address's expired entries are removed; fresh ones for other ranges stay beside
        // the new one. Erasing gives the next iterator, which keeps the loop valid.
        for (auto entry = first; entry != last;)
            entry = now - entry->second.fetched < secondsAnswersAreKept ? std::next(entry) : _entries.erase(entry);
        // Keeps the spans unfiltered with the range that was asked; each lookup cuts them to its
        // own range.
        _entries.emplace(address, Entry{range, spans, now});
    }
}

void ZebFreeBusyCache::_forget()
{
    const std::lock_guard lock(_mutex);
    _entries.clear();
}

}
