/*
 * Turns scrolls, taps and accessibility steps on the wheel into dates for its delegate. During a
 * user's scroll, each move of the clip view sets the selection from the middle of the visible
 * rectangle and reports it as not final; a tap or a step reports a final date at once. Other
 * scrolls, such as a glide, leave the selection alone and just refresh the labels. The scrolling
 * flag is kept here and in the ruler, and the two must change together.
 */
#include "Dayloom/keystrip/DlmReminderTimeWheelViewController.h"

#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/dates/UxDateComponents.h"
#include "paneforge/windows/UxApplication.h"
#include "zebcore/ZebDateLocalization.h"

#include <cmath>

namespace dayloom {
namespace {

constexpr std::string_view localeChangedNotification = "com.vorlent.calendar.LocaleChanged";
/// How far the ruler reaches, at the least, to either side of a time set from outside.
constexpr int leastDaysAround = 10;

}

void DlmReminderTimeWheelViewController::init(Weak<DlmReminderTimeWheelViewControllerDelegate> delegate)
{
    _delegate = std::move(delegate);
    // Observing starts before the view is loaded, so the handler has to cope without a ruler.
    observeDistributed(this, localeChangedNotification, &DlmReminderTimeWheelViewController::_localeDidChange);
}

void DlmReminderTimeWheelViewController::loadView()
{
    _initViews();
}

void DlmReminderTimeWheelViewController::_initViews()
{
    _timeWheelView = make<DlmReminderTimeWheelView>();
    _timeWheelView->setDelegate(Ref<DlmReminderTimeWheelViewDelegate>(refTo(this)));
    setView(_timeWheelView);
    _timeTrackView = _timeWheelView->timeTrackView();
    const auto& scrollView = _timeWheelView->timeTrackScrollView();
    scrollView->setDelegate(Ref<UxScrollViewDelegate>(refTo(this)));
    const auto* clipView = scrollView->contentView().get();
    // A change of the clip view's frame is a resize, while a change of its bounds is a scroll; the
    // two need different answers.
    observe(this, UxViewFrameDidChangeNotification, clipView, &DlmReminderTimeWheelViewController::_clipFrameDidChange);
    observe(
        this, UxViewBoundsDidChangeNotification, clipView, &DlmReminderTimeWheelViewController::_clipBoundsDidChange);
}

Ref<DlmReminderTimeWheelView> DlmReminderTimeWheelViewController::timeWheelView()
{
    // Asks for the view first so that it is loaded, since the member is empty until then.
    view();
    return _timeWheelView;
}

Ref<DlmReminderTimeTrackView> DlmReminderTimeWheelViewController::timeTrackView()
{
    view();
    return _timeTrackView;
}

UxDate DlmReminderTimeWheelViewController::selectionDate()
{
    return timeTrackView()->selectionDate();
}

void DlmReminderTimeWheelViewController::setSelectionDate(UxDate date)
{
    const auto track = timeTrackView();
    if (date == track->selectionDate())
        return;
    track->setSelectionDate(date);
    // A new interval would shift the whole ruler under the user's finger, so it waits for a later
    // date set from outside.
    if (_inInteractiveScroll)
        return;
    const auto& interval = track->representedInterval();
    const auto before = _calendar.components(UxCalendarUnit::Day, interval.startDate, date).day.value_or(0);
    const auto after = _calendar.components(UxCalendarUnit::Day, date, interval.endDate).day.value_or(0);
    // With 5 days left before the interval's end, or a date beyond it, which gives a negative
    // count, the ruler is laid out afresh around the date.
    if (before < leastDaysAround || after < leastDaysAround)
        track->centerRepresentedIntervalToDate(date);
}

void DlmReminderTimeWheelViewController::viewDidAppear()
{
    // Centring depends on the visible width, so the selection is placed again once the view is on
    // screen.
    _timeTrackView->scrollDateToCenter(_timeTrackView->selectionDate());
}

void DlmReminderTimeWheelViewController::touchesEndedWithEvent(const UxEvent& event)
{
    _tapped(event);
    UxViewController::touchesEndedWithEvent(event);
}

void DlmReminderTimeWheelViewController::mouseUp(const UxEvent& event)
{
    _tapped(event);
    UxViewController::mouseUp(event);
}

void DlmReminderTimeWheelViewController::_tapped(const UxEvent& event)
{
    // The release of a drag comes while its scroll is still under way, and the scroll has placed the selection.
    if (_inInteractiveScroll)
        return;
    // The delegate may release this controller during the call; the reference keeps it alive until
    // the method returns.
    const auto self = refTo(this);
    // The selection takes its new value at once and the glide merely catches up, so the date
    // reported below is already the final one.
    _timeTrackView->centerAtPoint(_timeTrackView->locationOf(event), true);
    if (const auto delegate = this->delegate())
        delegate->timeWheelDidSelectDate(*this, selectionDate(), true);
}

void DlmReminderTimeWheelViewController::didBeginScrollInScrollView(UxScrollView&)
{
    const auto self = refTo(this);
    // Both flags are set before the delegate hears of the scroll, so anything it sets in reply
    // finds the wheel in its scrolling state.
    _inInteractiveScroll = true;
    _timeTrackView->setEnclosingScrollViewInInteractiveScroll(true);
    if (const auto delegate = this->delegate())
        delegate->timeWheelWillBeginScroll(*this);
}

void DlmReminderTimeWheelViewController::didEndScrollInScrollView(UxScrollView&)
{
    const auto self = refTo(this);
    // Cleared before the delegate is told, so a date that it sets now scrolls the ruler again. No
    // final date is sent from here; the delegate can read the selection.
    _inInteractiveScroll = false;
    _timeTrackView->setEnclosingScrollViewInInteractiveScroll(false);
    if (const auto delegate = this->delegate())
        delegate->timeWheelDidEndScroll(*this);
}

// Moves the resting place so that the centre of the view, not its left edge, lands on a step. With
// an hour of 64 points, a half width of 100 and a target of 137, the centre is 237: a slow scroll
// rounds to 240, giving 140, and a fast flick to the right goes on to 256, giving 156.
void DlmReminderTimeWheelViewController::scrollViewBeganMomentum(
    UxScrollView& scrollView, UxPoint velocity, UxPoint& targetContentOffset)
{
    const double half = scrollView.contentView()->bounds().width / 2;
    double centre = targetContentOffset.x + half;
    const double speed = std::abs(velocity.x);
    const double step = speed > fastFlickSpeed ? DlmReminderTimeTrackHourWidth : DlmReminderTimeTrackHourWidth / 4;
    if (speed < slowFlickSpeed) {
        // Shift allows a slow scroll to rest on any minute, matching the unrounded selection made
        // during the scroll; it has no effect on flicks.
        const double fine = _isShiftDown() ? DlmReminderTimeTrackHourWidth / 60 : step;
        centre = std::round(centre / fine) * fine;
    } else {
        // A fast flick goes on to the first step at or beyond where it would have stopped.
        const double steps = centre / step;
        centre = (velocity.x > 0 ? std::ceil(steps) : std::floor(steps)) * step;
    }
    targetContentOffset.x = std::round(centre - half);
}

void DlmReminderTimeWheelViewController::timeWheelViewDidSelectDate(DlmReminderTimeWheelView&, UxDate date)
{
    const auto self = refTo(this);
    // During a scroll this already reports the date as not final, so the method then stops;
    // otherwise it just centres the selection.
    _selectionDateChanged();
    // An accessibility step is a choice, as a tap is: the reminder takes it at once.
    if (_inInteractiveScroll)
        return;
    if (const auto delegate = this->delegate())
        delegate->timeWheelDidSelectDate(*this, date, true);
}

void DlmReminderTimeWheelViewController::_localeDidChange()
{
    // No ruler exists until the view is loaded, and labels made later take the new format anyway.
    if (!_timeTrackView)
        return;
    _timeTrackView->invalidateLabels();
    // No scroll accompanies a change of locale, so the last visible rectangle stands in for a
    // fresh one.
    _refreshLabelsWithVisibleRect(_lastTrackViewVisibleRect);
}

void DlmReminderTimeWheelViewController::_clipFrameDidChange()
{
    // A new width moves the centre, so the same selection is brought back under the marker.
    _timeTrackView->scrollDateToCenter(_timeTrackView->selectionDate());
}

void DlmReminderTimeWheelViewController::_clipBoundsDidChange()
{
    const auto self = refTo(this);
    const auto rect = _timeWheelView->timeTrackScrollView()->documentVisibleRect();
    _lastTrackViewVisibleRect = rect;
    // The selection follows the rectangle only in a user's scroll; otherwise a glide would
    // overwrite its own target with the times it passes. Quarters apply unless Shift is held, and
    // the delegate hears only of actual changes.
    if (_inInteractiveScroll && _timeTrackView->updateSelectionDateWithVisibleRect(rect, !_isShiftDown()))
        _selectionDateChanged();
    _refreshLabelsWithVisibleRect(rect);
}

void DlmReminderTimeWheelViewController::_selectionDateChanged()
{
    if (!_inInteractiveScroll) {
        _timeTrackView->scrollDateToCenter(_timeTrackView->selectionDate());
        return;
    }
    if (const auto delegate = this->delegate())
        delegate->timeWheelDidSelectDate(*this, _timeTrackView->selectionDate(), false);
}

void DlmReminderTimeWheelViewController::_refreshLabelsWithVisibleRect(UxRect rect)
{
    _updateSelectorLabel();
    const auto& label = _timeWheelView->selectorLabel();
    // The label's bounds are converted to the ruler's coordinates, in which the hour labels'
    // frames are given, so that the two can be compared.
    _timeTrackView->updateLabelsWithVisibleRect(rect, _timeTrackView->convertRectFromView(label->bounds(), label));
}

void DlmReminderTimeWheelViewController::_updateSelectorLabel()
{
    const auto selection = _timeTrackView->selectionDate();
    // On a 12-hour clock a full hour is shown without minutes, while 9:15 keeps them; on a 24-hour
    // clock the minutes always show.
    const bool isOnTheHour = _calendar.component(UxCalendarUnit::Minute, selection) == 0;
    _timeWheelView->selectorLabel()->setStringValue(!isOnTheHour || ZebDateLocalization::uses24HourTime()
            ? localizedShortTime(selection)
            : localizedHour(selection));
}

bool DlmReminderTimeWheelViewController::_isShiftDown()
{
    // There may be no current event, which counts as Shift not held.
    const auto* event = UxApplication::currentEvent();
    return event && has(event->modifierFlags, UxEventModifierFlags::Shift);
}

}
