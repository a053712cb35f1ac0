#pragma once

#include "basework/dates/UxDateComponents.h"
#include "places/FyWeatherStore.h"
#include "zebcore/GvLocation.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace dayloom {

// The readers of what the forecast and geocoding services answer. Each takes the body as it came, whatever it holds.

/// None for an answer that is not a forecast for the day and hour asked.
std::optional<FyWeatherData> FyForecastFromAnswer(std::string_view body, const UxDateComponents& date);
/// At most `limit` of the places a search found, in the service's order; none for an answer that is no list.
std::optional<std::vector<GvPlacemark>> TpPlacemarksFromSearchAnswer(std::string_view body, std::size_t limit);
/// What the service says lies at a place; none for an error or an answer that names no place.
std::optional<GvPlacemark> TpPlacemarkFromReverseAnswer(std::string_view body);

}
