#include "pendra/PnStructuredLocation.h"

#include "pendra/PnObjectPrivate.h"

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

std::optional<PnCoordinate> PnStructuredLocation::geoLocation() const
{
    const auto latitude = get(*this, field::latitude);
    const auto longitude = get(*this, field::longitude);
    return latitude && longitude ? std::optional(PnCoordinate{*latitude, *longitude}) : std::nullopt;
}

void PnStructuredLocation::setGeoLocation(std::optional<PnCoordinate> coordinate)
{
    set(*this, field::latitude, coordinate ? std::optional(coordinate->latitude) : std::nullopt);
    set(*this, field::longitude, coordinate ? std::optional(coordinate->longitude) : std::nullopt);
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

}
