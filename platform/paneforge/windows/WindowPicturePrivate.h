#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

class QPainter;

namespace dayloom {

/// What an opaque window shows, kept apart from the desktop's copy. Qt may throw its copy away, on a resize for
/// one, and then takes it back from here; pixels can move here without being drawn again.
class WindowPicture {
public:
    /// Draws one rectangle of the window, in points from its top left, with the painter.
    using Drawing = std::function<void(QPainter&, const QRect&)>;

    /// The picture takes the size, in points, keeping what lies within both, and marks the rest as unpainted.
    void resize(QSize size, double scale, QImage::Format format);
    void invalidate(const QRect& rect);
    /// Moves the pixels of the area by the offset, both in points; what they leave keeps what it had.
    void scroll(const QRect& area, QPoint offset);
    /// Draws what is unpainted, then copies the region to the painter.
    void show(QPainter& painter, const QRegion& region, const Drawing& drawing);

private:
    /// A view of the start of the storage, which has room to spare, so that a window that grows a row at a time
    /// keeps its pixels where they are.
    QImage _image;
    QImage _storage;
    QRegion _unpainted;
};

}
