#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"

#include <map>
#include <mutex>

namespace dayloom {

/// Someone a server group reaches.
struct ZebGroupMember {
    /// The address to invite them by, as a URL string such as "mailto:ann@example.org".
    std::string preferredCUAddress;
    std::string displayName;

    bool operator==(const ZebGroupMember&) const = default;
};

/// The members of server groups, by the group's address and its server's host, as their last expansion gave them.
/// Entries expire, so that a group is asked about again later. Safe on any thread.
class ZebGroupMembersCache : public UxObject {
public:
    static Ref<ZebGroupMembersCache> sharedController();

    /// None when the group was not expanded lately.
    std::optional<std::vector<ZebGroupMember>> membersOfGroupWithPrincipalAddress(
        const std::string& address, const std::string& host) const;
    void setMembers(std::vector<ZebGroupMember> members, const std::string& address, const std::string& host);
    void removeAllMembers();

    /// Members are kept this long; an empty list, from a failed expansion, a shorter time.
    static constexpr double secondsMembersAreKept = 3600;
    static constexpr double secondsEmptyListsAreKept = 120;

private:
    struct Entry {
        std::vector<ZebGroupMember> members;
        UxDate expiry;
    };

    mutable std::mutex _mutex;
    std::map<std::pair<std::string, std::string>, Entry> _entries;
};

}
