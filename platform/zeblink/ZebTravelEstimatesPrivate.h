#pragma once

#include "basework/UxURLSession.h"

#include <optional>

namespace dayloom {

/// The seconds that the route service's answer gives for its first route; none for a failure or anything else.
std::optional<double> ZebRouteDurationFromAnswer(const UxURLResponse& response);

}
