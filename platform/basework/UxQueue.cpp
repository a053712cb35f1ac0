/*
 * Runs tasks on the main loop, when a queue has no State, or on a shared pool of threads. A
 * background queue keeps its tasks in its State and hands the pool only those that may run now;
 * each finished job then starts what has become free to run. The pool counts unfinished tasks and
 * the waits among them, so that the main loop can tell whether background work is still moving.
 * Locks nest in the order queue, pool, main loop.
 */
#include "basework/UxQueue.h"

#include "basework/MainLoopPrivate.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "basework/UxTimer.h"

#include <QCoreApplication>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace dayloom {
namespace {

/// The threads behind all background queues. It grows whenever all are busy, since a task may block for long.
class ThreadPool {
public:
    static ThreadPool& shared()
    {
        static auto& pool = *new ThreadPool;
        return pool;
    }

    void run(UxQueue::Task task, UxQualityOfService quality)
    {
        constexpr int mostThreads = 32;
        const std::lock_guard lock(_mutex);
        (quality == UxQualityOfService::UserInitiated ? _urgent : _normal).push_back(std::move(task));
        // The count takes in queued, running and blocked tasks: with three threads busy, a fourth
        // task makes 4 > 3 and starts another thread. At the limit, tasks wait for a thread to
        // come free.
        if (++_unfinished > _threads && _threads < mostThreads) {
            ++_threads;
            std::thread(&ThreadPool::_work, this).detach();
        }
        _hasTask.notify_one();
    }

    bool isBusy()
    {
        const std::lock_guard lock(_mutex);
        const bool isClockStopped = UxClock::isStopped();
        const auto now = UxClock::uptime();
        // These waits need another party to end them, so they count as idle. With three unfinished
        // tasks, two such waits leave the pool busy and a third makes it idle.
        const auto idle = std::ranges::count_if(
            _waits, [&](const auto& wait) { return !wait.second || (isClockStopped && *wait.second > now); });
        return _unfinished > idle;
    }

    /// Only the pool's own threads count, since only their tasks are unfinished work.
    int waitBegan(std::optional<UxTimeInterval> deadline)
    {
        if (!isPoolThread)
            return 0;
        int token = 0;
        {
            const std::lock_guard lock(_mutex);
            token = ++_lastToken;
            _waits.emplace(token, deadline);
        }
        // The pool may just have become idle, so a main loop that sleeps until then must look
        // again.
        mainloop::wake();
        return token;
    }

    void waitEnded(int token)
    {
        const std::lock_guard lock(_mutex);
        _waits.erase(token);
    }

private:
    ThreadPool()
    {
        // Tasks use Qt and ICU, so let them finish before the application and the statics go; those that only
        // answer stop short.
        qAddPostRoutine([] {
            mainloop::beginEnding();
            std::unique_lock lock(shared()._mutex);
            shared()._isIdle.wait_for(lock, std::chrono::seconds(2), [] { return shared()._unfinished == 0; });
        });
    }

    [[noreturn]] void _work()
    {
        isPoolThread = true;
        std::unique_lock lock(_mutex);
        for (;;) {
            _hasTask.wait(lock, [&] { return !_urgent.empty() || !_normal.empty(); });
            auto& tasks = _urgent.empty() ? _normal : _urgent;
            auto task = std::move(tasks.front());
            tasks.pop_front();

            // The task may add more tasks, which takes this mutex.
            lock.unlock();
            task();
            // Frees what the task captured before it counts as finished, and outside the lock,
            // since a destructor may add tasks too.
            task = nullptr;
            lock.lock();

            if (--_unfinished == 0) {
                _isIdle.notify_all();
                mainloop::wake();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _hasTask;
    std::condition_variable _isIdle;
    std::deque<UxQueue::Task> _urgent;
    std::deque<UxQueue::Task> _normal;
    int _threads = 0;
    int _unfinished = 0;
    /// The waits for another party, by token, with their deadlines.
    std::map<int, std::optional<UxTimeInterval>> _waits;
    int _lastToken = 0;
    static thread_local bool isPoolThread;
};

thread_local bool ThreadPool::isPoolThread = false;

}

struct UxQueue::State : std::enable_shared_from_this<State> {
    struct Entry {
        Task task;
        bool runsAlone;
    };

    void add(Entry entry)
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(entry));
        startWhatMayRun();
    }

    void startWhatMayRun()
    {
        // Only the front is looked at, which keeps the order. With A, B, barrier C and D, A and B
        // start together; C waits until running is 0, and D waits behind C although it could run
        // beside B.
        while (!waiting.empty() && (running == 0 || !(isExclusive || waiting.front().runsAlone))) {
            isExclusive = waiting.front().runsAlone;
            ++running;
            // The job holds the State, so the queue lives on without its copies. It locks only
            // after the task, which may itself add to this queue.
            auto job = [self = shared_from_this(), task = std::move(waiting.front().task)] {
                task();
                const std::lock_guard lock(self->mutex);
                --self->running;
                self->startWhatMayRun();
            };
            waiting.pop_front();
            ThreadPool::shared().run(std::move(job), quality);
        }
    }

    UxQualityOfService quality = UxQualityOfService::Default;
    bool isSerial = false;
    std::mutex mutex;
    std::deque<Entry> waiting;
    int running = 0;
    bool isExclusive = false;
};

UxQueue::UxQueue(std::shared_ptr<State> state)
    : _state(std::move(state))
{
}

UxQueue UxQueue::main()
{
    return UxQueue(nullptr);
}

UxQueue UxQueue::global(UxQualityOfService quality)
{
    auto queue = concurrent();
    queue._state->quality = quality;
    return queue;
}

UxQueue UxQueue::serial()
{
    auto queue = concurrent();
    queue._state->isSerial = true;
    return queue;
}

UxQueue UxQueue::concurrent()
{
    return UxQueue(std::make_shared<State>());
}

void UxQueue::async(Task task) const
{
    if (_state)
        _state->add({std::move(task), _state->isSerial});
    else
        mainloop::post(std::move(task));
}

void UxQueue::barrierAsync(Task task) const
{
    if (_state)
        _state->add({std::move(task), true});
    else
        mainloop::post(std::move(task));
}

void UxQueue::sync(const Task& task) const
{
    // Waiting here would block the thread that has to run the task. For the same reason, a task of
    // a serial queue must not call sync on that queue.
    if (!_state && UxRunLoop::isMainThread()) {
        task();
        return;
    }
    // A packaged task cannot be copied, as std::function demands, so it is shared.
    auto job = std::make_shared<std::packaged_task<void()>>(task);
    const auto done = job->get_future();
    async([job = std::move(job)] { (*job)(); });
    done.wait();
}

UxHandle UxQueue::after(UxTimeInterval delay, Task task) const
{
    if (!_state)
        return UxTimer::after(delay, std::move(task));
    // The timer only adds the task, so ending the handle after that no longer stops it.
    return UxTimer::after(delay, [queue = *this, task = std::move(task)] { queue.async(task); });
}

bool mainloop::hasBackgroundWork()
{
    return ThreadPool::shared().isBusy();
}

int mainloop::backgroundWaitBegan(std::optional<UxTimeInterval> deadline)
{
    return ThreadPool::shared().waitBegan(deadline);
}

void mainloop::backgroundWaitEnded(int token)
{
    ThreadPool::shared().waitEnded(token);
}

}
