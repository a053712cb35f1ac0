#pragma once

#include "basework/UxHandle.h"
#include "basework/dates/UxDate.h"

#include <optional>

namespace dayloom::mainloop {

/// Adds a task to the main queue, from any thread.
void post(std::function<void()> task);
/// Runs the main queue until it is empty; answers whether there was anything in it.
bool drain();
/// Makes the loop look at its queue and its timers again, from any thread.
void wake();

/// The uptime at which the next timer is due.
std::optional<UxTimeInterval> nextTimerDeadline();
/// Runs the earliest timer if it is due; answers whether it was.
bool fireDueTimer();

/// Tells all work that the program ends; see `UxRunLoop::isEnding`.
void beginEnding();

/// Whether a background queue has a task waiting or running. A task does not count while it waits for another party:
/// with no time-out, such as for a prompt's answer, or for a time on the stopped clock, which only moving it brings.
bool hasBackgroundWork();

/// Tells that this thread begins such a wait, until the deadline on `UxClock` when there is one. Answers a token for
/// its end, or zero where the wait does not count, as only a background queue's threads do.
int backgroundWaitBegan(std::optional<UxTimeInterval> deadline);
/// Tells, from any thread, that the wait is over: at once when it is answered, before its thread wakes.
void backgroundWaitEnded(int token);

}
