#pragma once

#include "basework/UxObject.h"
#include "basework/UxQueue.h"

namespace dayloom {

/// Which of the store's data an agent question is about.
enum class ZebDataClass { Events, Reminders };

/// Who answers the agent link's questions about the store. Each question is answered once, on any thread: by
/// `reply`, or by `failed` when the agent cannot be reached. A host or a test may put its own in place of the bus.
class ZebAgentConnection {
public:
    using Reply = std::function<void(bool)>;
    using Failure = std::function<void()>;

    virtual ~ZebAgentConnection() = default;
    virtual void isPersistenceAvailable(Reply reply, Failure failed) = 0;
    virtual void isLocalToServerInProgress(ZebDataClass dataClass, Reply reply, Failure failed) = 0;
    /// Starts a refresh of every account, which also retries a failed move to a server.
    virtual void refreshAll(int flags) = 0;
};

/// Asks whoever owns the agent's name on the session bus, one question after the other on a thread of its own.
/// While nobody owns it, the store itself answers: available when its records open, and no move in progress.
class ZebAgentBusConnection : public UxObject, public ZebAgentConnection {
public:
    static constexpr std::string_view serviceName = "com.vorlent.calendar.agent";
    static constexpr std::string_view objectPath = "/com/vorlent/calendar/agent";
    static constexpr std::string_view interfaceName = "com.vorlent.calendar.Agent";

    /// An empty address means no bus, so that the store answers everything.
    void init(std::string busAddress);
    ~ZebAgentBusConnection() override;

    void isPersistenceAvailable(Reply reply, Failure failed) override;
    void isLocalToServerInProgress(ZebDataClass dataClass, Reply reply, Failure failed) override;
    void refreshAll(int flags) override;

private:
    struct Bus;
    std::shared_ptr<Bus> _bus;
};

}
