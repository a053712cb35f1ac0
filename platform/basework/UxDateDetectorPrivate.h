#pragma once

#include "basework/UxDateDetector.h"

namespace dayloom {

/// The time of day that the text begins with, at location 0; none when it begins with something else.
std::optional<UxTypedTime> typedTimeAtStartOf(std::string_view text);

}
