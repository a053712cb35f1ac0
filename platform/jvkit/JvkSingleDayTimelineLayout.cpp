/*
 * Lays out a day's items so that those overlapping in time stand side by side. Each item becomes a
 * Placement, whose extent grows with time whichever way the screen's y runs. The placements are
 * sorted and cut into clusters that share no time, and each cluster divides the width into as many
 * columns as it needs. The result is not returned: _stage writes frames and travel heights to the
 * items themselves.
 */
#include "jvkit/JvkSingleDayTimelineLayout.h"

#include <algorithm>

namespace dayloom {

/// An item's extent along the time axis, measured from the day's first moment, growing with time.
struct JvkSingleDayTimelineLayout::Placement {
    Ref<JvkSingleDayTimelineViewItem> item;
    double top = 0;
    double bottom = 0;
    // The height between the top and the item's own start; the travel time fills it.
    double travel = 0;
    int column = 0;
    // How many columns the item covers, counted from its own.
    int span = 1;
};

JvkSingleDayTimelineLayout::JvkSingleDayTimelineLayout(std::vector<Ref<JvkSingleDayTimelineViewItem>> occurrences,
    UxDate startOfDay, UxDate endOfDay, JvkSingleDayTimelineGeometryDelegate& geometry,
    JvkSingleDayTimelineLayoutScreenUtils& screen)
    : _occurrences(std::move(occurrences))
    , _startOfDay(startOfDay)
    , _endOfDay(endOfDay)
    , _geometry(geometry)
    , _screen(screen)
{
}

void JvkSingleDayTimelineLayout::applyLayoutToOccurrences()
{
    auto placements = _placements();
    // Earlier items come first, and the longer of two that start together. The scan for clusters
    // and the choice of columns both depend on ascending tops.
    std::stable_sort(placements.begin(), placements.end(), [](const Placement& a, const Placement& b) {
        return a.top < b.top || (a.top == b.top && a.bottom > b.bottom);
    });
    for (auto first = placements.begin(); first != placements.end();) {
        auto last = first;
        auto reach = first->bottom;
        // Extents of 0 to 60, 30 to 90 and 80 to 100 form one cluster, though the first and third
        // do not meet. An item that starts at 100 only touches it and opens the next.
        while (++last != placements.end() && last->top < reach)
            reach = std::max(reach, last->bottom);
        std::vector<Placement> cluster(first, last);
        _shareOutColumns(cluster);
        first = last;
    }
}

std::vector<JvkSingleDayTimelineLayout::Placement> JvkSingleDayTimelineLayout::_placements()
{
    const auto sign = _geometry.originIsUpperLeft() ? 1.0 : -1.0;
    const auto dayTop = sign * _geometry.pointForDate(_startOfDay).y;
    // The last second is still inside the day's last minute; the day ends a minute of height below it.
    const auto dayBottom = sign * _geometry.pointForDate(_endOfDay).y + _geometry.hourHeight() / 60;
    // Moments outside the day are caught by date, because pointForDate heeds only the clock and
    // would put yesterday's 23:00 late in this day.
    const auto position = [&](UxDate date) {
        if (date <= _startOfDay)
            return dayTop;
        if (date > _endOfDay)
            return dayBottom;
        return sign * _geometry.pointForDate(date).y;
    };

    std::vector<Placement> placements;
    for (const auto& item : _occurrences) {
        const auto start = item->start();
        // A travel start later than the item's own start is ignored.
        const auto journeyStart = item->hideTravelTime() ? start : std::min(item->startWithTravelTime(), start);
        Placement placement{item};
        placement.top = position(journeyStart);
        placement.travel = position(start) - placement.top;
        // The item gets room for its travel time plus one line, however short it is, and an end
        // before the start counts as the start.
        const auto height = std::max(
            position(std::max(item->end(), start)) - placement.top, placement.travel + item->enoughHeightForOneLine());
        // An item that would pass the day's end is moved up whole instead of being cut, but no
        // higher than the day's top.
        if (placement.top + height > dayBottom)
            placement.top = std::max(dayTop, dayBottom - height);
        placement.bottom = placement.top + height;
        placements.push_back(std::move(placement));
    }
    return placements;
}

void JvkSingleDayTimelineLayout::_shareOutColumns(std::vector<Placement>& cluster)
{
    std::vector<double> columnBottoms;
    for (auto& placement : cluster) {
        // Takes the first column whose latest item ends at or before this top, so items that
        // merely touch can share one.
        const auto free = std::find_if(
            columnBottoms.begin(), columnBottoms.end(), [&](double bottom) { return bottom <= placement.top; });
        // The index is taken before push_back, which may invalidate the iterator. With no free
        // column it equals the size, the index of the column about to be added.
        placement.column = static_cast<int>(free - columnBottoms.begin());
        if (free == columnBottoms.end())
            columnBottoms.push_back(placement.bottom);
        else
            *free = placement.bottom;
    }
    const auto columns = static_cast<int>(columnBottoms.size());
    // Widening needs a second pass, since it has to know the final column of each item in the
    // cluster.
    for (auto& placement : cluster) {
        const auto meets = [&](const Placement& other, int column) {
            return other.column == column && other.top < placement.bottom && placement.top < other.bottom;
        };
        // The item grows over neighbouring columns until one holds an item that meets it. In
        // column 0 of three, with column 1 clear and column 2 taken, it ends with a span of 2.
        while (placement.column + placement.span < columns) {
            const auto next = placement.column + placement.span;
            if (std::any_of(cluster.begin(), cluster.end(), [&](const Placement& other) { return meets(other, next); }))
                break;
            ++placement.span;
        }
        _stage(placement, columns);
    }
}

void JvkSingleDayTimelineLayout::_stage(const Placement& placement, int columns)
{
    const auto area = _geometry.displayedRect();
    const auto width = area.width > 0 ? area.width : _geometry.timeWidth();
    const auto columnWidth = width / columns;
    auto left = area.x + placement.column * columnWidth;
    // Columns are counted from the right edge here: with a width of 300 and three columns, column
    // 0 with a span of 2 starts at 300 - 200 = 100.
    if (_geometry.shouldReverseLayoutDirection())
        left = area.x + width - (placement.column + placement.span) * columnWidth;
    const auto right = left + placement.span * columnWidth;
    const auto padding = _geometry.topPadding();
    // Where y grows upwards, the frame's lowest y comes from the item's bottom: an extent from
    // -500 to -440 gives 440 less the padding, with a height of 60.
    const auto top = _geometry.originIsUpperLeft() ? placement.top + padding : -placement.bottom - padding;
    const auto bottom = top + placement.bottom - placement.top;
    // Rounding the edges rather than the sizes keeps neighbouring columns flush.
    const auto x = _screen.RoundToScreenScale(left);
    const auto y = _screen.RoundToScreenScale(top);
    placement.item->setStagedFrame(
        {x, y, _screen.RoundToScreenScale(right) - x, _screen.RoundToScreenScale(bottom) - y});
    placement.item->setTravelTimeHeight(_screen.RoundToScreenScaleForFloat(placement.travel));
}

}
