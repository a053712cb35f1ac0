#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxGeometry.h"
#include "pendra/PnForward.h"

namespace dayloom {

/// Something that a single-day timeline places: the view of one occurrence.
class JvkSingleDayTimelineViewItem {
public:
    virtual ~JvkSingleDayTimelineViewItem() = default;

    /// The frame in the timeline's coordinates.
    virtual void setStagedFrame(UxRect frame) = 0;
    virtual UxRect stagedFrame() const = 0;
    /// How much of the item another one leaves in view, set once an item is covered.
    virtual void setVisibleHeight(double height) = 0;
    virtual bool visibleHeightLocked() const = 0;
    /// The part of the frame, at its top, that stands for the journey.
    virtual void setTravelTimeHeight(double height) = 0;

    virtual UxDate startWithTravelTime() const = 0;
    virtual UxDate start() const = 0;
    virtual UxDate end() const = 0;
    /// Whether the journey before the start is left out of the frame.
    virtual bool hideTravelTime() const = 0;
    /// The least height at which the item shows a line of its text.
    virtual double enoughHeightForOneLine() const = 0;
    virtual double viewMaxNaturalTextHeight() const = 0;
    virtual Ref<PnEvent> event() const = 0;

    virtual UxRect unPinnedViewFrame() const = 0;
    virtual void setUnPinnedViewFrame(UxRect frame) = 0;
};

}
