#pragma once

#include <functional>

namespace dayloom {

/// The main thread's loop, which serves input, the main queue and timers. It is Qt's event loop, so a Qt host
/// needs none of this; the thread that created the application object is the main thread.
class UxRunLoop {
public:
    static bool isMainThread();

    /// Does all that is ready now, and what that makes ready, without waiting.
    static void runPending();
    /// Like `runPending`, but also waits for the background queues to run dry.
    static void runUntilIdle();
    /// Whether the main queue is empty and the background queues have run dry, as `runUntilIdle` waits for.
    static bool isIdle();
    /// Runs the loop until the condition holds, for at most `limit` real seconds. Answers whether it holds.
    static bool runUntil(const std::function<bool()>& condition, double limit = 1e9);
    /// Whether the program is ending: its application is going, and waits for the background queues to run dry.
    /// Work whose answer nobody will read may then stop short; work that keeps the user's data runs to its end.
    static bool isEnding();
};

}
