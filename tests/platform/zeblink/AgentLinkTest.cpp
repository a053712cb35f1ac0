/*
 * Checks the link to the agent over D-Bus in two situations: with no agent to ask, and with a fake
 * one on a private bus. Requests go from the link through the connection set on the shared agent;
 * replies come back through blocks that an Answers object collects. That connection outlasts a
 * test, so both tests clear it at the end.
 */
#include "basework/UxRunLoop.h"
#include "support/Surroundings.h"
#include "zeblink/ZebAgentLink.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <atomic>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// An agent in another connection to the bus, as the agent's process would be.
class FakeAgent : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Answers by the name of the called method. A refresh is only noted and gets no reply, and the
    // progress question is true for "events" alone, which shows that the link passes on what it
    // asks about. Returning true tells Qt that the message has been dealt with.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const auto member = message.member();
        if (member == "RefreshAll")
            refreshes.push_back(message.arguments().value(0).toInt());
        else if (member == "IsPersistenceAvailable")
            connection.send(message.createReply(QVariant(isAvailable)));
        else if (member == "IsLocalToServerInProgress")
            connection.send(message.createReply(QVariant(message.arguments().value(0).toString() == "events")));
        return true;
    }

    // False by default, the opposite of what the link says without an agent, so the two sources
    // cannot be confused.
    bool isAvailable = false;
    std::vector<int> refreshes;
};

/// The answers of a link, as they come on its thread.
struct Answers {
    // Returns after ten seconds even if answers are lacking; the caller's check of the values then
    // fails.
    void wait(int count)
    {
        UxRunLoop::runUntil([&] { return received >= count; }, 10);
    }
    std::function<void(bool)> reply()
    {
        // The value is stored before the count goes up, so whoever sees the new count also finds
        // the value.
        return [this](bool value) {
            values.push_back(value);
            ++received;
        };
    }
    std::vector<bool> values;
    std::atomic<int> received = 0;
};

TEST(AgentLink, WithoutAnAgentTheStoreAnswers)
{
    // The link is made before the connection is set and must still use it.
    const auto link = ZebAgentLink::agentWithErrorBlock([] { ADD_FAILURE() << "nobody is no failure"; });
    ZebAgentLink::agent()->setConnection(make<ZebAgentBusConnection>(""));
    Answers answers;
    link->isPersistenceAvailableWithReply(answers.reply());
    link->isLocalToServerInProgressForEvents(answers.reply());
    answers.wait(2);
    EXPECT_THAT(answers.values, testing::ElementsAre(true, false));
    ZebAgentLink::agent()->setConnection(nullptr);
}

TEST(AgentLink, AsksTheOwnerOfTheAgentsNameAndTellsWhenItCannotAnswer)
{
    const auto address = "unix:path=" + (scratchFolder() / "bus").string();
    const auto bus = startPrivateBus(address);
    ASSERT_TRUE(bus);
    auto agentSide = QDBusConnection::connectToBus(QString::fromStdString(address), "fake-agent");
    FakeAgent agent;
    ASSERT_TRUE(agentSide.registerService(QString::fromUtf8(ZebAgentBusConnection::serviceName)));
    ASSERT_TRUE(agentSide.registerVirtualObject(QString::fromUtf8(ZebAgentBusConnection::objectPath), &agent));
    ZebAgentLink::agent()->setConnection(make<ZebAgentBusConnection>(address));

    Answers answers;
    std::atomic<int> failures = 0;
    const auto link = ZebAgentLink::agentWithErrorBlock([&] { ++failures; });
    link->isPersistenceAvailableWithReply(answers.reply());
    link->isLocalToServerInProgressForEvents(answers.reply());
    link->isLocalToServerInProgressForReminders(answers.reply());
    link->refreshAllWithFlags(0);
    answers.wait(3);
    EXPECT_THAT(answers.values, testing::ElementsAre(false, true, false));
    // The refresh has no reply to wait for, so its arrival is awaited on the agent's side.
    UxRunLoop::runUntil([&] { return !agent.refreshes.empty(); }, 10);
    EXPECT_THAT(agent.refreshes, testing::ElementsAre(0));

    // An agent that owns its name but answers nothing it can read is a failure, told once.
    agentSide.unregisterObject(QString::fromUtf8(ZebAgentBusConnection::objectPath));
    link->isPersistenceAvailableWithReply(answers.reply());
    UxRunLoop::runUntil([&] { return failures > 0; }, 15);
    EXPECT_EQ(failures, 1);
    // The count stays at 3: a failed question runs the error block and not its reply block.
    EXPECT_EQ(answers.received, 3);

    ZebAgentLink::agent()->setConnection(nullptr);
    QDBusConnection::disconnectFromBus("fake-agent");
}

}
}
