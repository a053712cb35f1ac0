#pragma once

#include "paneforge/drawing/UxFont.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace dayloom {

const QPalette& stockPalette(bool isDark);
/// The palette of the current appearance.
QPalette currentPalette();

QColor toQt(const UxColor& color);
const QFont& toQt(const UxFont& font);
/// What the character needs beyond its own advance in the font: with monospaced digits, a digit takes the advance of
/// the widest one, as the fonts here have no tabular figures that Qt could turn on. None for other characters.
double digitPadding(const UxFont& font, QChar character);
/// The advance of the text in the font, its digits padded so.
double horizontalAdvance(const UxFont& font, const QString& text);
/// Null for a null picture.
Ref<UxImage> fromQt(const QImage& pixels);

/// Where a view or an image lies on a painter. This is the one place where y is turned to Qt's direction; the
/// painter itself is never translated or flipped.
struct Canvas {
    /// A canvas of the size with y up, at the painter's origin.
    static Canvas on(QPainter& painter, UxSize size);

    QPointF map(UxPoint point) const;
    QRectF map(UxRect rect) const;
    QPainterPath map(const UxBezierPath& path) const;
    UxRect unmap(const QRectF& rect) const;
    QRectF snapped(const QRectF& rect) const;

    QPainter& painter;
    double scale;
    QPointF origin;
    /// 1 when y runs down, -1 when it runs up.
    double yDirection;
    QRectF clip;
};

/// Applies the canvas's clip to its painter, but only if the extent needs it: clipping costs more than most drawing.
class [[nodiscard]] ClipScope {
public:
    ClipScope(const Canvas& canvas, const QRectF& extent);
    ClipScope(const ClipScope&) = delete;
    ~ClipScope();

private:
    QPainter* _painter = nullptr;
};

struct UxImage::Private {
    struct Rendition {
        struct Key {
            QSize size;
            QColor tint;
            qint64 palette;
            bool operator==(const Key&) const = default;
        } key;
        QImage pixels;
    };

    QImage pixels(QSizeF points, double scale, std::optional<UxColor> tint = {});

    UxSize size;
    DrawingHandler handler;
    std::string name;
    std::string accessibilityDescription;
    bool isTemplate = false;
    std::vector<Rendition> renditions;
};

}
