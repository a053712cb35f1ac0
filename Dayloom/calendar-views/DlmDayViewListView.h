#pragma once

#include "paneforge/views/UxView.h"
#include "pendra/PnForward.h"

namespace dayloom {

class DlmLabel;
class DlmLayerBackedView;

/// One row of a list of events: the start over the end in a column of times, a bar in the calendar's colour, and
/// the title over the first line of the location, closed by a light divider. The host fills and marks it.
class DlmDayViewListView : public UxView {
public:
    static Ref<DlmDayViewListView> viewWithEvent(const Ref<PnEvent>& event);

    void init();
    /// Without an event the row is empty.
    void init(const Ref<PnEvent>& event);
    /// The row always shows the bar, the times and the location; the flags are kept for hosts that pass them.
    void init(const Ref<PnEvent>& event, bool showCalendarColor, bool showTimes, bool showLocation);

    const Ref<PnEvent>& event() const { return _event; }
    /// Without an event only the event is forgotten: the row goes on showing what it showed.
    void updateWithEvent(const Ref<PnEvent>& event);

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// Fainter text, apart from the selection.
    bool dimmed() const { return _dimmed; }
    void setDimmed(bool dimmed);

    const Ref<DlmLayerBackedView>& timeView() const { return _timeView; }
    const Ref<DlmLabel>& startTimeField() const { return _startTimeField; }
    const Ref<DlmLabel>& endTimeField() const { return _endTimeField; }
    const Ref<DlmLayerBackedView>& calendarColorView() const { return _calendarColorView; }
    const Ref<DlmLayerBackedView>& eventView() const { return _eventView; }
    const Ref<DlmLabel>& titleField() const { return _titleField; }
    const Ref<DlmLabel>& locationField() const { return _locationField; }

    UxSize intrinsicContentSize() const override;

private:
    Ref<PnEvent> _event;
    Ref<DlmLayerBackedView> _timeView;
    Ref<DlmLabel> _startTimeField;
    Ref<DlmLabel> _endTimeField;
    Ref<DlmLayerBackedView> _calendarColorView;
    Ref<DlmLayerBackedView> _eventView;
    Ref<DlmLabel> _titleField;
    Ref<DlmLabel> _locationField;
    bool _selected = false;
    bool _dimmed = false;
};

}
