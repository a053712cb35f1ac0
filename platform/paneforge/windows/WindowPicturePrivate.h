#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

class QPainter;

namespace dayloom {

/// What an opaque window showed before a resize, kept for the first painting after it: Qt throws its own copy away
/// when the size changes, and most of what it showed is usually still right.
class WindowPicture {
public:
    /// Draws one rectangle of the window, in points from its top left, with the painter.
    using Drawing = std::function<void(QPainter&, const QRect&)>;

    /// Keeps the part of the window's pixels that is still right, in points.
    void keep(const QImage& pixels, const QRegion& valid);
    /// The region, in points, no longer shows what was kept.
    void invalidate(const QRegion& region) { _valid -= region; }
    /// Paints the region: what was kept where it is still right, the drawing elsewhere. Then forgets what it kept.
    void show(QPainter& painter, const QRegion& region, const Drawing& drawing);

    /// Moves the pixels of the area by the offset, both in pixels; what they leave keeps what it had.
    static void movePixels(QImage& image, const QRect& area, QPoint offset);

private:
    /// A view of the start of the storage, which has room to spare, so that a window that grows a row at a time
    /// needs no new memory.
    QImage _image;
    QImage _storage;
    QRegion _valid;
};

}
