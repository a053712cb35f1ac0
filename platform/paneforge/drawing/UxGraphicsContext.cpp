/*
 * Carries drawing calls from a view's or an image's own coordinates to a QPainter. A `Canvas`
 * holds the painter with the origin, the direction of y, the scale and the clip; its `map`
 * functions convert points, rectangles and paths, and `unmap` leads back. `UxGraphicsContext` maps
 * its arguments, limits the drawing to the canvas's clip and resolves colours as it paints.
 */
#include "paneforge/drawing/UxGraphicsContext.h"

#include "paneforge/drawing/DrawingPrivate.h"

namespace dayloom {

// Sets up a canvas whose y runs up from the bottom edge of the size. The scale is read from the
// painter's transform, so the painter must be scaled before this is called.
Canvas Canvas::on(QPainter& painter, UxSize size)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    return {painter, painter.deviceTransform().m11(), {0, size.height}, -1, {0, 0, size.width, size.height}};
}

QPointF Canvas::map(UxPoint point) const
{
    return {origin.x() + point.x, origin.y() + yDirection * point.y};
}

QRectF Canvas::map(UxRect rect) const
{
    // Qt wants the top left corner, which is the far edge when y runs up. With the origin at 100,
    // a rectangle from y 10 to 30 gets its top at 70 and reaches down to 90.
    return {map(UxPoint{rect.x, yDirection > 0 ? rect.y : rect.maxY()}), QSizeF(rect.width, rect.height)};
}

QPainterPath Canvas::map(const UxBezierPath& path) const
{
    using Kind = UxBezierPath::Element::Kind;
    QPainterPath result;
    result.setFillRule(path.windingRule() == UxWindingRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    for (const auto& element : path.elements()) {
        switch (element.kind) {
        case Kind::Move: result.moveTo(map(element.point)); break;
        case Kind::Line: result.lineTo(map(element.point)); break;
        case Kind::Curve:
            // Qt takes the control points first and the end point last.
            result.cubicTo(map(element.firstControlPoint), map(element.secondControlPoint), map(element.point));
            break;
        case Kind::Close: result.closeSubpath(); break;
        }
    }
    return result;
}

UxRect Canvas::unmap(const QRectF& rect) const
{
    // The reverse of `map`: with y running up and the origin at 100, a bottom of 90 gives back a y
    // of 10.
    const double y = yDirection > 0 ? rect.top() - origin.y() : origin.y() - rect.bottom();
    return {rect.left() - origin.x(), y, rect.width(), rect.height()};
}

QRectF Canvas::snapped(const QRectF& rect) const
{
    // Corners are rounded, not the size, so rectangles that share an edge still share it
    // afterwards. At scale 2, 10.3 becomes 20.6 pixels, then 21, and returns as 10.5. Anything
    // thinner than a pixel may end up with no width.
    const auto snap = [this](QPointF point) {
        return QPointF(std::round(point.x() * scale), std::round(point.y() * scale)) / scale;
    };
    return {snap(rect.topLeft()), snap(rect.bottomRight())};
}

ClipScope::ClipScope(const Canvas& canvas, const QRectF& extent)
{
    // Saving and clipping are spared when the drawing lies wholly inside the clip. `_painter` then
    // stays unset, which tells the destructor that there is nothing to restore.
    if (canvas.clip.contains(extent))
        return;
    _painter = &canvas.painter;
    _painter->save();
    _painter->setClipRect(canvas.clip, Qt::IntersectClip);
}

ClipScope::~ClipScope()
{
    if (_painter)
        _painter->restore();
}

UxGraphicsContext::UxGraphicsContext(Canvas& canvas)
    : _canvas(canvas)
{
}

UxGraphicsContext::~UxGraphicsContext()
{
    // The painter may have been ended before the context goes away, as in
    // `UxImage::Private::pixels`, and an ended painter must not be touched. The mode goes back to
    // source-over, not to the one found earlier.
    if (_hasChangedCompositing && _canvas.painter.isActive())
        _canvas.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool UxGraphicsContext::isFlipped() const
{
    return _canvas.yDirection > 0;
}

double UxGraphicsContext::scale() const
{
    return _canvas.scale;
}

UxRect UxGraphicsContext::alignedToPixels(UxRect rect) const
{
    return _canvas.unmap(_canvas.snapped(_canvas.map(rect)));
}

void UxGraphicsContext::setCompositingOperation(UxCompositingOperation operation)
{
    // Indexed by the value of `UxCompositingOperation`, so the order here must match the order of
    // the enum.
    static constexpr QPainter::CompositionMode modes[] = {QPainter::CompositionMode_SourceOver,
        QPainter::CompositionMode_SourceIn, QPainter::CompositionMode_SourceAtop, QPainter::CompositionMode_Overlay,
        QPainter::CompositionMode_Source};
    _canvas.painter.setCompositionMode(modes[static_cast<int>(operation)]);
    _hasChangedCompositing = true;
}

void UxGraphicsContext::fillRect(UxRect rect, const UxColor& color)
{
    // The intersection below turns a negative size the right way round, so a rectangle inset past
    // its middle would be painted without this test.
    if (!rect.isEmpty())
        _canvas.painter.fillRect(_canvas.map(rect) & _canvas.clip, toQt(color));
}

void UxGraphicsContext::fill(const UxBezierPath& path, const UxColor& color)
{
    const auto outline = _canvas.map(path);
    // A curve never leaves the hull of its control points, so their bounds are a sufficient extent
    // and cheaper than the exact ones.
    const ClipScope clip(_canvas, outline.controlPointRect());
    _canvas.painter.fillPath(outline, toQt(color));
}

void UxGraphicsContext::stroke(const UxBezierPath& path, const UxColor& color, double lineWidth)
{
    const auto outline = _canvas.map(path);
    // Half of the line lies outside the outline: a width of 4 adds 2 on each side. Round joins and
    // flat caps reach no further.
    const ClipScope clip(_canvas, outline.controlPointRect() + QMarginsF(1, 1, 1, 1) * (lineWidth / 2));
    _canvas.painter.strokePath(outline, QPen(toQt(color), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void UxGraphicsContext::fillGradient(
    UxRect rect, UxPoint start, const UxColor& startColor, UxPoint end, const UxColor& endColor)
{
    // The gradient hangs on its own two points, so cutting the rectangle to the clip does not
    // shift the colours. Beyond the points the end colours continue.
    QLinearGradient gradient(_canvas.map(start), _canvas.map(end));
    gradient.setStops({{0, toQt(startColor)}, {1, toQt(endColor)}});
    _canvas.painter.fillRect(_canvas.map(rect) & _canvas.clip, gradient);
}

void UxGraphicsContext::drawImage(const UxImage& image, UxRect rect, std::optional<UxColor> tint, double opacity)
{
    // Snapping gives the image a whole number of pixels, so that the rendition made for this size
    // is copied pixel for pixel instead of being resampled.
    const auto target = _canvas.snapped(_canvas.map(rect));
    if (rect.isEmpty() || !target.intersects(_canvas.clip))
        return;
    const ClipScope clip(_canvas, target);
    auto& painter = _canvas.painter;
    const double previousOpacity = painter.opacity();
    // Multiplies with the opacity already set: 0.5 within 0.5 draws at 0.25.
    painter.setOpacity(previousOpacity * opacity);
    painter.drawImage(target, image.privateData().pixels(target.size(), _canvas.scale, tint));
    painter.setOpacity(previousOpacity);
}

void UxGraphicsContext::withClip(const UxBezierPath& path, const std::function<void()>& drawing)
{
    // Restoring afterwards undoes the clip and any other painter state the drawing changed, the
    // compositing operation included.
    _canvas.painter.save();
    _canvas.painter.setClipPath(_canvas.map(path), Qt::IntersectClip);
    drawing();
    _canvas.painter.restore();
}

}
