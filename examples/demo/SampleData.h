#pragma once

#include "pendra/PnEventStore.h"

namespace dayloom::demo {

/// The store in the file, or one in memory. An empty one is given an account with a few calendars.
/// Ends the program with a message when the file cannot be used.
Ref<PnEventStore> openSampleStore(const std::optional<std::string>& path);

}
