#pragma once

#include "zeblink/ZebAgentConnection.h"
#include "zeblink/ZebDirectory.h"
#include "zeblink/ZebTravelEstimates.h"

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

    /// How long each kind of journey takes from one place to the other, arriving then, from the route service.
    void travelTimeFrom(const ZebLocation& from, const ZebLocation& to, UxDate arrivalDate,
        const std::vector<std::string>& routeTypes, std::function<void(ZebRouteResults)> completion) const
    {
        ZebTravelEstimates::estimate(from, to, arrivalDate, routeTypes, std::move(completion));
    }

    using AnswerReply = ZebAgentConnection::Reply;

    /// A link to the same agent whose questions run the block, once each, on a background queue in place of their
    /// answer when the agent cannot be reached.
    static Ref<ZebAgentLink> agentWithErrorBlock(std::function<void()> errorBlock);

    /// Whether the store can be used now; the reply comes once, on the link's thread. Without an error block a
    /// failure answers false.
    void isPersistenceAvailableWithReply(AnswerReply reply);
    void isLocalToServerInProgressForEvents(AnswerReply reply);
    void isLocalToServerInProgressForReminders(AnswerReply reply);
    /// Asks the agent to refresh every account.
    void refreshAllWithFlags(int flags);

    /// The agent on the desktop's session bus at first.
    Ref<ZebAgentConnection> connection() const;
    void setConnection(Ref<ZebAgentConnection> connection);

private:
    ZebAgentConnection::Failure _failure(const AnswerReply& reply) const;

    mutable std::mutex _mutex;
    Ref<ZebDirectory> _directory;
    /// Null for a link made with an error block, which asks the shared link's connection.
    mutable Ref<ZebAgentConnection> _connection;
    std::function<void()> _errorBlock;
};

}
