#pragma once

#include <string_view>

namespace dayloom {

// The ways of travelling to an event, as they are stored.
inline constexpr std::string_view ZebRouteType_Driving = "driving";
inline constexpr std::string_view ZebRouteType_Walking = "walking";
inline constexpr std::string_view ZebRouteType_Transit = "transit";

}
