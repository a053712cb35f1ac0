/*
 * Chooses the span of time that the day widget shows and keeps it current with two timers. The
 * span is either a given window cut to the day, or the reach of the timed events that are not over
 * yet, widened to whole hours; with no such events it is a few hours from the current one. The
 * result lands in _displayStart and _displayEnd, which the event filter and the layout read, so
 * the bounds must be computed before either runs. One timer asks the controller for a refresh, the
 * other moves the now line at each full minute.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/calendar-views/DlmDayViewGadget.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetController.h"
#include "basework/UxTimer.h"
#include "basework/UxUserDefaults.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebDateRange.h"

#include <cmath>

namespace dayloom {

namespace {

constexpr UxTimeInterval hour = 3600;
// An event counts as finished only when its end lies before now, so a refresh at the very second
// of its end could still find it running.
constexpr UxTimeInterval refreshGrace = 10;

// An event without an end is taken to end when it starts.
UxDate endOf(const PnEvent& event)
{
    return event.endDate().value_or(event.startDate().value_or(UxDate()));
}

}

// Sets the bounds and the next refresh date together. The given window and the cases without
// events return early and so keep the refresh at one second past the day's end, or at none if the
// day has no end.
void DlmDayViewGadget::_calculateDisplayBounds()
{
    const auto dayStart = startOfDay();
    const auto dayEnd = endOfDay();
    _nextRefreshDate = dayEnd ? std::optional(*dayEnd + 1) : std::nullopt;
    auto& appearance = _appearance();
    const auto calendar = UxCalendar::currentCalendar();

    if (appearance.displayType() == DlmDayViewDisplayType::GivenWindow) {
        if (!hasEventsToShow()) {
            _setDisplayTimesForNoEvents();
            return;
        }
        // Without a given start the window starts from the current time, and without a given end
        // it has no length, as the end falls back to the start.
        auto start = dateRoundedToHourOnSameDayInCalendar(appearance.displayStart().value_or(UxDate::now()), calendar);
        auto end = start;
        if (const auto given = appearance.displayEnd())
            end = dateRoundedToHourOnSameDayInCalendar(*given, calendar);
        // A window that lies outside the day altogether is shown as it was given.
        if (dayStart && dayEnd && std::max(start, *dayStart) < std::min(end, *dayEnd)) {
            // A window from 22:00 to 2:00 of the next day is cut to run from 22:00 to the day's
            // end.
            start = std::max(start, *dayStart);
            end = std::min(end, *dayEnd);
        }
        _displayStart = start;
        _displayEnd = end;
        return;
    }

    const auto source = dataSource();
    const auto timed = source ? source->timedEvents().value_or(DlmEventList()) : DlmEventList();
    if (timed.empty()) {
        _setDisplayTimesForNoEvents();
        return;
    }
    std::optional<UxDate> start;
    std::optional<UxDate> end;
    std::optional<UxDate> firstEnd;
    _allTimedEventsHaveFinished = false;
    std::size_t finished = 0;
    const auto now = UxDate::now();
    for (const auto& event : timed) {
        const auto eventEnd = endOf(*event);
        if (eventEnd < now) {
            ++finished;
            continue;
        }
        // Travel time belongs to the event: one at 10:00 with 30 minutes of travel counts from
        // 9:30.
        const auto journeyStart = event->startDate().value_or(eventEnd) - event->travelTime();
        if (!start || *start > journeyStart)
            start = journeyStart;
        if (!end || *end < eventEnd)
            end = eventEnd;
        // The widget must look again once any event it shows has ended, not only the one that starts first.
        if (!firstEnd || eventEnd < *firstEnd)
            firstEnd = eventEnd;
    }
    _allTimedEventsHaveFinished = finished == timed.size();
    if (_allTimedEventsHaveFinished) {
        _setDisplayTimesForNoEvents();
        return;
    }
    // At least one event is left here, so start, end and firstEnd all hold a value and may be
    // dereferenced below.
    _nextRefreshDate = firstEnd;

    if (dayStart && *start < *dayStart) {
        start = dayStart;
    } else {
        // Read before start may be replaced by the current time, so that the test for the day's
        // first hour looks at the event's own start.
        const auto startHour = calendar.component(UxCalendarUnit::Hour, *start);
        const auto heedsDisplay = BfPreferencesGetAppBooleanValue("TodaypaneHUD", "com.vorlent.Tempix");
        const auto current = UxDate::now();
        // Seconds from now to one hour before the start: 300 for an event in 65 minutes, -600 for
        // one in 50.
        const auto untilAnHourBefore = (*start - current) - hour;
        // Applies when the start is 50 to 70 minutes away, or at any later start if the preference
        // is set. At 9:05 an event at 10:10 gives 300, so start becomes 9:15, and the margin then
        // opens the window at 8:00.
        if (std::abs(untilAnHourBefore) <= 600 || (heedsDisplay && *start > current)) {
            start = current;
            if (untilAnHourBefore > 0)
                start = current + 600;
        }
        // In the day's first hour the window begins with the day, so that its hours stay whole.
        start = startHour > 0 ? _addMarginToDate(*start, true) : dayStart.value_or(*start);
        // Just after midnight the margin would reach back into yesterday.
        if (dayStart && *start < *dayStart)
            start = dayStart;
    }
    if (dayEnd && *end > *dayEnd)
        end = dayEnd;
    else
        end = _addMarginToDate(*end, false);
    _displayStart = start;
    _displayEnd = end;
}

// Follows the clock and ignores any given window. At 14:25 with two empty hours the window runs
// from 14:00 to 17:00.
void DlmDayViewGadget::_setDisplayTimesForNoEvents()
{
    const auto calendar = UxCalendar::currentCalendar();
    const auto start = calendar.startOfUnit(UxCalendarUnit::Hour, UxDate::now());
    const auto emptyHours = static_cast<int>(_appearance().numberOfEmptyHoursDisplayed());
    _displayStart = start;
    _displayEnd = calendar.dateByAddingUnit(UxCalendarUnit::Minute, 60, start + emptyHours * hour);
}

// Moves a date to a full hour with at least an hour of margin. Backwards, 9:15 first becomes 8:15
// and then 8:00; forwards, 9:15 becomes 10:15 and then 11:00. A date on the hour skips the first
// step, because the search leaves out the date it starts from: 9:00 gives 8:00 or 10:00.
UxDate DlmDayViewGadget::_addMarginToDate(UxDate date, bool shouldSearchBackward) const
{
    const auto calendar = UxCalendar::currentCalendar();
    if (calendar.component(UxCalendarUnit::Minute, date) != 0)
        date = calendar.dateByAddingUnit(UxCalendarUnit::Minute, shouldSearchBackward ? -60 : 60, date);
    const auto direction = shouldSearchBackward ? UxSearchDirection::Backwards : UxSearchDirection::Forwards;
    return calendar.nextDateAfterDate(date, UxCalendarUnit::Minute, 0, direction).value_or(date);
}

bool DlmDayViewGadget::_shouldDisplayEvent(const PnEvent& event, UxDate now)
{
    switch (_appearance().displayType()) {
    case DlmDayViewDisplayType::GivenWindow: {
        // Without computed bounds no event passes a given window.
        if (!_displayStart || !_displayEnd)
            return false;
        const auto inside = [&](std::optional<UxDate> date) {
            return date && ZebIsBetweenStartDate(*date, *_displayStart, *_displayEnd);
        };
        return inside(event.startDate()) || inside(event.endDate());
    }
    // The end decides, so an event that is under way still counts.
    case DlmDayViewDisplayType::UpcomingEvents: return endOf(event) > now;
    default: return true;
    }
}

// Replaces any pending refresh, so at most one is waiting. No date just cancels it, and so does a
// date more than ten seconds past: 12 seconds ago gives -12 + 10 = -2.
void DlmDayViewGadget::_scheduleRefreshAfterDate(std::optional<UxDate> date)
{
    _refreshTimer.cancel();
    _refreshFireDate.reset();
    if (!date)
        return;
    const auto now = UxDate::now();
    const auto interval = (*date - now) + refreshGrace;
    if (interval < 0)
        return;
    _refreshFireDate = now + interval;
    // The timer ends with the view, and it does not keep the controller, which owns the view, alive.
    _refreshTimer = UxTimer::after(interval, weakly(this, [this] {
        _refreshFireDate.reset();
        if (const auto controller = this->controller())
            controller->refreshAsync();
    }));
}

// Asks for a layout, which places the now line, and then arms itself again for the next full
// minute: at 9:05:20 the interval is 40 seconds.
void DlmDayViewGadget::_scheduleNowIndicatorUpdate()
{
    const auto now = UxDate::now();
    const auto next = UxCalendar::currentCalendar().nextDateAfterDate(now, UxCalendarUnit::Second, 0);
    auto interval = next ? *next - now : 0;
    // An interval of zero would fire the timer again at once. Written as a negation, the test also
    // catches NaN.
    if (!(interval > 0))
        interval = 60;
    setNeedsLayout();
    _nowLineFireDate = now + interval;
    _nowLineTimer = UxTimer::after(interval, weakly(this, &DlmDayViewGadget::_scheduleNowIndicatorUpdate));
}

}
