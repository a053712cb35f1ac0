#pragma once

#include <string>

namespace dayloom {

/// A calendar's sharee as the store keeps it for a VozDAV account.
struct ZebManagedSharee {
    /// The calendar-user address, such as "mailto:ann@example.org".
    std::string address;
    std::string commonName;
    /// 1 accepted, 2 declined, 4 malformed, 5 not answered yet.
    int vozDAVSharingInviteStatus = 5;
    /// 1 view only, 2 view and edit.
    int vozDAVSharingAccessLevel = 2;
};

/// A sharee as a VozDAV server's sharing request names it.
struct VozDAVSharingUserItem {
    std::string href;
    std::string commonName;
    int inviteStatus = 5;
    int access = 2;

    bool operator==(const VozDAVSharingUserItem&) const = default;
};

}
