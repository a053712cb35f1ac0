#pragma once

#include "jvkit/JvkSingleDayTimelineGeometryDelegate.h"
#include "jvkit/JvkSingleDayTimelineViewItem.h"

#include <vector>

namespace dayloom {

/// Places the occurrences of one day on its timeline. Each is clamped to the day, runs from the start of its
/// journey to its end and is at least high enough for a line of text. Occurrences that meet share the width in
/// columns, the first on the leading side, and each widens into the columns beside it that stay free for its
/// whole height. So no item covers another, and none is given a visible height.
class JvkSingleDayTimelineLayout {
public:
    /// `endOfDay` is the day's last second. Both delegates must outlive the layout.
    JvkSingleDayTimelineLayout(std::vector<Ref<JvkSingleDayTimelineViewItem>> occurrences, UxDate startOfDay,
        UxDate endOfDay, JvkSingleDayTimelineGeometryDelegate& geometry, JvkSingleDayTimelineLayoutScreenUtils& screen);

    /// Gives every item its staged frame and its travel height.
    void applyLayoutToOccurrences();

private:
    struct Placement;

    std::vector<Placement> _placements();
    void _shareOutColumns(std::vector<Placement>& cluster);
    void _stage(const Placement& placement, int columns);

    std::vector<Ref<JvkSingleDayTimelineViewItem>> _occurrences;
    UxDate _startOfDay;
    UxDate _endOfDay;
    JvkSingleDayTimelineGeometryDelegate& _geometry;
    JvkSingleDayTimelineLayoutScreenUtils& _screen;
};

}
