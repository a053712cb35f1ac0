#pragma once

#include "Dayloom/calendar-views/DlmAXMiniMonthProxy.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthDayCell.h"
#include "Dayloom/calendar-views/DlmMiniMonthViewFormatter.h"
#include "pendra/PnForward.h"

namespace dayloom {

class DlmDayMiniMonthView;
class UxButton;
class UxTextField;

class DlmMiniMonthViewDelegate {
public:
    virtual ~DlmMiniMonthViewDelegate() = default;

    virtual UxCalendar calendar() = 0;
    /// The weekday of the first column, from 0 for Sunday.
    virtual int firstDayOfWeek() = 0;
    virtual UxDate firstDayOfMonthContainingDate(UxDate date) = 0;
    /// The day to mark.
    virtual std::optional<UxDate> activeDate() = 0;

    /// A click on a day, or a drop on it.
    virtual void selectDate(UxDate date) = 0;
    /// The pointer scrubs over the day, or a drag rests on it.
    virtual void showDate(UxDate date) = 0;
    /// A drop has moved the event.
    virtual void saveChangesToEvent(const Ref<PnEvent>& event) = 0;

    virtual void miniMonthViewDidMoveForwardOneMonth(DlmDayMiniMonthView&) {}
    virtual void miniMonthViewDidMoveBackOneMonth(DlmDayMiniMonthView&) {}
};

/// The source of a drag that carries an event. With `DlmPasteboardTypeEvent`, it can be dropped on a mini-month.
class DlmEventDraggingSource {
public:
    virtual ~DlmEventDraggingSource() = default;
    virtual Ref<PnEvent> draggedEvent() const = 0;
};

/// One month as a grid of days that can be clicked, scrubbed over and dropped on.
/// Give it a delegate, then call `updateWithDate`.
class DlmDayMiniMonthView : public UxView, public DlmAXMiniMonthProxyDelegate {
public:
    using DayCells = std::vector<Ref<DlmDayMiniMonthDayCell>>;

    /// Without a formatter it has the default one.
    void init(UxRect frame = {}, Ref<DlmMiniMonthViewFormatter> formatter = nullptr);
    static std::vector<std::string> interestedDragTypes();

    Ref<DlmMiniMonthViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<DlmMiniMonthViewDelegate> delegate) { _delegate = std::move(delegate); }
    const Ref<DlmMiniMonthViewFormatter>& formatter() const { return _formatter; }
    void setFormatter(Ref<DlmMiniMonthViewFormatter> formatter) { _formatter = std::move(formatter); }

    /// Shows the date's month. Within the month already shown, the marks move only when forced.
    void updateWithDate(UxDate date, bool force = false);
    void configureDayCells();
    void forwardOneMonth(bool notify = true);
    void backOneMonth(bool notify = true);
    /// Tells the delegate, if the cell is one of those shown.
    void selectDayCell(const Ref<DlmDayMiniMonthDayCell>& cell);

    std::optional<UxDate> date() const { return _date; }
    /// Changes the month without building its grid.
    void setDate(UxDate date);
    /// The first day of the month shown, and of the one after it.
    std::optional<UxDate> month() const { return _month; }
    std::optional<UxDate> nextMonth() const { return _nextMonth; }

    /// Both are in the order of the grid. All cells are those that are drawn.
    const DayCells& thisMonthsDayCells() const { return _thisMonthsDayCells; }
    const DayCells& allDayCells() const { return _allDayCells; }
    /// Gives the cell the font and colour that are due now, but none for weekends.
    void updateAttributesForDayCell(DlmDayMiniMonthDayCell& cell, bool isPrevNextMonth) const;

    const UxCalendar& calendar() const { return _calendar; }
    int daysInWeek() const { return _calendar.daysInWeek(); }
    int firstDayOfWeek() const { return _firstDayOfWeek; }
    int numberOfRows() const;
    int minimumNumberOfRowsNeededForInMonthDays() const;
    /// Days count from 1, and weekdays and rows from 0.
    static int weekRowForDayNumber(int day, int firstWeekdayOfMonth, int firstDayOfWeek, int daysInAWeek);
    int weekRowForDayCell(const DlmDayMiniMonthDayCell& cell) const;
    int columnForDayCell(const DlmDayMiniMonthDayCell& cell) const;

    /// The frame without the paddings and the column of week numbers.
    UxRect effectiveFrame() const;
    int widthPerDay() const;
    /// From Sunday on, as last drawn.
    const std::vector<std::string>& weekDayTitles() const { return _weekDayTitles; }
    const Ref<UxTextField>& monthNameField() const { return _monthNameField; }
    /// The left and the right arrow. From right to left, the left one goes forward.
    const Ref<UxButton>& previousMonthButton() const { return _previousMonthButton; }
    const Ref<UxButton>& nextMonthButton() const { return _nextMonthButton; }
    /// Null until the first grid has been built.
    const Ref<DlmAXMiniMonthProxy>& axMiniMonthProxy() const { return _axMiniMonthProxy; }

    UxAccessibilityElements axChildren() const override;
    UxAccessibilityElements axSelectedChildren() const override;
    std::optional<UxDate> axFirstDate() const override;
    UxSize axSize() const override { return axFrame().size(); }
    UxRect axFrame() const override;
    int axRowCount() const override { return numberOfRows(); }
    int axColumnCount() const override { return daysInWeek(); }

    void setFrameSize(UxSize size) override;
    void layout() override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    bool allowsVibrancy() const override { return true; }
    /// A click in a window that is not key reaches the days.
    bool acceptsFirstMouse(const UxEvent& event) const override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseMoved(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    UxDragOperation draggingEntered(const UxDraggingInfo& info) override;
    UxDragOperation draggingUpdated(const UxDraggingInfo& info) override;
    void draggingExited(const UxDraggingInfo& info) override;
    bool performDragOperation(const UxDraggingInfo& info) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    /// Dragging across the days selects each in turn.
    bool supportsScrubbing() const { return _supportsScrubbing; }
    void setSupportsScrubbing(bool supports) { _supportsScrubbing = supports; }
    /// The day under the pointer is outlined. Turning it off clears the outline.
    bool supportsHovering() const { return _supportsHovering; }
    void setSupportsHovering(bool supports);

private:
    bool _supportsScrubbing = true;
    bool _supportsHovering = true;
    struct Day;

    Ref<UxButton> _makeArrow(bool goesForward, UxAutoresizingMask margin);
    void _buildRows();
    void _updateConstants();
    void _moveByMonths(int count);
    Ref<DlmDayMiniMonthDayCell> _makeDayCell(const Day& day);
    std::pair<UxFont, UxColor> _textStyleFor(const Day& day) const;
    std::optional<UxDate> _dateAt(UxPoint point) const;
    void _hover(std::optional<UxPoint> point);
    void _moveEventToDay(PnEvent& event, UxDate day) const;

    void _layOutArrows();
    void _layOutMonthName();
    UxAttributedString _attributedMonthString(bool shortened) const;
    UxAttributedString _attributedWeekNumberStringForDate(UxDate date) const;
    double _headerHeight() const;
    /// A rectangle with the column's x and width, or the row's y and height.
    UxRect _columnRect(int column) const;
    UxRect _rowRect(int row, int rows, double totalHeight) const;
    double _bottomInset(int rows, double totalHeight) const;
    void _updateWeekDayTitles();
    void _drawWeekdayNames(UxGraphicsContext& context, UxRect dirtyRect);
    void _drawDays(UxGraphicsContext& context, UxRect dirtyRect);
    void _drawWeekNumber(UxGraphicsContext& context, const UxAttributedString& number, UxRect row) const;
    void _drawSeparators(UxGraphicsContext& context) const;

    Weak<DlmMiniMonthViewDelegate> _delegate;
    Ref<DlmMiniMonthViewFormatter> _formatter;
    UxCalendar _calendar = UxCalendar::currentCalendar();
    int _firstDayOfWeek = 0;
    std::optional<UxDate> _date;
    std::optional<UxDate> _month;
    std::optional<UxDate> _nextMonth;
    DayCells _thisMonthsDayCells;
    DayCells _allDayCells;
    std::vector<std::string> _weekDayTitles;

    Ref<UxTextField> _monthNameField;
    Ref<UxButton> _previousMonthButton;
    Ref<UxButton> _nextMonthButton;
    Ref<DlmAXMiniMonthProxy> _axMiniMonthProxy;
};

}
