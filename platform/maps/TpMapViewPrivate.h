#pragma once

#include "maps/TpMapView.h"
#include "maps/TpTileStorePrivate.h"

#include <QImage>

namespace dayloom {

/// How a map view last painted its ground, so that a pan moves those pixels in the window and draws only what it
/// uncovers.
struct TpMapViewTiles {
    bool hasToldStart = false;
    /// The size of the ground in pixels; where its middle lies, and at what zoom, scale, look and source it was drawn.
    /// The middle moves with the pixels, by whole points, and so may lag the map's centre by less than one.
    QSize pixels;
    TpMapPoint center{0.5, 0.5};
    double zoom = -1;
    double scale = 0;
    bool isDark = false;
    std::uint64_t source = 0;
    /// Tiles that the painted ground lacks, still to come.
    std::set<TpTileKey> awaited;
};

}
