#pragma once

#include "Dayloom/keystrip/DlmReminderTimeWheelViewController.h"
#include "paneforge/controls/UxKeystrip.h"
#include "paneforge/controls/UxScrubber.h"

namespace dayloom {

/// Hears of the dates that the user picks in a reminder's date picker, which `reminderDate` then holds.
class DlmReminderDatePickerKeystripDelegate {
public:
    virtual ~DlmReminderDatePickerKeystripDelegate() = default;
    /// The wheel is still turning under the user's hand.
    virtual void reminderDateIsChanging() {}
    /// A tap, the end of a turn of the wheel, or a day picked.
    virtual void reminderDateChanged() {}
};

/// The strip on which the user sets a reminder's alert: a day scrubber that steps from day to day and keeps the time,
/// beside the time wheel, which sets the whole date.
class DlmReminderDatePickerKeystrip : public UxObject,
                                      public DlmReminderTimeWheelViewControllerDelegate,
                                      public UxScrubberDataSource,
                                      public UxScrubberDelegate,
                                      public UxKeystripProvider {
public:
    /// The day scrubber's items: a thousand days before the origin and 999 after it.
    static constexpr long numberOfDays = 2000;
    static constexpr long originIndex = 1000;
    /// The day scrubber is never narrower than this.
    static constexpr double leastDayScrubberWidth = 152;

    void init(Weak<DlmReminderDatePickerKeystripDelegate> delegate);

    Ref<DlmReminderDatePickerKeystripDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmReminderDatePickerKeystripDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<UxKeystrip> keystrip() override { return _keystrip; }
    const Ref<UxCustomKeystripItem>& timeWheelKeystripItem() const { return _timeWheelKeystripItem; }
    /// The user's calendar when the strip was made.
    const UxCalendar& calendar() const { return _calendar; }
    /// The day that item 1000 shows.
    UxDate originDate() const { return _originDate; }
    const Ref<UxScrubber>& dayScrubber() const { return _dayScrubber; }
    const Ref<DlmReminderTimeWheelViewController>& timeWheel() const { return _timeWheel; }
    bool timeWheelIsLiveScrolling() const { return _timeWheelIsLiveScrolling; }
    bool suppressScrollingDateChangeUpdates() const { return _suppressScrollingDateChangeUpdates; }
    bool isUpdatingDayScrubber() const { return _isUpdatingDayScrubber; }
    /// The width that the day scrubber keeps.
    double dayScrubberWidth() const;

    /// None until the host sets it. Setting it shows nothing until `updateKeystrip`.
    const std::optional<UxDate>& reminderDate() const { return _reminderDate; }
    void setReminderDate(std::optional<UxDate> date) { _reminderDate = date; }
    /// Shows the date in the day scrubber, and in the wheel unless the user is turning it.
    void updateKeystrip();
    /// Keeps a wheel that is still turning from telling the delegate of its dates until it has stopped.
    void cancelRemainingScrollDateChangeUpdates();

    void timeWheelWillBeginScroll(DlmReminderTimeWheelViewController& wheel) override;
    void timeWheelDidSelectDate(DlmReminderTimeWheelViewController& wheel, UxDate date, bool finalized) override;
    void timeWheelDidEndScroll(DlmReminderTimeWheelViewController& wheel) override;

    long numberOfItemsForScrubber(UxScrubber& scrubber) override;
    Ref<UxScrubberItemView> scrubberViewForItemAtIndex(UxScrubber& scrubber, long index) override;
    void scrubberDidSelectItemAtIndex(UxScrubber& scrubber, long index) override;

    UxDate dateForIndex(long index) const;
    long indexForDate(std::optional<UxDate> date) const;

private:
    void _makeDayScrubber();
    void _measureTitleWidths();

    Weak<DlmReminderDatePickerKeystripDelegate> _delegate;
    Ref<UxKeystrip> _keystrip;
    Ref<UxCustomKeystripItem> _timeWheelKeystripItem;
    UxCalendar _calendar = UxCalendar::currentCalendar();
    UxDate _originDate;
    Ref<UxScrubber> _dayScrubber;
    Ref<UxLayoutConstraint> _dayScrubberWidth;
    Ref<DlmReminderTimeWheelViewController> _timeWheel;
    bool _timeWheelIsLiveScrolling = false;
    bool _suppressScrollingDateChangeUpdates = false;
    bool _isUpdatingDayScrubber = false;
    std::optional<UxDate> _reminderDate;
};

}
