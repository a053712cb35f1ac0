#pragma once

#include "basework/dates/UxDate.h"

#include <memory>

namespace dayloom {

/// Counts signals for the threads that wait for them. Safe on any thread; never wait on the main thread. Once the
/// application is ending, every wait returns false, so that no waiting thread holds up its end.
class UxSemaphore {
public:
    explicit UxSemaphore(long count = 0);
    ~UxSemaphore();

    void signal();
    /// Waits for a signal; false when the application ends first.
    bool wait();
    /// Waits at most this long on `UxClock`, which tests may stop and advance; false when the time passes first.
    bool wait(UxTimeInterval timeout);

    /// Kept apart, so that the end of the application can reach every waiter.
    struct State;

private:
    std::shared_ptr<State> _state;
};

}
