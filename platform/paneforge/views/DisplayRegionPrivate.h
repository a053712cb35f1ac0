#pragma once

#include "paneforge/drawing/UxGeometry.h"

#include <vector>

namespace dayloom {

/// A few rectangles of a window, measured from its top left as it is painted. Past a handful, the two that waste
/// least when joined become one, so that painting them one by one never costs more than a pass over their sum.
class DisplayRegion {
public:
    static constexpr std::size_t mostRects = 8;

    void add(UxRect rect);
    void add(const DisplayRegion& other);
    const std::vector<UxRect>& rects() const { return _rects; }
    bool isEmpty() const { return _rects.empty(); }

    /// Adds, for each rectangle that meets the area, where its pixels go when the area's pixels move by the offset.
    void followMove(UxRect area, UxPoint offset);

private:
    std::vector<UxRect> _rects;
};

/// What a pass over the views finds to paint.
struct DisplayPass {
    /// Places as they were painted, before this pass moves any pixels.
    DisplayRegion stale;
    /// Places as the views have them now.
    DisplayRegion fresh;
};

/// The parts of the rectangle outside the hole: at most four.
std::vector<UxRect> rectsOutside(UxRect rect, UxRect hole);

}
