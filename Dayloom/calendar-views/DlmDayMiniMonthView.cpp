/*
 * Builds the grid of day cells for one month and turns clicks, scrubbing and drops into calls to
 * the delegate. A new date first settles the calendar and the month, and then the cells are
 * rebuilt from the formatter's styles and the delegate's active date. Pointer handling finds a day
 * through the frame that its cell was last drawn in, so a cell can be hit only after drawing.
 * Selection is not stored here: the delegate is told of it, and the marks follow when the grid is
 * built again.
 */
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebDateLocalization.h"

namespace dayloom {
namespace {

// Gives null unless the drag carries an editable event with both dates. _moveEventToDay
// dereferences those dates and relies on this check.
Ref<PnEvent> editableEventIn(const UxDraggingInfo& info)
{
    const auto source = as<DlmEventDraggingSource>(info.draggingSource);
    const auto event = source ? source->draggedEvent() : nullptr;
    return event && event->isEditable() && event->startDate() && event->endDate() ? event : nullptr;
}

}

/// What decides the look of a day.
struct DlmDayMiniMonthView::Day {
    UxDate date;
    bool isActive = false;
    bool isToday = false;
    bool isWeekend = false;
    // Marks a day of the previous or next month that fills up the first or last rows.
    bool isNeighbor = false;
};

void DlmDayMiniMonthView::init(UxRect frame, Ref<DlmMiniMonthViewFormatter> formatter)
{
    UxView::init(frame);
    _formatter = formatter ? std::move(formatter) : DlmMiniMonthViewFormatter::formatter();
    _monthNameField = UxTextField::labelWithString({});
    _monthNameField->setTranslatesAutoresizingMaskIntoConstraints(true);
    _monthNameField->setFrame({0, 0, bounds().width, 0});
    _monthNameField->setAutoresizingMask(UxAutoresizingMask::WidthSizable);
    _monthNameField->setSelectable(false);
    addSubview(_monthNameField);
    // The arrows point where they go: right to left, the left one goes forward.
    const bool isLeftToRight = ZebTextDirectionIsLeftToRight();
    // The flexible margin is on the inner side, so each arrow keeps to its own edge when the view
    // is resized.
    _previousMonthButton = _makeArrow(!isLeftToRight, UxAutoresizingMask::MaxXMargin);
    _nextMonthButton = _makeArrow(isLeftToRight, UxAutoresizingMask::MinXMargin);

    using enum UxTrackingAreaOptions;
    addTrackingArea({.options = MouseEnteredAndExited | MouseMoved | InVisibleRect});
    registerForDraggedTypes(interestedDragTypes());
}

Ref<UxButton> DlmDayMiniMonthView::_makeArrow(bool goesForward, UxAutoresizingMask margin)
{
    const auto button = make<UxButton>();
    button->setTranslatesAutoresizingMaskIntoConstraints(true);
    button->setAutoresizingMask(margin);
    button->setButtonType(UxButtonType::MomentaryChange);
    button->setImagePosition(UxImagePosition::ImageOnly);
    button->setImageScaling(UxImageScaling::None);
    button->setBordered(false);
    // Uses the default notify, so a click on an arrow also tells the delegate.
    button->setAction(weakly(this, [this, goesForward] { goesForward ? forwardOneMonth() : backOneMonth(); }));
    button->setAccessibilityLabel(goesForward ? localizedString("next month-XX01", "next month")
                                              : localizedString("previous month-XX01", "previous month"));
    addSubview(button);
    return button;
}

std::vector<std::string> DlmDayMiniMonthView::interestedDragTypes()
{
    return {std::string(DlmPasteboardTypeEvent)};
}

void DlmDayMiniMonthView::updateWithDate(UxDate date, bool force)
{
    // Must be read before setDate, which replaces the month.
    const auto shownMonth = _month;
    setDate(date);
    if (force || !isSameMonthAsDate(date, shownMonth, _calendar))
        configureDayCells();
}

void DlmDayMiniMonthView::setDate(UxDate date)
{
    // Without a month there was no delegate to ask, and there may be one now.
    if (_date == date && _month)
        return;
    _date = date;
    // The month arithmetic below uses _calendar, so the delegate's calendar has to be in place
    // first.
    _updateConstants();
    const auto delegate = this->delegate();
    // Without a delegate both months stay empty, and configureDayCells then leaves the grid empty.
    _month = delegate ? std::optional(delegate->firstDayOfMonthContainingDate(date)) : std::nullopt;
    _nextMonth = _month ? std::optional(dateByAddingMonths(*_month, 1, _calendar)) : std::nullopt;
}

void DlmDayMiniMonthView::_updateConstants()
{
    const auto delegate = this->delegate();
    _calendar = delegate ? delegate->calendar() : UxCalendar::currentCalendar();
    // Columns are computed modulo the week and need a value within it: with seven days, 7 becomes
    // 6 and -1 becomes 0. The calendar is set first because daysInWeek() reads it.
    _firstDayOfWeek = delegate ? std::clamp(delegate->firstDayOfWeek(), 0, daysInWeek() - 1) : 0;
}

void DlmDayMiniMonthView::configureDayCells()
{
    _updateConstants();
    _thisMonthsDayCells.clear();
    _allDayCells.clear();
    // Has to exist before the rows are built, since each cell takes it as its accessibility
    // parent. It is kept when the grid is rebuilt.
    if (!_axMiniMonthProxy)
        _axMiniMonthProxy = make<DlmAXMiniMonthProxy>(refTo(this));
    setNeedsLayout();
    setNeedsDisplay();
    if (_month)
        _buildRows();
    // Posted once the new cells are in place, so that whoever reads the children in response finds
    // the new grid.
    UxAccessibilityPostNotification(_axMiniMonthProxy, UxAccessibilityNotification::LayoutChanged);
    UxAccessibilityPostNotification(_axMiniMonthProxy, UxAccessibilityNotification::TitleChanged);
    UxAccessibilityPostNotification(_axMiniMonthProxy, UxAccessibilityNotification::SelectedChildrenChanged);
}

// Offsets count days from the first of the month. If that is a Wednesday and weeks begin on
// Monday, lead is (4 - 1 - 1 + 7) % 7 = 2. With 31 days, rows is (2 + 31 + 6) / 7 = 5, or 6 if the
// formatter asks for at least 6. With neighbours the offsets then run from -2 to 39, which makes
// 42 cells; without them they run from 0 to 30. _month must be set.
void DlmDayMiniMonthView::_buildRows()
{

    const auto delegate = this->delegate();
    // Without a delegate, or with the highlight turned off, no cell is active, and accessibility
    // then reports no selected day either.
    const auto activeDate = delegate && _formatter->showsActiveDateHighlighted ? delegate->activeDate() : std::nullopt;
    const int columns = daysInWeek();
    const int lead = (weekdayInCalendar(*_month, _calendar) - 1 - _firstDayOfWeek + columns) % columns;
    const int length = _calendar.daysInMonthOfDate(*_month);
    const int rows = std::max((lead + length + columns - 1) / columns, _formatter->minimumNumberOfRows);
    const bool showsNeighbors = _formatter->showsNeighboringDays;

    for (int offset = showsNeighbors ? -lead : 0; offset < (showsNeighbors ? rows * columns - lead : length);
         ++offset) {
        const auto date = dateByAddingDays(*_month, offset, _calendar);
        const auto cell = _makeDayCell({.date = date,
            .isActive = activeDate && isEqualToDateIgnoringTimeComponents(*activeDate, date, _calendar),
            .isToday = isSameDayAsDate(date, UxDate::now(), _calendar),
            .isWeekend = ZebDateLocalization::dateIsWeekend(date),
            .isNeighbor = offset < 0 || offset >= length});
        cell->setIsInPreviousMonth(offset < 0);
        cell->setIsInNextMonth(offset >= length);
        // Never negative, as offsets start at -lead or later. With a lead of 2, offset 4 is still
        // in row 0 and offset 5 opens row 1.
        cell->setWeekRow((lead + offset) / columns);
        // Cells are added in date order. axFirstDate and the row count depend on the first and
        // last entries being the ends of the month.
        if (offset >= 0 && offset < length)
            _thisMonthsDayCells.push_back(cell);
        _allDayCells.push_back(cell);
    }
}

Ref<DlmDayMiniMonthDayCell> DlmDayMiniMonthView::_makeDayCell(const Day& day)
{
    const auto& format = *_formatter;
    const auto [font, color] = _textStyleFor(day);
    auto cell =
        make<DlmDayMiniMonthDayCell>(day.date, _calendar, day.isActive, font, color, format.dayNumberTextAlignment);

    DlmDayMiniMonthDayCell::Background background{.alwaysDraws = true,
        .hasRoundedCorners = format.dayBackgroundHasRoundedCorners,
        .isCircle = format.dayBackgroundIsCircle,
        .xOffset = format.dayNumberBackgroundXOffset,
        .yOffset = format.dayNumberBackgroundYOffset,
        .sizeIsStatic = format.dayBackgroundSizeIsStatic,
        .size = format.dayBackgroundRectSize};
    // The first match wins: active, then today, then weekend. The active mark also applies to
    // neighbouring days, whereas today's background is kept to the month shown.
    if (day.isActive) {
        background.color = day.isToday ? format.todayAndActiveBackgroundColor : format.activeDateBackgroundColor;
    } else if (day.isToday && !day.isNeighbor && format.showsTodayBackground) {
        background.color = format.todayBackgroundColor;
    } else if (day.isWeekend && format.showsWeekendBackground) {
        background.color = format.weekendBackgroundColor;
    } else {
        // An unmarked day shows its shape only while it is hovered.
        background.alwaysDraws = false;
        background.color = format.dayNumberBackgroundHoverColor;
    }
    // The cell has no control view yet, so this requests no redraw. configureDayCells has already
    // asked for one.
    cell->setBackground(std::move(background));
    // Every cell gets the string, although drawing uses only the one that begins a row.
    if (format.showsWeekNumbers)
        cell->setWeekNumberString(_attributedWeekNumberStringForDate(day.date));
    cell->setAxParent(_axMiniMonthProxy);
    // Needed for redrawing on hover and for the accessibility column, which the cell asks of this
    // view.
    cell->setControlView(this);
    return cell;
}

// The order differs from that of the backgrounds: a neighbouring day keeps its own text style even
// when it is active or today. Weekends change only the colour, not the font.
std::pair<UxFont, UxColor> DlmDayMiniMonthView::_textStyleFor(const Day& day) const
{
    const auto& format = *_formatter;
    if (day.isNeighbor)
        return {format.previousAndNextMonthDayNumberFont, format.previousAndNextMonthDayNumberColor};
    if (day.isToday)
        return {
            format.todayHighlightFont, day.isActive ? format.todayAndActiveHighlightColor : format.todayHighlightColor};
    if (day.isActive)
        return {format.activeDateHighlightFont, format.activeDateHighlightColor};
    return {format.dayNumberTextFont, day.isWeekend ? format.weekendDayNumberColor : format.dayNumberTextColor};
}

void DlmDayMiniMonthView::updateAttributesForDayCell(DlmDayMiniMonthDayCell& cell, bool isPrevNextMonth) const
{
    // Only today is worked out afresh. The active mark is the one the cell was created with, and
    // its background is left alone.
    const auto [font, color] = _textStyleFor({.date = cell.date(),
        .isActive = cell.isActive(),
        .isToday = isSameDayAsDate(cell.date(), UxDate::now(), _calendar),
        .isNeighbor = isPrevNextMonth});
    cell.setFont(font);
    cell.setTextColor(color);
}

int DlmDayMiniMonthView::weekRowForDayNumber(int day, int firstWeekdayOfMonth, int firstDayOfWeek, int daysInAWeek)
{
    // The added week keeps the remainder from going negative: a month that begins on Sunday (0) in
    // weeks from Monday (1) has a lead of (0 - 1 + 7) % 7 = 6. Its day 1 is then in row 0 and its
    // day 2 in row 1.
    const int lead = (firstWeekdayOfMonth - firstDayOfWeek + daysInAWeek) % daysInAWeek;
    return (lead + day - 1) / daysInAWeek;
}

int DlmDayMiniMonthView::weekRowForDayCell(const DlmDayMiniMonthDayCell& cell) const
{
    const auto start = cell.isInNextMonth() ? _nextMonth : _month;
    if (!start)
        return 0;
    return weekRowForDayNumber(
        dayInCalendar(cell.date(), _calendar), weekdayInCalendar(*start, _calendar) - 1, _firstDayOfWeek, daysInWeek());
}

int DlmDayMiniMonthView::columnForDayCell(const DlmDayMiniMonthDayCell& cell) const
{
    // Weekdays from the calendar count from 1 for Sunday. In weeks from Monday, a Sunday gives (1
    // - 1 - 1 + 7) % 7 = 6, the last column.
    return (weekdayInCalendar(cell.date(), _calendar) - 1 - _firstDayOfWeek + daysInWeek()) % daysInWeek();
}

int DlmDayMiniMonthView::minimumNumberOfRowsNeededForInMonthDays() const
{
    // The last cell of the month has the highest row, so one more than that is the count.
    return _thisMonthsDayCells.empty() ? 0 : _thisMonthsDayCells.back()->weekRow() + 1;
}

int DlmDayMiniMonthView::numberOfRows() const
{
    return std::max(minimumNumberOfRowsNeededForInMonthDays(), _formatter->minimumNumberOfRows);
}

void DlmDayMiniMonthView::forwardOneMonth(bool notify)
{
    // Moves first, so that the delegate already finds the new month when it is told.
    _moveByMonths(1);
    if (const auto delegate = this->delegate(); delegate && notify)
        delegate->miniMonthViewDidMoveForwardOneMonth(*this);
}

void DlmDayMiniMonthView::backOneMonth(bool notify)
{
    _moveByMonths(-1);
    if (const auto delegate = this->delegate(); delegate && notify)
        delegate->miniMonthViewDidMoveBackOneMonth(*this);
}

void DlmDayMiniMonthView::_moveByMonths(int count)
{
    // Steps from the first day of the month rather than from _date, so a 31st cannot run into a
    // shorter month. Afterwards _date is that stepped date.
    if (_month)
        updateWithDate(dateByAddingMonths(*_month, count, _calendar));
}

void DlmDayMiniMonthView::selectDayCell(const Ref<DlmDayMiniMonthDayCell>& cell)
{
    // A cell held since before a rebuild is no longer in the grid and is ignored.
    if (const auto delegate = this->delegate(); delegate && std::ranges::count(_allDayCells, cell) > 0)
        delegate->selectDate(cell->date());
}

std::optional<UxDate> DlmDayMiniMonthView::_dateAt(UxPoint point) const
{
    // A point in the spacing between cells, or in the header, belongs to no day.
    const auto cell =
        std::ranges::find_if(_allDayCells, [&](const auto& cell) { return cell->frame().contains(point); });
    return cell != _allDayCells.end() ? std::optional((*cell)->date()) : std::nullopt;
}

void DlmDayMiniMonthView::setSupportsHovering(bool supports)
{
    _supportsHovering = supports;
    if (!supports)
        _hover(std::nullopt);
}

// Without a point, no cell stays hovered. At most the cells whose state changes ask for a redraw.
void DlmDayMiniMonthView::_hover(std::optional<UxPoint> point)
{
    for (const auto& cell : _allDayCells)
        cell->setIsHovered(point && cell->frame().contains(*point));
}

void DlmDayMiniMonthView::mouseDown(const UxEvent& event)
{
    if (const auto date = _dateAt(locationOf(event)); date && delegate())
        delegate()->selectDate(*date);
}

bool DlmDayMiniMonthView::acceptsFirstMouse(const UxEvent&) const
{
    return true;
}

void DlmDayMiniMonthView::mouseDragged(const UxEvent& event)
{
    if (!_supportsScrubbing)
        return;
    // Reports on each drag event over a day, so the same day may be reported repeatedly.
    if (const auto date = _dateAt(locationOf(event)); date && delegate())
        delegate()->showDate(*date);
    setNeedsDisplay();
}

void DlmDayMiniMonthView::mouseMoved(const UxEvent& event)
{
    if (_supportsHovering)
        _hover(locationOf(event));
}

void DlmDayMiniMonthView::mouseExited(const UxEvent&)
{
    if (_supportsHovering)
        _hover(std::nullopt);
}

UxDragOperation DlmDayMiniMonthView::draggingEntered(const UxDraggingInfo&)
{
    // Accepts every drag at first. Whether it carries a usable event is checked on update and
    // again on the drop.
    return UxDragOperation::Move;
}

UxDragOperation DlmDayMiniMonthView::draggingUpdated(const UxDraggingInfo& info)
{
    if (editableEventIn(info)) {
        // The null view stands for the window, whose coordinates the dragging location is in.
        const auto point = convertPointFromView(info.draggingLocation, nullptr);
        // Marks the drop target even when hovering is turned off for the plain pointer.
        _hover(point);
        if (const auto date = _dateAt(point); date && info.isHoverActivation && delegate())
            delegate()->showDate(*date);
    }
    return UxDragOperation::Move;
}

void DlmDayMiniMonthView::draggingExited(const UxDraggingInfo&)
{
    _hover(std::nullopt);
}

bool DlmDayMiniMonthView::performDragOperation(const UxDraggingInfo& info)
{
    setNeedsDisplay();
    resignFirstResponder();
    // Cleared before the checks, so a refused drop leaves no outline behind.
    _hover(std::nullopt);
    const auto event = editableEventIn(info);
    const auto day = _dateAt(convertPointFromView(info.draggingLocation, nullptr));
    if (!event || !day)
        return false;
    // The event must have its new dates before the delegate saves it.
    _moveEventToDay(*event, *day);
    if (const auto delegate = this->delegate()) {
        delegate->saveChangesToEvent(event);
        delegate->selectDate(*day);
    }
    return true;
}

void DlmDayMiniMonthView::_moveEventToDay(PnEvent& event, UxDate day) const
{
    // Taken before the start changes, since the new end is derived from it. An event from 22:00 to
    // 01:00 dropped on the 12th runs from 22:00 on the 12th to 01:00 on the 13th.
    const auto duration = *event.endDate() - *event.startDate();
    if (!event.isAllDay()) {
        event.setStartDate(dateWithDatePartFromDate(day, *event.startDate(), _calendar));
        event.setEndDate(*event.startDate() + duration);
        return;
    }
    // All-day events lie on the midnights of the default zone, and days are not all equally long.
    const auto dayCalendar = UxCalendar::currentCalendar();
    // Also read before the dates change. The length is kept in days, not hours, so a day with a
    // clock change does not shift the end.
    const int days = event.daysSpannedInCalendar(dayCalendar);
    auto inDefaultZone = _calendar;
    inDefaultZone.setTimeZone(dayCalendar.timeZone());
    // Finds the same calendar day in the default zone, as the view's calendar may use another one.
    const auto start = dateOnlyByTranslatingFrom(day, _calendar, inDefaultZone);
    event.setStartDate(start);
    // An event that spans 2 days, dropped on the 12th, ends at the midnight that begins the 14th.
    event.setEndDate(dayCalendar.startOfDayForDate(dateByAddingDays(start, days, dayCalendar)));
}

UxAccessibilityElements DlmDayMiniMonthView::axChildren() const
{
    // Includes the neighbouring days when they are shown.
    return {_allDayCells.begin(), _allDayCells.end()};
}

UxAccessibilityElements DlmDayMiniMonthView::axSelectedChildren() const
{
    UxAccessibilityElements selected;
    std::ranges::copy_if(_allDayCells, std::back_inserter(selected), &DlmDayMiniMonthDayCell::isActive);
    return selected;
}

std::optional<UxDate> DlmDayMiniMonthView::axFirstDate() const
{
    return _thisMonthsDayCells.empty() ? std::nullopt : std::optional(_thisMonthsDayCells.front()->date());
}

UxRect DlmDayMiniMonthView::axFrame() const
{
    auto rect = bounds();
    // Heights are measured from the bottom, so a smaller height with the same origin cuts off the
    // month name at the top.
    rect.height -= _formatter->showsMonthName ? _formatter->monthNameHeight : 0;
    return rect;
}

UxAccessibilityValue DlmDayMiniMonthView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    auto value = UxView::accessibilityAttributeValue(attribute);
    // The proxy joins the children that the base class reports. std::get requires the base to
    // answer this attribute with a list of elements.
    if (attribute == UxAccessibilityAttribute::Children && _axMiniMonthProxy)
        std::get<UxAccessibilityElements>(value).push_back(_axMiniMonthProxy);
    return value;
}

}
