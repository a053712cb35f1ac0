#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxGeometry.h"
#include "pendra/PnForward.h"

namespace dayloom {

/// What the single-day timeline layout asks of a view that shows one event, and what it tells it.
class JvkSingleDayTimelineViewItem {
public:
    virtual ~JvkSingleDayTimelineViewItem() = default;

    /// The frame that the layout gives the item, in its superview's coordinates.
    virtual void setStagedFrame(UxRect frame) = 0;
    virtual UxRect stagedFrame() const = 0;
    /// How much of the item another one leaves uncovered. An item may take only the first height it is told.
    virtual void setVisibleHeight(double height) = 0;
    virtual bool visibleHeightLocked() const = 0;
    /// How much of the staged frame the journey before the event takes.
    virtual void setTravelTimeHeight(double height) = 0;

    /// When the journey to the event begins; the start when there is none.
    virtual UxDate startWithTravelTime() const = 0;
    virtual UxDate start() const = 0;
    virtual UxDate end() const = 0;
    virtual bool hideTravelTime() const = 0;
    /// The least height in which the item can show a line of its text.
    virtual double enoughHeightForOneLine() const = 0;
    virtual double viewMaxNaturalTextHeight() const = 0;
    virtual Ref<PnEvent> event() const = 0;

    /// Where the item would be if nothing pinned it.
    virtual UxRect unPinnedViewFrame() const = 0;
    virtual void setUnPinnedViewFrame(UxRect frame) = 0;
};

}
