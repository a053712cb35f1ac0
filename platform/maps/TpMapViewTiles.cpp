#include "maps/TpMapViewPrivate.h"

#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxAppearance.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace dayloom {
namespace {

constexpr int maximumTileZoom = 19;

QColor groundColor(bool isDark)
{
    return isDark ? QColor::fromRgbF(0.16f, 0.16f, 0.16f) : QColor::fromRgbF(0.86f, 0.86f, 0.86f);
}

/// Where the tile lies in the ground, in each copy of the world that it shows.
std::vector<QRect> pixelsOfTile(const TpMapViewTiles& tiles, const TpTileKey& key);

/// The pixels of the ground as a rectangle of the view.
UxRect viewRectOfPixels(const TpMapView& view, const QRect& pixels, double scale)
{
    const auto bounds = view.bounds();
    const double top = pixels.top() / scale;
    const double height = pixels.height() / scale;
    return {bounds.x + pixels.left() / scale, view.isFlipped() ? bounds.y + top : bounds.maxY() - top - height,
        pixels.width() / scale, height};
}

/// Draws the tile's image into the square. Smoothing is asked for only where the image is stretched: with it, Qt draws
/// even an unstretched image through its general path, many times slower than a copy.
void drawTile(QPainter& painter, const QRectF& square, const QImage& image)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, square.size() != QSizeF(image.size()));
    painter.drawImage(square, image);
}

/// Draws the tiles that meet the region of the ground, with a painter whose origin is the ground's top left pixel,
/// and notes those still to come.
void renderGround(
    TpMapView& view, const std::shared_ptr<TpMapViewTiles>& shared, QPainter& painter, const QRect& region)
{
    auto& tiles = *shared;
    auto& store = TpTileStore::shared();
    painter.save();
    painter.setClipRect(region, Qt::IntersectClip);
    painter.fillRect(region, groundColor(tiles.isDark));
    const int zoom = std::clamp(static_cast<int>(std::round(tiles.zoom)), 0, maximumTileZoom);
    const int count = 1 << zoom;
    const double pixelsPerWorld = TpMapView::tileSize * std::exp2(tiles.zoom) * tiles.scale;
    const double tilePixels = pixelsPerWorld / count;
    const double middleX = tiles.pixels.width() / 2.0;
    const double middleY = tiles.pixels.height() / 2.0;
    // Each edge between two tiles lies on a whole pixel that both take as theirs. Placed where they fall, an edge
    // would cut a pixel that each tile covers only in part, and the ground would show through the two.
    const double originX = middleX - tiles.center.x * pixelsPerWorld;
    const double originY = middleY - tiles.center.y * pixelsPerWorld;
    const auto squareOf = [&](int x, int y, int size) {
        const double left = std::round(originX + x * tilePixels);
        const double top = std::round(originY + y * tilePixels);
        return QRectF(left, top, std::round(originX + (x + size) * tilePixels) - left,
            std::round(originY + (y + size) * tilePixels) - top);
    };
    const auto mapX = [&](double pixel) { return tiles.center.x + (pixel - middleX) / pixelsPerWorld; };
    const auto mapY = [&](double pixel) { return tiles.center.y + (pixel - middleY) / pixelsPerWorld; };
    const int firstX = static_cast<int>(std::floor(mapX(region.left()) * count));
    const int lastX = static_cast<int>(std::floor(mapX(region.left() + region.width()) * count));
    const int firstY = std::max(0, static_cast<int>(std::floor(mapY(region.top()) * count)));
    const int lastY = std::min(count - 1, static_cast<int>(std::floor(mapY(region.top() + region.height()) * count)));
    const int scale = static_cast<int>(std::lround(tiles.scale * 100));
    const auto ready = [view = Weak<TpMapView>(std::static_pointer_cast<TpMapView>(refTo(&view))),
                           weakTiles = std::weak_ptr(shared)](TpTileKey key) {
        return [view, weakTiles, key] {
            const auto strong = view.lock();
            const auto tiles = weakTiles.lock();
            if (!strong || !tiles)
                return;
            tiles->awaited.erase(key);
            const auto rects = pixelsOfTile(*tiles, key);
            for (const auto& rect : rects)
                strong->setNeedsDisplayInRect(viewRectOfPixels(*strong, rect, tiles->scale));
            // A tile that a pan took out of sight is drawn nowhere, so the drawing cannot tell that it was the last.
            if (const auto delegate = strong->delegate(); rects.empty() && tiles->awaited.empty() && delegate)
                delegate->mapViewDidFinishRenderingMap(*strong, true);
        };
    };
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const auto rect = squareOf(x, y, 1);
            const int column = ((x % count) + count) % count;
            if (tiles.source != 0) {
                const TpTileKey served{zoom, column, y, 0, false, tiles.source};
                TpTileStore::State state;
                if (const auto* image = store.tile(served, shared, ready(served), &state)) {
                    drawTile(painter, rect, *image);
                    continue;
                }
                if (state == TpTileStore::State::Waiting)
                    tiles.awaited.insert(served);
            }
            // The base map, which also stands in while a server's tile comes or when it failed.
            const TpTileKey key{zoom, column, y, scale, tiles.isDark};
            if (const auto* image = store.tile(key, shared, ready(key))) {
                drawTile(painter, rect, *image);
                continue;
            }
            tiles.awaited.insert(key);
            // The coarser tile that holds this one stands in for it while it is drawn.
            if (zoom == 0)
                continue;
            const TpTileKey parent{zoom - 1, column / 2, y / 2, scale, tiles.isDark};
            if (const auto* coarse = store.cachedTile(parent)) {
                const auto parentRect = squareOf(x - column % 2, y - y % 2, 2);
                painter.save();
                painter.setClipRect(rect.intersected(QRectF(region)));
                drawTile(painter, parentRect, *coarse);
                painter.restore();
            }
        }
    }
    painter.restore();
}

std::vector<QRect> pixelsOfTile(const TpMapViewTiles& tiles, const TpTileKey& key)
{
    const int count = 1 << key.zoom;
    const double pixelsPerWorld = TpMapView::tileSize * std::exp2(tiles.zoom) * tiles.scale;
    const double middle = std::floor(tiles.center.x);
    std::vector<QRect> rects;
    for (const double world : {middle - 1, middle, middle + 1}) {
        const QRectF rect(
            (world + double(key.x) / count - tiles.center.x) * pixelsPerWorld + tiles.pixels.width() / 2.0,
            (double(key.y) / count - tiles.center.y) * pixelsPerWorld + tiles.pixels.height() / 2.0,
            pixelsPerWorld / count, pixelsPerWorld / count);
        if (const auto pixels = rect.toAlignedRect().intersected(QRect(QPoint(), tiles.pixels)); !pixels.isEmpty())
            rects.push_back(pixels);
    }
    return rects;
}

}

void TpMapView::_drawTiles(UxGraphicsContext& context, UxRect dirtyRect)
{
    auto& tiles = *_tiles;
    const double scale = context.scale();
    const auto bounds = this->bounds();
    const QSize pixels(std::max(1, static_cast<int>(std::lround(bounds.width * scale))),
        std::max(1, static_cast<int>(std::lround(bounds.height * scale))));
    const bool isDark = UxAppearance::isCurrentDark();
    const auto server = TpTileServer::urlTemplate();
    const std::uint64_t source = server ? TpTileServer::sourceFor(*server) : 0;
    const bool isSameGround = tiles.pixels == pixels && tiles.zoom == _zoom && tiles.scale == scale
        && tiles.isDark == isDark && tiles.source == source;
    const bool isWhole = dirtyRect.intersection(bounds) == bounds;
    if (!isSameGround || isWhole) {
        if (!isSameGround) {
            tiles.pixels = pixels;
            tiles.zoom = _zoom;
            tiles.scale = scale;
            tiles.isDark = isDark;
            tiles.source = source;
            // The rest of the view still shows the old ground.
            if (!isWhole)
                setNeedsDisplay();
        }
        tiles.center = _center;
        tiles.awaited.clear();
    }

    // The ground's pixels, from its top left, that the dirty rectangle meets.
    const auto dirty = dirtyRect.intersection(bounds);
    const double top = isFlipped() ? dirty.y - bounds.y : bounds.maxY() - dirty.maxY();
    auto& canvas = context.canvas();
    auto& painter = canvas.painter;
    painter.save();
    painter.translate(canvas.map(bounds).topLeft());
    painter.scale(1 / scale, 1 / scale);
    // A view that lies between the window's pixels would cut each of its tiles' edges: its ground moves to whole ones.
    const auto device = painter.deviceTransform();
    const auto offWhole = [](double pixel) {
        const double shift = std::round(pixel) - pixel;
        return std::abs(shift) < 1e-6 ? 0.0 : shift;
    };
    const QPointF shift(offWhole(device.dx()), offWhole(device.dy()));
    painter.translate(shift);
    // A pixel more on each side of a moved ground, whose pixels then straddle the window's.
    const int slack = shift.isNull() ? 0 : 1;
    const auto region = QRectF((dirty.x - bounds.x) * scale, top * scale, dirty.width * scale, dirty.height * scale)
                            .toAlignedRect()
                            .adjusted(-slack, -slack, slack, slack)
                            .intersected(QRect(QPoint(), pixels));
    renderGround(*this, _tiles, painter, region);
    painter.restore();

    const auto delegate = this->delegate();
    if (delegate && !std::exchange(tiles.hasToldStart, true))
        delegate->mapViewWillStartRenderingMap(*this);
    if (delegate && tiles.awaited.empty())
        delegate->mapViewDidFinishRenderingMap(*this, true);
}

void TpMapView::_panGround()
{
    auto& tiles = *_tiles;
    if (tiles.zoom != _zoom || tiles.pixels.isEmpty())
        return setNeedsDisplay();
    const double perWorld = _pointsPerWorld();
    // In points, right and down; what is left below a point waits for the next pan.
    const double right = std::round(std::remainder(tiles.center.x - _center.x, 1.0) * perWorld);
    const double down = std::round((tiles.center.y - _center.y) * perWorld);
    if (right == 0 && down == 0)
        return;
    tiles.center.x -= right / perWorld;
    tiles.center.y -= down / perWorld;
    scrollRect(bounds(), {right, isFlipped() ? down : -down});
}

UxPoint TpMapView::_groundOffset() const
{
    const auto& tiles = *_tiles;
    if (tiles.zoom != _zoom)
        return {};
    const double perWorld = _pointsPerWorld();
    const double down = (_center.y - tiles.center.y) * perWorld;
    return {std::remainder(_center.x - tiles.center.x, 1.0) * perWorld, isFlipped() ? down : -down};
}

}
