#pragma once

#include "basework/UxHandle.h"

#include <string>

namespace dayloom {

class UxFileWatcher {
public:
    /// Calls on the main thread when the file's content or dates change, and once when the watch has begun, since
    /// the file may have changed by then. Any thread may start and end a watch.
    static UxHandle watch(const std::string& path, std::function<void()> call);
};

}
