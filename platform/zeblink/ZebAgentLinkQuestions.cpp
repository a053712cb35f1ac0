/*
 * Routes the link's questions to a connection and decides what a failure means. The shared link
 * owns its connection and makes a bus connection at first need; a link with an error block borrows
 * the shared one. Each question hands over the reply together with a failure handler built for
 * this link.
 */
#include "basework/UxDistributedNotificationCenter.h"
#include "zeblink/ZebAgentLink.h"

namespace dayloom {

Ref<ZebAgentLink> ZebAgentLink::agentWithErrorBlock(std::function<void()> errorBlock)
{
    auto link = make<ZebAgentLink>();
    link->_errorBlock = std::move(errorBlock);
    return link;
}

Ref<ZebAgentConnection> ZebAgentLink::connection() const
{
    // The shared link has no error block, so this goes one step and ends there.
    if (_errorBlock)
        return agent()->connection();
    const std::lock_guard lock(_mutex);
    // Also the case after the connection was set to null: the next question makes a new bus
    // connection.
    if (!_connection)
        _connection = make<ZebAgentBusConnection>(UxDesktopBusAddress());
    return _connection;
}

void ZebAgentLink::setConnection(Ref<ZebAgentConnection> connection)
{
    const std::lock_guard lock(_mutex);
    _connection = std::move(connection);
}

ZebAgentConnection::Failure ZebAgentLink::_failure(const AnswerReply& reply) const
{
    if (!_errorBlock)
        return [reply] { reply(false); };
    // The block is copied, so it can run after the link is gone, and it takes the place of the
    // reply.
    return [errorBlock = _errorBlock] { UxQueue::global().async(errorBlock); };
}

void ZebAgentLink::isPersistenceAvailableWithReply(AnswerReply reply)
{
    connection()->isPersistenceAvailable(reply, _failure(reply));
}

void ZebAgentLink::isLocalToServerInProgressForEvents(AnswerReply reply)
{
    connection()->isLocalToServerInProgress(ZebDataClass::Events, reply, _failure(reply));
}

void ZebAgentLink::isLocalToServerInProgressForReminders(AnswerReply reply)
{
    connection()->isLocalToServerInProgress(ZebDataClass::Reminders, reply, _failure(reply));
}

void ZebAgentLink::refreshAllWithFlags(int flags)
{
    connection()->refreshAll(flags);
}

}
