/*
 * Keeps observations in a registry grouped by the sender's address, with null for those that take
 * every sender. Posting collects the matching ones under the lock and calls them after releasing
 * it, so an observer may post, add or end observations itself. Each handle shares the registry and
 * its observation, so it can end even after the center is gone.
 */
#include "basework/UxNotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace dayloom {
namespace {

struct Observation {
    std::string name;
    /// Tells the sender from a later object at the same address.
    Weak<const UxObject> sender;
    UxNotificationCenter::Observer observer;
    std::uint64_t order = 0;
    // Atomic, since posting reads it outside the lock while another thread may end the handle.
    std::atomic<bool> hasEnded = false;
};

}

struct UxNotificationCenter::Registry {
    std::vector<Ref<Observation>> matching(UxNotificationName name, const UxObject* sender)
    {
        std::vector<Ref<Observation>> found;
        const auto collect = [&](const UxObject* key) {
            const auto entry = bySender.find(key);
            if (entry == bySender.end())
                return;
            for (const auto& observation : entry->second) {
                // An expired sender means that the entry was made for an earlier object at this
                // address. Under the null key there is no sender to expire.
                if (observation->name == name && !(key && observation->sender.expired()))
                    found.push_back(observation);
            }
        };
        const std::lock_guard lock(mutex);
        collect(nullptr);
        if (sender)
            collect(sender);
        // Merges the two lists by registration: 1 and 4 for every sender and 2 for this one run as
        // 1, 2, 4.
        std::ranges::sort(found, {}, &Observation::order);
        return found;
    }

    std::mutex mutex;
    std::unordered_map<const UxObject*, std::vector<Ref<Observation>>> bySender;
    std::uint64_t count = 0;
};

UxNotificationCenter::UxNotificationCenter()
    : _registry(std::make_shared<Registry>())
{
}

UxNotificationCenter::~UxNotificationCenter() = default;

UxNotificationCenter& UxNotificationCenter::defaultCenter()
{
    static auto& center = *new UxNotificationCenter;
    return center;
}

UxHandle UxNotificationCenter::addObserver(UxNotificationName name, const UxObject* sender, Observer observer)
{
    const auto observation = std::make_shared<Observation>();
    observation->name = name;
    observation->observer = std::move(observer);
    // The sender must already be held by a Ref; otherwise the weak pointer is empty, counts as
    // expired and never matches.
    if (sender)
        observation->sender = sender->weak_from_this();

    const std::lock_guard lock(_registry->mutex);
    observation->order = ++_registry->count;
    _registry->bySender[sender].push_back(observation);
    return UxHandle([registry = _registry, sender, observation] {
        // Set before the lock is taken, so that a post that has already collected this observation
        // skips it. A call that is already running is not waited for.
        observation->hasEnded = true;
        const std::lock_guard lock(registry->mutex);
        const auto entry = registry->bySender.find(sender);
        std::erase(entry->second, observation);
        // Without this, the map would keep an empty list for each address once observed.
        if (entry->second.empty())
            registry->bySender.erase(entry);
    });
}

void UxNotificationCenter::post(const UxNotification& notification)
{
    for (const auto& observation : _registry->matching(notification.name, notification.object.get())) {
        if (!observation->hasEnded)
            observation->observer(notification);
    }
}

void UxNotificationCenter::post(UxNotificationName name, UxObject* sender)
{
    post({name, refTo(sender)});
}

}
