#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/keystrip/DlmBackgroundViews.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "basework/UxTimer.h"
#include "paneforge/controls/UxKeystripRangeView.h"

#include <cmath>

// The finger on the time line: what it began on decides what moving it does, and while the range touches a scroll
// handle, events that come every 10 milliseconds keep the time line moving under a finger that is still.

namespace dayloom {
namespace {

constexpr UxTimeInterval periodicInterval = 0.01;
/// Where a touch that begins on the time line puts the start: a tenth of an item before the finger.
constexpr double timeLineGrabDistance = 0.1;
/// The zone beyond the range's trailing edge that still takes the end handle.
constexpr double handleZoneBeyondRange = 10;
constexpr double narrowingStep = 0.1;
constexpr double scrollingStep = 0.02;

}

void DlmEventTimeViewController::_initTouches()
{
    _currentTouchType = TouchType::None;
}

void DlmEventTimeViewController::touchesBeganWithEvent(const UxEvent& event)
{
    const auto hold = refTo(this);
    if (_isTouchInView(event, *_leadingScrollHandle)) {
        _currentTouchType = TouchType::LeadingScrollHandle;
    } else if (_isTouchInView(event, *_trailingScrollHandle)) {
        _currentTouchType = TouchType::TrailingScrollHandle;
    } else if (_isTouchNearRangeHandle(event)) {
        _currentTouchType = TouchType::RangeHandle;
    } else if (_isTouchInView(event, *_rangeView)) {
        _currentTouchType = TouchType::Range;
        _distanceOfInitialTouchFromStartPosition = _indexAndOffsetOfTouch(event) - startIndexAndOffset();
    } else if (_isTouchInView(event, *view())) {
        _currentTouchType = TouchType::TimeLine;
        _distanceOfInitialTouchFromStartPosition = timeLineGrabDistance;
        _handleTouchMovedEvent(event);
    }
    UxViewController::touchesBeganWithEvent(event);
}

void DlmEventTimeViewController::touchesMovedWithEvent(const UxEvent& event)
{
    if (_currentTouchType == TouchType::None)
        return;
    const auto hold = refTo(this);
    _stopPeriodicEvents();
    _handleTouchMovedEvent(event);
    _currentTouchEvent = event;
    _startPeriodicEvents();
    UxViewController::touchesMovedWithEvent(event);
}

void DlmEventTimeViewController::touchesEndedWithEvent(const UxEvent& event)
{
    const auto hold = refTo(this);
    _stopPeriodicEvents();
    _currentTouchType = TouchType::None;
    _currentTouchEvent.reset();
    if (const auto delegate = this->delegate())
        delegate->eventTimeDidChange();
    updateView();
    UxViewController::touchesEndedWithEvent(event);
}

void DlmEventTimeViewController::touchesCancelledWithEvent(const UxEvent& event)
{
    const auto hold = refTo(this);
    _stopPeriodicEvents();
    _currentTouchType = TouchType::None;
    _currentTouchEvent.reset();
    updateView();
    UxViewController::touchesCancelledWithEvent(event);
}

void DlmEventTimeViewController::_startPeriodicEvents()
{
    // The first comes a period after the last move, the others a period apart, for as long as the finger is down.
    _periodicEvents = UxTimer::every(periodicInterval, weakly(this, [this] {
        if (_currentTouchEvent)
            _handleTouchMovedEvent(*_currentTouchEvent);
    }));
}

void DlmEventTimeViewController::_stopPeriodicEvents()
{
    _periodicEvents = {};
}

bool DlmEventTimeViewController::_isTouchInView(const UxEvent& event, const UxView& view) const
{
    return view.bounds().contains(view.locationOf(event));
}

double DlmEventTimeViewController::_indexAndOffsetOfTouch(const UxEvent& event) const
{
    // Read afresh each time: the time line may have moved under a finger that has not.
    return _accordion->indexAndOffsetOfPoint(_accordion->view()->locationOf(event));
}

bool DlmEventTimeViewController::_isTouchNearRangeHandle(const UxEvent& event) const
{
    if (has(_rangeView->handleAtPoint(_rangeView->locationOf(event)), UxKeystripRangeHandle::End))
        return true;
    const auto root = _accordion->view();
    const auto range = _rangeView->convertRectToView(_rangeView->bounds(), root.get());
    const double x = ZebTextDirectionIsLeftToRight() ? range.maxX() : range.x - handleZoneBeyondRange;
    return UxRect{x, range.y, handleZoneBeyondRange, range.height}.contains(root->locationOf(event));
}

bool DlmEventTimeViewController::_isSelectorTouchingLeadingHandle() const
{
    const auto range = _rangeView->frame();
    const auto handle = _leadingScrollHandle->frame();
    return ZebTextDirectionIsLeftToRight() ? handle.maxX() + 1 >= range.x : range.maxX() >= handle.x - 1;
}

bool DlmEventTimeViewController::_isSelectorTouchingTrailingHandle() const
{
    const auto range = _rangeView->frame();
    const auto handle = _trailingScrollHandle->frame();
    return ZebTextDirectionIsLeftToRight() ? range.maxX() >= handle.x - 1 : handle.maxX() + 1 >= range.x;
}

void DlmEventTimeViewController::_handleTouchMovedEvent(const UxEvent& event)
{
    const double finger = _indexAndOffsetOfTouch(event);
    const bool snaps = !has(event.modifierFlags, UxEventModifierFlags::Shift);
    const double start = startIndexAndOffset();
    const double end = endIndexAndOffset();
    double newStart = start;
    double newEnd = end;
    switch (_currentTouchType) {
    case TouchType::RangeHandle:
        newEnd = snaps ? roundedIndexAndOffset(finger) : finger;
        // The end never reaches the start: the start steps back by whole items until it lies before the end.
        if (start >= newEnd)
            newStart = start - (std::floor(start - newEnd) + 1);
        break;
    case TouchType::Range:
    case TouchType::TimeLine:
        newStart = finger - _distanceOfInitialTouchFromStartPosition;
        newEnd = end + (newStart - start);
        if (snaps) {
            newStart = roundedIndexAndOffset(newStart);
            newEnd = roundedIndexAndOffset(newEnd);
        }
        break;
    default: break;
    }
    _keepWithinOfferedYears(start, end, newStart, newEnd);
    if (newStart != start || newEnd != end) {
        setStartIndexAndOffset(newStart);
        setEndIndexAndOffset(newEnd);
        if (const auto delegate = this->delegate())
            delegate->eventTimeIsChanging();
        updateSelector();
    }
    _autoScroll();
}

void DlmEventTimeViewController::_keepWithinOfferedYears(
    double start, double end, double& newStart, double& newEnd) const
{
    const int level = _accordion->level();
    const auto [first, last] = offeredDateRangeInCalendar(_calendar);
    const double lowest = indexAndOffsetAtDate(first, level);
    const double highest = indexAndOffsetAtDate(last, level);
    if (_currentTouchType == TouchType::RangeHandle) {
        // The end stops at the last minute; where the start has no room left to step back, nothing moves.
        newEnd = std::min(newEnd, highest);
        if (newStart < lowest) {
            newStart = start;
            newEnd = end;
        }
        return;
    }
    // A move keeps the event's length.
    if (newEnd > highest) {
        newStart -= newEnd - highest;
        newEnd = highest;
    }
    if (newStart < lowest) {
        newEnd = std::min(highest, newEnd + lowest - newStart);
        newStart = lowest;
    }
}

void DlmEventTimeViewController::_autoScroll()
{
    auto& accordion = *_accordion;
    if (_currentTouchType == TouchType::RangeHandle && _isSelectorTouchingTrailingHandle())
        accordion.setViewSize(accordion.viewSize() - narrowingStep);
    else if (_isSelectorTouchingLeadingHandle())
        accordion.setIndexAndOffset(accordion.indexAndOffset() - scrollingStep);
    else if (_isSelectorTouchingTrailingHandle())
        accordion.setIndexAndOffset(accordion.indexAndOffset() + scrollingStep);
    else
        return;
    accordion.updateView();
    updateSelector();
}

}
