#pragma once

#include "maps/TpMapView.h"
#include "maps/TpTileStorePrivate.h"

#include <QImage>

namespace dayloom {

/// What a map view last painted of its ground, kept so that a pan moves those pixels and draws only what it uncovers.
struct TpMapViewTiles {
    bool hasToldStart = false;
    QImage backing;
    /// Where the backing's middle lies, and at what zoom, scale, look and source it was drawn.
    TpMapPoint center{0.5, 0.5};
    double zoom = -1;
    double scale = 0;
    bool isDark = false;
    std::uint64_t source = 0;
    /// Tiles that the backing lacks, still to come, and those that came since it was last painted.
    std::set<TpTileKey> awaited;
    std::vector<TpTileKey> arrived;
};

}
