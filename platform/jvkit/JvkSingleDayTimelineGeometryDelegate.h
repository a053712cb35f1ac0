#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

/// How a single-day timeline maps time to its coordinates.
class JvkSingleDayTimelineGeometryDelegate {
public:
    virtual ~JvkSingleDayTimelineGeometryDelegate() = default;

    /// Where the moment lies on the whole day's timeline; only its time on the clock counts, not its day.
    virtual UxPoint pointForDate(UxDate date) = 0;
    virtual UxDate dateForPoint(UxPoint point) = 0;
    /// The area that the items share out across.
    virtual UxRect displayedRect() = 0;
    virtual double hourHeight() = 0;
    /// Space above the day's first moment.
    virtual double topPadding() = 0;
    /// The width to use when the displayed area has none.
    virtual double timeWidth() = 0;
    /// Whether y grows downwards, with later times.
    virtual bool originIsUpperLeft() = 0;
    /// Whether the first column is on the right.
    virtual bool shouldReverseLayoutDirection() = 0;
};

/// How a single-day timeline aligns its frames with the screen's pixels.
class JvkSingleDayTimelineLayoutScreenUtils {
public:
    virtual ~JvkSingleDayTimelineLayoutScreenUtils() = default;

    virtual double RoundToScreenScaleForFloat(double value) = 0;
    virtual double RoundToScreenScale(double value) = 0;
    virtual UxRect RoundRectToScreenScaleForRect(UxRect rect) = 0;
};

}
