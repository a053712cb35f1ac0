#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/views/UxView.h"
#include "pendra/PnForward.h"

namespace dayloom {
class DlmBoxOccurrenceContentView;
}

namespace dayloom::demo {

/// A week of days side by side, each a timeline of event boxes, with the all-day events in a strip above the hours.
/// A click selects a box, a double click in a free place makes an event there, and a box can be dragged out, onto
/// a mini-month for one. With the keyboard, the arrows move the selection from box to box and Return opens it.
class WeekGrid : public UxView {
public:
    struct Actions {
        std::function<void(const Ref<PnEvent>&)> select;
        std::function<void(UxDate start)> create;
        /// Return on the selected box.
        std::function<void()> open;
    };

    WeekGrid();
    ~WeekGrid() override;
    void init(Ref<PnEventStore> store, Actions actions);

    /// The week that holds the day, from the locale's first weekday.
    void showWeekContaining(UxDate day);
    UxDate weekStart() const;
    /// Fetches the week's events again.
    void reload();
    void setSelectedEvent(const Ref<PnEvent>& event);
    /// Shows an event that is not stored yet among the others, until it is.
    void setPendingEvent(const Ref<PnEvent>& event);
    /// The pending event has changed.
    void pendingEventDidChange();

    bool isFlipped() const override { return true; }
    void layout() override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    Ref<UxView> hitTest(UxPoint point) override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    bool acceptsFirstResponder() const override { return true; }
    void keyDown(const UxEvent& event) override;
    /// Around the selected box, which is where the keyboard acts.
    UxBezierPath focusRingMask() const override;
    Ref<UxAccessibilityElement> accessibilityFocusedUIElement() override;

    struct Day;

private:
    Ref<DlmBoxOccurrenceContentView> _boxAt(UxPoint point) const;
    Ref<DlmBoxOccurrenceContentView> _selectedBox() const;
    /// The box that an arrow key leads to from the selected one; null where there is none that way.
    Ref<DlmBoxOccurrenceContentView> _boxFrom(UxKeyCode arrow) const;
    std::optional<UxDate> _timeAt(UxPoint point) const;
    void _rebuildHeader();

    struct Private;
    std::unique_ptr<Private> _private;
};

}
