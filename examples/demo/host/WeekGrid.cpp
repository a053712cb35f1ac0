/*
 * Shows a week as columns of event boxes and turns clicks, drags and keys into calls on the host's
 * actions. Data flows one way: the week's start sets the start of each day, reload fetches events
 * and makes boxes for the days they touch, and layout gives columns and boxes their frames.
 * Drawing, hit testing and the arrow keys then read those frames, so they depend on a finished
 * layout. Clicks and keys only report an event; the grid's own selection changes through
 * setSelectedEvent alone.
 */
#include "WeekGrid.h"

#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateFormatter.h"
#include "basework/dates/UxDateIntervalFormatter.h"
#include "jvkit/JvkSingleDayTimelineLayout.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxDraggingSession.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "zebcore/ZebDateLocalization.h"

#include <algorithm>
#include <cmath>

namespace dayloom::demo {
namespace {

// The strip for the hour labels, on the left, or on the right when the interface runs right to
// left. This and the next three sizes are in points.
constexpr double gutter = 52;
constexpr double headerHeight = 30;
constexpr double allDayRowHeight = 22;
constexpr double hourPoints = 40;
// The top of each column stands for this hour, not for midnight; earlier times come out above the
// column.
constexpr int firstHour = 7;
/// The evening shows at least until this hour ends, and later hours as far as the grid is tall.
constexpr int shortestLastHour = 21;
constexpr int latestLastHour = 23;
constexpr UxTimeInterval hour = 3600;

// Compares identifier and start, not the objects, so a selection still matches after a reload has
// fetched its event as another object. A null on either side matches nothing, so with no selection
// no box counts as selected.
bool isSameOccurrence(const Ref<PnEvent>& a, const Ref<PnEvent>& b)
{
    return a && b && a->eventOccurrenceID() == b->eventOccurrenceID() && a->startDate() == b->startDate();
}

/// What a dragged box carries to a mini-month.
struct DraggedEvent : UxObject, DlmEventDraggingSource {
    Ref<PnEvent> draggedEvent() const override { return event; }
    Ref<PnEvent> event;
};

/// A box that speaks for its event as the day widget's boxes do, and that assistive technology can select.
class GridBox : public DlmBoxOccurrenceContentView {
public:
    void init(Weak<DlmBoxOccurrenceContentDelegate> delegate, std::function<void(const Ref<PnEvent>&)> select)
    {
        DlmBoxOccurrenceContentView::init(std::move(delegate));
        _select = std::move(select);
        setSpeaksForItself(true);
    }

    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override
    {
        auto names = DlmBoxOccurrenceContentView::accessibilityAttributeNames();
        names.push_back(UxAccessibilityAttribute::Selected);
        return names;
    }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override
    {
        const auto delegate = this->delegate();
        // The box keeps no selected flag of its own; it asks its Day, so that what it draws and
        // what it reports agree.
        const bool isSelected = delegate && delegate->shouldOccurrenceDrawSelected(*this);
        switch (attribute) {
        case UxAccessibilityAttribute::Selected: return isSelected;
        // The grid, not the box, is first responder, so the selected box counts as focused while
        // its superview has the keyboard.
        case UxAccessibilityAttribute::Focused: return isSelected && superview() && superview()->isFirstResponder();
        default: return DlmBoxOccurrenceContentView::accessibilityAttributeValue(attribute);
        }
    }
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override
    {
        return {UxAccessibilityAction::Press};
    }
    bool accessibilityPerformAction(UxAccessibilityAction action) override
    {
        if (action != UxAccessibilityAction::Press || !event())
            return DlmBoxOccurrenceContentView::accessibilityPerformAction(action);
        // A press from assistive technology takes the same path as a mouse click: the host's
        // select action.
        _select(event());
        return true;
    }

private:
    std::function<void(const Ref<PnEvent>&)> _select;
};

}

/// One day of the week: the column its boxes lie in, and the answers they and the timeline layout ask for.
struct WeekGrid::Day : UxObject,
                       DlmBoxOccurrenceContentDelegate,
                       JvkSingleDayTimelineGeometryDelegate,
                       JvkSingleDayTimelineLayoutScreenUtils {
    double yValueInDayGridForDate(UxDate date) override { return pointForDate(date).y; }
    Ref<UxView> dayGridView() override { return grid.lock(); }
    bool shouldOccurrenceDrawSelected(const DlmBoxOccurrenceContentView& box) override
    {
        return isSameOccurrence(box.event(), selected);
    }
    bool shouldOccurrenceShowTravelTime(const DlmBoxOccurrenceContentView&) override { return true; }

    // Measures from the midnight of the date's own day, not from this column's start, and leaves x
    // at 0. With the column at y 58, 09:30 is 9.5 hours, 2.5 past the first, so it lies at 58 +
    // 2.5 * 40 = 158; 06:00 gives 18, above the column.
    UxPoint pointForDate(UxDate date) override
    {
        const auto calendar = UxCalendar::currentCalendar();
        const auto seconds = date - calendar.startOfDayForDate(date);
        return {0, column.y + (seconds / hour - firstHour) * hourPoints};
    }
    // Goes the other way, from this day's start: 100 points below the column's top is 7 + 2.5
    // hours, or 09:30. The result is not rounded; _timeAt does that.
    UxDate dateForPoint(UxPoint point) override
    {
        return start + (firstHour + (point.y - column.y) / hourPoints) * hour;
    }
    UxRect displayedRect() override { return column; }
    double hourHeight() override { return hourPoints; }
    double topPadding() override { return 0; }
    double timeWidth() override { return column.width; }
    bool originIsUpperLeft() override { return true; }
    bool shouldReverseLayoutDirection() override { return UxApplication::isRightToLeft(); }

    // Moves a length to the nearest device pixel: at scale 2, 10.3 becomes 20.6 pixels, rounds to
    // 21 and returns as 10.5.
    double RoundToScreenScaleForFloat(double value) override { return std::round(value * scale) / scale; }
    double RoundToScreenScale(double value) override { return RoundToScreenScaleForFloat(value); }
    UxRect RoundRectToScreenScaleForRect(UxRect rect) override
    {
        return {RoundToScreenScale(rect.x), RoundToScreenScale(rect.y), RoundToScreenScale(rect.width),
            RoundToScreenScale(rect.height)};
    }

    // Weak because the grid owns its days; a strong reference back would keep both alive for good.
    Weak<UxView> grid;
    // Set by _rebuildHeader, and must be right before reload picks the day's events by it.
    UxDate start;
    // The hours alone, without title and all-day strip, in the grid's coordinates; layout sets it,
    // and it is empty until then.
    UxRect column;
    double scale = 1;
    // The same event as the grid's selection, repeated here because the boxes ask their day and
    // not the grid.
    Ref<PnEvent> selected;
    // In the order in which reload made them, not by time; _boxFrom sorts a copy when it needs
    // them from the top.
    std::vector<Ref<DlmBoxOccurrenceContentView>> boxes;
    std::vector<Ref<DlmBoxOccurrenceContentView>> allDayBoxes;
    Ref<UxTextField> title;
};

struct WeekGrid::Private {
    Ref<PnEventStore> store;
    Actions actions;
    UxDate weekStart;
    // Made once in init and kept; a change of week gives them new starts and boxes. They stand in
    // date order even when the screen shows them from right to left.
    std::vector<Ref<Day>> days;
    std::vector<Ref<UxTextField>> hourLabels;
    Ref<PnEvent> selected;
    Ref<PnEvent> pending;
    /// Where the pending event's boxes stand.
    std::tuple<std::optional<UxDate>, std::optional<UxDate>, bool> pendingPlace;
    // In window coordinates, as mouseDragged compares it with another window position.
    std::optional<UxPoint> pressedAt;
    // The box under the last press, emptied when a drag begins, so that one press starts one drag
    // at most.
    Ref<DlmBoxOccurrenceContentView> pressedBox;
    // At least one, so the strip keeps its place in a week without all-day events.
    int allDayRows = 1;
    // Worked out by layout from the grid's height, and read by drawRect so that the lines match
    // the columns.
    int lastHour = shortestLastHour;
};

WeekGrid::WeekGrid()
    : _private(std::make_unique<Private>())
{
}

// Defined here because std::unique_ptr needs the whole of Private to delete it, and the header
// only declares it.
WeekGrid::~WeekGrid() = default;

void WeekGrid::init(Ref<PnEventStore> store, Actions actions)
{
    _private->store = std::move(store);
    // The open action may be empty, as keyDown tests it; select and create are called untested,
    // and an empty one would throw.
    _private->actions = std::move(actions);
    const auto midnight = UxCalendar::currentCalendar().startOfDayForDate(UxDate::now());
    // Labels are made up to the latest hour that can show, 17 in all, and layout hides those below
    // the last row, so resizing makes no new ones.
    for (int hourOfDay = firstHour; hourOfDay <= latestLastHour; ++hourOfDay) {
        // Hours read as the library's day view gives them.
        const auto text = localizedStringWithFormat(
            midnight + hourOfDay * hour, ZebDateLocalization::formatKeyForHourString(), UxTimeZone::defaultTimeZone());
        auto label = UxTextField::labelWithString(text, UxFont::systemFontOfSize(10), UxColor::secondaryLabelColor());
        addSubview(label);
        _private->hourLabels.push_back(std::move(label));
    }
    for (int index = 0; index < UxCalendar::daysInWeek(); ++index) {
        auto day = make<Day>();
        day->grid = refTo(this);
        day->title = UxTextField::labelWithString("", UxFont::systemFontOfSize(12), UxColor::labelColor());
        addSubview(day->title);
        _private->days.push_back(std::move(day));
    }
    // Comes last, since it fills the days made above.
    showWeekContaining(UxDate::now());
}

UxDate WeekGrid::weekStart() const
{
    return _private->weekStart;
}

void WeekGrid::showWeekContaining(UxDate day)
{
    const auto calendar = UxCalendar::currentCalendar();
    const auto start = calendar.startOfUnit(UxCalendarUnit::WeekOfYear, day);
    if (start == _private->weekStart && !_private->days.front()->boxes.empty())
        return;
    _private->weekStart = start;
    // Must come before reload, which sorts events into days by the starts set here.
    _rebuildHeader();
    reload();
}

// Does more than write titles: it also derives each day's start from the week's start, which has
// to be set already.
void WeekGrid::_rebuildHeader()
{
    const auto calendar = UxCalendar::currentCalendar();
    const auto weekEnd =
        calendar.dateByAddingUnit(UxCalendarUnit::Day, UxCalendar::daysInWeek() - 1, _private->weekStart);
    setAccessibilityLabel(UxDateIntervalFormatter("yMMMd").stringFromDate(_private->weekStart, weekEnd));
    UxDateFormatter formatter;
    formatter.setLocalizedDateFormatFromTemplate("EEEd");
    for (int index = 0; index < UxCalendar::daysInWeek(); ++index) {
        auto& day = *_private->days[index];
        // Adds calendar days, not multiples of 24 hours, so a start stays at midnight across a
        // change of the clocks.
        day.start = calendar.dateByAddingUnit(UxCalendarUnit::Day, index, _private->weekStart);
        day.title->setStringValue(formatter.stringFromDate(day.start));
        day.title->setTextColor(calendar.isDateInToday(day.start) ? UxColor::systemRedColor() : UxColor::labelColor());
    }
}

// Throws away the boxes of all days and makes new ones, while the Day objects stay. The new boxes
// get their frames in the layout requested at the end.
void WeekGrid::reload()
{
    const auto calendar = UxCalendar::currentCalendar();
    auto& store = *_private->store;
    // The exclusive end: for a week from Monday 8 June it is the start of 15 June, while the
    // header's label ends on the 14th.
    const auto weekEnd = calendar.dateByAddingUnit(UxCalendarUnit::Day, UxCalendar::daysInWeek(), _private->weekStart);
    auto week = store.eventsMatchingPredicate(store.predicateForEvents(_private->weekStart, weekEnd));
    // A new event is not in the store's answer, so it is added by hand; once it is no longer new,
    // the store has to supply it. The test for both dates matters because the loop below
    // dereferences them.
    if (const auto& pending = _private->pending;
        pending && pending->isNew() && pending->startDate() && pending->endDate())
        week.push_back(pending);
    for (const auto& day : _private->days) {
        for (const auto& box : day->boxes)
            box->removeFromSuperview();
        for (const auto& box : day->allDayBoxes)
            box->removeFromSuperview();
        day->boxes.clear();
        day->allDayBoxes.clear();
        const auto end = calendar.dateByAddingUnit(UxCalendarUnit::Day, 1, day->start);
        for (const auto& event : week) {
            // Keeps events that overlap the day. One from 22:00 to 02:00 gets a box in both days,
            // while one that ends exactly at midnight gets none in the day that begins then.
            if (!(*event->startDate() < end && *event->endDate() > day->start))
                continue;
            Ref<DlmBoxOccurrenceContentView> box =
                make<GridBox>(Weak<DlmBoxOccurrenceContentDelegate>(day), _private->actions.select);
            // Needs the delegate passed above, as the box asks its day here whether to draw itself
            // selected.
            box->updateWithEvent(event);
            addSubview(box);
            (event->isAllDay() ? day->allDayBoxes : day->boxes).push_back(std::move(box));
        }
    }
    // Remembered so that pendingEventDidChange can tell a move, which needs new boxes, from a
    // change such as a new title.
    if (const auto& pending = _private->pending)
        _private->pendingPlace = {pending->startDate(), pending->endDate(), pending->isAllDay()};
    // The fullest day sets the height for the whole week, so the hours line up: days with 0, 2 and
    // 1 all-day boxes give two rows.
    _private->allDayRows = 1;
    for (const auto& day : _private->days)
        _private->allDayRows = std::max(_private->allDayRows, int(day->allDayBoxes.size()));
    setNeedsLayout(true);
    setNeedsDisplay();
}

void WeekGrid::setSelectedEvent(const Ref<PnEvent>& event)
{
    // The old selection is needed below, since its box has to be redrawn without the highlight.
    const auto previous = std::exchange(_private->selected, event);
    // The focus ring follows the selection.
    setNeedsDisplay();
    for (const auto& day : _private->days) {
        // Set before the boxes are rebuilt, because they ask the day for the selection while
        // rebuilding.
        day->selected = event;
        // A box asks whether it is selected only when it is rebuilt, and only a rebuild redraws its tile.
        for (const auto* boxes : {&day->boxes, &day->allDayBoxes}) {
            for (const auto& box : *boxes) {
                if (isSameOccurrence(box->event(), previous) || isSameOccurrence(box->event(), event))
                    box->updateWithEvent(box->event());
            }
        }
    }
}

void WeekGrid::setPendingEvent(const Ref<PnEvent>& event)
{
    _private->pending = event;
    // Needed for null too: it removes the box of the event that was pending before.
    reload();
}

void WeekGrid::pendingEventDidChange()
{
    const auto& pending = _private->pending;
    if (!pending || !pending->isNew())
        return;
    // A box that has to move to another time or day is made anew.
    if (std::tuple(pending->startDate(), pending->endDate(), pending->isAllDay()) != _private->pendingPlace)
        return reload();
    for (const auto& day : _private->days) {
        for (const auto& box : day->boxes) {
            if (box->event() == pending)
                box->updateWithEvent(pending);
        }
    }
}

void WeekGrid::layout()
{
    const auto size = bounds().size();
    const bool leftToRight = !UxApplication::isRightToLeft();
    const double width = (size.width - gutter) / UxCalendar::daysInWeek();
    // With one all-day row the hours begin at 30 + 22 + 6 = 58. A grid 660 high then has 602
    // points for them, 15.05 rows, rounded up to 16, so the last hour is 7 + 16 - 1 = 22. At a
    // height of 500 the sum gives 18, which is raised to 21.
    const double hoursTop = headerHeight + _private->allDayRows * allDayRowHeight + 6;
    // The last hour may be cut by the bottom edge, so that the hours reach it.
    const int lastHour = std::clamp(
        firstHour + int(std::ceil((size.height - hoursTop) / hourPoints)) - 1, shortestLastHour, latestLastHour);
    _private->lastHour = lastHour;
    for (int index = 0; index < UxCalendar::daysInWeek(); ++index) {
        auto& day = *_private->days[index];
        // The column's left edge in both directions. In a grid 752 wide a column takes 100: the
        // first day starts at 52, or at 600 from right to left, next to the gutter either way.
        const double x = leftToRight ? gutter + index * width : size.width - gutter - (index + 1) * width;
        day.scale = backingScaleFactor();
        // Leaves a point on the left for the separator that drawRect puts at x - 1, and two on the
        // right, which drawRect adds back for the shading and the time line. Scale and column must
        // be set before the timeline layout below asks for them.
        day.column = {x + 1, hoursTop, width - 3, (lastHour - firstHour + 1) * hourPoints};
        day.title->sizeToFit();
        const auto titleSize = day.title->frame().size();
        day.title->setFrameOrigin(
            {leftToRight ? x + 6 : x + width - 6 - titleSize.width, (headerHeight - titleSize.height) / 2});
        // Each day stacks its own all-day boxes from the top, so an event over several days may
        // lie in a different row in each.
        double y = headerHeight;
        for (const auto& box : day.allDayBoxes) {
            box->setFrame({day.column.x, y + 1, day.column.width, allDayRowHeight - 2});
            y += allDayRowHeight;
        }
        // One second short of the hour's end. With 23 as the last hour the full end would be the
        // next midnight, which pointForDate would measure as hour 0 and place above the column.
        const auto endOfDay = day.start + (lastHour + 1) * hour - 1;
        // The day goes in twice, once for the geometry and once for the rounding to pixels.
        JvkSingleDayTimelineLayout(std::vector<Ref<JvkSingleDayTimelineViewItem>>(day.boxes.begin(), day.boxes.end()),
            day.start + firstHour * hour, endOfDay, day, day)
            .applyLayoutToOccurrences();
    }
    for (std::size_t index = 0; index < _private->hourLabels.size(); ++index) {
        const auto& label = _private->hourLabels[index];
        label->setHidden(firstHour + int(index) > lastHour);
        label->sizeToFit();
        const auto labelSize = label->frame().size();
        // Centres the label on the line where its hour begins.
        const double y = hoursTop + index * hourPoints - labelSize.height / 2;
        label->setFrameOrigin({leftToRight ? gutter - 6 - labelSize.width : size.width - gutter + 6, y});
    }
    UxView::layout();
}

void WeekGrid::drawRect(UxGraphicsContext& context, UxRect)
{
    const auto size = bounds().size();
    const auto line = UxColor::labelColor().colorWithAlphaComponent(0.1);
    const auto& days = _private->days;
    const double top = days.front()->column.y;
    context.fillRect({0, top - 6, size.width, 1}, line);
    const double linesStart = UxApplication::isRightToLeft() ? 0 : gutter;
    // One line more than there are rows, to close the last: hours 7 to 21 make 15 rows and 16
    // lines.
    for (int index = 0; index <= _private->lastHour - firstHour + 1; ++index)
        context.fillRect({linesStart, top + index * hourPoints, size.width - gutter, 1}, line);
    const auto calendar = UxCalendar::currentCalendar();
    for (const auto& day : days) {
        context.fillRect({day->column.x - 1, 0, 1, size.height}, line);
        if (calendar.isDateInWeekend(day->start))
            context.fillRect({day->column.x, top, day->column.width + 2, day->column.height},
                UxColor::labelColor().colorWithAlphaComponent(0.05));
        if (calendar.isDateInToday(day->start)) {
            // The time may lie outside the hours shown: at 06:30 the line would fall 20 points
            // above the column, among the all-day boxes, so the test below leaves it out.
            const double y = day->pointForDate(UxDate::now()).y;
            if (y >= top && y <= day->column.maxY())
                context.fillRect({day->column.x, y - 1, day->column.width + 2, 2}, UxColor::systemRedColor());
        }
    }
}

Ref<UxView> WeekGrid::hitTest(UxPoint point)
{
    // The boxes handle no mouse events: the grid takes them all.
    const auto view = UxView::hitTest(point);
    return view ? refTo(this) : nullptr;
}

Ref<DlmBoxOccurrenceContentView> WeekGrid::_boxAt(UxPoint point) const
{
    for (const auto& day : _private->days) {
        for (const auto* boxes : {&day->allDayBoxes, &day->boxes}) {
            // Goes backwards because boxes may overlap and the one added last lies on top.
            for (auto box = boxes->rbegin(); box != boxes->rend(); ++box) {
                if ((*box)->frame().contains(point))
                    return *box;
            }
        }
    }
    return nullptr;
}

// Gives nothing outside the hours: in the gutter, the header, the all-day strip and the narrow
// gaps between columns.
std::optional<UxDate> WeekGrid::_timeAt(UxPoint point) const
{
    constexpr UxTimeInterval step = hour / 2;
    for (const auto& day : _private->days) {
        if (day->column.contains(point)) {
            const auto time = day->dateForPoint(point);
            // Rounds down to the half hour: 130 points below the column's top is 10:15 and gives
            // 10:00, and 150 points is 10:45 and gives 10:30.
            return day->start + std::floor((time - day->start) / step) * step;
        }
    }
    return std::nullopt;
}

void WeekGrid::mouseDown(const UxEvent& event)
{
    const auto point = locationOf(event);
    _private->pressedAt = event.locationInWindow;
    // Stored before the select action runs, and as a strong reference, so the box outlives a
    // reload that the host may start from there. A press on a free place clears the box of the
    // press before.
    _private->pressedBox = _boxAt(point);
    if (_private->pressedBox) {
        _private->actions.select(_private->pressedBox->event());
    } else if (const auto time = _timeAt(point); time && event.clickCount == 2) {
        _private->actions.create(*time);
    }
}

void WeekGrid::mouseDragged(const UxEvent& event)
{
    const auto box = _private->pressedBox;
    if (!box || !_private->pressedAt || !UxIsDragDistance(*_private->pressedAt, event.locationInWindow))
        return;
    // Cleared before the session starts, so that further drag events of this press return at the
    // test above.
    _private->pressedBox.reset();
    // The event travels in two forms: the source hands over the object itself, and the pasteboard
    // holds its identifier and title.
    auto carried = make<DraggedEvent>();
    carried->event = box->event();
    auto pasteboard = make<UxPasteboard>();
    pasteboard->setData(box->event()->eventOccurrenceID(), DlmPasteboardTypeEvent);
    pasteboard->setString(box->event()->title().value_or(""));
    UxBeginDraggingSession(*this, event,
        {.pasteboard = pasteboard,
            .source = carried,
            .imageFrame = box->frame(),
            .operationMask = UxDragOperation::Move,
            .completion = [](UxDragOperation) {}});
}

// An event over several days has a box in each, and the earliest day's is taken. Null when nothing
// is selected or the selected event has no box in this week.
Ref<DlmBoxOccurrenceContentView> WeekGrid::_selectedBox() const
{
    for (const auto& day : _private->days) {
        for (const auto* boxes : {&day->allDayBoxes, &day->boxes}) {
            for (const auto& box : *boxes) {
                if (isSameOccurrence(box->event(), _private->selected))
                    return box;
            }
        }
    }
    return nullptr;
}

Ref<DlmBoxOccurrenceContentView> WeekGrid::_boxFrom(UxKeyCode arrow) const
{
    // Each day's boxes from the top: the all-day strip, then the hours.
    std::vector<std::vector<Ref<DlmBoxOccurrenceContentView>>> columns;
    for (const auto& day : _private->days) {
        auto& column = columns.emplace_back(day->allDayBoxes);
        auto timed = day->boxes;
        // Sorts by the frames that layout set; boxes at the same height keep the order in which
        // they were made.
        std::ranges::stable_sort(timed, {}, [](const auto& box) { return box->frame().y; });
        column.insert(column.end(), timed.begin(), timed.end());
    }
    const auto selected = _selectedBox();
    int dayIndex = -1;
    int boxIndex = -1;
    for (std::size_t index = 0; index < columns.size() && selected; ++index) {
        if (const auto found = std::ranges::find(columns[index], selected); found != columns[index].end()) {
            dayIndex = int(index);
            boxIndex = int(found - columns[index].begin());
        }
    }
    // With no selected box in this week, whichever arrow was pressed leads to the top box of the
    // first day that has one; an empty week gives null.
    if (dayIndex < 0) {
        const auto first = std::ranges::find_if(columns, [](const auto& column) { return !column.empty(); });
        return first != columns.end() ? first->front() : nullptr;
    }
    const auto& column = columns[dayIndex];
    if (arrow == UxKeyCode::Up)
        return boxIndex > 0 ? column[boxIndex - 1] : nullptr;
    if (arrow == UxKeyCode::Down)
        return boxIndex + 1 < int(column.size()) ? column[boxIndex + 1] : nullptr;
    // The arrows point across the screen: right to left, the next day lies to the left.
    const int step = (arrow == UxKeyCode::Right) != UxApplication::isRightToLeft() ? 1 : -1;
    // Passes over days without boxes and stops at the edge of the week; it neither wraps round nor
    // turns to another week.
    for (int index = dayIndex + step; index >= 0 && index < int(columns.size()); index += step) {
        if (columns[index].empty())
            continue;
        // The box nearest in time of day, so that the selection keeps to its hour.
        const double y = selected->frame().midY();
        // From a box with its middle at 200, boxes at 120 and 230 lead to the second, 30 away
        // against 80. On a tie the upper box wins, as it comes first.
        return *std::ranges::min_element(
            columns[index], {}, [y](const auto& box) { return std::abs(box->frame().midY() - y); });
    }
    return nullptr;
}

void WeekGrid::keyDown(const UxEvent& event)
{
    switch (event.keyCode) {
    case UxKeyCode::Left:
    case UxKeyCode::Right:
    case UxKeyCode::Up:
    case UxKeyCode::Down:
        // An arrow with nowhere to go is still used up here and does not reach UxView.
        if (const auto box = _boxFrom(event.keyCode))
            _private->actions.select(box->event());
        return;
    case UxKeyCode::Return:
    case UxKeyCode::Enter:
        // Without a selected box or an open action, Return goes on to UxView like other keys.
        if (_selectedBox() && _private->actions.open)
            return _private->actions.open();
        break;
    default: break;
    }
    UxView::keyDown(event);
}

UxBezierPath WeekGrid::focusRingMask() const
{
    // Just outside the box, whose tile would cover a ring on its edge.
    const auto box = _selectedBox();
    // The negative inset widens the box's frame by two points a side; with no selected box the
    // ring runs just inside the grid's own edge.
    return UxBezierPath::withRoundedRect(box ? box->frame().insetBy(-2, -2) : bounds().insetBy(2, 2), 5);
}

Ref<UxAccessibilityElement> WeekGrid::accessibilityFocusedUIElement()
{
    // Names the selected box as focused although the grid holds the keyboard, in step with the
    // Focused attribute of GridBox.
    if (const auto box = _selectedBox())
        return box;
    return UxView::accessibilityFocusedUIElement();
}

}
