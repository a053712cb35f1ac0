#include "Dayloom/locations/PnUIProximityCircle.h"

#include "paneforge/drawing/UxGraphicsContext.h"

#include <algorithm>

namespace dayloom {

Ref<PnUIProximityCircle> PnUIProximityCircle::circleWithCenterCoordinate(GvLocationCoordinate2D center, double radius)
{
    return make<PnUIProximityCircle>(center, radius);
}

TpMapRect PnUIProximityCircle::boundingMapRect() const
{
    return _proximity == 2 ? TpMapRectWorld : TpCircle::boundingMapRect();
}

void PnUIReverseCircleRenderer::fillPath(const UxBezierPath& path, UxGraphicsContext& context)
{
    const auto color = fillColor();
    if (!color)
        return;
    // The world's rectangle and the circle in one outline, filled even-odd, leave the circle clear. Wide of the world
    // on either side, since the map repeats it.
    auto world = rectForMapRect(TpMapRectWorld);
    world = {world.x - world.width, world.y, world.width * 3, world.height};
    // Beyond a few screens of the circle the world is never seen, and the far edges of a close view lie too far off
    // to be drawn exactly.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool isFirst = true;
    for (const auto& element : path.elements()) {
        if (element.kind == UxBezierPath::Element::Kind::Close)
            continue;
        const auto [x, y] = element.point;
        minX = isFirst ? x : std::min(minX, x);
        maxX = isFirst ? x : std::max(maxX, x);
        minY = isFirst ? y : std::min(minY, y);
        maxY = isFirst ? y : std::max(maxY, y);
        isFirst = false;
    }
    constexpr double reach = 4000;
    world = world.intersection({minX - reach, minY - reach, maxX - minX + 2 * reach, maxY - minY + 2 * reach});
    auto shape = UxBezierPath::withRect(world);
    shape.setWindingRule(UxWindingRule::EvenOdd);
    for (const auto& element : path.elements()) {
        switch (element.kind) {
        case UxBezierPath::Element::Kind::Move: shape.moveToPoint(element.point); break;
        case UxBezierPath::Element::Kind::Line: shape.lineToPoint(element.point); break;
        case UxBezierPath::Element::Kind::Curve:
            shape.curveToPoint(element.point, element.firstControlPoint, element.secondControlPoint);
            break;
        case UxBezierPath::Element::Kind::Close: shape.closePath(); break;
        }
    }
    context.fill(shape, *color);
}

}
