#include "Dayloom/locations/PnUIProximityCircle.h"

#include "paneforge/drawing/UxGraphicsContext.h"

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
    auto shape = UxBezierPath::withRect(world);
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
