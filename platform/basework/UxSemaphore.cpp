#include "basework/UxSemaphore.h"

#include "basework/MainLoopPrivate.h"
#include "basework/UxClock.h"

#include <QCoreApplication>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace dayloom {
namespace {

std::atomic<bool> isEnding = false;
std::mutex registryMutex;
std::vector<std::weak_ptr<void>>* liveStates = nullptr;

}

struct UxSemaphore::State {
    std::mutex mutex;
    std::condition_variable signalled;
    long count = 0;
    /// Waiters with no time-out that the background queues count as idle, and that no signal has released yet.
    int idleWaiters = 0;
};

namespace {

void wakeAllForTheEnd()
{
    isEnding = true;
    const std::lock_guard lock(registryMutex);
    for (const auto& entry : *liveStates) {
        if (const auto state = std::static_pointer_cast<UxSemaphore::State>(entry.lock())) {
            const std::lock_guard stateLock(state->mutex);
            state->signalled.notify_all();
        }
    }
}

void remember(const std::shared_ptr<UxSemaphore::State>& state)
{
    const std::lock_guard lock(registryMutex);
    if (!liveStates) {
        liveStates = new std::vector<std::weak_ptr<void>>;
        // Runs before the background threads are waited for, since it is added after them.
        if (QCoreApplication::instance())
            qAddPostRoutine(wakeAllForTheEnd);
    }
    std::erase_if(*liveStates, [](const auto& entry) { return entry.expired(); });
    liveStates->push_back(state);
}

}

UxSemaphore::UxSemaphore(long count)
    : _state(std::make_shared<State>())
{
    _state->count = count;
    remember(_state);
}

UxSemaphore::~UxSemaphore() = default;

void UxSemaphore::signal()
{
    const std::lock_guard lock(_state->mutex);
    ++_state->count;
    // The waiter is busy again from now on, not only once its thread wakes.
    if (_state->idleWaiters > 0) {
        --_state->idleWaiters;
        mainloop::backgroundWaitEnded();
    }
    _state->signalled.notify_one();
}

bool UxSemaphore::wait()
{
    std::unique_lock lock(_state->mutex);
    // With no time-out, only another party ends the wait, so the thread is idle until then: a loop that runs until
    // the background work is done must not wait for it.
    if (_state->count == 0 && !isEnding) {
        const bool isCounted = mainloop::backgroundWaitBegan();
        if (isCounted)
            ++_state->idleWaiters;
        _state->signalled.wait(lock, [&] { return _state->count > 0 || isEnding; });
        if (isCounted && _state->count == 0 && _state->idleWaiters > 0) {
            --_state->idleWaiters;
            mainloop::backgroundWaitEnded();
        }
    }
    if (_state->count == 0)
        return false;
    --_state->count;
    return true;
}

bool UxSemaphore::wait(UxTimeInterval timeout)
{
    // The clock may be stopped and moved by another thread, so its time is looked at in short steps.
    const auto deadline = UxClock::uptime() + timeout;
    constexpr auto step = std::chrono::milliseconds(5);
    std::unique_lock lock(_state->mutex);
    while (_state->count == 0 && !isEnding) {
        if (UxClock::uptime() >= deadline)
            return false;
        _state->signalled.wait_for(lock, step);
    }
    if (_state->count == 0)
        return false;
    --_state->count;
    return true;
}

}
