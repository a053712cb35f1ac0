/*
 * Shows a time range on a row of time items and keeps the drawn range in line with its dates. A
 * position on the row is one number: its whole part is the index of an item and its fraction the
 * place within that item, both at the accordion's current level. updateView picks the level and
 * the centre of the row, has the accordion lay out its items, and then pins the range's edges to
 * them. That order matters, because an edge can only be pinned to an item that is loaded.
 */
#include "Dayloom/keystrip/DlmEventTimeViewController.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmBackgroundViews.h"
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "Dayloom/keystrip/DlmKeystripLayout.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxScopedValue.h"
#include "paneforge/controls/UxKeystripRangeView.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxView.h"
#include "zebcore/ZebChronometry.h"

#include <cmath>

namespace dayloom {
namespace {

constexpr double stripHeight = 30;
constexpr double scrollHandleWidth = 20;
constexpr double cornerRadius = 6;
/// Below the limits that keep the range between the handles, so that a range running out of view is cut there.
constexpr UxLayoutPriority selectorPriority = 49;
/// The handles take this many of their widths out of the room that the range is fitted into.
constexpr double handleWidthsKeptFree = 4;

// Marks a place inside an item for other views to align with: the guide starts at the item's
// leading edge and is the given fraction of its width, so at 0.25 its trailing edge lies a quarter
// of the way in. It keeps that place when the item is resized.
Ref<UxLayoutGuide> offsetGuide(UxView& container, UxView& item, double fraction)
{
    auto guide = make<UxLayoutGuide>();
    container.addSubview(guide, UxWindowOrderingMode::Below);
    UxLayoutConstraint::activateConstraints({guide->leadingAnchor().constraintEqualTo(item.leadingAnchor()),
        DlmFractionOfDimension(guide->widthAnchor(), item.widthAnchor(), fraction)});
    return guide;
}

}

void DlmEventTimeViewController::init(Weak<DlmEventTimeViewControllerDelegate> delegate)
{
    UxViewController::init();
    _delegate = std::move(delegate);
    _accordion = make<DlmAccordionViewController>(Weak<DlmAccordionViewControllerDelegate>(refTo(this)));
    _calendar = ZebChronometry::activeCalendar();
    // Midnight today in the active calendar, fixed when the controller is set up.
    _zeroIndexDate = _calendar.startOfDayForDate(UxDate::now());
}

void DlmEventTimeViewController::loadView()
{
    // The views come first, since the observer below is tied to the view that _initViews sets.
    _initViews();
    _initTouches();
    const auto view = this->view();
    view->setPostsFrameChangedNotifications(true);
    // A resize can change which level fits, so a new frame runs the whole update and not just the
    // selector's part.
    observe(this, UxViewFrameDidChangeNotification, view.get(), &DlmEventTimeViewController::updateView);
}

void DlmEventTimeViewController::_initViews()
{
    // The accordion's own view serves as this controller's view; the handles and the range are
    // laid over it.
    const auto view = _accordion->view();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->layer()->setCornerRadius(cornerRadius);
    setView(view);

    const auto& handles = _accordion->scrollHandleView();
    _leadingScrollHandle = _createScrollHandle();
    _trailingScrollHandle = _createScrollHandle();
    handles->addSubview(_leadingScrollHandle);
    handles->addSubview(_trailingScrollHandle);

    _rangeView = make<UxKeystripRangeView>();
    _rangeView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Only the end of the range gets a handle.
    _rangeView->setHandleMask(UxKeystripRangeHandle::End);
    _rangeView->setTintColor(UxColor::systemBlueColor());
    handles->addSubview(_rangeView);

    _rangeBackdropView = make<UxKeystripRangeBackdropView>();
    _rangeBackdropView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _rangeBackdropView->setParentView(_rangeView);
    _accordion->effectsView()->addSubview(_rangeBackdropView);

    for (const auto& spanning :
        std::initializer_list<Ref<UxView>>{_leadingScrollHandle, _trailingScrollHandle, _rangeView})
        DlmAutoLayout::spanContainerHeightForView(spanning);
    auto& range = *_rangeView;
    auto& backdrop = *_rangeBackdropView;
    // The two inequalities are the limits that hold the range between the scroll handles. They
    // outrank the pins made in _pinRangeEdge, so a range that runs out of view is cut at a handle.
    // The backdrop sits in another container and follows the range edge by edge.
    UxLayoutConstraint::activateConstraints({
        view->heightAnchor().constraintEqualToConstant(stripHeight),
        _leadingScrollHandle->leadingAnchor().constraintEqualTo(handles->leadingAnchor()),
        _trailingScrollHandle->trailingAnchor().constraintEqualTo(handles->trailingAnchor()),
        range.leadingAnchor().constraintGreaterThanOrEqualTo(_leadingScrollHandle->trailingAnchor()),
        range.trailingAnchor().constraintLessThanOrEqualTo(_trailingScrollHandle->leadingAnchor()),
        backdrop.leadingAnchor().constraintEqualTo(range.leadingAnchor()),
        backdrop.trailingAnchor().constraintEqualTo(range.trailingAnchor()),
        backdrop.topAnchor().constraintEqualTo(range.topAnchor()),
        backdrop.bottomAnchor().constraintEqualTo(range.bottomAnchor()),
    });
}

Ref<DlmBackgroundColorView> DlmEventTimeViewController::_createScrollHandle()
{
    auto handle = make<DlmBackgroundColorView>(handleBackgroundColor());
    handle->setTranslatesAutoresizingMaskIntoConstraints(false);
    handle->widthAnchor().constraintEqualToConstant(scrollHandleWidth)->setActive(true);
    return handle;
}

void DlmEventTimeViewController::updateView()
{
    // An empty frame has no width to fit a range into, so the work waits for the frame change that
    // brings one.
    if (!isViewLoaded() || view()->frame() == UxRect{})
        return;
    // Laying the items out may change the view's frame, which asks for this again. Where the room the row gets
    // depends on the items it holds, the two could ask each other without end; the pass under way takes a new
    // frame in once it ends, a few times at most.
    if (_isUpdatingView) {
        _frameChangedWhileUpdating = true;
        return;
    }
    // Set back when the function returns, by whichever way it leaves.
    const UxScopedValue updating(_isUpdatingView, true);
    // A pass that leaves the frame alone is the last; after the third, the layout stands as it is
    // even if the frame moved again.
    for (int pass = 0; pass < 3; ++pass) {
        _frameChangedWhileUpdating = false;
        _updateVisibleRange();
        _accordion->updateView();
        updateSelector();
        if (!_frameChangedWhileUpdating)
            break;
    }
}

void DlmEventTimeViewController::dateTimeFormatChanged()
{
    // The items are reloaded before the update, which lays them out and pins the range to them.
    _accordion->reload();
    updateView();
}

double DlmEventTimeViewController::_availableWidth() const
{
    // Before the views are loaded, both widths count as 0. With a view 600 wide and handles of 20,
    // the result is 600 - 4 * 20 = 520.
    const auto view = _accordion->isViewLoaded() ? _accordion->view() : nullptr;
    const double width = view ? view->frame().width : 0;
    const double handle = _leadingScrollHandle ? _leadingScrollHandle->frame().width : 0;
    return width - handleWidthsKeptFree * handle;
}

void DlmEventTimeViewController::_updateVisibleRange()
{
    // The handles' widths count, so they must have their frames.
    view()->layoutSubtreeIfNeeded();
    const double available = _availableWidth();
    // Takes the first level at which the range fits with the items at their largest. If 520 points
    // are free and a level's items may be 100 wide, 5.2 items fit: a range of 4 items settles
    // there, while one of 6 goes on to the next level. If no level fits, the level and the item
    // size stay as they were.
    for (int level = minLevel(); level <= maxLevel(); ++level) {
        const double span = indexAndOffsetAtDate(_endDate, level) - indexAndOffsetAtDate(_startDate, level);
        if (available / maxViewSizeForLevel(level) > span) {
            _accordion->setLevel(level);
            _accordion->setViewSize(maxViewSizeForLevel(level));
            break;
        }
    }
    const int level = _accordion->level();
    // The middle of the range is the starting choice for the centre; a short event within one day
    // may replace it below.
    _accordion->setIndexAndOffset((startIndexAndOffset() + endIndexAndOffset()) * 0.5);

    if (level == minLevel() && _startDate && _endDate && isSameDayAsDate(*_startDate, *_endDate, _calendar)) {
        const auto delegate = this->delegate();
        const int startHour = hourInCalendar(*_startDate, _calendar);
        const int endHour = hourInCalendar(*_endDate, _calendar);
        const int workStart = delegate ? delegate->beginningWorkHour() : 9;
        const int workEnd = delegate ? delegate->endingWorkHour() : 17;
        std::optional<UxDate> center;
        // An event inside working hours centres the row on the middle of the working day, so such
        // events share one view: for 9 to 17 that is (9 + 17) / 2 = 13:00.
        if (startHour >= workStart && endHour <= workEnd) {
            center = dateByAddingHours(
                dateRemovingTimeComponentsInCalendar(*_startDate, _calendar), (workStart + workEnd) / 2, _calendar);
        } else {
            // Whole items only: 520 points with items 65 wide give 8 items, which at an hour each
            // are 8 visible hours. An item size of 0 gives 0 hours, and then neither case below
            // applies.
            const double items = _accordion->viewSize() > 0 ? std::floor(available / _accordion->viewSize()) : 0;
            const int visibleHours = static_cast<int>(items * timeIntervalForLevel(level).value_or(0) / 3600.0);
            // The event's hours and two more, so that there is space to spare around it.
            const int needed = endHour - startHour + 2;
            // Outside working hours the row leans towards the working day, with two hours kept
            // beyond the event. With 8 visible hours, a start at 7:00 centres on 7 + 4 - 2 = 9:00
            // and shows 5:00 to 13:00; an end at 20:00 centres on 20 + 2 - 4 = 18:00 and shows
            // 14:00 to 22:00.
            if (startHour < workStart && needed < visibleHours)
                center = dateByAddingHours(*_startDate, visibleHours / 2 - 2, _calendar);
            else if (endHour > workEnd && needed < visibleHours)
                center = dateByAddingHours(*_endDate, 2 - visibleHours / 2, _calendar);
        }
        if (center)
            _accordion->setIndexAndOffset(indexAndOffsetAtDate(center, level));
    }
    // The items must be laid out around the new centre before the selector looks them up.
    _accordion->updateView();
    updateSelector();
}

void DlmEventTimeViewController::updateSelector()
{
    if (!isViewLoaded())
        return;
    // The old pins go before new ones are made: both would have the same priority and could ask
    // for different places.
    for (const auto* constraint : {&_startIndexConstraint, &_endIndexConstraint, &_selectorWidthConstraint})
        DlmDeactivate(*constraint);
    const auto root = view();
    for (const auto& guide : {_startIndexOffsetGuide, _endIndexOffsetGuide}) {
        if (guide)
            guide->removeFromSuperview();
    }
    _startIndexOffsetGuide = _endIndexOffsetGuide = nullptr;

    const double start = startIndexAndOffset();
    const double end = endIndexAndOffset();
    if (_currentTouchType == TouchType::Range) {
        // The range keeps its width and follows its end.
        const double width = std::round(_accordion->viewSize() * (end - start)) + 1;
        _selectorWidthConstraint = _rangeView->widthAnchor().constraintEqualToConstant(width, selectorPriority);
        _selectorWidthConstraint->setActive(true);
    } else {
        _pinRangeEdge(start, false);
    }
    _pinRangeEdge(end, true);
    // Laid out at once, so that the range's frame is up to date when the caller goes on.
    root->layoutSubtreeIfNeeded();
}

// Ties one edge of the range to the item under its position. A position of 4.75 takes the item at
// index 4 and a guide over 0.75 of its width.
void DlmEventTimeViewController::_pinRangeEdge(double position, bool isEnd)
{
    const auto root = view();
    // Rounded down rather than towards zero, so that positions before index 0 work too: -0.25 is
    // item -1 with a fraction of 0.75.
    const auto index = static_cast<std::int64_t>(std::floor(position));
    auto& edge = isEnd ? _endIndexConstraint : _startIndexConstraint;
    auto rangeEdge = isEnd ? _rangeView->trailingAnchor() : _rangeView->leadingAnchor();
    const double constant = isEnd ? 1 : 0;
    if (const auto item = _accordion->viewAtIndex(index)) {
        auto guide = offsetGuide(*root, *item, position - std::floor(position));
        edge = rangeEdge.constraintEqualTo(guide->trailingAnchor(), constant, selectorPriority);
        (isEnd ? _endIndexOffsetGuide : _startIndexOffsetGuide) = std::move(guide);
    } else {
        // An edge beyond the loaded items lies beyond the view too: it goes to that end of the view, where the
        // limits cut it at the handle, rather than wherever an open layout would leave it.
        const bool isBeforeLoaded = index < _accordion->indexOfLeadingView();
        edge = rangeEdge.constraintEqualTo(
            isBeforeLoaded ? root->leadingAnchor() : root->trailingAnchor(), 0, selectorPriority);
    }
    edge->setActive(true);
}

double DlmEventTimeViewController::startIndexAndOffset() const
{
    // Worked out from the date on each call, because the same date has another position at another
    // level.
    return indexAndOffsetAtDate(_startDate, _accordion->level());
}

double DlmEventTimeViewController::endIndexAndOffset() const
{
    return indexAndOffsetAtDate(_endDate, _accordion->level());
}

void DlmEventTimeViewController::setStartIndexAndOffset(double position)
{
    // Only the date is kept, so the range survives a change of level. The drawn range follows at
    // the next updateSelector.
    _startDate = dateAtIndexAndOffset(position, _accordion->level());
}

void DlmEventTimeViewController::setEndIndexAndOffset(double position)
{
    _endDate = dateAtIndexAndOffset(position, _accordion->level());
}

int DlmEventTimeViewController::minLevel()
{
    // All-day ranges have level 6 to themselves: both bounds are 6, so the search in
    // _updateVisibleRange tries that one alone. Timed ranges use 0 to 5.
    return _allDay ? 6 : 0;
}

int DlmEventTimeViewController::maxLevel()
{
    return _allDay ? 6 : 5;
}

}
