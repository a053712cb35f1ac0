/*
 * Watches the clock and posts a notification when the local day number changes. A single watch,
 * shared by all living handles, re-arms its own timer after each look. It compares day numbers
 * instead of trusting the timer, so an early or late wake-up does no harm.
 */
#include "basework/dates/UxDayChange.h"

#include "basework/UxTimer.h"
#include "basework/dates/UxCalendar.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

constexpr UxTimeInterval secondsPerDay = 86400;
/// Timers do not notice a change of zone or a suspended machine, so the watch looks at the date this often.
constexpr UxTimeInterval longestWait = 900;

double currentDayNumber()
{
    // Counts whole local days from the start of 1970: a wall clock of 90000 seconds gives day 1.
    // `floor` keeps this right before 1970 too, where truncation would round towards zero.
    return std::floor(UxTimeZone::defaultTimeZone().wallClockTimeForDate(UxDate::now()) / secondsPerDay);
}

class DayWatch : public UxObject {
public:
    void init() { _look(); }

private:
    void _look()
    {
        const auto previous = std::exchange(_day, currentDayNumber());
        const auto midnight = UxTimeZone::defaultTimeZone().dateForWallClockTime((_day + 1) * secondsPerDay);
        _timer = UxTimer::at(std::min(midnight, UxDate::now() + longestWait), weakly(this, &DayWatch::_look));
        // Any difference counts, so a change of zone that moves the date back is posted as well.
        if (_day != previous)
            UxNotificationCenter::defaultCenter().post(UxCalendarDayChangedNotification);
    }

    double _day = currentDayNumber();
    UxHandle _timer;
};

}

UxHandle addDayChangedObserver(UxNotificationCenter::Observer observer)
{
    // Weak, so that the copies of `watch` held by the handles decide how long it lives; the next
    // observer after that makes a new one.
    static Weak<DayWatch> sharedWatch;
    const auto watch = sharedWatch.expired() ? make<DayWatch>() : sharedWatch.lock();
    sharedWatch = watch;
    const auto observation = std::make_shared<UxHandle>(UxNotificationCenter::defaultCenter().addObserver(
        UxCalendarDayChangedNotification, nullptr, std::move(observer)));
    return UxHandle([watch, observation] { observation->cancel(); });
}

}
