#pragma once

#include "basework/UxNotificationCenter.h"

namespace dayloom {

/// Posted on the default centre, on the main thread, when another day has begun in the default zone.
inline constexpr UxNotificationName UxCalendarDayChangedNotification = "UxCalendarDayChangedNotification";

/// Observes `UxCalendarDayChangedNotification`. The clock is watched only while such a handle lives, so that an idle
/// process need not wake for it. Main thread only.
UxHandle addDayChangedObserver(UxNotificationCenter::Observer observer);

}
