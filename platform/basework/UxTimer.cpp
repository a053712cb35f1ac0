/*
 * Keeps the timers in one mutex-guarded map, ordered by their deadlines on UxClock. Starting a
 * timer inserts it and wakes the main loop; ending its handle removes it. The loop's side reads
 * the earliest deadline and fires what is due, at most one timer per call, with a repeating timer
 * put back before its call runs.
 */
#include "basework/UxTimer.h"

#include "basework/MainLoopPrivate.h"
#include "basework/UxClock.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace dayloom {
namespace {

struct Timer {
    std::function<void()> call;
    /// Zero for a timer that fires once.
    UxTimeInterval interval = 0;
    /// Checked again when the timer is due, because the date may have been set back meanwhile.
    std::optional<UxDate> notBefore;
    // Also the timer's key in the map, by which remove finds it, so it may change only while the
    // timer is out of the map.
    UxTimeInterval deadline = 0;
};

struct Schedule {
    std::mutex mutex;
    std::multimap<UxTimeInterval, std::shared_ptr<Timer>> timers;
};

Schedule& schedule()
{
    // Handles in other statics may end after this one would have been destroyed.
    static auto& instance = *new Schedule;
    return instance;
}

void insertLocked(const std::shared_ptr<Timer>& timer, UxTimeInterval delay)
{
    timer->deadline = UxClock::uptime() + std::max(delay, 0.0);
    schedule().timers.emplace(timer->deadline, timer);
}

void remove(const std::shared_ptr<Timer>& timer)
{
    const std::lock_guard lock(schedule().mutex);
    const auto [first, last] = schedule().timers.equal_range(timer->deadline);
    const auto entry = std::find_if(first, last, [&](const auto& other) { return other.second == timer; });
    if (entry != last)
        schedule().timers.erase(entry);
}

UxHandle start(Timer description, UxTimeInterval delay)
{
    const auto timer = std::make_shared<Timer>(std::move(description));
    {
        const std::lock_guard lock(schedule().mutex);
        insertLocked(timer, delay);
    }
    mainloop::wake();
    // Weak, so that a timer that fires once can go with its call after firing, even if the handle
    // lives on.
    return UxHandle([weakTimer = std::weak_ptr(timer)] {
        if (const auto timer = weakTimer.lock())
            remove(timer);
    });
}

}

UxHandle UxTimer::after(UxTimeInterval delay, std::function<void()> call)
{
    return start({.call = std::move(call)}, delay);
}

UxHandle UxTimer::at(UxDate date, std::function<void()> call)
{
    return start({.call = std::move(call), .notBefore = date}, date - UxDate::now());
}

UxHandle UxTimer::every(UxTimeInterval interval, std::function<void()> call)
{
    // An interval of 0 would mean a timer that fires once.
    interval = std::max(interval, 0.001);
    return start({.call = std::move(call), .interval = interval}, interval);
}

std::optional<UxTimeInterval> mainloop::nextTimerDeadline()
{
    const std::lock_guard lock(schedule().mutex);
    if (schedule().timers.empty())
        return std::nullopt;
    return schedule().timers.begin()->first;
}

bool mainloop::fireDueTimer()
{
    std::unique_lock lock(schedule().mutex);
    auto& timers = schedule().timers;
    if (timers.empty() || timers.begin()->first > UxClock::uptime())
        return false;

    // This pointer keeps the call alive even if the call ends its own handle.
    const auto timer = timers.extract(timers.begin()).mapped();
    const auto tooEarlyBy = timer->notBefore ? *timer->notBefore - UxDate::now() : 0;
    // If the date was set back by a minute, the timer waits another 60 seconds instead of firing.
    if (tooEarlyBy > 0)
        insertLocked(timer, std::max(tooEarlyBy, 1e-6));
    else if (timer->interval > 0)
        insertLocked(timer, timer->interval);
    // The call may start or end timers, which lock the same mutex.
    lock.unlock();

    wake();
    if (tooEarlyBy <= 0)
        timer->call();
    return true;
}

}
