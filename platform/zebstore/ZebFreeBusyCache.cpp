#include "zebstore/ZebFreeBusyCache.h"

#include <map>
#include <mutex>

namespace dayloom {

Ref<ZebFreeBusyCache> ZebFreeBusyCache::cacheForSourceIdentifier(const std::string& identifier)
{
    static std::mutex mutex;
    static std::map<std::string, Ref<ZebFreeBusyCache>> caches;
    const std::lock_guard lock(mutex);
    auto& cache = caches[identifier];
    if (!cache)
        cache = make<ZebFreeBusyCache>();
    return cache;
}

}
