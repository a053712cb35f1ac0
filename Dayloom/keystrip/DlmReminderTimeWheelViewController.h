#pragma once

#include "Dayloom/keystrip/DlmReminderTimeWheelView.h"
#include "paneforge/views/UxKineticScrollView.h"
#include "paneforge/views/UxViewController.h"

namespace dayloom {

class DlmReminderTimeWheelViewController;

/// Hears what the user does with the time wheel.
class DlmReminderTimeWheelViewControllerDelegate {
public:
    virtual ~DlmReminderTimeWheelViewControllerDelegate() = default;

    virtual void timeWheelWillBeginScroll(DlmReminderTimeWheelViewController&) {}
    /// The scroll has ended, coasting included.
    virtual void timeWheelDidEndScroll(DlmReminderTimeWheelViewController&) {}
    /// Not finalized while the user scrolls; finalized after a tap or an accessibility step.
    virtual void timeWheelDidSelectDate(DlmReminderTimeWheelViewController&, UxDate /*date*/, bool /*finalized*/) {}
};

/// Turns the drags, flicks, wheel turns and taps on the time wheel into a selected time. While the user drags, the
/// time under the marker is selected, in quarter hours unless Shift is held; a flick comes to rest on a quarter hour,
/// or on an hour when it is fast; a tap brings the tapped time under the marker.
class DlmReminderTimeWheelViewController : public UxViewController,
                                           public UxScrollViewDelegate,
                                           public DlmReminderTimeWheelViewDelegate {
public:
    /// Flicks slower than this settle on the nearest step; faster ones go on to the next in their direction.
    static constexpr double slowFlickSpeed = 100;
    /// Flicks faster than this step by hours.
    static constexpr double fastFlickSpeed = 250;

    void init(Weak<DlmReminderTimeWheelViewControllerDelegate> delegate);

    Ref<DlmReminderTimeWheelViewControllerDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmReminderTimeWheelViewControllerDelegate> delegate) { _delegate = std::move(delegate); }
    const UxCalendar& calendar() const { return _calendar; }
    /// Made with the view.
    Ref<DlmReminderTimeWheelView> timeWheelView();
    Ref<DlmReminderTimeTrackView> timeTrackView();
    /// From the start of a scroll to its end, coasting included.
    bool inInteractiveScroll() const { return _inInteractiveScroll; }
    UxRect lastTrackViewVisibleRect() const { return _lastTrackViewVisibleRect; }

    UxDate selectionDate();
    /// Keeps at least ten days of the ruler to either side of the time, unless the user is scrolling.
    void setSelectionDate(UxDate date);

    void viewDidAppear() override;
    /// A tap: on the strip a touch, elsewhere a click.
    void touchesEndedWithEvent(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;

    void didBeginScrollInScrollView(UxScrollView& scrollView) override;
    void didEndScrollInScrollView(UxScrollView& scrollView) override;
    void scrollViewBeganMomentum(UxScrollView& scrollView, UxPoint velocity, UxPoint& targetContentOffset) override;
    void timeWheelViewDidSelectDate(DlmReminderTimeWheelView& view, UxDate date) override;

protected:
    void loadView() override;

private:
    void _initViews();
    void _tapped(const UxEvent& event);
    void _localeDidChange();
    void _clipFrameDidChange();
    void _clipBoundsDidChange();
    void _selectionDateChanged();
    void _refreshLabelsWithVisibleRect(UxRect rect);
    void _updateSelectorLabel();
    static bool _isShiftDown();

    Weak<DlmReminderTimeWheelViewControllerDelegate> _delegate;
    UxCalendar _calendar = UxCalendar::currentCalendar();
    Ref<DlmReminderTimeWheelView> _timeWheelView;
    Ref<DlmReminderTimeTrackView> _timeTrackView;
    bool _inInteractiveScroll = false;
    UxRect _lastTrackViewVisibleRect;
};

}
