#pragma once

#include "paneforge/drawing/UxGeometry.h"

#include <vector>

namespace dayloom {

/// Which points an outline that crosses itself or holds others encloses when it is filled or clips: those it winds
/// round at all, or those inside an odd number of its rings.
enum class UxWindingRule { NonZero, EvenOdd };

/// An outline made of lines and cubic curves.
class UxBezierPath {
public:
    struct Element {
        enum class Kind { Move, Line, Curve, Close } kind;
        UxPoint point;
        UxPoint firstControlPoint;
        UxPoint secondControlPoint;
    };

    static UxBezierPath withRect(UxRect rect);
    /// The radius is reduced to what fits.
    static UxBezierPath withRoundedRect(UxRect rect, double radius);
    /// The band of the width just inside the edge of a rounded rectangle, as its border covers it. Filled, it draws
    /// the border that a stroke along the middle of the band would.
    static UxBezierPath withRoundedRectBorder(UxRect rect, double radius, double width);
    static UxBezierPath withOvalInRect(UxRect rect);
    /// An open path through the points.
    static UxBezierPath withPoints(const std::vector<UxPoint>& points);

    void moveToPoint(UxPoint point);
    void lineToPoint(UxPoint point);
    void curveToPoint(UxPoint point, UxPoint firstControlPoint, UxPoint secondControlPoint);
    /// Runs towards the corner and turns towards the point on an arc of the radius; ends where the arc does.
    void arcToPoint(UxPoint corner, UxPoint point, double radius);
    void closePath();

    bool isEmpty() const { return _elements.empty(); }
    const std::vector<Element>& elements() const { return _elements; }

    UxWindingRule windingRule() const { return _windingRule; }
    void setWindingRule(UxWindingRule rule) { _windingRule = rule; }

private:
    std::vector<Element> _elements;
    UxWindingRule _windingRule = UxWindingRule::NonZero;
};

}
