#pragma once

#include "Dayloom/calendar-views/DlmBoxOccurrenceContentDelegate.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetAppearanceDelegate.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetDataSource.h"
#include "basework/dates/UxDateFormatter.h"
#include "jvkit/JvkSingleDayTimelineGeometryDelegate.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class DlmDayViewAllDayView;
class DlmDayViewGadgetController;
class DlmDayViewGadgetOccurrence;
class DlmDayViewTimeLineView;
class DlmLayerBackedView;
class DlmVibrantView;
class HourLabel;
class UxTextField;

/// The day widget: the all-day strip, a separator, and a timeline that shows a window of the day from shortly before
/// the next event to shortly after the last, with a line and a label for each whole hour, the now indicator and a
/// box for each timed event. It keeps itself current with two timers: a refresh after the next event ends, and a
/// tick at each whole minute. It answers its boxes' questions. y runs down.
class DlmDayViewGadget : public UxView,
                         public JvkSingleDayTimelineGeometryDelegate,
                         public JvkSingleDayTimelineLayoutScreenUtils,
                         public DlmBoxOccurrenceContentDelegate {
public:
    DlmDayViewGadget();
    ~DlmDayViewGadget() override;

    void init(UxRect frame = {}, Ref<DlmDayViewGadgetAppearanceDelegate> appearanceDelegate = nullptr);
    bool isFlipped() const override { return true; }

    Ref<DlmDayViewGadgetController> controller() const { return _controller.lock(); }
    /// Also the all-day strip's.
    void setController(const Ref<DlmDayViewGadgetController>& controller);
    Ref<DlmDayViewGadgetDataSource> dataSource() const { return _dataSource.lock(); }
    /// Also the all-day strip's.
    void setDataSource(const Ref<DlmDayViewGadgetDataSource>& dataSource);
    const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate() const { return _appearanceDelegate; }
    /// The all-day strip keeps the one it was made with.
    void setAppearanceDelegate(Ref<DlmDayViewGadgetAppearanceDelegate> appearanceDelegate);

    /// Rebuilds everything from the data source: the window, the timers, the grid, the now indicator and the boxes.
    void dataChanged();
    void alignAllDayLabelToFirstOccurrence();

    std::optional<UxDate> startOfDay() const;
    std::optional<UxDate> endOfDay() const;
    /// The origin that puts the label's middle on its hour's line, beside the lines.
    UxPoint pointForHourLabel(const HourLabel& label);
    static constexpr double barToBarHorizontalDistanceIncludingBarWidth() { return 3; }

    // The window shown, and what it shows

    std::optional<UxDate> displayStart() const { return _displayStart; }
    std::optional<UxDate> displayEnd() const { return _displayEnd; }
    /// After this the widget must fetch again; the refresh comes 10 seconds later.
    std::optional<UxDate> nextRefreshDate() const { return _nextRefreshDate; }
    bool allTimedEventsHaveFinished() const { return _allTimedEventsHaveFinished; }
    /// There are timed events, and not all have ended.
    bool hasEventsToShow();
    /// When the timers fire; none while one is not running.
    std::optional<UxDate> refreshTimerFireDate() const { return _refreshFireDate; }
    std::optional<UxDate> nowLineTimerFireDate() const { return _nowLineFireDate; }

    const std::vector<Ref<DlmDayViewGadgetOccurrence>>& dayViewOccurrences() const { return _dayViewOccurrences; }
    const std::vector<Ref<DlmVibrantView>>& dayViewGridLines() const { return _dayViewGridLines; }
    const std::vector<Ref<HourLabel>>& dayViewGridLabels() const { return _dayViewGridLabels; }
    /// Made with the circle and the label on first use.
    const Ref<DlmLayerBackedView>& nowLine();
    const Ref<DlmLayerBackedView>& nowCircle();
    const Ref<HourLabel>& nowLabel();
    /// Made on first use.
    const Ref<UxTextField>& noEventsLabel();
    const Ref<DlmDayViewAllDayView>& allDayView() const { return _allDayView; }
    const Ref<DlmDayViewTimeLineView>& timelineView() const { return _timelineView; }
    const Ref<DlmLayerBackedView>& allDaySeparator() const { return _allDaySeparator; }
    const UxDateFormatter& dateFormatter() const { return _dateFormatter; }
    UxColor transparentColor() const { return UxColor::withWhite(0, 0); }
    /// The area of the timeline that boxes share, as the last layout found it.
    UxRect displayedRect() override { return _displayedRect; }

    // Heights

    double viewHeightInPixels() const { return 0; }
    double allDayViewHeight() const { return 0; }
    /// The day's start measured from its end: negative.
    double viewHeightInSeconds();
    double viewHeightInPoints();
    double timelineViewHeight() const;

    UxSize intrinsicContentSize() const override;
    void updateConstraints() override;
    void layout() override;

    // Geometry of the timeline

    /// Whole minutes since the clock's midnight, on the whole day's timeline.
    UxPoint pointForDate(UxDate date) override;
    UxDate dateForPoint(UxPoint point) override;
    double hourHeight() override;
    double topPadding() override;
    double timeWidth() override { return frame().width; }
    bool originIsUpperLeft() override { return true; }
    bool shouldReverseLayoutDirection() override;
    double RoundToScreenScaleForFloat(double value) override;
    double RoundToScreenScale(double value) override { return RoundToScreenScaleForFloat(value); }
    UxRect RoundRectToScreenScaleForRect(UxRect rect) override;

    // Answers to the boxes

    double yValueInDayGridForDate(UxDate date) override { return pointForDate(date).y; }
    Ref<UxView> dayGridView() override { return refTo(this); }
    DlmBoxBackgroundStyle backgroundStyle() override;
    bool shouldShowTime() override;
    std::optional<UxFont> locationFont() override;
    std::optional<UxFont> titleFont() override;
    UxFont fontForEventOccurrencesWithWeight(int weight);
    bool shouldOccurrenceShowTravelTime(const DlmBoxOccurrenceContentView&) override { return true; }
    bool shouldAlwaysShowColorBar() override;
    bool occurrenceWantsTentativeAppearance(const DlmBoxOccurrenceContentView& box) override;
    bool shouldShowNewDotForOccurrence(const DlmBoxOccurrenceContentView& box) override;

private:
    void _calculateDisplayBounds();
    void _setDisplayTimesForNoEvents();
    UxDate _addMarginToDate(UxDate date, bool shouldSearchBackward) const;
    bool _shouldDisplayEvent(const PnEvent& event, UxDate now);
    void _scheduleRefreshAfterDate(std::optional<UxDate> date);
    void _scheduleNowIndicatorUpdate();

    void _rebuildGrid();
    void _rebuildBoxes();
    void _layOutGrid(bool leftToRight);
    void _layOutBoxes();
    void _updateNowIndicator();
    void _hideNowIndicator(bool hidden);
    void _updateNoEventsLabel();
    bool _isHourTooCloseToNow(UxDate hour) const;
    bool _liesOnHour(UxDate date) const;
    double _hourLinesXPos();
    double _hourLineWidth();
    void _updateDateFormatterWithFormat(const std::string& format);
    double _allDaySeparatorHeight() const;
    bool _isPreviewEvent(const DlmBoxOccurrenceContentView& box);
    /// The host's, else the stock one.
    DlmDayViewGadgetAppearanceDelegate& _appearance() const;

    Weak<DlmDayViewGadgetController> _controller;
    Weak<DlmDayViewGadgetDataSource> _dataSource;
    Ref<DlmDayViewGadgetAppearanceDelegate> _appearanceDelegate;

    bool _allTimedEventsHaveFinished = false;
    std::optional<UxDate> _displayStart;
    std::optional<UxDate> _displayEnd;
    std::optional<UxDate> _nextRefreshDate;
    UxHandle _refreshTimer;
    UxHandle _nowLineTimer;
    std::optional<UxDate> _refreshFireDate;
    std::optional<UxDate> _nowLineFireDate;

    std::vector<Ref<DlmDayViewGadgetOccurrence>> _dayViewOccurrences;
    std::vector<Ref<DlmVibrantView>> _dayViewGridLines;
    std::vector<Ref<HourLabel>> _dayViewGridLabels;
    Ref<DlmLayerBackedView> _nowLine;
    Ref<DlmLayerBackedView> _nowCircle;
    Ref<HourLabel> _nowLabel;
    Ref<UxTextField> _noEventsLabel;
    UxDateFormatter _dateFormatter;

    Ref<DlmDayViewAllDayView> _allDayView;
    Ref<DlmDayViewTimeLineView> _timelineView;
    Ref<DlmLayerBackedView> _allDaySeparator;
    Ref<UxLayoutConstraint> _timeLineHeightConstraint;
    Ref<UxLayoutConstraint> _allDaySeparatorHeightConstraint;
    UxRect _displayedRect;
};

}
