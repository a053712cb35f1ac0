#include "zeblink/ZebAgentConnection.h"

#include "basework/UxUUID.h"
#include "zebstore/ZebManagedNode.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace dayloom {

/// All that touches the bus runs on one serial queue, in order.
struct ZebAgentBusConnection::Bus {
    ~Bus()
    {
        // Qt keeps connections in a table by name, so this one must be removed by name, and only
        // if it was opened.
        if (isConnected)
            QDBusConnection::disconnectFromBus(connectionName);
    }

    /// Null while nobody owns the agent's name, or without a bus.
    std::optional<QDBusConnection> agent()
    {
        if (address.empty())
            return std::nullopt;
        // Opened at the first question and found again by name afterwards, so creating the object
        // does no bus work.
        if (!isConnected) {
            QDBusConnection::connectToBus(QString::fromStdString(address), connectionName);
            isConnected = true;
        }
        QDBusConnection bus(connectionName);
        if (!bus.isConnected() || !bus.interface())
            return std::nullopt;
        // Asked anew for each question, since the agent can come or go between two of them. An
        // invalid reply counts as no owner.
        const auto owned = bus.interface()->isServiceRegistered(QString::fromUtf8(serviceName));
        return owned.isValid() && owned.value() ? std::optional(bus) : std::nullopt;
    }

    /// The agent's answer as a truth value; none when the call fails.
    static std::optional<bool> ask(QDBusConnection& bus, const char* method, const QVariantList& arguments = {})
    {
        auto call = QDBusMessage::createMethodCall(
            QString::fromUtf8(serviceName), QString::fromUtf8(objectPath), QString::fromUtf8(interfaceName), method);
        call.setArguments(arguments);
        constexpr int patience = 10'000;
        // Blocks the queue for up to ten seconds, so later questions wait behind a slow agent. The
        // calling thread is not held up.
        const auto answer = bus.call(call, QDBus::Block, patience);
        // An error, a timeout and a reply without arguments all count as failure.
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return std::nullopt;
        return answer.arguments().front().toBool();
    }

    std::string address;
    // Names are shared by the whole process, so a fresh UUID keeps two of these objects from using
    // or closing each other's connection.
    const QString connectionName = QString::fromStdString("agent-" + UxUUIDString());
    bool isConnected = false;
    UxQueue queue = UxQueue::serial();
};

void ZebAgentBusConnection::init(std::string busAddress)
{
    _bus = std::make_shared<Bus>();
    _bus->address = std::move(busAddress);
}

ZebAgentBusConnection::~ZebAgentBusConnection() = default;

void ZebAgentBusConnection::isPersistenceAvailable(Reply reply, Failure failed)
{
    _bus->queue.async([bus = _bus, reply = std::move(reply), failed = std::move(failed)] {
        auto agent = bus->agent();
        // Having no agent is not a failure: the store's own state is the answer. The failure
        // callback is kept for an agent that owns the name but does not answer.
        if (!agent)
            return reply(ZebPersistence::managedObjectContextForUser()->isOpen());
        const auto answer = Bus::ask(*agent, "IsPersistenceAvailable");
        answer ? reply(*answer) : failed();
    });
}

void ZebAgentBusConnection::isLocalToServerInProgress(ZebDataClass dataClass, Reply reply, Failure failed)
{
    _bus->queue.async([bus = _bus, dataClass, reply = std::move(reply), failed = std::move(failed)] {
        auto agent = bus->agent();
        // Without an agent no move can be running, so the answer is a plain no.
        if (!agent)
            return reply(false);
        const auto answer = Bus::ask(
            *agent, "IsLocalToServerInProgress", {QString(dataClass == ZebDataClass::Events ? "events" : "reminders")});
        answer ? reply(*answer) : failed();
    });
}

void ZebAgentBusConnection::refreshAll(int flags)
{
    _bus->queue.async([bus = _bus, flags] {
        // Sent without waiting for a reply. With no agent on the bus the request is dropped
        // silently.
        if (auto agent = bus->agent()) {
            auto call = QDBusMessage::createMethodCall(QString::fromUtf8(serviceName), QString::fromUtf8(objectPath),
                QString::fromUtf8(interfaceName), "RefreshAll");
            call << flags;
            agent->send(call);
        }
    });
}

}
