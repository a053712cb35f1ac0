/*
 * Checks coordinates, measures the distance between two and finds the one at a given distance and
 * bearing, all on a sphere of mean earth radius. Degrees go in and come out; the trigonometry runs
 * in radians.
 */
#include "zebcore/GvLocation.h"

#include <cmath>
#include <numbers>

namespace dayloom {
namespace {

/// The mean radius of the earth.
constexpr double earthRadius = 6371008.8;

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

}

bool GvLocationCoordinate2DIsValid(GvLocationCoordinate2D coordinate)
{
    // Comparisons with NaN are false, so a NaN in either part makes the coordinate invalid.
    return std::abs(coordinate.latitude) <= 90 && std::abs(coordinate.longitude) <= 180;
}

double GvLocation::distanceFromLocation(const GvLocation& other) const
{
    return GvDistanceBetween(coordinate, other.coordinate);
}

double GvDistanceBetween(GvLocationCoordinate2D from, GvLocationCoordinate2D to)
{
    const double sinLatitude = std::sin(radians(to.latitude - from.latitude) / 2);
    // Squared below, so sign and whole turns drop out: from 179 to -179 degrees the half angle is
    // -179, which counts like 1, a step of 2 degrees.
    const double sinLongitude = std::sin(radians(to.longitude - from.longitude) / 2);
    const double a = sinLatitude * sinLatitude
        + std::cos(radians(from.latitude)) * std::cos(radians(to.latitude)) * sinLongitude * sinLongitude;
    // Rounding can push a just above 1 for opposite points, where asin would give NaN.
    return 2 * earthRadius * std::asin(std::sqrt(std::min(1.0, a)));
}

GvLocationCoordinate2D GvCoordinateAtDistance(GvLocationCoordinate2D from, double metres, double bearing)
{
    const double angle = metres / earthRadius;
    const double latitude = radians(from.latitude);
    const double direction = radians(bearing);
    const double toLatitude =
        std::asin(std::sin(latitude) * std::cos(angle) + std::cos(latitude) * std::sin(angle) * std::cos(direction));
    const double toLongitude = radians(from.longitude)
        + std::atan2(std::sin(direction) * std::sin(angle) * std::cos(latitude),
            std::cos(angle) - std::sin(latitude) * std::sin(toLatitude));
    // Brings the longitude back into [-180, 180]: 181 becomes -179.
    return {degrees(toLatitude), std::remainder(degrees(toLongitude), 360)};
}

}
