#pragma once

#include <algorithm>
#include <limits>

namespace dayloom {

/// A length that sets no limit.
inline constexpr double UxUnlimited = std::numeric_limits<double>::infinity();

/// A place in a view's, a window's or the screen's coordinates. A plain value record.
struct UxPoint {
    double x = 0;
    double y = 0;

    constexpr UxPoint operator+(UxPoint other) const { return {x + other.x, y + other.y}; }
    constexpr UxPoint operator-(UxPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const UxPoint&) const = default;
};

/// A width and a height. A plain value record.
struct UxSize {
    double width = 0;
    double height = 0;

    bool operator==(const UxSize&) const = default;
};

/// Distances inward from each edge of a rectangle. A plain value record.
struct UxEdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const UxEdgeInsets&) const = default;
};

/// A rectangle whose origin is its corner with the smallest coordinates.
struct UxRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr UxRect at(UxPoint origin, UxSize size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr UxRect withSize(UxSize size) { return at({}, size); }

    constexpr UxPoint origin() const { return {x, y}; }
    constexpr UxSize size() const { return {width, height}; }
    constexpr double midX() const { return x + width / 2; }
    constexpr double midY() const { return y + height / 2; }
    constexpr double maxX() const { return x + width; }
    constexpr double maxY() const { return y + height; }
    constexpr UxPoint center() const { return {midX(), midY()}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The edges at the origin are inside, the far ones outside.
    constexpr bool contains(UxPoint point) const
    {
        return point.x >= x && point.x < maxX() && point.y >= y && point.y < maxY();
    }
    constexpr bool intersects(UxRect other) const { return !intersection(other).isEmpty(); }

    constexpr UxRect insetBy(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr UxRect offsetBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    /// The zero rectangle when the two have nothing in common.
    constexpr UxRect intersection(UxRect other) const
    {
        const double left = std::max(x, other.x);
        const double low = std::max(y, other.y);
        const UxRect common{left, low, std::min(maxX(), other.maxX()) - left, std::min(maxY(), other.maxY()) - low};
        return common.isEmpty() ? UxRect{} : common;
    }

    /// The smallest rectangle around both; an empty one does not count.
    constexpr UxRect united(UxRect other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        const double left = std::min(x, other.x);
        const double low = std::min(y, other.y);
        return {left, low, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - low};
    }

    /// A rectangle of the size with the same centre.
    constexpr UxRect centering(UxSize size) const
    {
        return at({midX() - size.width / 2, midY() - size.height / 2}, size);
    }

    bool operator==(const UxRect&) const = default;
};

}
