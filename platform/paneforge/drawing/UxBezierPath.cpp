/*
 * Builds outlines as a list of move, line, curve and close elements, with arcs and ovals expressed
 * as cubic curves. The ready-made shapes are put together from the same point methods that callers
 * use, and arcs go on from the point of the last element. A closing element is given no point, so
 * a second outline in the same path has to begin with `moveToPoint`.
 */
#include "paneforge/drawing/UxBezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dayloom {
namespace {

UxPoint towards(UxPoint from, UxPoint to, double fraction)
{
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

/// How far along its tangents the control points of a curve lie that follows an arc turning by the angle.
double controlFraction(double turn)
{
    // A quarter turn gives about 0.5523. At 0 the quotient would be 0/0, which `arcToPoint` avoids
    // by drawing no arc there.
    return 4.0 / 3 * std::tan(turn / 4) / std::tan(turn / 2);
}

}

UxBezierPath UxBezierPath::withRect(UxRect rect)
{
    auto path = withPoints({rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}});
    path.closePath();
    return path;
}

UxBezierPath UxBezierPath::withRoundedRect(UxRect rect, double radius)
{
    // Keeps neighbouring arcs from overlapping: radius 10 in a 30 by 12 rectangle becomes 6, and
    // the short sides turn into half circles.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius <= 0)
        return withRect(rect);
    const UxPoint corners[] = {{rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}, rect.origin()};
    UxBezierPath path;
    path.moveToPoint({rect.x + radius, rect.y});
    for (int index = 0; index < 4; ++index)
        path.arcToPoint(corners[index], corners[(index + 1) % 4], radius);
    path.closePath();
    return path;
}

UxBezierPath UxBezierPath::withRoundedRectBorder(UxRect rect, double radius, double width)
{
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    auto path = withRoundedRect(rect, radius);
    const auto inner = rect.insetBy(width, width);
    // A border that leaves no room inside fills the whole shape, as with width 3 in a 20 by 6
    // rectangle.
    if (inner.width <= 0 || inner.height <= 0)
        return path;
    // The inner edge runs the other way round, so that the band is filled and what it encloses is not.
    const double innerRadius = std::min({std::max(radius - width, 0.0), inner.width / 2, inner.height / 2});
    const UxPoint corners[] = {
        inner.origin(), {inner.x, inner.maxY()}, {inner.maxX(), inner.maxY()}, {inner.maxX(), inner.y}};
    path.moveToPoint({inner.x + innerRadius, inner.y});
    for (int index = 0; index < 4; ++index) {
        // Without a radius the path already stands on the first corner, so each step goes to the
        // next one, and the fourth returns to the start.
        if (innerRadius > 0)
            path.arcToPoint(corners[index], corners[(index + 1) % 4], innerRadius);
        else
            path.lineToPoint(corners[(index + 1) % 4]);
    }
    path.closePath();
    return path;
}

UxBezierPath UxBezierPath::withOvalInRect(UxRect rect)
{
    const double fraction = controlFraction(std::numbers::pi / 2);
    UxBezierPath path;
    path.moveToPoint({rect.midX(), rect.y});
    const auto quarter = [&](UxPoint corner, UxPoint end) {
        path.curveToPoint(end, towards(path._elements.back().point, corner, fraction), towards(end, corner, fraction));
    };
    quarter({rect.maxX(), rect.y}, {rect.maxX(), rect.midY()});
    quarter({rect.maxX(), rect.maxY()}, {rect.midX(), rect.maxY()});
    quarter({rect.x, rect.maxY()}, {rect.x, rect.midY()});
    quarter(rect.origin(), {rect.midX(), rect.y});
    path.closePath();
    return path;
}

UxBezierPath UxBezierPath::withPoints(const std::vector<UxPoint>& points)
{
    UxBezierPath path;
    for (const auto point : points)
        path.lineToPoint(point);
    return path;
}

void UxBezierPath::moveToPoint(UxPoint point)
{
    _elements.push_back({Element::Kind::Move, point});
}

void UxBezierPath::lineToPoint(UxPoint point)
{
    // The first point of an empty path becomes a move, which lets `withPoints` treat all its
    // points alike.
    _elements.push_back({isEmpty() ? Element::Kind::Move : Element::Kind::Line, point});
}

void UxBezierPath::curveToPoint(UxPoint point, UxPoint firstControlPoint, UxPoint secondControlPoint)
{
    _elements.push_back({Element::Kind::Curve, point, firstControlPoint, secondControlPoint});
}

void UxBezierPath::arcToPoint(UxPoint corner, UxPoint point, double radius)
{
    const auto start = isEmpty() ? corner : _elements.back().point;
    const auto in = corner - start;
    const auto out = point - corner;
    // The angle between the two directions, 0 for straight on and pi for straight back; left and
    // right turns count the same.
    const double turn = std::abs(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
    if (radius <= 0 || turn < 1e-6 || turn > std::numbers::pi - 1e-6) {
        lineToPoint(corner);
        return;
    }
    // For a right angle the tangent equals the radius: from (0, 0) round (10, 0) towards (10, 10)
    // with radius 2, the arc runs from (8, 0) to (10, 2). The path ends there, not at `point`. The
    // length of the sides is not checked, so the radius must fit them.
    const double tangent = radius * std::tan(turn / 2);
    const auto arcStart = towards(corner, start, tangent / std::hypot(in.x, in.y));
    const auto arcEnd = towards(corner, point, tangent / std::hypot(out.x, out.y));
    lineToPoint(arcStart);
    curveToPoint(
        arcEnd, towards(arcStart, corner, controlFraction(turn)), towards(arcEnd, corner, controlFraction(turn)));
}

void UxBezierPath::closePath()
{
    _elements.push_back({Element::Kind::Close});
}

}
