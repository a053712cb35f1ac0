/*
 * Converts between dates and positions on the time line at each zoom level, and builds what an
 * item shows. One table sets the span, stripes and widths of a level, and the methods look it up
 * by level number. Dates become positions in `indexAndOffsetAtDate`; the way back is
 * `_instantAtIndexAndOffset`, which `dateAtIndexAndOffset` rounds to the minute for titles,
 * colours and fonts. Both directions count from `_zeroIndexDate` and share the day clocks kept by
 * `_dayClock`, so a change to one direction needs the matching change in the other.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/keystrip/DlmBackgroundViews.h"
#include "Dayloom/keystrip/DlmDayClock.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxString.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/text/UxTextField.h"
#include "zebcore/ZebDateLocalization.h"

#include <array>
#include <cmath>

// What each zoom level shows, how a date finds its place on the time line, and what the items look like.

namespace dayloom {
namespace {

struct Level {
    UxTimeInterval interval;
    int segments;
    double minimumWidth;
    double maximumWidth;
};

// The row number is the level, and code below tests for levels 0, 4 and 6 by number, so inserting
// or moving a row changes those rules too. Interval over segments gives the snapping step: 3600 /
// 4 is 15 minutes at level 0, 7200 / 4 is 30 minutes, levels 2 to 5 step by an hour, and the last
// level by a whole day.
constexpr std::array<Level, 7> levels{{
    {3600, 4, 46, 56},
    {7200, 4, 46, 90},
    {14400, 4, 46, 90},
    {21600, 6, 46, 68},
    {43200, 12, 61, 90},
    {86400, 24, 96, 120},
    {86400, 1, 83, 83},
}};

// Null outside the table; callers turn that into a neutral answer, such as -1 segments, width 0 or
// an unchanged position.
const Level* levelAt(int level)
{
    return level >= 0 && level < static_cast<int>(levels.size()) ? &levels[level] : nullptr;
}

constexpr double secondsPerDay = 86400;
constexpr double titleInset = 5;
constexpr double titleFontSize = 12;
constexpr double debugFontSize = 8;
constexpr UxSize stripeImageSize{100, 30};

/// Halves away from zero, as the time line rounds everywhere.
double nearest(double value)
{
    return std::round(value);
}

}

std::optional<UxTimeInterval> DlmEventTimeViewController::timeIntervalForLevel(int level)
{
    const auto* entry = levelAt(level);
    return entry ? std::optional(entry->interval) : std::nullopt;
}

int DlmEventTimeViewController::segmentsForLevel(int level)
{
    const auto* entry = levelAt(level);
    return entry ? entry->segments : -1;
}

double DlmEventTimeViewController::minViewSizeForLevel(int level)
{
    const auto* entry = levelAt(level);
    return entry ? entry->minimumWidth : 0;
}

double DlmEventTimeViewController::maxViewSizeForLevel(int level)
{
    const auto* entry = levelAt(level);
    return entry ? entry->maximumWidth : 0;
}

double DlmEventTimeViewController::positionMultiplierFromLevelToLevel(int from, int to)
{
    const auto* first = levelAt(from);
    const auto* second = levelAt(to);
    // An item of 4 hours holds two of 2 hours, so from level 2 to level 1 the factor is 14400 /
    // 7200 = 2. This is the plain ratio and takes no account of daylight saving.
    return first && second ? first->interval / second->interval : 1;
}

double DlmEventTimeViewController::positionFromLevelToLevel(double position, int from, int to)
{
    // Through the date, since the finest level counts elapsed time and the others count days.
    if (!levelAt(from) || !levelAt(to))
        return position;
    // Uses the unrounded instant, so that changing level does not pull the position to a whole
    // minute.
    return indexAndOffsetAtDate(_instantAtIndexAndOffset(position, from), to);
}

double DlmEventTimeViewController::indexAndOffsetAtDate(const std::optional<UxDate>& date, int level) const
{
    const auto* entry = levelAt(level);
    if (!date || !entry)
        return 0;
    // After a day of 23 hours the next midnight is at 23 here, but at 12 on level 1, where a day
    // always fills 12 items.
    if (level == 0)
        return (*date - _zeroIndexDate) / entry->interval;
    const double perDay = secondsPerDay / entry->interval;
    // The reference points into `_dayClocks`, which the next `_dayClock` call may shift or
    // reallocate; finish with it before asking for another.
    const auto& clock = _dayClock(_calendar.startOfDayForDate(*date));
    // Counted by the calendar between two day starts, so a day of 23 or 25 hours still counts as
    // one; dividing elapsed seconds would drift. Days before the zero day come out negative.
    const auto days = _calendar.components(UxCalendarUnit::Day, _zeroIndexDate, clock.start()).day.value_or(0);
    return (days + clock.nominalSecondsAt(*date) / DlmDayClock::nominalDayLength) * perDay;
}

UxDate DlmEventTimeViewController::_instantAtIndexAndOffset(double position, int level) const
{
    const auto* entry = levelAt(level);
    // NaN and infinity stop here, before they reach the conversion to an integer.
    if (!entry || !std::isfinite(position))
        return _zeroIndexDate;
    if (level == 0)
        return _zeroIndexDate + position * entry->interval;
    const double days = position / (secondsPerDay / entry->interval);
    // Floor, not truncation, keeps the remainder from 0 up to 1 for positions before zero. At
    // level 3, position -1 is -0.25 days: whole is -1 and the remainder 0.75, three quarters
    // through the previous day.
    const double whole = std::floor(days);
    // Clamped before the cast, because converting a double that does not fit in an int is
    // undefined.
    const auto count = static_cast<int>(std::clamp(whole, -4.0e6, 4.0e6));
    const auto dayStart = _calendar.startOfDayForDate(dateByAddingDays(_zeroIndexDate, count, _calendar));
    return _dayClock(dayStart).dateAtNominalSeconds((days - whole) * DlmDayClock::nominalDayLength);
}

const DlmDayClock& DlmEventTimeViewController::_dayClock(UxDate dayStart) const
{
    // The items near the centre come from a few days; their clocks are kept.
    constexpr std::size_t mostKept = 8;
    for (const auto& clock : _dayClocks) {
        if (clock.start() == dayStart)
            return clock;
    }
    // Drops the clock made earliest, even if it was used a moment ago; the loop above does not
    // reorder on a hit.
    if (_dayClocks.size() == mostKept)
        _dayClocks.erase(_dayClocks.begin());
    return _dayClocks.emplace_back(_calendar, dayStart);
}

UxDate DlmEventTimeViewController::dateAtIndexAndOffset(double position, int level) const
{
    // Whole minutes on the clock: counted from the start of the instant's own day, whose offset from the start of
    // the time line need not be whole minutes in zones that once kept local mean time.
    const auto instant = _instantAtIndexAndOffset(position, level);
    const auto dayStart = _calendar.startOfDayForDate(instant);
    // Rounding also absorbs floating-point error: an item edge computed a hair before 7:00 would
    // otherwise read as hour 6 in its title. The last half minute of a day rounds up to the next
    // midnight.
    return dayStart + nearest((instant - dayStart) / 60) * 60;
}

double DlmEventTimeViewController::roundedIndexAndOffset(double position) const
{
    const int segments = segmentsForLevel(_accordion->level());
    // With 4 segments, 9.3 becomes 37.2, then 37, then 9.25. An unknown level has -1 segments and
    // leaves the position alone.
    return segments > 0 ? nearest(position * segments) / segments : position;
}

std::string DlmEventTimeViewController::titleAtIndex(std::int64_t index, int level) const
{
    const auto date = dateAtIndexAndOffset(static_cast<double>(index), level);
    if (DlmKeystripUtilities::isDebugEnabled()) {
        if (monthInCalendar(date, _calendar) == 10 && dayInCalendar(date, _calendar) == 14)
            return "\U0001F389";
        return localizedShortMonthWithDay(date) + " " + localizedHour(date);
    }
    const int hour = hourInCalendar(date, _calendar);
    // The first of a month is left out here and falls to the next test, which names the month at
    // midnight.
    if (level >= 6 && dayInCalendar(date, _calendar) != 1)
        return uppercased(localizedAbbrevWeekdayWithDayOfMonthPreferWeekdayFirstForEnglish(date));
    // At level 4 items alternate between midnight and noon on ordinary days, so dates alternate
    // with hours.
    if (level >= 4 && hour == 0)
        return uppercased(localizedMonthWithDayWithPreferredShortening(date));
    // On a 12-hour clock, midnight and noon keep their AM or PM, which tells the reader how to
    // take the bare hours between them.
    if (hour % 12 == 0 && !ZebDateLocalization::uses24HourTime())
        return localizedHour(date);
    return localizedHourWithoutAMPM(date);
}

UxColor DlmEventTimeViewController::colorAtIndex(std::int64_t index, int level) const
{
    const auto date = dateAtIndexAndOffset(static_cast<double>(index), level);
    const bool isCreationMidnight =
        level >= 4 && hourInCalendar(date, _calendar) == 0 && isSameDayAsDate(date, _zeroIndexDate, _calendar);
    return isCreationMidnight ? UxColor::systemRedColor() : UxColor::labelColor();
}

UxFont DlmEventTimeViewController::fontAtIndex(std::int64_t index, int level) const
{
    if (DlmKeystripUtilities::isDebugEnabled())
        return UxFont::systemFontOfSize(debugFontSize);
    const auto date = dateAtIndexAndOffset(static_cast<double>(index), level);
    const bool startsMonth = level >= 6 && dayInCalendar(date, _calendar) == 1;
    // The same condition as in `colorAtIndex`; keep the two alike so that the red title stays
    // bold.
    const bool isCreationMidnight =
        level >= 4 && hourInCalendar(date, _calendar) == 0 && isSameDayAsDate(date, _zeroIndexDate, _calendar);
    return startsMonth || isCreationMidnight ? UxFont::boldSystemFontOfSize(titleFontSize)
                                             : UxFont::systemFontOfSize(titleFontSize);
}

Ref<UxView> DlmEventTimeViewController::viewAtIndexLevel(std::int64_t, int level)
{
    // The index plays no part: backgrounds within a level are alike, and what differs between
    // items is in the overlay.
    return make<DlmBackgroundSegmentView>(segmentsForLevel(level));
}

Ref<UxView> DlmEventTimeViewController::viewOverlayAtIndexLevel(std::int64_t index, int level)
{
    auto overlay = make<UxView>();
    overlay->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto title = make<UxTextField>();
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Text, colour and font are set once, when the overlay is made, so a new time format needs new
    // overlays.
    title->setStringValue(titleAtIndex(index, level));
    title->setEditable(false);
    title->setBordered(false);
    title->setBezeled(false);
    title->setDrawsBackground(false);
    title->setTextColor(colorAtIndex(index, level));
    title->setFont(fontAtIndex(index, level));
    overlay->addSubview(title);
    // Activated after `addSubview`, since constraints between two views need a common ancestor. No
    // width is set, so the title keeps the size of its text.
    UxLayoutConstraint::activateConstraints({
        title->leadingAnchor().constraintEqualTo(overlay->leadingAnchor(), titleInset),
        title->centerYAnchor().constraintEqualTo(overlay->centerYAnchor()),
    });
    return overlay;
}

UxColor DlmEventTimeViewController::majorTimeMarkStripeColor()
{
    return UxColor::secondaryLabelColor();
}

UxColor DlmEventTimeViewController::minorTimeMarkStripeColor()
{
    return UxColor::withWhite(0.1, 1);
}

Ref<UxImage> DlmEventTimeViewController::imageWithStripeColor(
    const UxColor& stripe, const UxColor& secondary, UxSize size)
{
    // The direction is fixed when the image is made: its renditions are kept.
    const bool stripeAtRight = !ZebTextDirectionIsLeftToRight();
    // Captures by value, because the drawing block can run after the arguments are gone.
    return make<UxImage>(size, [stripe, secondary, stripeAtRight](UxGraphicsContext& context, UxRect rect) {
        // For a rect 4 wide at x 0, the stripe covers 0 to 1 and the rest 1 to 4; from right to
        // left the stripe covers 3 to 4 and the rest 0 to 3.
        const UxRect slice{stripeAtRight ? rect.maxX() - 1 : rect.x, rect.y, 1, rect.height};
        const UxRect rest{stripeAtRight ? rect.x : rect.x + 1, rect.y, rect.width - 1, rect.height};
        context.fillRect(rest, secondary);
        context.fillRect(slice, stripe);
    });
}

namespace {

/// Made once for each reading direction.
template<class Make>
Ref<UxImage> cachedForDirection(std::array<Ref<UxImage>, 2>& cache, Make makeImage)
{
    // Looked up on each call, so a change of reading direction picks the other slot instead of a
    // mirrored stripe.
    auto& image = cache[ZebTextDirectionIsLeftToRight() ? 0 : 1];
    if (!image)
        image = makeImage();
    return image;
}

}

Ref<UxImage> DlmEventTimeViewController::segmentFirstBackgroundImage()
{
    static std::array<Ref<UxImage>, 2> cache;
    return cachedForDirection(cache,
        [] { return imageWithStripeColor(majorTimeMarkStripeColor(), UxColor::controlColor(), stripeImageSize); });
}

Ref<UxImage> DlmEventTimeViewController::segmentBackgroundImage()
{
    static std::array<Ref<UxImage>, 2> cache;
    return cachedForDirection(cache,
        [] { return imageWithStripeColor(minorTimeMarkStripeColor(), UxColor::controlColor(), stripeImageSize); });
}

Ref<UxImage> DlmEventTimeViewController::handleBackgroundColor()
{
    // Each image method needs an array of its own, as the slot is chosen by direction alone.
    static std::array<Ref<UxImage>, 2> cache;
    return cachedForDirection(cache, [] {
        return imageWithStripeColor(minorTimeMarkStripeColor(), UxColor::controlColor(), {4, 1});
    });
}

}
