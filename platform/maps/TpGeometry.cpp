/*
 * Converts between degrees and the Web Mercator plane, and checks regions and rectangles. The
 * functions keep no state, and a region becomes a rectangle by projecting its two opposite
 * corners.
 */
#include "maps/TpGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dayloom {
namespace {

constexpr double metersPerDegreeOfLatitude = 111'132.954;

}

TpCoordinateRegion TpCoordinateRegionMakeWithDistance(
    GvLocationCoordinate2D center, double latitudinalMeters, double longitudinalMeters)
{
    const double latitudeDelta = latitudinalMeters / metersPerDegreeOfLatitude;
    const double metersPerDegreeOfLongitude =
        metersPerDegreeOfLatitude * std::cos(center.latitude * std::numbers::pi / 180);
    // At latitude 60 a degree of longitude is half as long as at the equator, so the same distance
    // spans twice the degrees. At a pole it shrinks to almost nothing, and the full circle
    // replaces the division.
    const double longitudeDelta =
        metersPerDegreeOfLongitude > 1e-9 ? longitudinalMeters / metersPerDegreeOfLongitude : 360;
    return {center, {latitudeDelta, longitudeDelta}};
}

bool TpCoordinateRegionIsValid(const TpCoordinateRegion& region)
{
    // A span that is not a number fails these comparisons and makes the region invalid.
    const auto& [center, span] = region;
    return GvLocationCoordinate2DIsValid(center) && span.latitudeDelta >= 0 && span.latitudeDelta <= 180
        && span.longitudeDelta >= 0 && span.longitudeDelta <= 360;
}

bool TpMapRect::intersects(const TpMapRect& other) const
{
    // Rectangles that merely share an edge do not intersect.
    return origin.x < other.origin.x + other.width && other.origin.x < origin.x + width
        && origin.y < other.origin.y + other.height && other.origin.y < origin.y + height;
}

TpMapPoint TpMapPointForCoordinate(GvLocationCoordinate2D coordinate)
{
    // At a pole itself the formula would divide by zero or take the logarithm of zero. Latitudes
    // past the limit land on the top or bottom edge.
    const double latitude = std::clamp(coordinate.latitude, -TpMaximumLatitude, TpMaximumLatitude);
    const double sine = std::sin(latitude * std::numbers::pi / 180);
    return {(coordinate.longitude + 180) / 360, 0.5 - std::log((1 + sine) / (1 - sine)) / (4 * std::numbers::pi)};
}

// The inverse of the projection: (0.5, 0.5) gives latitude 0 and longitude 0. An x outside [0, 1]
// gives a longitude beyond 180 degrees.
GvLocationCoordinate2D TpCoordinateForMapPoint(TpMapPoint point)
{
    const double latitude = std::atan(std::sinh(std::numbers::pi * (1 - 2 * point.y))) * 180 / std::numbers::pi;
    return {latitude, point.x * 360 - 180};
}

TpMapRect TpMapRectForCoordinateRegion(const TpCoordinateRegion& region)
{
    const auto& [center, span] = region;
    const auto northWest =
        TpMapPointForCoordinate({center.latitude + span.latitudeDelta / 2, center.longitude - span.longitudeDelta / 2});
    const auto southEast =
        TpMapPointForCoordinate({center.latitude - span.latitudeDelta / 2, center.longitude + span.longitudeDelta / 2});
    // Longitudes are not wrapped, so the width stays positive across the 180th meridian: a centre
    // at 170 with a span of 40 runs from x 0.917 to 1.028.
    return {northWest, southEast.x - northWest.x, southEast.y - northWest.y};
}

}
