/*
 * Declares the view that joins the ruler, its scroll view and the overlay parts, and the delegate
 * through which accessibility steps are reported. The parts are made in `init` and handed out by
 * reference, so that the controller can watch the scrolling and write the selected time.
 */
#pragma once

#include "Dayloom/keystrip/DlmReminderTimeTrackView.h"

namespace dayloom {

class DlmReminderTimeWheelSelectorLabelMask;
class DlmReminderTimeWheelSelectorView;
class DlmReminderTimeWheelView;
class UxKineticScrollView;

// Scrolls and taps do not come through here; the controller handles those itself and uses this for
// steps alone.
class DlmReminderTimeWheelViewDelegate {
public:
    virtual ~DlmReminderTimeWheelViewDelegate() = default;
    /// An accessibility step has changed the selection.
    virtual void timeWheelViewDidSelectDate(DlmReminderTimeWheelView& view, UxDate date) = 0;
};

/// The time ruler in a scroll view, under a blue marker with the selected time beside it. To assistive technology it
/// is a slider named "Time Picker" that steps by quarter hours.
class DlmReminderTimeWheelView : public UxView {
public:
    // The accessors for the parts hold nothing until this has run.
    void init(UxRect frame = {});

    const Ref<DlmReminderTimeWheelSelectorView>& selectorView() const { return _selectorView; }
    const Ref<DlmReminderTimeWheelSelectorLabelMask>& selectorLabelMask() const { return _selectorLabelMask; }
    const UxCalendar& calendar() const { return _calendar; }
    const Ref<UxTextField>& selectorLabel() const { return _selectorLabel; }
    const Ref<UxKineticScrollView>& timeTrackScrollView() const { return _timeTrackScrollView; }
    const Ref<DlmReminderTimeTrackView>& timeTrackView() const { return _timeTrackView; }

    Ref<DlmReminderTimeWheelViewDelegate> delegate() const { return _delegate.lock(); }
    // Held weakly, so the view does not keep its controller alive; with the delegate gone, a step
    // still moves the ruler but is not reported.
    void setDelegate(Weak<DlmReminderTimeWheelViewDelegate> delegate) { _delegate = std::move(delegate); }

    bool accessibilityIsIgnored() const override { return false; }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    void _makeSelectorView();
    void _makeSelectorLabel();
    void _makeSelectorLabelMask();
    void _makeTimeTrackScrollView();
    void _installConstraints();
    void _step(int minutes);

    Ref<DlmReminderTimeWheelSelectorView> _selectorView;
    Ref<DlmReminderTimeWheelSelectorLabelMask> _selectorLabelMask;
    // Used for the steps. The ruler has a calendar of its own, so a call to its `setCalendar` does
    // not change this one.
    UxCalendar _calendar = UxCalendar::currentCalendar();
    // Made as a DlmReminderTimeWheelSelectorLabel, which lets touches through to the ruler.
    Ref<UxTextField> _selectorLabel;
    Ref<UxKineticScrollView> _timeTrackScrollView;
    Ref<DlmReminderTimeTrackView> _timeTrackView;
    Weak<DlmReminderTimeWheelViewDelegate> _delegate;
};

}
