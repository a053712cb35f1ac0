#pragma once

#include "basework/UxHandle.h"
#include "basework/dates/UxDate.h"

#include <memory>

namespace dayloom {

enum class UxQualityOfService { UserInitiated, Default };

/// A queue of tasks. Copies name the same queue, and tasks already added run even when every copy is gone.
class UxQueue {
public:
    using Task = std::function<void()>;

    /// Runs its tasks in order on the main thread, each on a later turn, also during modal runs.
    static UxQueue main();
    /// The shared background queue, whose tasks run side by side.
    static UxQueue global(UxQualityOfService quality = UxQualityOfService::Default);
    /// A new background queue that runs one task at a time, in order.
    static UxQueue serial();
    /// A new background queue whose tasks run side by side, except for barriers.
    static UxQueue concurrent();

    void async(Task task) const;
    /// Runs the task alone: after all earlier tasks of this queue and before all later ones.
    void barrierAsync(Task task) const;
    /// Adds the task and waits until it has run. On the main thread, the main queue runs it at once.
    void sync(const Task& task) const;
    /// Adds the task once the delay has passed on `UxClock`, unless the handle has ended by then.
    UxHandle after(UxTimeInterval delay, Task task) const;

private:
    struct State;
    explicit UxQueue(std::shared_ptr<State> state);

    /// Null for the main queue.
    std::shared_ptr<State> _state;
};

}
