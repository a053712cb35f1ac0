#include "basework/UxSemaphore.h"

#include "basework/MainLoopPrivate.h"
#include "basework/UxClock.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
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
    /// The waits that the background queues count as idle and no signal has ended yet, first come first.
    std::deque<int> idleWaits;

    /// Needs the mutex.
    void endIdleWait(std::optional<int> token = std::nullopt)
    {
        const auto found = token ? std::ranges::find(idleWaits, *token) : idleWaits.begin();
        if (found == idleWaits.end())
            return;
        mainloop::backgroundWaitEnded(*found);
        idleWaits.erase(found);
    }

    /// Needs the mutex. Answers the wait's token, or zero.
    int beginIdleWait(std::optional<UxTimeInterval> deadline)
    {
        const int token = mainloop::backgroundWaitBegan(deadline);
        if (token)
            idleWaits.push_back(token);
        return token;
    }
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
    // A waiter is busy again from now on, not only once its thread wakes.
    _state->endIdleWait();
    _state->signalled.notify_one();
}

bool UxSemaphore::wait()
{
    std::unique_lock lock(_state->mutex);
    // With no time-out, only another party ends the wait, so the thread is idle until then: a loop that runs until
    // the background work is done must not wait for it.
    if (_state->count == 0 && !isEnding) {
        const int token = _state->beginIdleWait(std::nullopt);
        _state->signalled.wait(lock, [&] { return _state->count > 0 || isEnding; });
        _state->endIdleWait(token);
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
    // On a stopped clock the wait, too, is for another party: whoever moves the clock.
    const int token = _state->count == 0 && !isEnding ? _state->beginIdleWait(deadline) : 0;
    while (_state->count == 0 && !isEnding) {
        if (UxClock::uptime() >= deadline) {
            _state->endIdleWait(token);
            return false;
        }
        _state->signalled.wait_for(lock, step);
    }
    if (token)
        _state->endIdleWait(token);
    if (_state->count == 0)
        return false;
    --_state->count;
    return true;
}

}
