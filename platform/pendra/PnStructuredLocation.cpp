/*
 * Keeps a place as separate fields of an object's record, and translates it to and from GvLocation
 * and ZebLocation, and into a "geo:" URI. The plain accessors hand one field each to get() and
 * set(). A coordinate is spread over four fields, which setGeoLocation() writes together and
 * geoLocation() joins again; geoURLString() and zebLocation() build on that joined value.
 */
#include "pendra/PnStructuredLocation.h"

#include "pendra/PnObjectPrivate.h"

#include <charconv>

namespace dayloom {

using namespace pendra;

PnStructuredLocation::PnStructuredLocation()
    : PnObject(PnKind::Location)
{
}

Ref<PnStructuredLocation> PnStructuredLocation::locationWithTitle(const std::optional<std::string>& title)
{
    const auto location = make<PnStructuredLocation>();
    location->setTitle(title);
    return location;
}

std::optional<std::string> PnStructuredLocation::title() const
{
    return get(*this, field::title);
}

void PnStructuredLocation::setTitle(const std::optional<std::string>& title)
{
    set(*this, field::title, title);
}

std::optional<GvLocation> PnStructuredLocation::geoLocation() const
{
    const auto latitude = get(*this, field::latitude);
    const auto longitude = get(*this, field::longitude);
    // Half a coordinate counts as none. A missing accuracy does not matter as much: the horizontal
    // one then reads as 0, for which geoURLString() leaves the uncertainty out.
    if (!latitude || !longitude)
        return std::nullopt;
    return GvLocation{.coordinate = {*latitude, *longitude},
        .horizontalAccuracy = get(*this, field::horizontalAccuracy).value_or(0),
        .verticalAccuracy = get(*this, field::verticalAccuracy).value_or(-1)};
}

// All four fields are written even when there is no location, so that the accuracies of an earlier
// place cannot outlive its coordinate.
void PnStructuredLocation::setGeoLocation(const std::optional<GvLocation>& location)
{
    // Reads one member of the location, or gives nothing without one. Latitude and longitude lie a
    // level deeper, inside the coordinate, where a pointer to a member of GvLocation cannot reach,
    // so they are written out.
    const auto part = [&](auto member) { return location ? std::optional((*location).*member) : std::nullopt; };
    set(*this, field::latitude, location ? std::optional(location->coordinate.latitude) : std::nullopt);
    set(*this, field::longitude, location ? std::optional(location->coordinate.longitude) : std::nullopt);
    set(*this, field::horizontalAccuracy, part(&GvLocation::horizontalAccuracy));
    set(*this, field::verticalAccuracy, part(&GvLocation::verticalAccuracy));
}

std::optional<std::string> PnStructuredLocation::address() const
{
    return get(*this, field::address);
}

void PnStructuredLocation::setAddress(const std::optional<std::string>& address)
{
    set(*this, field::address, address);
}

std::optional<std::string> PnStructuredLocation::geoURLString() const
{
    const auto location = geoLocation();
    // geoLocation() only asks whether both numbers are there; whether they make a valid coordinate
    // is checked here.
    if (!location || !GvLocationCoordinate2DIsValid(location->coordinate))
        return std::nullopt;
    const auto number = [](double value) {
        // Written as a URI wants it, with a point, whatever the program's locale says of numbers.
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr;
        std::string result(text, end);
        // With six decimals there is always a point, so the zeros of a whole number are not eaten:
        // 100 is written "100.000000", becomes "100." here and "100" below, while 48.5 ends as
        // "48.5".
        result.erase(result.find_last_not_of('0') + 1);
        if (result.ends_with('.'))
            result.pop_back();
        // A tiny negative value rounds to "-0.000000", which the trimming turns into "-0".
        return result == "-0" ? std::string("0") : result;
    };
    // Latitude comes first. For 52.5 and 13.4 with an accuracy of 65 the result is
    // "geo:52.5,13.4;u=65"; with an accuracy of 0 or less it ends after the longitude.
    auto uri = "geo:" + number(location->coordinate.latitude) + ',' + number(location->coordinate.longitude);
    if (location->horizontalAccuracy > 0)
        uri += ";u=" + number(location->horizontalAccuracy);
    return uri;
}

double PnStructuredLocation::radius() const
{
    return get(*this, field::radius);
}

void PnStructuredLocation::setRadius(double radius)
{
    set(*this, field::radius, radius);
}

std::optional<std::string> PnStructuredLocation::routeType() const
{
    return get(*this, field::routeType);
}

// Takes a view so that the PnRouteType constants fit, and copies it into a string of its own
// before it is set. Without a type, nullopt is set.
void PnStructuredLocation::setRouteType(std::optional<std::string_view> type)
{
    set(*this, field::routeType, std::optional<std::string>(type));
}

std::optional<std::string> PnStructuredLocation::divivuvOdorEntityID() const
{
    return get(*this, field::contactAddress);
}

void PnStructuredLocation::setDivivuvOdorEntityID(const std::optional<std::string>& identifier)
{
    set(*this, field::contactAddress, identifier);
}

std::optional<std::string> PnStructuredLocation::voyraHandle() const
{
    return get(*this, field::mapHandle);
}

void PnStructuredLocation::setVoyraHandle(const std::optional<std::string>& data)
{
    set(*this, field::mapHandle, data);
}

// The radius, route type, contact address and map handle are not passed on, so a place that goes
// through here and back by locationWithZebLocation() loses them.
ZebLocation PnStructuredLocation::zebLocation() const
{
    return {.title = title(), .address = address(), .location = geoLocation(), .type = ZebLocationType::Event};
}

Ref<PnStructuredLocation> PnStructuredLocation::locationWithZebLocation(const ZebLocation& location)
{
    // A place with only an address is titled by it, so the same text then stands in both fields.
    const auto result = locationWithTitle(location.title ? location.title : location.address);
    result->setAddress(location.address);
    // The location's own coordinate wins over the placemark's. The radius below comes from the
    // placemark's region in either case.
    result->setGeoLocation(location.location ? location.location
            : location.placemark             ? location.placemark->location
                                             : std::nullopt);
    if (location.placemark && location.placemark->region)
        result->setRadius(location.placemark->region->radius);
    return result;
}

}
