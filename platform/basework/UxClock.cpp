#include "basework/UxClock.h"

#include "basework/MainLoopPrivate.h"
#include "basework/UxObject.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace dayloom {
namespace {

template<class Clock>
UxTimeInterval secondsOn()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// While the clock runs these are offsets from the system's clocks; while it stands they are the readings.
struct Setting {
    bool isStopped = false;
    UxTimeInterval date = 0;
    UxTimeInterval uptime = 0;
};

std::mutex settingMutex;
Setting currentSetting;

Setting setting()
{
    const std::lock_guard lock(settingMutex);
    return currentSetting;
}

void apply(const Setting& newSetting)
{
    {
        const std::lock_guard lock(settingMutex);
        currentSetting = newSetting;
    }
    mainloop::wake();
}

}

UxDate UxDate::now()
{
    return UxClock::now();
}

UxDate UxClock::now()
{
    const auto clock = setting();
    return UxDate::withTimeIntervalSince1970(
        clock.date + (clock.isStopped ? 0 : secondsOn<std::chrono::system_clock>()));
}

UxTimeInterval UxClock::uptime()
{
    const auto clock = setting();
    return clock.uptime + (clock.isStopped ? 0 : secondsOn<std::chrono::steady_clock>());
}

void UxClock::runFrom(UxDate date)
{
    apply({false, date.timeIntervalSince1970() - secondsOn<std::chrono::system_clock>(),
        uptime() - secondsOn<std::chrono::steady_clock>()});
}

void UxClock::stopAt(UxDate date)
{
    // A whole number keeps sums of whole delays exact.
    apply({true, date.timeIntervalSince1970(), isStopped() ? uptime() : std::ceil(uptime())});
}

bool UxClock::isStopped()
{
    return setting().isStopped;
}

void UxClock::advance(UxTimeInterval seconds)
{
    UxAssert(isStopped(), "Only a stopped clock can be advanced");
    const auto start = setting();
    const auto end = start.uptime + seconds;
    // Sums of decimal delays are not exact: a timer due after 0.2 s must fire when the clock has advanced by 0.1
    // twice, whatever whole number of seconds the clock started from.
    const auto reach = end + 1e-9;

    // A timer may advance the clock itself, from a nested run, and it must not go back afterwards.
    mainloop::drain();
    for (auto next = mainloop::nextTimerDeadline(); next && *next <= reach; next = mainloop::nextTimerDeadline()) {
        if (*next > uptime())
            apply({true, start.date + (*next - start.uptime), *next});
        mainloop::fireDueTimer();
        mainloop::drain();
    }
    if (end >= uptime())
        apply({true, start.date + seconds, end});
}

}
