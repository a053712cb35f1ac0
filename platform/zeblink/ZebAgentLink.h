#pragma once

#include "zeblink/ZebDirectory.h"

namespace dayloom {

/// The link to the calendar agent: what it answers in the process (group expansion from the directory) and what it
/// answers over the session bus. Replies come on another thread; callers move them to the main queue.
class ZebAgentLink : public UxObject {
public:
    using GroupReply = ZebDirectory::GroupReply;

    /// The one link of the process.
    static Ref<ZebAgentLink> agent();

    /// The directory that stands for the accounts' servers; none at first. Setting one also makes it the server of
    /// every free/busy cache.
    Ref<ZebDirectory> directory() const;
    void setDirectory(Ref<ZebDirectory> directory);

    /// The members of the group with that address on the account whose store identifier is given, or an error. Without
    /// a directory the error comes at once, on a background queue.
    void expandGroupForVozDAVprincipalWithObjectIDString(
        const std::string& objectID, const std::string& groupIdentifier, GroupReply reply);

private:
    mutable std::mutex _mutex;
    Ref<ZebDirectory> _directory;
};

}
