/*
 * Checks the clock, timers, queues, semaphores and in-process notifications that the rest of the
 * program schedules its work with. Most timer tests move a stopped clock by hand, so they need no
 * real waiting and can name exact times. Queue tests put work on background threads and then run
 * the loop until it is idle. Tasks refer to locals of the test, so it must see them finished or
 * cancelled before it returns.
 */
#include "basework/UxClock.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxSemaphore.h"
#include "basework/UxTimer.h"
#include "support/Surroundings.h"

#include <atomic>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Counts its calls, so that an answer of 0 can only mean that the method was not reached.
struct Counter : UxObject {
    int count() { return ++calls; }
    int calls = 0;
};

TEST(WeakCallback, DoesNotKeepItsOwnerAndAnswersZeroOnceItIsGone)
{
    auto counter = make<Counter>();
    // The callback takes an argument that the method does not, and drops it. It holds the owner
    // weakly: were it a strong reference, the last call would answer 2.
    const std::function<int(const char*)> callback = weakly(counter.get(), &Counter::count);
    EXPECT_EQ(callback("ignored"), 1);
    counter = nullptr;
    EXPECT_EQ(callback("ignored"), 0);
}

TEST(Timers, FireInOrderAtTheirOwnTimeAndEndWithTheirHandles)
{
    std::vector<double> times;
    const auto note = [&] { times.push_back(UxDate::now() - startOfTest); };
    // The handles are kept in variables because a timer ends with its handle. The one for 5
    // seconds is cancelled at once and must leave no entry.
    const auto late = UxTimer::at(startOfTest + 25, note);
    auto repeating = UxTimer::every(10, note);
    UxTimer::after(5, note).cancel();

    // One step of 30 seconds passes four due times. The clock has to show each timer its own time
    // while it fires, or the list would hold 30 four times.
    UxClock::advance(30);
    // After the cancel, another 30 seconds must not add 40, 50 or 60.
    repeating.cancel();
    UxClock::advance(30);
    EXPECT_THAT(times, ElementsAre(10, 20, 25, 30));
}

TEST(Timers, FireWhenShortStepsAddUpToTheirDelay)
{
    // Over a minute of steps the clock's fractions take many values, some of which a sum of tenths misses.
    for (int round = 0; round < 200; ++round) {
        bool fired = false;
        const auto timer = UxTimer::after(0.3, [&] { fired = true; });
        UxClock::advance(0.1);
        UxClock::advance(0.1);
        // Two steps make 0.2 of the 0.3 seconds. After the third, the sum may fall a hair short of
        // the due time in floating point, and the timer must fire all the same.
        EXPECT_FALSE(fired);
        UxClock::advance(0.1);
        ASSERT_TRUE(fired) << "round " << round;
    }
}

TEST(Timers, WaitForTheirDateWhenTheClockIsSetBack)
{
    bool fired = false;
    const auto timer = UxTimer::at(startOfTest + 10, [&] { fired = true; });
    // The clock goes back to 100 seconds before the start. Advancing by 109 reaches second 9, one
    // short of the date, so a timer that had merely counted 10 seconds of delay would have fired
    // already.
    UxClock::stopAt(startOfTest - 100);
    UxClock::advance(109);
    EXPECT_FALSE(fired);
    UxClock::advance(1);
    EXPECT_TRUE(fired);
}

TEST(Timers, FireOnARunningClock)
{
    UxClock::runFrom(startOfTest);
    bool fired = false;
    const auto timer = UxTimer::after(0.002, [&] { fired = true; });
    // Nothing advances the clock by hand here. The 30 seconds only bound how long a failure takes.
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return fired; }, 30));
}

TEST(Queues, MainQueueGoesOnInsideANestedRun)
{
    std::string order;
    UxQueue::main().async([&] {
        // The outer task holds the main queue while it waits for the inner one, which is queued
        // there from another thread. If the queue waited for the outer task to return, the nested
        // run would use up its 30 seconds and "outer" would come first.
        UxRunLoop::runUntil([&] { return !order.empty(); }, 30);
        order += "outer";
    });
    UxQueue::global().async([&] { UxQueue::main().async([&] { order += "inner "; }); });
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(order, "inner outer");
}

TEST(Queues, ATaskThatWaitsForAnAnswerLeavesTheLoopIdleUntilItGoesOn)
{
    // As a prompt's thread waits for the user, whom a picture of the open prompt must not wait for.
    UxSemaphore answer;
    std::atomic<int> steps = 0;
    UxQueue::global().async([&] {
        ++steps;
        answer.wait();
        UxQueue::main().async([&] { ++steps; });
        ++steps;
    });
    // The task is blocked in its wait, and the loop must count that as idle, or this call would
    // not return.
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(steps, 1);

    answer.signal();
    // Going on adds one step in the background and one on the main queue, 1 + 2 = 3. This run also
    // lets the task finish with the locals it refers to.
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(steps, 3);
}

TEST(Queues, AWaitOnTheStoppedClockLeavesTheLoopIdleUntilTheClockPassesItsTime)
{
    UxSemaphore never;
    std::atomic<bool> timedOut = false;
    // wait answers false when its time runs out, hence the negation.
    UxQueue::global().async([&] { timedOut = !never.wait(2); });
    // The worker must have begun its wait before the clock moves. Otherwise its 2 seconds could
    // count from 1.5 and end at 3.5, and the last expectation would fail.
    UxRunLoop::runUntilIdle();
    UxClock::advance(1.5);
    UxRunLoop::runUntilIdle();
    EXPECT_FALSE(timedOut) << "the wait began before the clock moved, and has half a second left";

    UxClock::advance(0.5);
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(timedOut);
}

TEST(Queues, BarrierRunsAloneAndSerialQueueKeepsOrder)
{
    const auto concurrent = UxQueue::concurrent();
    const auto serial = UxQueue::serial();
    std::atomic<int> done = 0;
    std::vector<int> seen;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 50; ++i)
            concurrent.async([&] { ++done; });
        // The count is read inside the barrier, when the 50 tasks of the round are done and none
        // of the next has begun. The serial queue alone appends to the vector, so no lock is
        // needed.
        concurrent.barrierAsync([&] { serial.async([&, count = done.load()] { seen.push_back(count); }); });
    }
    // The order matters: the barriers put tasks on the serial queue, so the concurrent queue has
    // to be emptied first. The reverse could miss the last entry.
    concurrent.sync([] {});
    serial.sync([] {});
    EXPECT_THAT(seen, ElementsAre(50, 100, 150, 200));
}

TEST(Notifications, FilterBySenderAndSkipObserversRemovedMeanwhile)
{
    UxNotificationCenter center;
    const auto sender = make<UxObject>();
    std::string calls;
    // Declared before the first observer, whose callback cancels it, and filled only once the
    // third is added.
    UxHandle removed;
    const auto first = center.addObserver("ping", sender.get(), [&](auto&) { calls += 'a', removed.cancel(); });
    const auto second = center.addObserver("ping", nullptr, [&](auto&) { calls += 'b'; });
    removed = center.addObserver("ping", sender.get(), [&](auto&) { calls += 'c'; });

    center.post("ping", sender.get());
    // This sender is a different object, so only the observer without a sender hears it. Together
    // with "ab" from the first post, where the third was cancelled before its turn, that gives
    // "abb".
    center.post("ping", make<UxObject>().get());
    center.post("pong", sender.get());
    EXPECT_EQ(calls, "abb");
}

}
}
