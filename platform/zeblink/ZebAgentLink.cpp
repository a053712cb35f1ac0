/*
 * Holds the process-wide link and the directory that expands groups. The directory can be read and
 * set from several threads, so a mutex guards the field, and users work on their own reference.
 */
#include "zeblink/ZebAgentLink.h"

#include "basework/UxQueue.h"

namespace dayloom {

Ref<ZebAgentLink> ZebAgentLink::agent()
{
    static const auto shared = make<ZebAgentLink>();
    return shared;
}

Ref<ZebDirectory> ZebAgentLink::directory() const
{
    const std::lock_guard lock(_mutex);
    return _directory;
}

void ZebAgentLink::setDirectory(Ref<ZebDirectory> directory)
{
    {
        const std::lock_guard lock(_mutex);
        _directory = directory;
    }
    // Called after the lock is released, so that code run from here can read the directory without
    // a deadlock.
    ZebFreeBusyCache::setServer(std::move(directory));
}

void ZebAgentLink::expandGroupForVozDAVprincipalWithObjectIDString(
    const std::string& objectID, const std::string& groupIdentifier, GroupReply reply)
{
    if (const auto directory = this->directory()) {
        directory->expandGroup(groupIdentifier, std::move(reply));
        return;
    }
    // Replies through a queue, so the callback never runs inside the caller's own call.
    UxQueue::global().async([objectID, reply = std::move(reply)] {
        reply(std::nullopt,
            UxError{std::string(ZebDirectoryErrorDomain), 503, "No directory serves the account " + objectID + "."});
    });
}

}
