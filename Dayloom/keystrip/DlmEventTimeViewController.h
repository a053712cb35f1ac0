#pragma once

#include "Dayloom/keystrip/DlmAccordionViewController.h"
#include "Dayloom/keystrip/DlmDayClock.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDate.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/views/UxEvent.h"

namespace dayloom {

class DlmBackgroundColorView;
class UxImage;
class UxKeystripRangeBackdropView;
class UxKeystripRangeView;
class UxLayoutGuide;

/// Hears of the time range that the user drags, and gives the picker the working day.
class DlmEventTimeViewControllerDelegate {
public:
    virtual ~DlmEventTimeViewControllerDelegate() = default;

    /// The hours of the day at which work begins and ends.
    virtual int beginningWorkHour() = 0;
    virtual int endingWorkHour() = 0;
    /// While a finger moves the range, after each change; read the dates back from the picker.
    virtual void eventTimeIsChanging() {}
    /// When the finger lifts.
    virtual void eventTimeDidChange() {}
};

/// A zoomable time line for the touch-control strip with the event's time range on it. The end handle drags the end,
/// the range moves the event, and a touch elsewhere starts the event there. It picks the zoom level at which the whole
/// range fits, and at the finest level brings the working day or the event's edges into view.
///
/// A position is an item index with the place inside the item as its fraction. Item 0 begins at the start of the day
/// on which the picker was made. At the finest timed level an item is an hour of elapsed time; at the others days
/// count from midnight by the clock, the hour that daylight saving repeats read at half speed, so that every minute
/// has a place of its own and comes back from it unchanged.
class DlmEventTimeViewController : public UxViewController, public DlmAccordionViewControllerDelegate {
public:
    /// What a touch began on, and so what moving it does.
    enum class TouchType : unsigned {
        None = 0,
        TimeLine = 1,
        LeadingScrollHandle = 2,
        Range = 4,
        RangeHandle = 5,
        TrailingScrollHandle = 6,
    };

    void init(Weak<DlmEventTimeViewControllerDelegate> delegate = {});

    Ref<DlmEventTimeViewControllerDelegate> delegate() const { return _delegate.lock(); }

    // Setting these changes nothing on screen until `updateView`.
    const std::optional<UxDate>& startDate() const { return _startDate; }
    void setStartDate(std::optional<UxDate> date) { _startDate = date; }
    const std::optional<UxDate>& endDate() const { return _endDate; }
    void setEndDate(std::optional<UxDate> date) { _endDate = date; }
    bool allDay() const { return _allDay; }
    void setAllDay(bool allDay) { _allDay = allDay; }

    /// Fits the zoom and the centre to the range and places it; the owner calls it after setting the dates.
    void updateView();
    /// Makes every item again, in the new formats.
    void dateTimeFormatChanged();
    /// Places the range view on the items now loaded; frames are current on return.
    void updateSelector();

    /// The positions of the dates at the level now shown; no date is position 0.
    double startIndexAndOffset() const;
    double endIndexAndOffset() const;
    void setStartIndexAndOffset(double position);
    void setEndIndexAndOffset(double position);

    const Ref<DlmAccordionViewController>& accordionViewController() const { return _accordion; }
    const Ref<DlmBackgroundColorView>& leadingScrollHandle() const { return _leadingScrollHandle; }
    const Ref<DlmBackgroundColorView>& trailingScrollHandle() const { return _trailingScrollHandle; }
    const Ref<UxKeystripRangeView>& rangeView() const { return _rangeView; }
    const Ref<UxKeystripRangeBackdropView>& rangeBackdropView() const { return _rangeBackdropView; }
    TouchType currentTouchType() const { return _currentTouchType; }
    const UxCalendar& calendar() const { return _calendar; }
    UxDate zeroIndexDate() const { return _zeroIndexDate; }

    /// The zoom levels: what an item spans, in seconds, and how many segments stripe it. None outside the table.
    static std::optional<UxTimeInterval> timeIntervalForLevel(int level);
    static int segmentsForLevel(int level);
    /// The position at a level, and the date at one: whole minutes, the nearest to the position.
    double indexAndOffsetAtDate(const std::optional<UxDate>& date, int level) const;
    UxDate dateAtIndexAndOffset(double position, int level) const;
    /// Snapped to the segments of the level now shown.
    double roundedIndexAndOffset(double position) const;
    /// What item `index` shows at the level.
    std::string titleAtIndex(std::int64_t index, int level) const;
    UxColor colorAtIndex(std::int64_t index, int level) const;
    UxFont fontAtIndex(std::int64_t index, int level) const;

    static UxColor majorTimeMarkStripeColor();
    static UxColor minorTimeMarkStripeColor();
    /// A 1-point stripe at the leading edge, the rest in the secondary colour.
    static Ref<UxImage> imageWithStripeColor(const UxColor& stripe, const UxColor& secondary, UxSize size);
    static Ref<UxImage> segmentFirstBackgroundImage();
    static Ref<UxImage> segmentBackgroundImage();
    /// A thin line every 4 points, for the scroll handles.
    static Ref<UxImage> handleBackgroundColor();

    // The accordion's questions.
    int minLevel() override;
    int maxLevel() override;
    double minViewSizeForLevel(int level) override;
    double maxViewSizeForLevel(int level) override;
    double positionMultiplierFromLevelToLevel(int from, int to) override;
    double positionFromLevelToLevel(double position, int from, int to) override;
    Ref<UxView> viewAtIndexLevel(std::int64_t index, int level) override;
    bool makesOverlays() override { return true; }
    Ref<UxView> viewOverlayAtIndexLevel(std::int64_t index, int level) override;

    // A finger on the strip; moving one against a scroll handle keeps the time line moving while it is still.
    void touchesBeganWithEvent(const UxEvent& event) override;
    void touchesMovedWithEvent(const UxEvent& event) override;
    void touchesEndedWithEvent(const UxEvent& event) override;
    void touchesCancelledWithEvent(const UxEvent& event) override;

protected:
    void loadView() override;

private:
    void _initTouches();
    bool _isTouchInView(const UxEvent& event, const UxView& view) const;
    double _indexAndOffsetOfTouch(const UxEvent& event) const;
    bool _isTouchNearRangeHandle(const UxEvent& event) const;
    bool _isSelectorTouchingLeadingHandle() const;
    bool _isSelectorTouchingTrailingHandle() const;
    /// Keeps the dates that a touch writes within the years 1 to 9999.
    void _keepWithinOfferedYears(double start, double end, double& newStart, double& newEnd) const;
    void _handleTouchMovedEvent(const UxEvent& event);
    void _autoScroll();
    void _startPeriodicEvents();
    void _stopPeriodicEvents();

    void _initViews();
    Ref<DlmBackgroundColorView> _createScrollHandle();
    void _updateVisibleRange();
    double _availableWidth() const;
    /// The instant at a position, to the fraction of a second.
    UxDate _instantAtIndexAndOffset(double position, int level) const;
    const DlmDayClock& _dayClock(UxDate dayStart) const;
    void _pinRangeEdge(double position, bool isEnd);

    Weak<DlmEventTimeViewControllerDelegate> _delegate;
    std::optional<UxDate> _startDate;
    std::optional<UxDate> _endDate;
    bool _allDay = false;
    bool _isUpdatingView = false;
    bool _frameChangedWhileUpdating = false;
    Ref<DlmAccordionViewController> _accordion;
    Ref<DlmBackgroundColorView> _leadingScrollHandle;
    Ref<DlmBackgroundColorView> _trailingScrollHandle;
    Ref<UxKeystripRangeView> _rangeView;
    Ref<UxKeystripRangeBackdropView> _rangeBackdropView;
    TouchType _currentTouchType = TouchType::None;
    std::optional<UxEvent> _currentTouchEvent;
    double _distanceOfInitialTouchFromStartPosition = 0;
    UxHandle _periodicEvents;
    Ref<UxLayoutConstraint> _startIndexConstraint;
    Ref<UxLayoutConstraint> _endIndexConstraint;
    Ref<UxLayoutConstraint> _selectorWidthConstraint;
    Ref<UxLayoutGuide> _startIndexOffsetGuide;
    Ref<UxLayoutGuide> _endIndexOffsetGuide;
    UxCalendar _calendar = UxCalendar::currentCalendar();
    UxDate _zeroIndexDate;
    mutable std::vector<DlmDayClock> _dayClocks;
};

}
