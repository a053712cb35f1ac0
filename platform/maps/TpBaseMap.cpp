/*
 * Reads outlines from files into shapes on the unit square of the Web Mercator plane and paints
 * them, with city names on top, into square tiles. The map is loaded on first request and shared
 * as constant data; a change of folder drops it, and the next request loads it anew. Label
 * placement is worked out once for each zoom and kept in the map behind a lock of its own, so that
 * neighbouring tiles agree on which names appear and where.
 */
#include "maps/TpBaseMapPrivate.h"

#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "places/VgoCityDatabase.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>
#include <mutex>

namespace dayloom {
namespace {

constexpr std::string_view defaultFolder = "/usr/share/marble/data/mwdbii/";

// Guards the folder and the loaded map together, so that a map read from the old folder cannot be
// stored after the folder has changed.
std::mutex folderLock;
std::string folder(defaultFolder);
std::shared_ptr<const TpBaseMap> loaded;

// Borders and rivers are open lines; the other kinds are areas, whose outlines are filled.
bool isRing(TpBaseMap::Kind kind)
{
    return kind != TpBaseMap::Kind::Border && kind != TpBaseMap::Kind::River;
}

struct Palette {
    QColor water, land, lake, glacier, border, river;
};

Palette paletteFor(bool isDark)
{
    if (isDark)
        return {QColor(0x1d, 0x2a, 0x38), QColor(0x3a, 0x3d, 0x38), QColor(0x1d, 0x2a, 0x38), QColor(0x6e, 0x73, 0x78),
            QColor(0x8a, 0x86, 0x80), QColor(0x2e, 0x4a, 0x66)};
    return {QColor(0xaa, 0xd3, 0xdf), QColor(0xf2, 0xef, 0xe9), QColor(0xaa, 0xd3, 0xdf), QColor(0xfa, 0xfa, 0xfa),
        QColor(0xb0, 0x9c, 0xb4), QColor(0x9c, 0xc6, 0xd8)};
}

/// Towns smaller than this are not named at the zoom; the largest are named from the whole world's view.
long smallestNamedTown(int zoom)
{
    static constexpr long sizes[] = {5'000'000, 3'000'000, 2'000'000, 1'000'000, 500'000, 250'000, 100'000, 50'000};
    // Zoom 0 asks for five million people and zoom 7 for 50,000; from zoom 8 on the limit is 0.
    // The zoom must not be negative, since it indexes the table.
    return zoom < int(std::size(sizes)) ? sizes[zoom] : 0;
}

QFont labelFont(double scale)
{
    QFont font = QGuiApplication::font();
    // At least one pixel, as Qt does not accept a font size of zero.
    font.setPixelSize(std::max(1, int(std::lround(TpBaseMap::labelSize * scale))));
    return font;
}

std::uint64_t tileIndex(std::int64_t x, std::int64_t y)
{
    // The column fills the high half and the row the low one. The row is cut to 32 unsigned bits
    // first, because the sign of a negative row would otherwise spread over the column.
    return std::uint64_t(x) << 32 | std::uint32_t(y);
}

/// Shapes whose rank is below this many are left out at the zoom.
int rankThreshold(int zoom)
{
    // Zoom 0 gives 5 and keeps only the points of the highest rank; zoom 4 and beyond gives 1,
    // which keeps them all, as readFile stores ranks from 1 to 5.
    return std::clamp(5 - zoom, 1, 5);
}

}

void TpBaseMap::setFolder(std::string newFolder)
{
    const std::lock_guard lock(folderLock);
    // File names are appended directly to the folder, so it has to end in a slash. An empty name
    // brings back the default.
    if (!newFolder.empty() && newFolder.back() != '/')
        newFolder += '/';
    folder = newFolder.empty() ? std::string(defaultFolder) : std::move(newFolder);
    // Maps already handed out live on with their holders; only the next call of shared() reads the
    // new folder.
    loaded.reset();
}

// A record is three 16-bit numbers: a code, then latitude and longitude in sixtieths of a degree,
// so 3090 is 51.5 degrees. A code above 5 begins a new shape, and a lower one continues the
// current shape and gives the point's rank. An incomplete record at the end is ignored.
std::vector<TpBaseMap::Shape> TpBaseMap::readFile(const std::string& path, Kind kind)
{
    std::vector<Shape> shapes;
    const auto data = contentsOfFile(path);
    if (!data)
        return shapes;
    const auto number = [&](std::size_t offset) {
        // Little-endian, whatever this machine is.
        const auto low = static_cast<unsigned char>((*data)[offset]);
        const auto high = static_cast<unsigned char>((*data)[offset + 1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    };
    // Completes the newest shape: drops it if it has fewer than two points, closes a ring round
    // the pole and takes the bounds. It must run after the shape's last point and before the next
    // shape is added, because it works on the back of the list.
    const auto finish = [&] {
        if (shapes.empty())
            return;
        auto& shape = shapes.back();
        if (shape.points.size() < 2) {
            shapes.pop_back();
            return;
        }
        if (isRing(kind)) {
            const auto first = shape.points.front();
            const auto last = shape.points.back();
            // A ring that comes back a whole world away goes round the pole: close it along the bottom edge.
            if (std::abs(last.x - first.x) > 0.5) {
                // A ring that starts at x 0 and ends at x 1 gets the corners (1, 1) and (0, 1), so
                // its fill reaches down to the southern edge.
                shape.points.push_back({last.x, 1.0});
                shape.points.push_back({first.x, 1.0});
                // Every point needs a rank, and rank 5 keeps the corners at each zoom.
                shape.ranks.insert(shape.ranks.end(), 2, 5);
            }
        }
        auto [minX, maxX] = std::ranges::minmax(shape.points, {}, &TpMapPoint::x);
        auto [minY, maxY] = std::ranges::minmax(shape.points, {}, &TpMapPoint::y);
        shape.bounds = {{minX.x, minY.y}, maxX.x - minX.x, maxY.y - minY.y};
    };
    for (std::size_t offset = 0; offset + 6 <= data->size(); offset += 6) {
        const int code = number(offset);
        const double latitude = number(offset + 2) / 60.0;
        const double longitude = number(offset + 4) / 60.0;
        if (std::abs(latitude) > 90 || std::abs(longitude) > 180)
            continue;
        auto point = TpMapPointForCoordinate({latitude, longitude});
        if (code > 5 || shapes.empty()) {
            finish();
            shapes.push_back({kind, {}, {}, {}});
        } else if (!shapes.back().points.empty()) {
            // Unwrapped: a step of more than half the world is a crossing of the 180th meridian.
            const double previous = shapes.back().points.back().x;
            // From x 0.99 to 0.01 the difference of 0.98 rounds to 1, so the point moves to 1.01
            // and the line stays short instead of crossing the whole map.
            point.x += std::round(previous - point.x);
        }
        shapes.back().points.push_back(point);
        // Codes are brought into the range 1 to 5 that rankThreshold works with; a point that
        // begins a shape gets 5.
        shapes.back().ranks.push_back(static_cast<std::uint8_t>(code > 5 ? 5 : std::max(code, 1)));
    }
    // No further starting code follows the last shape, so it is completed here.
    finish();
    return shapes;
}

std::shared_ptr<const TpBaseMap> TpBaseMap::shared()
{
    const std::lock_guard lock(folderLock);
    if (!loaded) {
        auto map = std::make_shared<TpBaseMap>();
        // This is also the painting order: lakes must come after the land they lie in, islands in
        // lakes after the lakes, and lines after the areas.
        const std::pair<const char*, Kind> files[] = {{"PCOAST.PNT", Kind::Land}, {"PISLAND.PNT", Kind::Island},
            {"PLAKE.PNT", Kind::Lake}, {"PLAKEISLAND.PNT", Kind::LakeIsland}, {"PGLACIER.PNT", Kind::Glacier},
            {"PDIFFBORDER.PNT", Kind::Border}, {"RIVER.PNT", Kind::River}};
        for (const auto& [name, kind] : files) {
            auto shapes = readFile(folder + name, kind);
            std::move(shapes.begin(), shapes.end(), std::back_inserter(map->_shapes));
        }
        loaded = std::move(map);
    }
    return loaded;
}

// Places the names of one zoom on the first call and returns the kept result afterwards. The lock
// is held throughout, so threads that draw tiles of the same zoom wait for one placement. The
// reference stays valid as long as the map, since entries are never replaced or removed. Cities
// are taken in the order the database gives them, and the first to claim a spot keeps it.
const TpBaseMap::Placed& TpBaseMap::_placed(int zoom) const
{
    const std::lock_guard lock(_labelsLock);
    auto& placed = _labels[zoom];
    if (placed)
        return *placed;
    placed = std::make_unique<Placed>();
    const QFontMetricsF metrics(labelFont(1));
    // The world's width in points: 256 at zoom 0, 2048 at zoom 3.
    const double world = 256 * std::ldexp(1.0, zoom);
    // Where the labels placed so far lie, by squares of the world, so that a new one meets only its neighbours.
    constexpr double cell = 64;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
    // Calls `each` for every square that the rectangle touches. Search and entry use the same
    // walk, so two extents that intersect share at least one square and are sure to be compared.
    const auto cellsOf = [&](const QRectF& rect, auto each) {
        for (auto cx = std::int64_t(std::floor(rect.left() / cell));
             cx <= std::int64_t(std::floor(rect.right() / cell)); ++cx) {
            for (auto cy = std::int64_t(std::floor(rect.top() / cell));
                 cy <= std::int64_t(std::floor(rect.bottom() / cell)); ++cy)
                each(tileIndex(cx, cy));
        }
    };
    for (const auto& city : VgoCityDatabase::citiesOfAtLeast(smallestNamedTown(zoom))) {
        // Placing the names of the whole world takes a while, for a map that nobody sees once the program ends.
        if (UxRunLoop::isEnding())
            break;
        const auto point = TpMapPointForCoordinate({city.latitude, city.longitude});
        const QPointF at(point.x * world, point.y * world);
        const auto name = QString::fromStdString(city.name);
        // The name begins 5 points to the right of the city, centred on its height. _drawLabels
        // uses the same offset times its scale; if the two differed, names could collide or be cut
        // off at tile edges.
        const QRectF text(at.x() + 5, at.y() - metrics.height() / 2, metrics.horizontalAdvance(name), metrics.height());
        const auto extent = text.united(QRectF(at.x() - 3, at.y() - 3, 6, 6)).adjusted(-2, -1, 2, 1);
        bool overlaps = false;
        cellsOf(extent, [&](std::uint64_t index) {
            if (overlaps)
                return;
            if (const auto found = cells.find(index); found != cells.end()) {
                overlaps = std::ranges::any_of(
                    found->second, [&](std::size_t other) { return placed->labels[other].extent.intersects(extent); });
            }
        });
        if (overlaps)
            continue;
        const auto index = placed->labels.size();
        placed->labels.push_back({city.name, at, extent, city.population});
        cellsOf(extent, [&](std::uint64_t cellIndex) { cells[cellIndex].push_back(index); });
        // Rounded down rather than cut, so that an extent starting at -10 points belongs to tile
        // -1 and not to tile 0.
        const auto first = QPoint(int(std::floor(extent.left() / 256)), int(std::floor(extent.top() / 256)));
        const auto last = QPoint(int(std::floor(extent.right() / 256)), int(std::floor(extent.bottom() / 256)));
        const int count = 1 << zoom;
        // At zoom 2, column 4 becomes column 0 with a shift of one world to the left, -1024
        // points, and column -1 becomes column 3 with a shift of +1024.
        for (int tx = first.x(); tx <= last.x(); ++tx) {
            // A name that runs over the 180th meridian goes on in the tile at the other edge of the world.
            const int column = ((tx % count) + count) % count;
            for (int ty = first.y(); ty <= last.y(); ++ty)
                placed->byTile[tileIndex(column, ty)].push_back({index, double((column - tx) / count) * world});
        }
    }
    return *placed;
}

const std::vector<TpBaseMap::Label>& TpBaseMap::labels(int zoom) const
{
    return _placed(zoom).labels;
}

// Paints every name that meets the tile in full and lets the image cut it at the edge; the
// neighbouring tile paints the rest from the same placement.
void TpBaseMap::_drawLabels(QPainter& painter, int zoom, int x, int y, double scale, bool isDark) const
{
    const auto& placed = _placed(zoom);
    const auto found = placed.byTile.find(tileIndex(x, y));
    if (found == placed.byTile.end())
        return;
    const auto font = labelFont(scale);
    const QFontMetricsF metrics(font);
    const QColor ink = isDark ? QColor(0xe6, 0xe6, 0xe6) : QColor(0x33, 0x33, 0x33);
    const QColor halo = isDark ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 200);
    const QPointF origin(x * 256.0, y * 256.0);
    for (const auto& [index, shift] : found->second) {
        const auto& label = placed.labels[index];
        // From points of the world to pixels of the tile: at scale 2, a city 10 points right of
        // the tile's left edge lands at pixel 20.
        const QPointF at = (label.point + QPointF(shift, 0) - origin) * scale;
        QPainterPath path;
        path.addText(at + QPointF(5 * scale, (metrics.ascent() - metrics.descent()) / 2), font,
            QString::fromStdString(label.name));
        // The halo comes first, because it is stroked over the outline and would otherwise cover
        // part of the letters.
        painter.strokePath(path, QPen(halo, 3 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, ink);
        painter.setPen(QPen(halo, scale));
        painter.setBrush(ink);
        painter.drawEllipse(at, 2.5 * scale, 2.5 * scale);
    }
}

QImage TpBaseMap::renderTile(int zoom, int x, int y, double size, double scale, bool isDark) const
{
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    const auto palette = paletteFor(isDark);
    // With shapes loaded the tile starts as water and land is painted onto it; without them it
    // stays in the colour of land.
    image.fill(hasData() ? palette.water : palette.land);
    if (!hasData()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        _drawLabels(painter, zoom, x, y, pixels / 256.0, isDark);
        return image;
    }

    const double tiles = std::ldexp(1.0, zoom);
    const TpMapRect tile{{x / tiles, y / tiles}, 1 / tiles, 1 / tiles};
    const int threshold = rankThreshold(zoom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pixelsPerUnit = pixels * tiles;
    // Unwrapped shapes may leave the unit square, so each is also tried one world to the west and
    // to the east. A shape from x 0.9 to 1.1 reaches the tiles at the left edge with the shift of
    // -1.
    for (const double shift : {-1.0, 0.0, 1.0}) {
        for (const auto& shape : shapes()) {
            TpMapRect bounds = shape.bounds;
            bounds.origin.x += shift;
            // A pixel of slack, so that strokes on a tile's edge are drawn on both tiles.
            const TpMapRect slack{{tile.origin.x - 2 / pixelsPerUnit, tile.origin.y - 2 / pixelsPerUnit},
                tile.width + 4 / pixelsPerUnit, tile.height + 4 / pixelsPerUnit};
            if (!bounds.intersects(slack))
                continue;
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            bool isFirst = true;
            for (std::size_t index = 0; index < shape.points.size(); ++index) {
                // Both ends stay whatever their rank, so a thinned border or river still ends
                // where the full one does.
                const bool isEnd = index == 0 || index + 1 == shape.points.size();
                if (!isEnd && shape.ranks[index] < threshold)
                    continue;
                const QPointF point((shape.points[index].x + shift - tile.origin.x) * pixelsPerUnit,
                    (shape.points[index].y - tile.origin.y) * pixelsPerUnit);
                if (std::exchange(isFirst, false))
                    path.moveTo(point);
                else
                    path.lineTo(point);
            }
            switch (shape.kind) {
            case Kind::Land:
            case Kind::Island:
            case Kind::LakeIsland: painter.fillPath(path, palette.land); break;
            case Kind::Lake: painter.fillPath(path, palette.lake); break;
            case Kind::Glacier: painter.fillPath(path, palette.glacier); break;
            case Kind::Border:
                painter.strokePath(path, QPen(palette.border, scale * (zoom < 4 ? 0.6 : 1.0), Qt::DashLine));
                break;
            case Kind::River:
                if (zoom >= 3)
                    painter.strokePath(path, QPen(palette.river, scale * 0.7));
                break;
            }
        }
    }
    // Labels are placed for tiles of 256 points, whatever `size` is, so their scale comes from the
    // pixels: a tile of 512 points at scale 1 draws its names at scale 2.
    _drawLabels(painter, zoom, x, y, pixels / 256.0, isDark);
    return image;
}

}
