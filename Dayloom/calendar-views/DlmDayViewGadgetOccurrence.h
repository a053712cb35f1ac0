#pragma once

#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"

namespace dayloom {

/// An event box of the day widget. A click, or a press by assistive technology, opens the event in the calendar
/// application and then runs the mouse-down block.
class DlmDayViewGadgetOccurrence : public DlmBoxOccurrenceContentView {
public:
    /// Hold its owner weakly, see `weakly`.
    const std::function<void()>& mouseDownBlock() const { return _mouseDownBlock; }
    void setMouseDownBlock(std::function<void()> block) { _mouseDownBlock = std::move(block); }

    void openOccurrence();

    /// Clicks on the text inside reach the box.
    Ref<UxView> hitTest(UxPoint point) override;
    void mouseDown(const UxEvent& event) override;
    bool allowsVibrancy() const override { return true; }
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    std::function<void()> _mouseDownBlock;
};

}
