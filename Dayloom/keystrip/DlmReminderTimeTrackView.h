#pragma once

#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateInterval.h"
#include "paneforge/text/UxTextField.h"

#include <map>

namespace dayloom {

/// The ruler of the reminder time wheel: 64 points an hour, a tick for each hour and quarter hour, and a label
/// beside each hour in view. It spans some four months around its selection, which it keeps under the centre of its
/// scroll view. Right to left, time runs from its right edge to its left.
class DlmReminderTimeTrackView : public UxView {
public:
    /// Selects the start of the next hour.
    void init(UxRect frame = {});

    /// The user's current calendar when the track was made.
    const UxCalendar& calendar() const { return _calendar; }
    void setCalendar(const UxCalendar& calendar) { _calendar = calendar; }
    /// The hour labels that exist now, by the date of their hour.
    std::map<UxDate, Ref<UxTextField>> markLabels() const;

    UxDate selectionDate() const { return _selectionDate; }
    void setSelectionDate(UxDate date) { setSelectionDate(date, false, false); }
    /// Rounding keeps whole quarter hours and drops the seconds. Unless the user is scrolling, the selection then
    /// moves under the centre, gliding when asked.
    void setSelectionDate(UxDate date, bool shouldRoundToQuarterHours, bool animate = false);

    /// Starts and ends on whole hours, and sets the track's width.
    const UxDateInterval& representedInterval() const { return _representedInterval; }
    void setRepresentedInterval(const UxDateInterval& interval);
    /// Two months to either side of the date's hour.
    void centerRepresentedIntervalToDate(UxDate date);

    /// Scrolls the enclosing scroll view so that the date lies under the middle of what it shows.
    void scrollDateToCenter(UxDate date, bool animate = false);
    /// Selects the time at the point and glides it to the centre.
    void centerAtPoint(UxPoint point, bool shouldRoundToQuarterHours);
    /// Selects the time under the middle of the rectangle; answers whether that changed the selection.
    bool updateSelectionDateWithVisibleRect(UxRect visibleRect, bool shouldRoundToQuarterHours);
    /// Makes the labels of the hours in view and hides those that would touch the exclusion zone.
    void updateLabelsWithVisibleRect(UxRect visibleRect, UxRect exclusionZone);
    /// Drops every label, to be made again in the present format.
    void invalidateLabels();

    /// While the user scrolls, a new selection does not scroll.
    bool enclosingScrollViewInInteractiveScroll() const { return _inInteractiveScroll; }
    void setEnclosingScrollViewInInteractiveScroll(bool scrolling);

    /// The time at a distance from the left edge, in whole minutes or quarter hours.
    UxDate dateAtOffset(double offset, bool shouldRoundToQuarterHours) const;
    /// The distance of the date's whole minute from the left edge.
    double offsetAtDate(UxDate date) const;

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    /// The labels are only painted: a press on one is a press on the ruler.
    Ref<UxView> hitTest(UxPoint point) override;

private:
    struct Mark {
        Ref<UxTextField> label;
        bool isHidden = false;
        UxHandle fade;
    };

    UxDate _flooredHourForDate(UxDate date) const;
    double _documentWidthForDateInterval(const UxDateInterval& interval) const;
    std::string _dateStringForDate(UxDate date) const;
    Ref<UxTextField> _makeLabel(UxDate hour, int index, double visibleHeight);
    void _setMarkHidden(Mark& mark, bool hidden, bool fade);

    UxCalendar _calendar = UxCalendar::currentCalendar();
    std::map<UxDate, Mark> _marks;
    UxDate _selectionDate;
    UxDateInterval _representedInterval;
    bool _inInteractiveScroll = false;
    UxHandle _glide;
};

}
