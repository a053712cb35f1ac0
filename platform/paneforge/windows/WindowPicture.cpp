/*
 * Carries a window's pixels over a resize and shifts them in place for scrolling. Pixels go in
 * through keep, lose validity as areas change, and are used up by the next show. The valid region
 * is in points, the images in pixels.
 */
#include "paneforge/windows/WindowPicturePrivate.h"

#include <QPainter>
#include <cstring>
#include <vector>

namespace dayloom {

void WindowPicture::movePixels(QImage& image, const QRect& area, QPoint offset)
{
    const int depth = image.depth() / 8;
    const auto span = std::size_t(area.width() - std::abs(offset.x())) * depth;
    // With x 10, width 100 and offset -30, 70 pixels go from 40 to 10; with +30, from 10 to 40.
    const int from = area.x() + std::max(0, -offset.x());
    const int to = area.x() + std::max(0, offset.x());
    const int rows = area.height() - std::abs(offset.y());
    // A direct copy runs many times slower when the target lies a few unaligned bytes past the source within a page;
    // then the rows go through a buffer.
    const auto distance = std::size_t(offset.y() * image.bytesPerLine() + (to - from) * depth);
    // A negative distance wraps, but its remainders still hold: -4000 leaves 96 of 4096, and 96 is
    // no multiple of 64, so it buffers.
    const bool buffers = distance % 4096 < 256 && distance % 64 != 0;
    std::vector<uchar> row(buffers ? span : 0);
    const auto copyRow = [&](int source) {
        const uchar* start = image.constScanLine(source) + from * depth;
        uchar* target = image.scanLine(source + offset.y()) + to * depth;
        if (!buffers)
            return void(std::memmove(target, start, span));
        std::memcpy(row.data(), start, span);
        std::memcpy(target, row.data(), span);
    };
    // Moving down starts at the bottom, so that no row is overwritten before it is read.
    if (offset.y() > 0) {
        for (int index = rows - 1; index >= 0; --index)
            copyRow(area.y() + index);
    } else {
        for (int index = 0; index < rows; ++index)
            copyRow(area.y() - offset.y() + index);
    }
}

void WindowPicture::keep(const QImage& pixels, const QRegion& valid)
{
    // A quarter is spare each way: 800 by 600 gets storage of 1000 by 750.
    if (_storage.width() < pixels.width() || _storage.height() < pixels.height()
        || _storage.format() != pixels.format())
        _storage = QImage(pixels.width() + pixels.width() / 4, pixels.height() + pixels.height() / 4, pixels.format());
    // This view borrows the storage's memory and row length, so it must be remade whenever the
    // storage is replaced.
    _image = QImage(_storage.bits(), pixels.width(), pixels.height(), _storage.bytesPerLine(), pixels.format());
    _image.setDevicePixelRatio(pixels.devicePixelRatio());
    const auto span = std::size_t(pixels.width()) * (pixels.depth() / 8);
    for (int row = 0; row < pixels.height(); ++row)
        std::memcpy(_image.scanLine(row), pixels.constScanLine(row), span);
    _valid = valid;
}

void WindowPicture::show(QPainter& painter, const QRegion& region, const Drawing& drawing)
{
    const auto kept = region & _valid;
    if (!kept.isEmpty()) {
        const double scale = _image.devicePixelRatio();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // At scale 2, a rectangle at (10, 20) reads from pixel (20, 40).
        for (const auto& rect : kept)
            painter.drawImage(rect, _image, QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Kept pixels serve one painting; the storage stays for the next resize.
    _valid = {};
    for (const auto& rect : region - kept) {
        // One rectangle at a time, so that nothing between them is drawn and nothing is blended twice.
        painter.save();
        painter.setClipRect(rect);
        drawing(painter, rect);
        painter.restore();
    }
}

}
