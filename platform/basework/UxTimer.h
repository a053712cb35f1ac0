#pragma once

#include "basework/UxHandle.h"
#include "basework/dates/UxDate.h"

namespace dayloom {

/// Calls on the main thread, timed by `UxClock` and never early. Each ends with its handle.
class UxTimer {
public:
    static UxHandle after(UxTimeInterval delay, std::function<void()> call);
    static UxHandle at(UxDate date, std::function<void()> call);
    static UxHandle every(UxTimeInterval interval, std::function<void()> call);
};

}
