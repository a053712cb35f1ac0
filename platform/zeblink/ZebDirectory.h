#pragma once

#include "basework/UxError.h"
#include "zebstore/ZebFreeBusyCache.h"
#include "zebstore/ZebGroupMembersCache.h"

#include <set>

namespace dayloom {

/// What a directory record stands for, as a vCard's KIND names it.
enum class ZebDirectoryRecordKind { Individual, Group, Location, Device };

/// Someone or something that an account's server knows.
struct ZebDirectoryRecord {
    std::string uid;
    ZebDirectoryRecordKind kind = ZebDirectoryRecordKind::Individual;
    std::string displayName;
    /// The preferred one first.
    std::vector<std::string> emailAddresses;
    std::vector<std::string> phoneNumbers;
    /// A group's members, each a "mailto:" or "tel:" URL or the "urn:uuid:" of another record.
    std::vector<std::string> members;
    /// The people a group reaches, through the groups in it; filled only in the answer of a search.
    std::vector<ZebGroupMember> expandedMembers;

    /// "mailto:" and the first e-mail address, else "tel:" and the first number; empty without either.
    std::string preferredCUAddress() const;

    bool operator==(const ZebDirectoryRecord&) const = default;
};

/// What a directory search asks for.
struct ZebDirectoryQuery {
    /// Matches the beginning of a word of the name or the beginning of an address, ignoring case and accents.
    std::string text;
    std::set<ZebDirectoryRecordKind> kinds;
    std::size_t limit = 50;
};

/// What an account's server would know: people, groups, rooms and resources, and their busy times. It answers later,
/// on a thread of its own, or fails with none, or never; callers move answers to the main queue themselves.
class ZebDirectory : public ZebFreeBusyServer {
public:
    using SearchReply = std::function<void(std::optional<std::vector<ZebDirectoryRecord>>)>;
    using GroupReply = std::function<void(std::optional<std::vector<ZebGroupMember>>, std::optional<UxError>)>;

    /// The matches, best first, or none when the search failed.
    virtual void searchRecords(ZebDirectoryQuery query, SearchReply reply) = 0;
    /// The people a group reaches, through the groups in it, or an error for an address that is no group.
    virtual void expandGroup(const std::string& groupAddress, GroupReply reply) = 0;
};

/// The error domain of directories and of the agent that asks them.
inline constexpr std::string_view ZebDirectoryErrorDomain = "ZebDirectoryErrorDomain";

}
