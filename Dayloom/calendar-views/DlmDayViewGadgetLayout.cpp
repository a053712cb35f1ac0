/*
 * Places the day widget's content for the window from _displayStart to _displayEnd and works out
 * the height it needs. A layout pass first sets _displayedRect, then has the timeline layout give
 * the event boxes their frames, and only then places the grid, corrects the boxes and sets the now
 * indicator. With a fixed hour height the widget's height follows from the length of the window,
 * by way of the intrinsic size and a height constraint. Otherwise the frame it is given decides
 * how much room the hours get.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmDayViewAllDayView.h"
#include "Dayloom/calendar-views/DlmDayViewGadget.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetOccurrence.h"
#include "Dayloom/calendar-views/DlmDayViewTimeLineView.h"
#include "Dayloom/calendar-views/DlmVibrantView.h"
#include "Dayloom/calendar-views/HourLabel.h"
#include "jvkit/JvkSingleDayTimelineLayout.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebDateLocalization.h"

#include <cmath>

namespace dayloom {

void DlmDayViewGadget::layout()
{
    auto& appearance = _appearance();
    const auto leftToRight = ZebTextDirectionIsLeftToRight();
    const auto size = frame().size();
    // The time column lies on the left, or on the right in right-to-left text, where the events
    // start at x 0. The all-day strip is taken off the height only when the hours have to share
    // the frame.
    _displayedRect = {leftToRight ? appearance.timelineWidth() : 0, appearance.heightBeforeFirstEvent(),
        size.width - appearance.timelineWidth(),
        size.height - (appearance.isHourHeightFixed() ? 0 : _allDayView->frame().height)};

    if (const auto start = startOfDay(), end = endOfDay(); start && end) {
        // This works on the whole day and not on the displayed window, which is why _layOutBoxes
        // shifts the boxes afterwards.
        JvkSingleDayTimelineLayout(
            std::vector<Ref<JvkSingleDayTimelineViewItem>>(_dayViewOccurrences.begin(), _dayViewOccurrences.end()),
            *start, *end, *this, *this)
            .applyLayoutToOccurrences();
    }
    _layOutGrid(leftToRight);
    // Has to follow the timeline layout, since it shifts and trims the frames in place: a second
    // run over the same frames would move the boxes again.
    _layOutBoxes();
    _updateNowIndicator();
    _updateNoEventsLabel();
    UxView::layout();
}

void DlmDayViewGadget::_layOutGrid(bool leftToRight)
{
    auto& appearance = _appearance();
    const auto x = leftToRight ? _hourLinesXPos() : 0;
    // Line k lies k hours below the top, and the top itself gets none. At 44 points an hour, with
    // nothing before the first event, the lines are at 44, 88 and 132.
    for (std::size_t k = 1; k <= _dayViewGridLines.size(); ++k) {
        _dayViewGridLines[k - 1]->setFrame(
            {x, appearance.heightBeforeFirstEvent() + k * hourHeight(), frame().width - _hourLinesXPos(), 1});
    }
    const auto showsNow = appearance.shouldDisplayCurrentTime();
    for (const auto& label : _dayViewGridLabels) {
        // Set in both directions on each pass, so that a label comes back once the time has moved
        // on.
        label->setHidden(showsNow && label->time() && _isHourTooCloseToNow(*label->time()));
        label->sizeToFit();
        label->setFrameOrigin(pointForHourLabel(*label));
    }
}

void DlmDayViewGadget::_layOutBoxes()
{
    if (!_displayStart)
        return;
    auto& appearance = _appearance();
    // The height of the window's first moment; taking it off each box brings the window's start to
    // the top.
    const auto base = pointForDate(*_displayStart).y;
    for (std::size_t i = 0; i < _dayViewOccurrences.size(); ++i) {
        const auto& box = _dayViewOccurrences[i];
        auto rect = box->frame();
        rect.y -= base;
        // Such a box leaves its top edge free for the hour line and the now line, 1 + 1 = 2 points
        // in the stock look. Its lower edge stays, as the height shrinks by the same amount.
        if (_liesOnHour(box->start()) || box->start() < *_displayStart) {
            const auto gap = RoundToScreenScale(appearance.verticalOffset() + appearance.nowLineHeight());
            rect.y += gap;
            rect.height -= gap;
        }
        // Keeps a gap between an event and one that starts the moment it ends. Only the next box
        // in the list is compared, so the order of the boxes matters.
        const auto touchesNext = i + 1 < _dayViewOccurrences.size() && box->event()
            && box->event()->endDate() == _dayViewOccurrences[i + 1]->event()->startDate();
        if (_liesOnHour(box->end()) || touchesNext)
            rect.height -= appearance.verticalOffset();
        rect.x += appearance.horizontalOffset();
        // Twice the offset, for both sides: with an offset of 1, a box 100 points wide becomes 98.
        rect.width -= 2 * appearance.horizontalOffset();
        box->setFrame(rect);
    }
}

void DlmDayViewGadget::_updateNowIndicator()
{
    auto& appearance = _appearance();
    // Comes before any use of the line, the circle and the label; the result is not needed.
    nowLine();
    if (!appearance.shouldDisplayCurrentTime()) {
        _hideNowIndicator(true);
        return;
    }
    const auto now = UxDate::now();
    // The indicator may show up to six minutes before the window opens: at 9:00 it is shown for a
    // window from 9:05, but not for one from 9:07.
    const auto hidden = !_displayStart || *_displayStart > now + 360 || !hasEventsToShow();
    _hideNowIndicator(hidden);
    if (hidden)
        return;

    const auto leftToRight = ZebTextDirectionIsLeftToRight();
    auto line = _nowLine->frame();
    line.x = leftToRight ? _hourLinesXPos() : 0;
    line.width = _hourLineWidth();
    line.y = appearance.heightBeforeFirstEvent() + pointForDate(now).y - pointForDate(*_displayStart).y;
    _nowLine->setFrame(line);

    const auto radius = appearance.nowCircleRadius();
    // In the stock look 1 + 5 + 1 = 7, so a line that starts at x 71 has the circle's centre at 78
    // and, with radius 3, its left edge at 75.
    const auto offset = appearance.horizontalOffset() + appearance.hourLineOutdent() + 1;
    const auto centre = leftToRight ? line.x + offset : line.maxX() - offset;
    _nowCircle->setFrameOrigin({centre - radius, line.y - radius + 0.5});

    // Each pass starts again from the full time, since a shortened label may have room for it now.
    _nowLabel->setStringValue(localizedStringWithFormat(now, ZEBShortTimeFormat, UxTimeZone::defaultTimeZone()));
    _nowLabel->setTime(now);
    _nowLabel->sizeToFit();
    // The column beside the lines may be too narrow for the full time; then the label drops the day period.
    const auto room = appearance.timelineWidth() - appearance.hourLineOutdent() - appearance.hourLabelOutdent();
    if (_nowLabel->frame().width > room) {
        _updateDateFormatterWithFormat(appearance.truncatedNowLabelFormat());
        _nowLabel->setStringValue(_dateFormatter.stringFromDate(now));
        _nowLabel->sizeToFit();
    }
    _nowLabel->setFrameOrigin(pointForHourLabel(*_nowLabel));
}

void DlmDayViewGadget::_hideNowIndicator(bool hidden)
{
    nowLine();
    _nowCircle->setHidden(hidden);
    _nowLine->setHidden(hidden);
    _nowLabel->setHidden(hidden);
}

void DlmDayViewGadget::_updateNoEventsLabel()
{
    noEventsLabel()->setHidden(hasEventsToShow());
}

// Such a label would crowd the now label. At 9:50 the one for 10:00 is 600 seconds away and gives
// way; at 9:45 it is exactly 900 away and stays.
bool DlmDayViewGadget::_isHourTooCloseToNow(UxDate hour) const
{
    return std::abs(hour - UxDate::now()) < 900;
}

// Only the minute counts, so 10:00:30 lies on the hour too.
bool DlmDayViewGadget::_liesOnHour(UxDate date) const
{
    return UxCalendar::currentCalendar().component(UxCalendarUnit::Minute, date) == 0;
}

// The lines reach into the time column by the outdent: 76 - 5 = 71.
double DlmDayViewGadget::_hourLinesXPos()
{
    return _appearance().timelineWidth() - _appearance().hourLineOutdent();
}

// Brings the lines to the far edge: in a frame of 300 points they are 300 - 76 + 5 = 229 wide, and
// 71 + 229 = 300.
double DlmDayViewGadget::_hourLineWidth()
{
    return frame().width - _appearance().timelineWidth() + _appearance().hourLineOutdent();
}

void DlmDayViewGadget::_updateDateFormatterWithFormat(const std::string& format)
{
    // Set again at each use, so that a changed default time zone is followed.
    _dateFormatter.setTimeZone(UxTimeZone::defaultTimeZone());
    _dateFormatter.setDateFormat(format);
}

double DlmDayViewGadget::_allDaySeparatorHeight() const
{
    auto& appearance = _appearance();
    if (!appearance.shouldDrawAllDaySeparator())
        return 0;
    const auto source = dataSource();
    const auto allDay = source ? source->allDayEvents() : std::nullopt;
    const auto hasAllDay = allDay && !allDay->empty();
    // The whole "or" is the condition of the choice. A missing data source counts as having no
    // all-day events.
    return appearance.shouldAlwaysDrawAllDayArea() || hasAllDay ? appearance.allDaySeparatorHeight() : 0;
}

// With a flexible hour height this is the value of the last layout pass. With a fixed one it is
// computed from the window, and without both bounds only the heights before and after the events
// remain.
double DlmDayViewGadget::timelineViewHeight() const
{
    auto& appearance = _appearance();
    if (!appearance.isHourHeightFixed())
        return _displayedRect.height;
    const auto window = _displayStart && _displayEnd ? *_displayEnd - *_displayStart : 0;
    return appearance.hourHeight() * window / 3600 + appearance.heightBeforeFirstEvent()
        + appearance.heightAfterLastEvent();
}

UxSize DlmDayViewGadget::intrinsicContentSize() const
{
    if (!_appearance().isHourHeightFixed())
        return {UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric};
    const auto height = timelineViewHeight();
    const auto separator = _allDaySeparatorHeight();
    const auto required = height + _allDayView->frame().height + separator;
    // A NaN in any of the three terms carries through the sum, so one test covers them, and the
    // log shows which one it was.
    if (std::isnan(required)) {
        const auto strip = _allDayView->frame();
        ZebLog(DlmSharedUx_Log_Alertdock, ZebLogLevel::Error,
            "Invalid requiredHeight: timelineViewHeight = %f, allDayView.frame = %@, _allDaySeparatorHeight = %f",
            height, stringWithFormat("{{%g, %g}, {%g, %g}}", strip.x, strip.y, strip.width, strip.height), separator);
        return {UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric};
    }
    return {UxViewNoIntrinsicMetric, required};
}

void DlmDayViewGadget::updateConstraints()
{
    UxView::updateConstraints();
    // Taken off first and put back only for a fixed hour height, so that a change to flexible
    // hours releases the height.
    removeConstraint(_timeLineHeightConstraint);
    if (_appearance().isHourHeightFixed()) {
        _timeLineHeightConstraint->setConstant(timelineViewHeight());
        addConstraint(_timeLineHeightConstraint);
    }
    _allDaySeparatorHeightConstraint->setConstant(_allDaySeparatorHeight());
    _allDayView->updateConstraints();
}

}
