#pragma once

#include "maps/TpGeometry.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace dayloom {

/// The coasts, islands, lakes, glaciers, borders and rivers of the public-domain world data bank, drawn into tiles of
/// the Web Mercator plane with the names of cities over them. Read from its files once, on first need; without them
/// the tiles are plain ground under the names.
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

    /// A city's name as the map shows it at one zoom: a dot at the city and the name beside it.
    struct Label {
        std::string name;
        /// In points of the world at the zoom, whose tiles are 256 points on a side, y down.
        QPointF point;
        /// The dot and the name, with room around them.
        QRectF extent;
        long population;
    };
    /// The names shown at the zoom: the cities with the most people first, and never one over another.
    const std::vector<Label>& labels(int zoom) const;
    /// The size of the names, in points.
    static constexpr double labelSize = 11;

    /// Reads one file; rings are closed, and one that goes round a pole is closed along the map's edge.
    static std::vector<Shape> readFile(const std::string& path, Kind kind);

private:
    struct Placed {
        std::vector<Label> labels;
        /// The labels that meet each tile, by its column and row, with how far they are moved to meet it.
        std::unordered_map<std::uint64_t, std::vector<std::pair<std::size_t, double>>> byTile;
    };
    const Placed& _placed(int zoom) const;
    void _drawLabels(QPainter& painter, int zoom, int x, int y, double scale, bool isDark) const;

    std::vector<Shape> _shapes;
    mutable std::mutex _labelsLock;
    mutable std::map<int, std::unique_ptr<Placed>> _labels;
};

}
