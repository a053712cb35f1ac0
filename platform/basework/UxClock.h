#pragma once

#include "basework/dates/UxDate.h"

namespace dayloom {

/// The one clock behind all dates, timers, delays and animations. Any thread may read it; the main thread sets it.
class UxClock {
public:
    static UxDate now();
    /// Seconds that only ever grow, whatever date the clock is set to.
    static UxTimeInterval uptime();

    /// Sets the date and lets the clock run on from it.
    static void runFrom(UxDate date);
    /// Sets the date and stops the clock: from now on only `advance` moves it.
    static void stopAt(UxDate date);
    static bool isStopped();
    /// Moves a stopped clock forward, running each timer at its own time and the main queue after each.
    static void advance(UxTimeInterval seconds);
};

}
