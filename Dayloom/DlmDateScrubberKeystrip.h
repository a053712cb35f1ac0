#pragma once

#include "basework/dates/UxCalendar.h"
#include "paneforge/controls/UxKeystrip.h"
#include "paneforge/controls/UxScrubber.h"
#include "paneforge/text/UxTextField.h"
#include "zebcore/ZebDateRange.h"

#include <atomic>
#include <mutex>

namespace dayloom {

/// The calendar window that shows the strip: its week, its view and its date. Each is asked when it is needed.
class DlmDateScrubberKeystripDelegate {
public:
    virtual ~DlmDateScrubberKeystripDelegate() = default;
    /// At least 1; the length of a week item.
    virtual long daysPerWeek() = 0;
    /// From 0 for Sunday to 6 for Saturday.
    virtual long firstDayOfWeek() = 0;
    /// "Daily", "Weekly", "Monthly" or "Yearly".
    virtual std::string currentViewName() = 0;
    /// None selects nothing.
    virtual std::optional<UxDate> titleDateInCanvas() = 0;
    virtual void goToDate(UxDate date) = 0;
};

/// What an item of the date scrubber needs to know of its strip.
class DlmDateItemViewDelegate {
public:
    virtual ~DlmDateItemViewDelegate() = default;
    virtual UxCalendar calendar() const = 0;
    virtual long daysPerWeek() const = 0;
    virtual long firstDayOfWeek() const = 0;
};

/// The plain label of a date item.
class DlmDateViewLabel : public UxTextField {
public:
    void init();
    UxSize intrinsicContentSize() const override;
};

/// One day, week, month or year of the date scrubber; the one that holds today is red.
class DlmDateItemView : public UxScrubberItemView {
public:
    /// The unit is day, week of year, month or year.
    void init(Weak<DlmDateItemViewDelegate> delegate, UxDate date, UxCalendarUnit unit);

    /// Empty for a unit that is none of the four.
    static std::string titleForDelegate(const DlmDateItemViewDelegate& delegate, UxDate date, UxCalendarUnit unit);
    /// The week's first moment to its last second, for week items only.
    static std::optional<ZebDateRange> dateRangeForDate(
        UxDate date, UxCalendarUnit unit, const DlmDateItemViewDelegate& delegate);
    /// What follows the title for assistive technology when the item holds today: "Today", "This Week", ...
    static std::string accessibilityTodayDescriptionForUnit(UxCalendarUnit unit);

    Ref<DlmDateItemViewDelegate> delegate() const { return _delegate.lock(); }
    UxCalendarUnit unit() const { return _unit; }
    UxDate date() const { return _date; }
    const std::optional<ZebDateRange>& dateRange() const { return _dateRange; }
    bool containsToday() const { return _containsToday; }
    const Ref<DlmDateViewLabel>& dateText() const { return _dateText; }

private:
    Weak<DlmDateItemViewDelegate> _delegate;
    UxCalendarUnit _unit = UxCalendarUnit::None;
    UxDate _date;
    std::optional<ZebDateRange> _dateRange;
    bool _containsToday = false;
    Ref<DlmDateViewLabel> _dateText;
};

/// The strip of the calendar window: Today, and a scrubber of days, weeks, months or years that follows the window's
/// view. Scrolling or tapping moves the window to the date; the window's own moves move the selection. Each scrubber
/// has 10,000 items around an origin day that moves when the selection nears either end.
class DlmDateScrubberKeystrip : public UxObject,
                                public UxScrubberDataSource,
                                public UxScrubberDelegate,
                                public DlmDateItemViewDelegate,
                                public UxKeystripProvider {
public:
    static constexpr long numberOfItems = 10000;
    static constexpr long originIndex = 5000;

    DlmDateScrubberKeystrip();
    ~DlmDateScrubberKeystrip() override;
    void init(Weak<DlmDateScrubberKeystripDelegate> delegate);

    Ref<DlmDateScrubberKeystripDelegate> keystripDelegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmDateScrubberKeystripDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<UxKeystrip> keystrip() override { return _keystrip; }

    /// Brings the strip in line with the window's view and date; the first call loads the scrubbers.
    void updateKeystrip();
    /// Takes the window's week afresh and rebuilds every item.
    void reload();
    /// The Today button's action.
    void goToToday();
    /// Selects the date in all four scrubbers, the shown one gliding; none does nothing.
    void setSelectedDate(std::optional<UxDate> date);

    const Ref<UxView>& scrubberContainer() const { return _scrubberContainer; }
    const Ref<UxScrubber>& activeScrubber() const { return _activeScrubber; }
    void setActiveScrubber(const Ref<UxScrubber>& scrubber);
    const Ref<UxScrubber>& dateScrubberDaily() const { return _daily; }
    const Ref<UxScrubber>& dateScrubberWeekly() const { return _weekly; }
    const Ref<UxScrubber>& dateScrubberMonthly() const { return _monthly; }
    const Ref<UxScrubber>& dateScrubberYearly() const { return _yearly; }
    std::optional<UxDate> selectedDate() const { return _selectedDate; }
    /// A day at midnight: item 5000 of every scrubber holds it.
    UxDate originDate() const;
    bool scrubbersLoaded() const { return _scrubbersLoaded; }
    bool activeScrubberHasInteraction() const { return _activeScrubberHasInteraction; }
    bool activeScrubberIsScrolling() const { return _activeScrubberIsScrolling; }

    // As the items' delegate; safe on any thread.
    UxCalendar calendar() const override;
    long daysPerWeek() const override { return _daysPerWeek; }
    long firstDayOfWeek() const override { return _firstDayOfWeek; }

    /// The start of the unit that holds the date: its first day, the first day of its week as the window counts
    /// weeks, or the date unchanged for no unit.
    UxDate startDateInUnit(UxCalendarUnit unit, UxDate date) const;
    /// The unit of a view name; none for a name that is none of the four.
    static UxCalendarUnit unitForViewString(std::string_view name);
    UxCalendarUnit unitForScrubber(const Ref<UxScrubber>& scrubber) const;
    Ref<UxScrubber> scrubberForUnit(UxCalendarUnit unit) const;
    UxDate dateForIndex(long index, UxCalendarUnit unit) const;
    long indexForDate(std::optional<UxDate> date, UxCalendarUnit unit) const;

    long numberOfItemsForScrubber(UxScrubber& scrubber) override;
    Ref<UxScrubberItemView> scrubberViewForItemAtIndex(UxScrubber& scrubber, long index) override;
    void didBeginInteractingWithScrubber(UxScrubber& scrubber) override;
    void didFinishInteractingWithScrubber(UxScrubber& scrubber) override;

private:
    Ref<UxScrubber> _makeScrubber(long numberOfVisibleItems);
    void _measureWeekTitles();
    void _reloadScrubbers();
    void _selectDateForScrubberWithUnit(UxCalendarUnit unit);
    void _activeScrubberEndedAtIndex(long index);
    /// The host's week arithmetic: a week of at least one day.
    long _hostDaysPerWeek(const Ref<DlmDateScrubberKeystripDelegate>& delegate) const;

    Weak<DlmDateScrubberKeystripDelegate> _delegate;
    Ref<UxKeystrip> _keystrip;
    Ref<UxView> _scrubberContainer;
    Ref<UxScrubber> _activeScrubber;
    Ref<UxScrubber> _daily;
    Ref<UxScrubber> _weekly;
    Ref<UxScrubber> _monthly;
    Ref<UxScrubber> _yearly;
    std::optional<UxDate> _selectedDate;
    /// Read by the week-title measurement on its own thread.
    mutable std::mutex _originLock;
    UxCalendar _calendar;
    UxDate _originDate;
    std::atomic<long> _daysPerWeek = 7;
    std::atomic<long> _firstDayOfWeek = 0;
    bool _scrubbersLoaded = false;
    bool _activeScrubberHasInteraction = false;
    bool _activeScrubberIsScrolling = false;
};

}
