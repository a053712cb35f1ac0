/*
 * Turns circles and polylines given in geographic coordinates into points of the map plane, and
 * draws them through a projection that is handed over for each drawing. The shapes yield their
 * geometry and bounds; the renderers take that geometry, project it point by point and pass paths
 * to the graphics context. The base renderer's draw only stores the projection, so a subclass has
 * to call it before it projects anything. Solid and dashed strokes share one routine, which cuts
 * the dashes itself.
 */
#include "maps/TpOverlay.h"

#include "paneforge/drawing/UxGraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

// Corners of the polygon that stands for a circle: one each 360 / 96 = 3.75 degrees.
constexpr int circleSteps = 96;

// The smallest rectangle around the points: (0.2, 0.5) and (0.4, 0.1) give origin (0.2, 0.1),
// width 0.2 and height 0.4. The empty case has to return first, since minmax needs at least one
// element.
TpMapRect boundsOf(const std::vector<TpMapPoint>& points)
{
    if (points.empty())
        return {};
    // The projection picks the member to compare by, but the results are whole points, hence
    // minX.x below.
    auto [minX, maxX] = std::ranges::minmax(points, {}, &TpMapPoint::x);
    auto [minY, maxY] = std::ranges::minmax(points, {}, &TpMapPoint::y);
    return {{minX.x, minY.y}, maxX.x - minX.x, maxY.y - minY.y};
}

}

Ref<TpCircle> TpCircle::circleWithCenterCoordinate(GvLocationCoordinate2D center, double radius)
{
    return make<TpCircle>(center, radius);
}

void TpCircle::init(GvLocationCoordinate2D center, double radius)
{
    _center = center;
    _radius = radius;
}

// The first point is not repeated at the end, so whoever draws the outline has to close it.
std::vector<TpMapPoint> TpCircle::outline() const
{
    std::vector<TpMapPoint> points;
    const auto middle = TpMapPointForCoordinate(_center);
    for (int step = 0; step < circleSteps; ++step) {
        // The plane is one unit wide, so the rounded difference below is a whole number of worlds:
        // with the centre at 0.99, a point at 0.01 moves by round(0.98) = 1 to 1.01. The x values
        // may therefore lie outside 0 to 1.
        auto point = TpMapPointForCoordinate(GvCoordinateAtDistance(_center, _radius, 360.0 * step / circleSteps));
        // Kept on the centre's side of the 180th meridian, so that the outline does not cross the world.
        point.x += std::round(middle.x - point.x);
        points.push_back(point);
    }
    return points;
}

// Measured on the same polygon that is drawn, shifted points included.
TpMapRect TpCircle::boundingMapRect() const
{
    return boundsOf(outline());
}

Ref<TpPolyline> TpPolyline::polylineWithCoordinates(std::vector<GvLocationCoordinate2D> coordinates)
{
    return make<TpPolyline>(std::move(coordinates));
}

void TpPolyline::init(std::vector<GvLocationCoordinate2D> coordinates)
{
    _coordinates = std::move(coordinates);
}

// The first place stands for the line; an empty line gives a default coordinate.
GvLocationCoordinate2D TpPolyline::coordinate() const
{
    return _coordinates.empty() ? GvLocationCoordinate2D{} : _coordinates.front();
}

TpMapRect TpPolyline::boundingMapRect() const
{
    std::vector<TpMapPoint> points;
    std::ranges::transform(_coordinates, std::back_inserter(points), TpMapPointForCoordinate);
    return boundsOf(points);
}

void TpOverlayRenderer::init(Ref<TpOverlay> overlay)
{
    _overlay = std::move(overlay);
}

void TpOverlayRenderer::draw(UxGraphicsContext&, const Projection& projection)
{
    // The copy stays until the next drawing replaces it; before the first drawing, points project
    // to a default UxPoint.
    _projection = projection;
}

UxPoint TpOverlayRenderer::pointForMapPoint(TpMapPoint point) const
{
    return _projection ? _projection(point) : UxPoint{};
}

// Projects two opposite corners and sorts them, so that a projection that flips an axis still
// gives positive sizes: corners at (10, 80) and (40, 20) become origin (10, 20), size 30 by 60.
UxRect TpOverlayRenderer::rectForMapRect(const TpMapRect& rect) const
{
    const auto one = pointForMapPoint(rect.origin);
    const auto other = pointForMapPoint({rect.origin.x + rect.width, rect.origin.y + rect.height});
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x), std::abs(other.y - one.y)};
}

void TpOverlayRenderer::strokePath(const UxBezierPath& path, UxGraphicsContext& context) const
{
    if (!_strokeColor || _lineWidth <= 0)
        return;
    if (_lineDashPattern.empty()) {
        context.stroke(path, *_strokeColor, _lineWidth);
        return;
    }
    // Dashes are cut from each straight piece of the path, carrying the pattern over from one piece to the next.
    std::size_t dash = 0;
    // With the pattern {4, 2}, a piece of length 10 is drawn from 0 to 4 and from 6 to 10; the
    // next piece then begins with the gap of 2.
    double left = _lineDashPattern[0];
    UxPoint previous;
    for (const auto& element : path.elements()) {
        if (element.kind == UxBezierPath::Element::Kind::Move) {
            previous = element.point;
            continue;
        }
        if (element.kind == UxBezierPath::Element::Kind::Close)
            continue;
        const auto target = element.point;
        double length = std::hypot(target.x - previous.x, target.y - previous.y);
        UxPoint from = previous;
        while (length > 0) {
            const double step = std::min(left, length);
            // A share of what remains, not of the whole piece, because from moves along with each
            // step.
            const double fraction = step / length;
            const UxPoint to{from.x + (target.x - from.x) * fraction, from.y + (target.y - from.y) * fraction};
            if (dash % 2 == 0)
                context.stroke(UxBezierPath::withPoints({from, to}), *_strokeColor, _lineWidth);
            from = to;
            length -= step;
            left -= step;
            // The tolerance takes a remainder left by rounding as used up. The floor of 0.5 keeps
            // each later step above zero, without which a pattern of zeros would never get to the
            // end of the piece.
            if (left <= 1e-9) {
                dash = (dash + 1) % _lineDashPattern.size();
                left = std::max(0.5, _lineDashPattern[dash]);
            }
        }
        previous = target;
    }
}

void TpCircleRenderer::draw(UxGraphicsContext& context, const Projection& projection)
{
    TpOverlayRenderer::draw(context, projection);
    const auto circle = as<TpCircle>(overlay());
    if (!circle)
        return;
    UxBezierPath path;
    bool isFirst = true;
    for (const auto& point : circle->outline()) {
        if (std::exchange(isFirst, false))
            path.moveToPoint(pointForMapPoint(point));
        else
            path.lineToPoint(pointForMapPoint(point));
    }
    // Joins the last point, at 356.25 degrees, to the first.
    path.closePath();
    // Filled first, so that the stroke lies over the edge of the fill.
    fillPath(path, context);
    strokePath(path, context);
}

void TpCircleRenderer::fillPath(const UxBezierPath& path, UxGraphicsContext& context)
{
    if (const auto color = fillColor())
        context.fill(path, *color);
}

void TpPolylineRenderer::draw(UxGraphicsContext& context, const Projection& projection)
{
    TpOverlayRenderer::draw(context, projection);
    const auto line = as<TpPolyline>(overlay());
    if (!line || line->coordinates().size() < 2)
        return;
    std::vector<UxPoint> points;
    for (const auto& coordinate : line->coordinates())
        points.push_back(pointForMapPoint(TpMapPointForCoordinate(coordinate)));
    strokePath(UxBezierPath::withPoints(points), context);
}

}
