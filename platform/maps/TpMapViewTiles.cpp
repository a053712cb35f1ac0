#include "maps/TpMapViewPrivate.h"

#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxAppearance.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace dayloom {
namespace {

constexpr int maximumTileZoom = 19;

/// Moves the pixels by whole pixels, right and down for positive amounts; what they uncover keeps what it had.
void scrollPixels(QImage& image, int dx, int dy)
{
    const int width = image.width();
    const int height = image.height();
    if (std::abs(dx) >= width || std::abs(dy) >= height)
        return;
    const auto bytesPerLine = image.bytesPerLine();
    const int depth = image.depth() / 8;
    uchar* bits = image.bits();
    const int rows = height - std::abs(dy);
    const auto span = std::size_t(width - std::abs(dx)) * depth;
    const int from = dx < 0 ? -dx * depth : 0;
    const int to = dx > 0 ? dx * depth : 0;
    if (dy > 0) {
        for (int row = rows - 1; row >= 0; --row)
            std::memmove(bits + (row + dy) * bytesPerLine + to, bits + row * bytesPerLine + from, span);
    } else {
        for (int row = 0; row < rows; ++row)
            std::memmove(bits + row * bytesPerLine + to, bits + (row - dy) * bytesPerLine + from, span);
    }
}

QColor groundColor(bool isDark)
{
    return isDark ? QColor::fromRgbF(0.16f, 0.16f, 0.16f) : QColor::fromRgbF(0.86f, 0.86f, 0.86f);
}

/// Draws the tiles that meet the region of the backing, and notes those still to come.
void renderGround(TpMapView& view, const std::shared_ptr<TpMapViewTiles>& shared, const QRect& region)
{
    auto& tiles = *shared;
    auto& store = TpTileStore::shared();
    QPainter painter(&tiles.backing);
    painter.setClipRect(region);
    painter.fillRect(region, groundColor(tiles.isDark));
    const int zoom = std::clamp(static_cast<int>(std::round(tiles.zoom)), 0, maximumTileZoom);
    const int count = 1 << zoom;
    const double pixelsPerWorld = TpMapView::tileSize * std::exp2(tiles.zoom) * tiles.scale;
    const double tilePixels = pixelsPerWorld / count;
    if (std::abs(tilePixels - std::round(tilePixels)) > 1e-6)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double middleX = tiles.backing.width() / 2.0;
    const double middleY = tiles.backing.height() / 2.0;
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
            tiles->arrived.push_back(key);
            strong->setNeedsDisplay();
        };
    };
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const QRectF rect((double(x) / count - tiles.center.x) * pixelsPerWorld + middleX,
                (double(y) / count - tiles.center.y) * pixelsPerWorld + middleY, tilePixels, tilePixels);
            const int column = ((x % count) + count) % count;
            if (tiles.source != 0) {
                const TpTileKey served{zoom, column, y, 0, false, tiles.source};
                TpTileStore::State state;
                if (const auto* image = store.tile(served, ready(served), &state)) {
                    painter.drawImage(rect, *image);
                    continue;
                }
                if (state == TpTileStore::State::Waiting)
                    tiles.awaited.insert(served);
            }
            // The base map, which also stands in while a server's tile comes or when it failed.
            const TpTileKey key{zoom, column, y, scale, tiles.isDark};
            if (const auto* image = store.tile(key, ready(key))) {
                painter.drawImage(rect, *image);
                continue;
            }
            tiles.awaited.insert(key);
            // The coarser tile that holds this one stands in for it while it is drawn.
            if (zoom == 0)
                continue;
            const TpTileKey parent{zoom - 1, column / 2, y / 2, scale, tiles.isDark};
            if (const auto* coarse = store.cachedTile(parent)) {
                const QRectF parentRect(rect.left() - (column % 2) * tilePixels, rect.top() - (y % 2) * tilePixels,
                    tilePixels * 2, tilePixels * 2);
                painter.save();
                painter.setClipRect(rect.intersected(QRectF(region)));
                painter.drawImage(parentRect, *coarse);
                painter.restore();
            }
        }
    }
}

/// Where the tile lies in the backing, in each copy of the world that it shows.
std::vector<QRect> pixelsOfTile(const TpMapViewTiles& tiles, const TpTileKey& key)
{
    const int count = 1 << key.zoom;
    const double pixelsPerWorld = TpMapView::tileSize * std::exp2(tiles.zoom) * tiles.scale;
    const double middle = std::floor(tiles.center.x);
    std::vector<QRect> rects;
    for (const double world : {middle - 1, middle, middle + 1}) {
        const QRectF rect(
            (world + double(key.x) / count - tiles.center.x) * pixelsPerWorld + tiles.backing.width() / 2.0,
            (double(key.y) / count - tiles.center.y) * pixelsPerWorld + tiles.backing.height() / 2.0,
            pixelsPerWorld / count, pixelsPerWorld / count);
        if (const auto pixels = rect.toAlignedRect().intersected(tiles.backing.rect()); !pixels.isEmpty())
            rects.push_back(pixels);
    }
    return rects;
}

}

void TpMapView::_drawTiles(UxGraphicsContext& context, UxRect)
{
    auto& tiles = *_tiles;
    const double scale = context.scale();
    const auto bounds = this->bounds();
    const QSize pixels(std::max(1, static_cast<int>(std::lround(bounds.width * scale))),
        std::max(1, static_cast<int>(std::lround(bounds.height * scale))));
    const bool isDark = UxAppearance::isCurrentDark();
    const auto server = TpTileServer::urlTemplate();
    const std::uint64_t source = server ? TpTileServer::sourceFor(*server) : 0;
    const bool isSameGround = tiles.backing.size() == pixels && tiles.zoom == _zoom && tiles.scale == scale
        && tiles.isDark == isDark && tiles.source == source;
    const double pixelsPerWorld = _pointsPerWorld() * scale;
    // Across the 180th meridian the short way.
    const double dx = std::round(std::remainder(tiles.center.x - _center.x, 1.0) * pixelsPerWorld);
    const double dy = std::round((tiles.center.y - _center.y) * pixelsPerWorld);
    if (!isSameGround || std::abs(dx) >= pixels.width() || std::abs(dy) >= pixels.height()) {
        if (tiles.backing.size() != pixels)
            tiles.backing = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        tiles.center = _center;
        tiles.zoom = _zoom;
        tiles.scale = scale;
        tiles.isDark = isDark;
        tiles.source = source;
        tiles.arrived.clear();
        tiles.awaited.clear();
        renderGround(*this, _tiles, tiles.backing.rect());
    } else {
        if (dx != 0 || dy != 0) {
            scrollPixels(tiles.backing, int(dx), int(dy));
            tiles.center.x -= dx / pixelsPerWorld;
            tiles.center.y -= dy / pixelsPerWorld;
            const int width = pixels.width();
            const int height = pixels.height();
            if (dx > 0)
                renderGround(*this, _tiles, {0, 0, int(dx), height});
            else if (dx < 0)
                renderGround(*this, _tiles, {width + int(dx), 0, int(-dx), height});
            if (dy > 0)
                renderGround(*this, _tiles, {0, 0, width, int(dy)});
            else if (dy < 0)
                renderGround(*this, _tiles, {0, height + int(dy), width, int(-dy)});
        }
        for (const auto& key : std::exchange(tiles.arrived, {})) {
            if (key.zoom != std::clamp(static_cast<int>(std::round(tiles.zoom)), 0, maximumTileZoom))
                continue;
            for (const auto& rect : pixelsOfTile(tiles, key))
                renderGround(*this, _tiles, rect);
        }
    }

    auto& canvas = context.canvas();
    const auto target = canvas.map(bounds);
    // What is left of the pan below a pixel.
    const double restX = std::remainder(tiles.center.x - _center.x, 1.0) * _pointsPerWorld();
    const double restY = (tiles.center.y - _center.y) * _pointsPerWorld();
    const QPointF corner(
        std::round((target.left() + restX) * scale) / scale, std::round((target.top() + restY) * scale) / scale);
    canvas.painter.drawImage(QRectF(corner, QSizeF(tiles.backing.width() / scale, tiles.backing.height() / scale)),
        tiles.backing, QRectF(tiles.backing.rect()));

    const auto delegate = this->delegate();
    if (delegate && !std::exchange(tiles.hasToldStart, true))
        delegate->mapViewWillStartRenderingMap(*this);
    if (delegate && tiles.awaited.empty())
        delegate->mapViewDidFinishRenderingMap(*this, true);
}

}
