/*
 * Turns times into horizontal distances and back, paints the ticks, and keeps text labels for the
 * hours in view. Distances count from the interval's start, or back from its end when text runs
 * right to left, so a new interval moves every offset and the labels have to be made again. A new
 * selection scrolls the enclosing view, except while the user scrolls, when the visible rectangle
 * sets the selection instead. Nothing here watches the scroll view: its owner passes in the
 * visible rectangle after a scroll, both for the selection and for the labels.
 */
#include "Dayloom/keystrip/DlmReminderTimeTrackView.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "basework/UxClock.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "paneforge/views/UxScrollView.h"
#include "zebcore/ZebDateLocalization.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

// The wheel's controller snaps scrolls by DlmReminderTimeTrackHourWidth, so the two widths must
// agree for a scroll to rest on a tick.
constexpr double hourWidth = 64;
constexpr double quarterWidth = hourWidth / 4;
constexpr double minuteWidth = hourWidth / 60;
constexpr double labelGap = 5;
/// How near to the selected-time label a label fades rather than vanishes.
constexpr double fadeMargin = 10;
constexpr UxTimeInterval animationDuration = 0.25;
/// Keeps a date a hair before a whole minute from counting as the minute before.
constexpr UxTimeInterval minuteSlack = 2;

// Goes to the nearest quarter, halves away from zero: 7 gives 0, 8 gives 15, and 53 gives 60,
// which callers add as a full hour.
int roundedToQuarter(double minutes)
{
    return static_cast<int>(std::round(minutes / 15) * 15);
}

}

// The selection is set before the interval, because setting the interval scrolls to the selection.
void DlmReminderTimeTrackView::init(UxRect frame)
{
    UxView::init(frame);
    _selectionDate = dateByAddingHours(_flooredHourForDate(UxClock::now()), 1, _calendar);
    centerRepresentedIntervalToDate(_selectionDate);
}

// Hidden labels are included, since a mark outlives its fade.
std::map<UxDate, Ref<UxTextField>> DlmReminderTimeTrackView::markLabels() const
{
    std::map<UxDate, Ref<UxTextField>> labels;
    for (const auto& [hour, mark] : _marks)
        labels.emplace(hour, mark.label);
    return labels;
}

void DlmReminderTimeTrackView::setSelectionDate(UxDate date, bool shouldRoundToQuarterHours, bool animate)
{
    if (shouldRoundToQuarterHours) {
        // Rounded as a distance from the date itself, so that an hour that the clocks repeat keeps its own offset.
        const int minute = _calendar.component(UxCalendarUnit::Minute, date);
        const auto wholeMinute = _calendar.startOfUnit(UxCalendarUnit::Minute, date);
        // Takes 10:53:20 to 10:53:00 and adds 60 - 53 = 7 minutes, giving 11:00; 10:52 loses 7 and
        // gives 10:45.
        date = wholeMinute + (roundedToQuarter(minute) - minute) * 60.0;
    }
    // The ruler runs on past the years that date fields take; the selection keeps to them.
    const auto [first, last] = offeredDateRangeInCalendar(_calendar);
    _selectionDate = std::clamp(date, first, last);
    // While the user scrolls, the selection follows the scroll position; scrolling here as well
    // would pull the ruler from under the finger.
    if (!_inInteractiveScroll)
        scrollDateToCenter(_selectionDate, animate);
}

void DlmReminderTimeTrackView::setRepresentedInterval(const UxDateInterval& interval)
{
    // Every offset moves with the start, and labels keep the place they were made in.
    if (interval.startDate != _representedInterval.startDate || interval.endDate != _representedInterval.endDate)
        invalidateLabels();
    _representedInterval = interval;
    // The width has to be set before the scroll below, whose target is an offset in the new
    // interval.
    setFrameSize({_documentWidthForDateInterval(interval), keystripButtonHeight});
    scrollDateToCenter(_selectionDate);
}

void DlmReminderTimeTrackView::centerRepresentedIntervalToDate(UxDate date)
{
    // Both ends derive from a whole hour, so that hour ticks fall on multiples of the hour width.
    const auto hour = _flooredHourForDate(date);
    setRepresentedInterval({dateByAddingMonths(hour, -2, _calendar), dateByAddingMonths(hour, 2, _calendar)});
}

void DlmReminderTimeTrackView::scrollDateToCenter(UxDate date, bool animate)
{
    const auto scrollView = enclosingScrollView();
    const double half = scrollView ? scrollView->documentVisibleRect().width / 2 : 0;
    const double x = std::round(offsetAtDate(date) - half);
    // Stops an earlier glide even if nothing is scrolled below, so that it cannot go on towards an
    // old target.
    _glide.cancel();
    if (!scrollView)
        return;
    const auto clipView = scrollView->contentView();
    if (!animate) {
        scrollPoint({x, 0});
        return;
    }
    UxAnimationGroup group(animationDuration);
    // The start is captured once, so each step interpolates between the same two points: from 100
    // to 300, a fraction of 0.25 gives 150. The height stays as it was.
    group.animate(weakly(clipView.get(), [clip = clipView.get(), start = clipView->bounds().origin(), x](double f) {
        clip->scrollToPoint({std::lerp(start.x, x, f), start.y});
    }));
    _glide = group.start();
}

void DlmReminderTimeTrackView::centerAtPoint(UxPoint point, bool shouldRoundToQuarterHours)
{
    // The time is already rounded by its distance, so the selection is told not to round again.
    setSelectionDate(dateAtOffset(point.x, shouldRoundToQuarterHours), false, true);
}

bool DlmReminderTimeTrackView::updateSelectionDateWithVisibleRect(UxRect visibleRect, bool shouldRoundToQuarterHours)
{
    const auto before = _selectionDate;
    setSelectionDate(
        dateAtOffset(visibleRect.x + visibleRect.width / 2, shouldRoundToQuarterHours), shouldRoundToQuarterHours);
    // Compares after rounding and clamping, so a scroll within the same quarter, or past the end
    // of the offered range, counts as no change.
    return _selectionDate != before;
}

void DlmReminderTimeTrackView::setEnclosingScrollViewInInteractiveScroll(bool scrolling)
{
    _inInteractiveScroll = scrolling;
    // The finger takes over from a glide that is still under way.
    if (scrolling)
        _glide.cancel();
}

// At 64 points an hour, an offset of 100 is 93.75 minutes, so 94, or 90 in quarters. Right to
// left, those minutes are taken back from the interval's end.
UxDate DlmReminderTimeTrackView::dateAtOffset(double offset, bool shouldRoundToQuarterHours) const
{
    int minutes = static_cast<int>(std::round(offset / minuteWidth));
    if (shouldRoundToQuarterHours)
        minutes = roundedToQuarter(minutes);
    return ZebTextDirectionIsLeftToRight() ? dateByAddingMinutes(_representedInterval.startDate, minutes, _calendar)
                                           : dateByAddingMinutes(_representedInterval.endDate, -minutes, _calendar);
}

double DlmReminderTimeTrackView::offsetAtDate(UxDate date) const
{
    if (ZebTextDirectionIsLeftToRight())
        return std::trunc((date + minuteSlack - _representedInterval.startDate) / 60) * minuteWidth;
    // Both terms are negative here: a date 90 minutes before the end gives trunc(-5402 / 60) =
    // -90, hence 96 points from the left edge.
    return std::trunc((date - minuteSlack - _representedInterval.endDate) / 60) * -minuteWidth;
}

void DlmReminderTimeTrackView::updateLabelsWithVisibleRect(UxRect visibleRect, UxRect exclusionZone)
{
    if (visibleRect.width <= 0 || visibleRect.height <= 0)
        return;
    // Drops the labels that have left the view first, so that their number stays near what the
    // view can show however far the user scrolls.
    std::erase_if(_marks, [&](const auto& entry) {
        const bool isOut = !entry.second.label->frame().intersects(visibleRect);
        if (isOut)
            entry.second.label->removeFromSuperview();
        return isOut;
    });

    // The range reaches out to the tick at or beyond each edge, because a label lies beside its
    // tick: to the right of it, or to the left when text runs that way, and may be in view when
    // the tick is not.
    const int first = static_cast<int>(std::floor(visibleRect.x / hourWidth));
    const int last = static_cast<int>(std::ceil(visibleRect.maxX() / hourWidth));
    const bool isLeftToRight = ZebTextDirectionIsLeftToRight();
    const auto faded = exclusionZone.insetBy(-fadeMargin, 0);
    for (int index = first; index <= last; ++index) {
        const auto hour = isLeftToRight ? dateByAddingHours(_representedInterval.startDate, index, _calendar)
                                        : dateByAddingHours(_representedInterval.endDate, -index, _calendar);
        auto found = _marks.find(hour);
        if (found == _marks.end())
            found = _marks.emplace(hour, Mark{.label = _makeLabel(hour, index, visibleRect.height)}).first;
        auto& mark = found->second;
        const auto frame = mark.label->frame();
        // A label that meets the exclusion zone also meets the wider one, so hiding always fades.
        // A label that returns fades only while it is still within the margin, and otherwise
        // appears at once.
        const bool hide = frame.intersects(exclusionZone);
        if (hide != mark.isHidden)
            _setMarkHidden(mark, hide, frame.intersects(faded));
    }
}

void DlmReminderTimeTrackView::invalidateLabels()
{
    for (const auto& [hour, mark] : _marks)
        mark.label->removeFromSuperview();
    _marks.clear();
}

void DlmReminderTimeTrackView::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    context.fillRect(dirtyRect, UxColor::controlColor());
    // Starts at the hour tick at or left of the dirty area, so that the quarters of a partly dirty
    // hour are painted too: from 100 it starts at 64, with quarters at 80, 96 and 112.
    for (double x = std::floor(dirtyRect.x / hourWidth) * hourWidth; x < dirtyRect.maxX(); x += hourWidth) {
        context.fillRect(
            {x, dirtyRect.y, DlmReminderTimeTrackDividerWidth, dirtyRect.height}, UxColor::secondaryLabelColor());
        for (int quarter = 1; quarter < 4; ++quarter) {
            context.fillRect(
                {x + quarter * quarterWidth, dirtyRect.y, DlmReminderTimeTrackDividerWidth, dirtyRect.height},
                UxColor::quaternaryLabelColor());
        }
    }
}

Ref<UxView> DlmReminderTimeTrackView::hitTest(UxPoint point)
{
    return UxView::hitTest(point) ? refTo(this) : nullptr;
}

UxDate DlmReminderTimeTrackView::_flooredHourForDate(UxDate date) const
{
    return _calendar.startOfUnit(UxCalendarUnit::Hour, date);
}

double DlmReminderTimeTrackView::_documentWidthForDateInterval(const UxDateInterval& interval) const
{
    // Counts elapsed hours, dropping a part hour; an interval that ends before it starts gets no
    // width.
    return std::max(std::trunc(interval.duration() / 3600), 0.0) * hourWidth;
}

std::string DlmReminderTimeTrackView::_dateStringForDate(UxDate date) const
{
    // On the 12-hour clock only noon and midnight carry their day period.
    if (_calendar.component(UxCalendarUnit::Hour, date) % 12 == 0 && !ZebDateLocalization::uses24HourTime())
        return localizedHour(date);
    return localizedHourWithoutAMPM(date);
}

Ref<UxTextField> DlmReminderTimeTrackView::_makeLabel(UxDate hour, int index, double visibleHeight)
{
    auto font = UxFont::systemFontOfSize(12);
    font.hasMonospacedDigits = true;
    const auto label = UxTextField::labelWithString(_dateStringForDate(hour), font, UxColor::secondaryLabelColor());
    label->setTranslatesAutoresizingMaskIntoConstraints(true);
    addSubview(label);
    // The size must fit the text before the origin is worked out, since right to left it depends
    // on the width: for index 3 and a width of 30, x is 192 - 5 - 30 = 157, against 197 left to
    // right.
    label->sizeToFit();
    const auto size = label->frame().size();
    const double tick = hourWidth * index;
    const double x = ZebTextDirectionIsLeftToRight() ? tick + labelGap : tick - labelGap - size.width;
    label->setFrameOrigin({x, (visibleHeight - size.height) / 2});
    return label;
}

void DlmReminderTimeTrackView::_setMarkHidden(Mark& mark, bool hidden, bool fade)
{
    mark.isHidden = hidden;
    // Ends a fade that is under way, or its completion could hide a label that has just been asked
    // to show.
    mark.fade.cancel();
    const auto& label = mark.label;
    if (!fade) {
        label->setHidden(hidden);
        label->setAlphaValue(1);
        return;
    }
    UxAnimationGroup group(animationDuration);
    if (hidden) {
        group.animateAlphaValue(label, 0);
        mark.fade = group.start(weakly(label.get(), [label = label.get()] {
            label->setHidden(true);
            // Opacity goes back to full once the label is hidden, so that a later showing without
            // a fade is not transparent.
            label->setAlphaValue(1);
        }));
    } else {
        // A label still fading out is not hidden yet, so it is not first set back to transparent,
        // which would make it blink.
        if (label->isHidden()) {
            label->setAlphaValue(0);
            label->setHidden(false);
        }
        group.animateAlphaValue(label, 1);
        mark.fade = group.start();
    }
}

}
