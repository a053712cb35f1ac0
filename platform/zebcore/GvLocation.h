#pragma once

#include "basework/dates/UxDate.h"

#include <optional>
#include <string>
#include <vector>

namespace dayloom {

/// A place on the globe, in degrees.
struct GvLocationCoordinate2D {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GvLocationCoordinate2D&) const = default;
};

/// Latitude within [-90, 90] and longitude within [-180, 180], both numbers.
bool GvLocationCoordinate2DIsValid(GvLocationCoordinate2D coordinate);

/// A coordinate as a device or a service found it. Accuracies are in metres; a negative one means unknown.
struct GvLocation {
    GvLocationCoordinate2D coordinate;
    double altitude = 0;
    double horizontalAccuracy = 0;
    double verticalAccuracy = -1;
    UxDate timestamp;

    /// Along the surface of the globe, in metres.
    double distanceFromLocation(const GvLocation& other) const;

    bool operator==(const GvLocation&) const = default;
};

/// Metres between two coordinates along the surface of the globe.
double GvDistanceBetween(GvLocationCoordinate2D from, GvLocationCoordinate2D to);

/// The coordinate that lies that many metres away in that direction, in degrees clockwise from north.
GvLocationCoordinate2D GvCoordinateAtDistance(GvLocationCoordinate2D from, double metres, double bearing);

/// A circle around a place, in metres.
struct GvCircularRegion {
    GvLocationCoordinate2D center;
    double radius = 0;
    std::string identifier;

    bool operator==(const GvCircularRegion&) const = default;
};

/// What is known of a place in words, as a geocoder answers it. Empty parts are unknown.
struct GvPlacemark {
    std::optional<GvLocation> location;
    std::string name;
    std::string thoroughfare;
    std::string subLocality;
    std::string locality;
    std::string subAdministrativeArea;
    std::string administrativeArea;
    std::string postalCode;
    std::string country;
    std::string ISOcountryCode;
    /// The address as it is written, first line first.
    std::vector<std::string> formattedAddressLines;
    std::optional<GvCircularRegion> region;

    bool operator==(const GvPlacemark&) const = default;
};

}
