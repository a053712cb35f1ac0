/*
 * Paints a layer from back to front: background, contents, then border. Setters go through `_set`,
 * which asks the view to display again only when a value really changes. Contents are cut into a
 * grid of three by three slices, with matching cuts in the image's pixels and in the target, and
 * each slice is drawn by itself. The corner radius shapes all three stages.
 */
#include "paneforge/views/LxLayer.h"

#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/views/UxView.h"

namespace dayloom {
namespace {

/// Where the three slices along one axis begin and end.
using Cuts = std::array<double, 4>;

// Edges that don't fit are shrunk in proportion, so the cuts never cross: a length of 10 with
// edges of 15 and 5 halves both, giving cuts at 0, 7.5, 7.5 and 10 and an empty middle. The tiny
// lower bound avoids dividing by zero when there are no edges.
Cuts cutsOf(double start, double length, double firstEdge, double lastEdge)
{
    const double shrink = std::min(1.0, length / std::max(firstEdge + lastEdge, 1e-9));
    return {start, start + firstEdge * shrink, start + length - lastEdge * shrink, start + length};
}

QRectF slice(const Cuts& across, int column, const Cuts& down, int row)
{
    return {QPointF(across[column], down[row]), QPointF(across[column + 1], down[row + 1])};
}

}

LxLayer::LxLayer(UxView& view)
    : _view(view)
{
}

template<class T>
void LxLayer::_set(T& property, T value)
{
    if (property == value)
        return;
    // The new value is stored before the whole bounds are marked, as these properties can affect
    // any part of the view.
    property = std::move(value);
    _view.setNeedsDisplayInRect(_view.bounds());
}

void LxLayer::setBackgroundColor(const UxColor& color)
{
    _set(_backgroundColor, color);
}

void LxLayer::setBorderColor(const UxColor& color)
{
    _set(_borderColor, color);
}

void LxLayer::setBorderWidth(double width)
{
    _set(_borderWidth, width);
}

void LxLayer::setCornerRadius(double radius)
{
    _set(_cornerRadius, radius);
}

void LxLayer::setContents(Ref<UxImage> image)
{
    _set(_contents, std::move(image));
}

void LxLayer::setContentsCenter(UxRect center)
{
    _set(_contentsCenter, center);
}

void LxLayer::setContentsScaling(LxContentsScaling scaling)
{
    _set(_contentsScaling, scaling);
}

void LxLayer::draw(UxGraphicsContext& context, UxRect bounds) const
{
    if (_backgroundColor != UxColor::clearColor() && _cornerRadius > 0)
        context.fill(UxBezierPath::withRoundedRect(bounds, _cornerRadius), _backgroundColor);
    else if (_backgroundColor != UxColor::clearColor())
        context.fillRect(bounds, _backgroundColor);

    if (_contents && _cornerRadius > 0)
        context.withClip(UxBezierPath::withRoundedRect(bounds, _cornerRadius), [&] { _drawContents(context, bounds); });
    else if (_contents)
        _drawContents(context, bounds);

    // Filled rather than stroked: it covers the same band, in a fraction of the time.
    if (_borderWidth > 0)
        context.fill(UxBezierPath::withRoundedRectBorder(bounds, _cornerRadius, _borderWidth), _borderColor);
}

void LxLayer::_drawContents(UxGraphicsContext& context, UxRect bounds) const
{
    auto& canvas = context.canvas();
    const auto size = _contents->size();
    const auto pixels = _contents->privateData().pixels({size.width, size.height}, canvas.scale);
    if (pixels.isNull())
        return;

    const auto target = canvas.snapped(canvas.map(bounds));
    // Edge sizes are whole pixels, so that slices start on pixel boundaries. With a centre of
    // 0.25, 0.25, 0.5, 0.5 and an image 40 pixels wide, left and right are 10 each.
    const double left = std::round(_contentsCenter.x * pixels.width());
    const double right = std::round((1 - _contentsCenter.maxX()) * pixels.width());
    // The centre has y up while image rows run down, so the top edge comes from `maxY` and the
    // bottom edge from `y`.
    const double top = std::round((1 - _contentsCenter.maxY()) * pixels.height());
    const double bottom = std::round(_contentsCenter.y * pixels.height());
    const auto sourceAcross = cutsOf(0, pixels.width(), left, right);
    const auto sourceDown = cutsOf(0, pixels.height(), top, bottom);
    // Edges are divided by the scale to keep their pixel size on the target: 10 pixels at scale 2
    // take 5 units.
    const auto across = cutsOf(target.left(), target.width(), left / canvas.scale, right / canvas.scale);
    const auto down = cutsOf(target.top(), target.height(), top / canvas.scale, bottom / canvas.scale);

    const ClipScope clip(canvas, target);
    // Smoothing would bleed each slice into its neighbours.
    const bool isWhole = _contentsCenter == UxRect{0, 0, 1, 1};
    canvas.painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, isWhole);
    for (int index = 0; index < 9; ++index) {
        const auto from = slice(sourceAcross, index % 3, sourceDown, index / 3);
        const auto to = slice(across, index % 3, down, index / 3);
        // The default centre leaves no edges, so only the middle slice, index 4, gets past this
        // and carries the whole image.
        if (from.isEmpty() || to.isEmpty())
            continue;
        if (_contentsScaling == LxContentsScaling::Stretch) {
            canvas.painter.drawImage(to, pixels, from);
        } else {
            // The brush pattern is in image pixels, so it is scaled down by the canvas scale, and
            // it is moved to the slice's corner so that tiling starts there rather than at the
            // origin.
            QBrush tiles(pixels.copy(from.toRect()));
            tiles.setTransform(QTransform::fromTranslate(to.x(), to.y()).scale(1 / canvas.scale, 1 / canvas.scale));
            canvas.painter.fillRect(to, tiles);
        }
    }
    // Turns the hints on again for what is painted next, as a sliced image has switched them off.
    canvas.painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
}

}
