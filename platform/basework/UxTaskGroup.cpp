/*
 * Counts entries in state that copies share and, when none are left, hands the waiting tasks to
 * their queues.
 */
#include "basework/UxTaskGroup.h"

#include <mutex>
#include <vector>

namespace dayloom {

struct UxTaskGroup::State {
    std::mutex mutex;
    int entered = 0;
    std::vector<std::pair<UxQueue, UxQueue::Task>> waiting;

    // The caller must hold the mutex. Taking the list out empties it, so no task is queued twice.
    void releaseIfEmpty()
    {
        if (entered > 0)
            return;
        for (auto& [queue, task] : std::exchange(waiting, {}))
            queue.async(std::move(task));
    }
};

UxTaskGroup::UxTaskGroup()
    : _state(std::make_shared<State>())
{
}

void UxTaskGroup::enter() const
{
    const std::lock_guard lock(_state->mutex);
    ++_state->entered;
}

void UxTaskGroup::leave() const
{
    const std::lock_guard lock(_state->mutex);
    --_state->entered;
    _state->releaseIfEmpty();
}

void UxTaskGroup::notify(const UxQueue& queue, UxQueue::Task task) const
{
    const std::lock_guard lock(_state->mutex);
    _state->waiting.emplace_back(queue, std::move(task));
    // With nothing entered, the task is queued at once.
    _state->releaseIfEmpty();
}

}
