#pragma once

#include "basework/UxObject.h"
#include "maps/TpGeometry.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom {

class UxGraphicsContext;

/// A shape laid on a map, in the map's coordinates.
class TpOverlay : public UxObject {
public:
    virtual GvLocationCoordinate2D coordinate() const = 0;
    /// Where it may draw; only renderers whose rectangle meets what is shown are asked to draw.
    virtual TpMapRect boundingMapRect() const = 0;
};

/// A circle of a radius in metres around a place.
class TpCircle : public TpOverlay {
public:
    static Ref<TpCircle> circleWithCenterCoordinate(GvLocationCoordinate2D center, double radius);
    void init(GvLocationCoordinate2D center, double radius);

    GvLocationCoordinate2D coordinate() const override { return _center; }
    double radius() const { return _radius; }
    TpMapRect boundingMapRect() const override;
    /// The circle's outline on the globe, as points of the plane.
    std::vector<TpMapPoint> outline() const;

private:
    GvLocationCoordinate2D _center;
    double _radius = 0;
};

/// A line through places.
class TpPolyline : public TpOverlay {
public:
    static Ref<TpPolyline> polylineWithCoordinates(std::vector<GvLocationCoordinate2D> coordinates);
    void init(std::vector<GvLocationCoordinate2D> coordinates);

    const std::vector<GvLocationCoordinate2D>& coordinates() const { return _coordinates; }
    GvLocationCoordinate2D coordinate() const override;
    TpMapRect boundingMapRect() const override;

private:
    std::vector<GvLocationCoordinate2D> _coordinates;
};

/// Draws an overlay. The map view gives it, for each drawing, the way from the plane to its own points.
class TpOverlayRenderer : public UxObject {
public:
    using Projection = std::function<UxPoint(TpMapPoint)>;

    void init(Ref<TpOverlay> overlay);
    const Ref<TpOverlay>& overlay() const { return _overlay; }

    std::optional<UxColor> fillColor() const { return _fillColor; }
    void setFillColor(std::optional<UxColor> color) { _fillColor = color; }
    std::optional<UxColor> strokeColor() const { return _strokeColor; }
    void setStrokeColor(std::optional<UxColor> color) { _strokeColor = color; }
    double lineWidth() const { return _lineWidth; }
    void setLineWidth(double width) { _lineWidth = width; }
    /// Lengths drawn and left out by turns, in points; empty for a solid line.
    const std::vector<double>& lineDashPattern() const { return _lineDashPattern; }
    void setLineDashPattern(std::vector<double> pattern) { _lineDashPattern = std::move(pattern); }

    /// The base draws nothing.
    virtual void draw(UxGraphicsContext& context, const Projection& projection);

    /// While drawing: where a point or a rectangle of the plane falls.
    UxPoint pointForMapPoint(TpMapPoint point) const;
    UxRect rectForMapRect(const TpMapRect& rect) const;

protected:
    void strokePath(const UxBezierPath& path, UxGraphicsContext& context) const;

private:
    Ref<TpOverlay> _overlay;
    std::optional<UxColor> _fillColor;
    std::optional<UxColor> _strokeColor;
    double _lineWidth = 1;
    std::vector<double> _lineDashPattern;
    Projection _projection;
};

/// Fills and strokes a circle.
class TpCircleRenderer : public TpOverlayRenderer {
public:
    void draw(UxGraphicsContext& context, const Projection& projection) override;
    /// Fills the circle's outline; a subclass may fill something else.
    virtual void fillPath(const UxBezierPath& path, UxGraphicsContext& context);
};

/// Strokes a line, dashed where asked.
class TpPolylineRenderer : public TpOverlayRenderer {
public:
    void draw(UxGraphicsContext& context, const Projection& projection) override;
};

}
