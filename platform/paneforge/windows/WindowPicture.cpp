#include "paneforge/windows/WindowPicturePrivate.h"

#include <QPainter>
#include <cstring>
#include <vector>

namespace dayloom {
namespace {

/// Row by row through a buffer: a direct copy between rows a few bytes apart in the same page runs many times slower.
void movePixels(QImage& image, const QRect& area, QPoint offset)
{
    const int depth = image.depth() / 8;
    const auto span = std::size_t(area.width() - std::abs(offset.x())) * depth;
    const int from = area.x() + std::max(0, -offset.x());
    const int to = area.x() + std::max(0, offset.x());
    const int rows = area.height() - std::abs(offset.y());
    std::vector<uchar> row(span);
    const auto copyRow = [&](int source) {
        std::memcpy(row.data(), image.constScanLine(source) + from * depth, span);
        std::memcpy(image.scanLine(source + offset.y()) + to * depth, row.data(), span);
    };
    if (offset.y() > 0) {
        for (int index = rows - 1; index >= 0; --index)
            copyRow(area.y() + index);
    } else {
        for (int index = 0; index < rows; ++index)
            copyRow(area.y() - offset.y() + index);
    }
}

}

void WindowPicture::resize(QSize size, double scale, QImage::Format format)
{
    const QSize pixels = (QSizeF(size) * scale).toSize().expandedTo({1, 1});
    if (_image.size() == pixels && _image.devicePixelRatio() == scale && _image.format() == format)
        return;
    const bool keeps = !_image.isNull() && _image.devicePixelRatio() == scale && _image.format() == format;
    const QRect kept =
        keeps ? QRect(QPoint(), size) & QRect(QPoint(), _image.deviceIndependentSize().toSize()) : QRect();
    _unpainted += QRegion(QRect(QPoint(), size)) - QRegion(kept);
    _unpainted &= QRect(QPoint(), size);
    if (!keeps || _storage.width() < pixels.width() || _storage.height() < pixels.height()) {
        // A quarter more than asked, as a window that grows once tends to grow again.
        QImage storage(pixels.width() + pixels.width() / 4, pixels.height() + pixels.height() / 4, format);
        const auto rows = std::min(_image.height(), pixels.height());
        const auto span = std::size_t(std::min(_image.width(), pixels.width())) * (_image.depth() / 8);
        for (int row = 0; keeps && row < rows; ++row)
            std::memcpy(storage.scanLine(row), _image.constScanLine(row), span);
        _storage = std::move(storage);
    }
    _image = QImage(_storage.bits(), pixels.width(), pixels.height(), _storage.bytesPerLine(), format);
    _image.setDevicePixelRatio(scale);
}

void WindowPicture::invalidate(const QRect& rect)
{
    _unpainted += rect;
}

void WindowPicture::scroll(const QRect& area, QPoint offset)
{
    const double scale = _image.devicePixelRatio();
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    if (!_image.rect().contains(pixels))
        return invalidate(area);
    movePixels(_image, pixels, offset * scale);
    _unpainted += (_unpainted & area).translated(offset) & area;
}

void WindowPicture::show(QPainter& painter, const QRegion& region, const Drawing& drawing)
{
    if (!_unpainted.isEmpty()) {
        QPainter onPicture(&_image);
        for (const auto& rect : std::exchange(_unpainted, {})) {
            // One rectangle at a time, so that nothing between them is drawn and nothing is blended twice.
            onPicture.save();
            onPicture.setClipRect(rect);
            drawing(onPicture, rect);
            onPicture.restore();
        }
    }
    const double scale = _image.devicePixelRatio();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& rect : region)
        painter.drawImage(rect, _image, QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale));
}

}
