#pragma once

#include "basework/UxQueue.h"

namespace dayloom {

/// Counts work that is under way. Copies name the same group, and any thread may use it.
class UxTaskGroup {
public:
    UxTaskGroup();

    void enter() const;
    void leave() const;
    /// Adds the task to the queue as soon as all that entered has left.
    void notify(const UxQueue& queue, UxQueue::Task task) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}
