/*
 * Runs posted tasks and due timers on the main thread through Qt's event loop. Posting, from any
 * thread, queues the task under the Loop's mutex and wakes the Pump with an event, one for many
 * posts; the Pump then runs the waiting tasks and serves the timers. Tasks posted before the
 * application exists wait in the queue. The UxRunLoop functions drive the same loop by hand.
 */
#include "basework/UxRunLoop.h"

#include "basework/MainLoopPrivate.h"
#include "basework/UxClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <mutex>

namespace dayloom {
namespace {

/// Serves the main queue and the timers from Qt's event loop.
class Pump : public QObject {
public:
    Pump()
    {
        _timer.setSingleShot(true);
        _timer.setTimerType(Qt::PreciseTimer);
        connect(&_timer, &QTimer::timeout, this, &mainloop::wake);
    }

protected:
    void customEvent(QEvent*) override;

private:
    void _armTimer();

    QTimer _timer;
};

struct Loop {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    Pump* pump = nullptr;
    bool isAwake = false;
};

std::atomic<bool> isProgramEnding = false;

Loop& loop()
{
    // Background threads may still post while statics are destroyed.
    static auto& instance = *new Loop;
    return instance;
}

bool runNextTask()
{
    std::unique_lock lock(loop().mutex);
    if (loop().tasks.empty())
        return false;
    const auto task = std::move(loop().tasks.front());
    loop().tasks.pop_front();
    lock.unlock();

    // The task may start a nested run, which must go on serving the rest.
    mainloop::wake();
    task();
    return true;
}

void Pump::customEvent(QEvent*)
{
    std::unique_lock lock(loop().mutex);
    // Cleared before any task runs, so that a post from now on sends a new event. Only the tasks
    // counted here run in this turn: if the first of two posts a third, the third waits for the
    // next event.
    loop().isAwake = false;
    auto waiting = loop().tasks.size();
    lock.unlock();

    _armTimer();
    while (waiting > 0 && runNextTask())
        --waiting;
    mainloop::fireDueTimer();
}

void Pump::_armTimer()
{
    const auto deadline = mainloop::nextTimerDeadline();
    if (!deadline || UxClock::isStopped()) {
        _timer.stop();
        return;
    }
    constexpr double longestWait = 3600;
    // A passed deadline gives 0, and a distant one wakes the Pump after an hour to measure again.
    // Rounding up, 1.2 ms to 2, avoids waking just before the deadline.
    _timer.start(static_cast<int>(std::ceil(std::clamp(*deadline - UxClock::uptime(), 0.0, longestWait) * 1000)));
}

void stopPump()
{
    std::unique_lock lock(loop().mutex);
    const std::unique_ptr<Pump> pump(std::exchange(loop().pump, nullptr));
    // These tasks are destroyed after the unlock without having run; what they captured may post
    // again as it goes, which takes the mutex.
    const auto abandoned = std::exchange(loop().tasks, {});
    lock.unlock();
}

void startPump()
{
    {
        const std::lock_guard lock(loop().mutex);
        loop().pump = new Pump;
        loop().isAwake = false;
    }
    qAddPostRoutine(stopPump);
    mainloop::wake();
}

Q_COREAPP_STARTUP_FUNCTION(startPump)

}

void mainloop::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(loop().mutex);
        loop().tasks.push_back(std::move(task));
    }
    wake();
}

bool mainloop::drain()
{
    bool didWork = false;
    while (runNextTask())
        didWork = true;
    return didWork;
}

void mainloop::beginEnding()
{
    isProgramEnding = true;
}

void mainloop::wake()
{
    const std::lock_guard lock(loop().mutex);
    // Posting under the mutex keeps stopPump from deleting the Pump between the check and the
    // post.
    if (loop().pump && !std::exchange(loop().isAwake, true))
        QCoreApplication::postEvent(loop().pump, new QEvent(QEvent::User));
}

bool UxRunLoop::isMainThread()
{
    const auto* application = QCoreApplication::instance();
    return !application || application->thread() == QThread::currentThread();
}

void UxRunLoop::runPending()
{
    do {
        QCoreApplication::processEvents();
        // The call above leaves deferred deletions pending, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (mainloop::drain() || mainloop::fireDueTimer());
}

void UxRunLoop::runUntilIdle()
{
    runUntil(isIdle);
}

bool UxRunLoop::isIdle()
{
    // Asked first, since a background task may post to the main queue before it finishes; in the
    // other order that post could be missed.
    if (mainloop::hasBackgroundWork())
        return false;
    const std::lock_guard lock(loop().mutex);
    return loop().tasks.empty();
}

bool UxRunLoop::isEnding()
{
    return isProgramEnding;
}

bool UxRunLoop::runUntil(const std::function<bool()>& condition, double limit)
{
    const QDeadlineTimer deadline(static_cast<qint64>(limit * 1000), Qt::PreciseTimer);
    QTimer alarm;
    // Wakes the wait below so that the deadline is looked at; for limits over an hour it repeats
    // hourly.
    alarm.start(static_cast<int>(std::clamp(limit, 0.001, 3600.0) * 1000));
    for (runPending(); !condition(); runPending()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}
