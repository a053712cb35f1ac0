#pragma once

#include "zebcore/GvLocation.h"

namespace dayloom {

/// Degrees of latitude and of longitude.
struct TpCoordinateSpan {
    double latitudeDelta = 0;
    double longitudeDelta = 0;

    bool operator==(const TpCoordinateSpan&) const = default;
};

/// What a map shows: a centre and the degrees around it.
struct TpCoordinateRegion {
    GvLocationCoordinate2D center;
    TpCoordinateSpan span;

    bool operator==(const TpCoordinateRegion&) const = default;
};

/// The region that spans the distances, in metres, north to south and east to west.
TpCoordinateRegion TpCoordinateRegionMakeWithDistance(
    GvLocationCoordinate2D center, double latitudinalMeters, double longitudinalMeters);
/// A centre on the globe, and spans within [0, 180] and [0, 360].
bool TpCoordinateRegionIsValid(const TpCoordinateRegion& region);

/// A point of the Web Mercator plane, in which the whole world is the unit square, x east and y south from the top
/// left corner.
struct TpMapPoint {
    double x = 0;
    double y = 0;

    bool operator==(const TpMapPoint&) const = default;
};

/// A rectangle of the Web Mercator plane, in its units. A plain value record.
struct TpMapRect {
    TpMapPoint origin;
    double width = 0;
    double height = 0;

    bool intersects(const TpMapRect& other) const;
    bool operator==(const TpMapRect&) const = default;
};

/// The whole world.
inline constexpr TpMapRect TpMapRectWorld{{0, 0}, 1, 1};
/// Web Mercator stops where the world is square.
inline constexpr double TpMaximumLatitude = 85.05112877980659;

TpMapPoint TpMapPointForCoordinate(GvLocationCoordinate2D coordinate);
GvLocationCoordinate2D TpCoordinateForMapPoint(TpMapPoint point);
/// The rectangle of the plane that the region covers.
TpMapRect TpMapRectForCoordinateRegion(const TpCoordinateRegion& region);

}
