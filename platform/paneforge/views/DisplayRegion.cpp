/*
 * Collects rectangles to repaint, dropping covered ones and joining pairs to keep the list short.
 * The other ways of adding go through the single-rectangle `add`, so the limit and the absence of
 * empty rectangles hold after each call. `rectsOutside` uses none of this state.
 */
#include "paneforge/views/DisplayRegionPrivate.h"

#include <limits>

namespace dayloom {
namespace {

double area(UxRect rect)
{
    return rect.width * rect.height;
}

}

void DisplayRegion::add(UxRect rect)
{
    if (rect.isEmpty())
        return;
    for (const auto& held : _rects) {
        if (held.intersection(rect) == rect)
            return;
    }
    std::erase_if(_rects, [&](const UxRect& held) { return rect.intersection(held) == held; });
    _rects.push_back(rect);
    if (_rects.size() <= mostRects)
        return;
    std::size_t first = 0;
    std::size_t second = 1;
    double leastWaste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        for (std::size_t j = i + 1; j < _rects.size(); ++j) {
            // The area the union covers beyond the two. It is negative when they overlap: 10 by 10
            // squares shifted 5 sideways give 150 - 200 = -50.
            const double waste = area(_rects[i].united(_rects[j])) - area(_rects[i]) - area(_rects[j]);
            if (waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const auto joined = _rects[first].united(_rects[second]);
    // The later index goes first, since erasing `first` would shift it. Seven rectangles remain,
    // so adding the joined one makes at most eight and the recursion ends.
    _rects.erase(_rects.begin() + long(second));
    _rects.erase(_rects.begin() + long(first));
    add(joined);
}

void DisplayRegion::add(const DisplayRegion& other)
{
    for (const auto& rect : other._rects)
        add(rect);
}

void DisplayRegion::followMove(UxRect area, UxPoint offset)
{
    // A copy, because `add` changes `_rects` during the loop.
    const auto held = _rects;
    for (const auto& rect : held)
        add(rect.intersection(area).offsetBy(offset.x, offset.y).intersection(area));
}

std::vector<UxRect> rectsOutside(UxRect rect, UxRect hole)
{
    const auto inside = rect.intersection(hole);
    if (inside.isEmpty())
        return rect.isEmpty() ? std::vector<UxRect>{} : std::vector{rect};
    // Full-width bands above and below, then the sides between them, so no parts overlap. For 0,
    // 0, 10, 10 and a hole at 2, 3 of 4 by 5, their areas are 30, 20, 10 and 20.
    std::vector<UxRect> parts{
        {rect.x, rect.y, rect.width, inside.y - rect.y},
        {rect.x, inside.maxY(), rect.width, rect.maxY() - inside.maxY()},
        {rect.x, inside.y, inside.x - rect.x, inside.height},
        {inside.maxX(), inside.y, rect.maxX() - inside.maxX(), inside.height},
    };
    std::erase_if(parts, [](const UxRect& part) { return part.isEmpty(); });
    return parts;
}

}
