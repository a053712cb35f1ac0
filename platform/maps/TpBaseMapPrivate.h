#pragma once

#include "maps/TpGeometry.h"

#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace dayloom {

/// The coasts, islands, lakes, glaciers, borders and rivers of the public-domain world data bank, drawn into tiles of
/// the Web Mercator plane. Read from its files once, on first need; without them the tiles are plain ground.
class TpBaseMap {
public:
    enum class Kind { Land, Island, Lake, LakeIsland, Glacier, Border, River };

    struct Shape {
        Kind kind;
        /// Unwrapped across the 180th meridian, so that x may leave [0, 1].
        std::vector<TpMapPoint> points;
        /// The point's rank: a coarser drawing keeps those of a higher one.
        std::vector<std::uint8_t> ranks;
        TpMapRect bounds;
    };

    /// The folder of the files; the system's unless set.
    static void setFolder(std::string folder);
    static std::shared_ptr<const TpBaseMap> shared();

    const std::vector<Shape>& shapes() const { return _shapes; }
    bool hasData() const { return !_shapes.empty(); }

    /// The tile's pixels, `size` points on a side at the scale, light or dark.
    QImage renderTile(int zoom, int x, int y, double size, double scale, bool isDark) const;

    /// Reads one file; rings are closed, and one that goes round a pole is closed along the map's edge.
    static std::vector<Shape> readFile(const std::string& path, Kind kind);

private:
    std::vector<Shape> _shapes;
};

}
