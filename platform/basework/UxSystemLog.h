#pragma once

#include "basework/UxHandle.h"

#include <functional>
#include <string_view>

namespace dayloom {

/// Writes a line to the desktop's system log, apart from the shared logger. Safe on any thread.
void UxSystemLog(std::string_view line);

/// Sends the lines to the writer in place of the system log until the handle ends.
UxHandle UxSystemLogRedirect(std::function<void(std::string_view)> writer);

}
