/*
 * Feeds bytes to the parsers of weather, place search, reverse lookup, route and map tile answers.
 * The first byte picks the parser and the rest is the body. Each branch marks how the answer
 * turned out, which guides the engine, and requires that whatever was accepted lies within
 * plausible limits. Rejecting a body is a valid outcome.
 */
#include "Outcomes.h"
#include "basework/dates/UxTimeZone.h"
#include "maps/TpTileStorePrivate.h"
#include "places/ServiceAnswersPrivate.h"
#include "zeblink/ZebTravelEstimatesPrivate.h"

#include <QGuiApplication>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace dayloom;
using fuzz::mark;
using fuzz::require;

bool isSound(const GvPlacemark& place)
{
    // A missing location is unsound, and so is a coordinate that is not a number, as its
    // comparisons are false.
    const auto coordinate = place.location ? place.location->coordinate : GvLocationCoordinate2D{};
    return place.location && std::abs(coordinate.latitude) <= 90 && std::abs(coordinate.longitude) <= 180;
}

bool isSoundTemperature(double value)
{
    return value == FyWeatherData::missing || std::abs(value) < 200;
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt chooses its platform when the application object is made, so this has to come first.
    // Offscreen needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

// The first byte chooses the service, the rest is its answer's body, as a server that the user named may send it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder gives every byte a service: 14 leads to 2, the place search.
    const auto service = data[0] % 6;
    switch (service) {
    case 0:
    case 1: {
        UxDateComponents day;
        day.year = 2026;
        day.month = 6;
        day.day = 10;
        day.timeZone = UxTimeZone::utc();
        // The two weather cases differ in the hour alone: service 0 leaves it unset, service 1
        // asks for 14:00.
        if (service == 1)
            day.hour = 14;
        const auto forecast = FyForecastFromAnswer(body, day);
        mark(service, forecast ? 1 + !forecast->imageName.empty() : 0);
        if (forecast) {
            require(isSoundTemperature(forecast->temperatureBasedOnLocale));
            require(isSoundTemperature(forecast->temperatureHighBasedOnLocale));
            require(isSoundTemperature(forecast->temperatureLowBasedOnLocale));
        }
        break;
    }
    case 2: {
        // The limit is drawn from the input too and runs from 1 to 5: a body of 12 bytes gives 1 +
        // 2 = 3.
        const std::size_t limit = 1 + body.size() % 5;
        const auto places = TpPlacemarksFromSearchAnswer(body, limit);
        // Zero stands for an unreadable answer and 1 for a readable one without places, so the two
        // stay distinct.
        mark(service, places ? 1 + places->size() : 0);
        for (const auto& place : places.value_or(std::vector<GvPlacemark>{})) {
            require(isSound(place));
            // The services use questions 0 to 5, so address lines are counted under 6.
            mark(6, place.formattedAddressLines.size());
        }
        require(!places || places->size() <= limit);
        break;
    }
    case 3: {
        const auto place = TpPlacemarkFromReverseAnswer(body);
        mark(service, place ? 1 + place->formattedAddressLines.size() : 0);
        require(!place || isSound(*place));
        break;
    }
    case 4: {
        // The status is fixed at 200, so the body alone decides the result.
        const auto duration = ZebRouteDurationFromAnswer({.statusCode = 200, .body = std::string(body)});
        // Grouped by powers of ten to keep the outcomes few: 3600 gives 1 + 3 = 4.
        mark(service, duration ? 1 + std::size_t(std::log10(1 + *duration)) : 0);
        require(!duration || (*duration >= 0 && std::isfinite(*duration)));
        break;
    }
    default: {
        const auto tile = TpDecodedTile(body);
        mark(service, tile.isNull() ? 0 : 1 + tile.width() / 128);
        require(tile.isNull() || (tile.width() >= 16 && tile.width() <= 1024 && tile.height() <= 1024));
        break;
    }
    }
    return 0;
}
