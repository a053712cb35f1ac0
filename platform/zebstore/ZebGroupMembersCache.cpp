/*
 * Keeps group members in one shared, locked map keyed by address and host together, so the same
 * address on two hosts has two entries. Each entry carries its own expiry, fixed when it is set.
 */
#include "zebstore/ZebGroupMembersCache.h"

#include "basework/UxClock.h"

namespace dayloom {

Ref<ZebGroupMembersCache> ZebGroupMembersCache::sharedController()
{
    static const auto shared = make<ZebGroupMembersCache>();
    return shared;
}

std::optional<std::vector<ZebGroupMember>> ZebGroupMembersCache::membersOfGroupWithPrincipalAddress(
    const std::string& address, const std::string& host) const
{
    const std::lock_guard lock(_mutex);
    const auto entry = _entries.find({address, host});
    // An entry is already stale at the instant of its expiry. It stays in the map until it is
    // replaced or all are removed.
    if (entry == _entries.end() || UxClock::now() >= entry->second.expiry)
        return std::nullopt;
    return entry->second.members;
}

void ZebGroupMembersCache::setMembers(
    std::vector<ZebGroupMember> members, const std::string& address, const std::string& host)
{
    // Must be read before the list is moved below.
    const auto lifetime = members.empty() ? secondsEmptyListsAreKept : secondsMembersAreKept;
    const std::lock_guard lock(_mutex);
    _entries[{address, host}] = {std::move(members), UxClock::now() + lifetime};
}

void ZebGroupMembersCache::removeAllMembers()
{
    const std::lock_guard lock(_mutex);
    _entries.clear();
}

}
