/*
 * Checks how the picker turns instants into positions on its time line and back, and what it lays
 * out from them: the level, the centre, the range and the titles. A position counts items from
 * index 0, with the part of an item as its fraction, and it means something only together with its
 * level. The zone and the stopped clock are process-wide, so useZone sets both before it makes a
 * picker, and the destructor clears the zone. Layout tests call show before select, because the
 * level and the centre depend on the width.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmBackgroundViews.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "basework/UxClock.h"
#include "paneforge/controls/UxKeystripRangeView.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"
#include "zebcore/ZebChronometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dayloom {
namespace {

struct WorkingDay : DlmEventTimeViewControllerDelegate {
    int beginningWorkHour() override { return 9; }
    int endingWorkHour() override { return 17; }
};

struct EventTimePicker : testing::Test, WindowFixture {
    EventTimePicker() { useZone("America/New_York", "2026-06-10 08:00"); }
    ~EventTimePicker() override { ZebChronometry::setActiveTimeZone({}); }

    /// Makes the picker anew in the zone, on the given day.
    void useZone(std::string_view name, std::string_view now)
    {
        // The zone comes first because dateAt reads the given time in it. A test that calls this
        // must do so before show: the picker made here replaces the one that show puts in a
        // window.
        zone = zoneNamed(name);
        ZebChronometry::setActiveTimeZone(zone);
        UxClock::stopAt(dateAt(now, zone));
        picker = make<DlmEventTimeViewController>(workingDay);
    }

    void show(double width = 700)
    {
        const auto view = picker->view();
        view->widthAnchor().constraintEqualToConstant(width)->setActive(true);
        showLoose(view, {width + 40, 80});
        window->layoutIfNeeded();
    }

    void select(std::string_view start, std::string_view end, bool allDay = false)
    {
        picker->setStartDate(dateAt(start, zone));
        picker->setEndDate(dateAt(end, zone));
        picker->setAllDay(allDay);
        picker->updateView();
    }

    /// The time under a point of the picker, as the clocks of the zone read.
    std::string timeAt(double x)
    {
        const auto& accordion = picker->accordionViewController();
        const double position = accordion->indexAndOffsetOfPoint({x, 15});
        return clockText(picker->dateAtIndexAndOffset(position, accordion->level()), zone);
    }

    UxRect rangeFrame()
    {
        return picker->rangeView()->convertRectToView(picker->rangeView()->bounds(), picker->view());
    }

    std::vector<std::string> titles()
    {
        std::vector<std::string> found;
        for (const auto& overlay : picker->accordionViewController()->overlayStackView()->views())
            found.push_back(findView<UxTextField>(overlay)->stringValue());
        return found;
    }

    UxTimeZone zone = UxTimeZone::utc();
    Ref<WorkingDay> workingDay = std::make_shared<WorkingDay>();
    Ref<DlmEventTimeViewController> picker;
};

TEST_F(EventTimePicker, EveryMinuteOfAChangeDayComesBackFromItsPlace)
{
    struct Day {
        std::string_view zone;
        std::string_view day;
    };
    // Both changes of the year, north and south of the equator.
    const Day days[] = {
        {"America/New_York", "2026-03-08"},
        {"America/New_York", "2026-11-01"},
        {"Australia/Sydney", "2026-04-05"},
        {"Australia/Sydney", "2026-10-04"},
    };
    for (const auto& [zoneName, day] : days) {
        useZone(zoneName, "2026-06-10 08:00");
        const auto dayStart = dateAt(day, zone);
        const auto nextDay = dateByAddingDays(dayStart, 1, picker->calendar());
        for (int level = 0; level <= 6; ++level) {
            int wrong = 0;
            // Steps through real minutes from an hour before the day to an hour after it, so both
            // edges are crossed as well. A day of 23 hours gives 25 hours of steps, one of 25
            // gives 27.
            for (auto date = dayStart - 3600; date <= nextDay + 3600; date = date + 60) {
                const double position = picker->indexAndOffsetAtDate(date, level);
                // The counter rises only when the round trip fails, thanks to the order of the two
                // conditions. All failures are counted, but just the first three are printed for a
                // level.
                if (picker->dateAtIndexAndOffset(position, level) != date && ++wrong <= 3)
                    ADD_FAILURE() << zoneName << " " << clockText(date, zone) << " at level " << level;
            }
            EXPECT_EQ(wrong, 0) << zoneName << " " << day << " level " << level;

            // Each item of the day begins at a time of its own, later than the one before.
            const auto first = static_cast<std::int64_t>(std::floor(picker->indexAndOffsetAtDate(dayStart, level)));
            // Rounding down at the start and up at the end takes in items that only partly lie in
            // the day: positions 2.5 to 3.5 would give items 2 and 3.
            const auto last = static_cast<std::int64_t>(std::ceil(picker->indexAndOffsetAtDate(nextDay, level)));
            for (auto index = first; index < last; ++index) {
                EXPECT_LT(picker->dateAtIndexAndOffset(double(index), level),
                    picker->dateAtIndexAndOffset(double(index + 1), level))
                    << zoneName << " " << day << " level " << level << " item " << index;
            }
        }
    }
}

TEST_F(EventTimePicker, TheFinestLevelCountsHoursAsTheyPassAndTheOthersByTheClock)
{
    // The day the clocks go forward has no 2:00 item; the day they go back has two 1:00 items.
    const auto itemStarts = [&](std::string_view day) {
        // The cast is exact only because midnight falls on the start of an item. With a fraction
        // it would round towards zero, which is upwards for positions before index 0.
        const auto start = static_cast<std::int64_t>(picker->indexAndOffsetAtDate(dateAt(day, zone), 0));
        std::vector<std::string> found;
        for (auto index = start; index < start + 4; ++index)
            found.push_back(clockText(picker->dateAtIndexAndOffset(double(index), 0), zone).substr(11));
        return found;
    };
    EXPECT_EQ(itemStarts("2026-03-08"), (std::vector<std::string>{"00:00", "01:00", "03:00", "04:00"}));
    EXPECT_EQ(itemStarts("2026-11-01"), (std::vector<std::string>{"00:00", "01:00", "01:00", "02:00"}));

    // The coarser levels count by the clock: the skipped hour has no instant, the repeated one runs at half speed.
    const auto evenHours = [&](std::string_view day) {
        const auto start = static_cast<std::int64_t>(picker->indexAndOffsetAtDate(dateAt(day, zone), 1));
        std::vector<std::string> found;
        for (auto index = start; index < start + 4; ++index)
            found.push_back(clockText(picker->dateAtIndexAndOffset(double(index), 1), zone).substr(11));
        return found;
    };
    // Level 1 items span two clock hours. In March the 02:00 item begins at 03:00, the instant at
    // which the clock resumes; in November the first item lasts three real hours yet still ends at
    // 02:00.
    EXPECT_EQ(evenHours("2026-03-08"), (std::vector<std::string>{"00:00", "03:00", "04:00", "06:00"}));
    EXPECT_EQ(evenHours("2026-11-01"), (std::vector<std::string>{"00:00", "02:00", "04:00", "06:00"}));
    // 01:30 names two instants on this day, so each is reached by adding real hours to 00:30,
    // which is unique: one hour gives the first and two give the second.
    const auto secondHalfPastOne = dateAt("2026-11-01 00:30", zone) + 2 * 3600;
    EXPECT_GT(
        picker->indexAndOffsetAtDate(secondHalfPastOne, 1), picker->indexAndOffsetAtDate(secondHalfPastOne - 3600, 1));

    const auto lateOnFallBack = dateAt("2026-11-01 23:30", zone);
    EXPECT_EQ(picker->dateAtIndexAndOffset(picker->indexAndOffsetAtDate(lateOnFallBack, 0), 0), lateOnFallBack);
    const auto firstHalfPastOne = dateAt("2026-11-01 00:30", zone) + 3600;
    EXPECT_EQ(picker->dateAtIndexAndOffset(picker->indexAndOffsetAtDate(firstHalfPastOne, 1), 1), firstHalfPastOne);
}

TEST_F(EventTimePicker, DatesFallOnWholeMinutesAndSnapToTheSegments)
{
    const auto minute = dateAt("2026-06-12 10:15", zone);
    for (const int level : {0, 3}) {
        // Dates are rounded to the nearest minute: 20 seconds past falls back to 10:15 and 40
        // seconds past goes on to 10:16. One level of each way of counting is tried.
        EXPECT_EQ(picker->dateAtIndexAndOffset(picker->indexAndOffsetAtDate(minute + 20, level), level), minute);
        EXPECT_EQ(picker->dateAtIndexAndOffset(picker->indexAndOffsetAtDate(minute + 40, level), level), minute + 60);
    }
    show();
    // roundedIndexAndOffset takes no level and uses the one shown, so the accordion must be at
    // level 1 too. Its steps are half an hour there, with the turning point between 10:30 and
    // 11:00 at 10:45.
    picker->accordionViewController()->setLevel(1);
    const auto snapped = [&](std::string_view time) {
        const double position = picker->indexAndOffsetAtDate(dateAt(time, zone), 1);
        return clockText(picker->dateAtIndexAndOffset(picker->roundedIndexAndOffset(position), 1), zone);
    };
    EXPECT_EQ(snapped("2026-06-12 10:44"), "2026-06-12 10:30");
    EXPECT_EQ(snapped("2026-06-12 10:46"), "2026-06-12 11:00");
}

TEST_F(EventTimePicker, AChangeOfLevelKeepsTheTimeAtTheCentreOnAChangeDay)
{
    useZone("America/New_York", "2026-11-01 08:00");
    show();
    select("2026-11-01 21:00", "2026-11-01 22:00");
    const auto& accordion = picker->accordionViewController();
    ASSERT_EQ(accordion->level(), 0);
    const auto center = picker->dateAtIndexAndOffset(accordion->indexAndOffset(), 0);
    accordion->setLevel(2);
    // The event lies after the repeated hour, where level 0 has counted one hour more than the
    // clock: 21:00 is 22 items from midnight. Carried over unchanged, that count would put the
    // centre an hour late.
    EXPECT_EQ(clockText(picker->dateAtIndexAndOffset(accordion->indexAndOffset(), 2), zone), clockText(center, zone));
}

TEST_F(EventTimePicker, ChoosesTheFinestLevelThatHoldsTheEventAndCentresTheWorkingDay)
{
    show(700);
    const auto& accordion = picker->accordionViewController();
    select("2026-06-12 10:00", "2026-06-12 11:00");
    EXPECT_EQ(accordion->level(), 0);
    EXPECT_EQ(accordion->viewSize(), 56);
    // The centre is the middle of the working day, halfway from 9:00 to 17:00. With 56 points an
    // hour, 10:00 then lies 168 points to its left, at 182.
    EXPECT_EQ(timeAt(350), "2026-06-12 13:00");
    // The range runs from 10:00 to 11:00, one point more for its edge.
    EXPECT_NEAR(rangeFrame().x, 350 - 3 * 56, 1);
    EXPECT_NEAR(rangeFrame().width, 57, 1);

    // 7:00 to 8:00 with 10 hours in view: at least the two hours before it show.
    select("2026-06-12 07:00", "2026-06-12 08:00");
    EXPECT_EQ(timeAt(350), "2026-06-12 10:00");
    select("2026-06-12 18:00", "2026-06-12 20:00");
    // The same rule at the other end: ten hours around 17:00 run from 12:00 to 22:00, which leaves
    // two hours after the event.
    EXPECT_EQ(timeAt(350), "2026-06-12 17:00");

    select("2026-06-12 06:00", "2026-06-13 12:00");
    // Thirty hours at 56 points each would take 1680 points, far over the 620 allowed, so a
    // coarser level is needed.
    EXPECT_GT(accordion->level(), 0);
    const double span = picker->endIndexAndOffset() - picker->startIndexAndOffset();
    EXPECT_LT(span * accordion->viewSize(), 700 - 80);
    EXPECT_GE(rangeFrame().x, 20);
    EXPECT_LE(rangeFrame().maxX(), 680);
}

TEST_F(EventTimePicker, ANarrowPickerHasTheRangeCutAtTheHandles)
{
    show(300);
    select("2026-06-12 06:00", "2026-06-12 20:00");
    const auto& accordion = picker->accordionViewController();
    // 220 points hold three six-hour items at their widest, but not seven four-hour ones.
    EXPECT_EQ(accordion->level(), 3);
    select("2026-06-10 06:00", "2026-06-20 20:00");
    EXPECT_EQ(rangeFrame().x, 20);
    EXPECT_EQ(rangeFrame().maxX(), 280);
}

TEST_F(EventTimePicker, ItemsNameTheirHoursAndTheCreationDayIsMarked)
{
    show(700);
    select("2026-06-12 10:00", "2026-06-12 11:00");
    auto shown = titles();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "12 PM"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "1"), shown.end());

    EXPECT_EQ(picker->titleAtIndex(0, 4), "JUN 10");
    // Red marks the day the clock was stopped on, not the day of the event, which is the 12th.
    EXPECT_EQ(picker->colorAtIndex(0, 4), UxColor::systemRedColor());
    EXPECT_EQ(picker->colorAtIndex(2, 4), UxColor::labelColor());
    EXPECT_EQ(picker->fontAtIndex(0, 4), UxFont::boldSystemFontOfSize(12));

    select("2026-06-12 00:00", "2026-06-13 00:00", true);
    EXPECT_EQ(picker->accordionViewController()->level(), 6);
    shown = titles();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "FRI 12"), shown.end());
    const auto julyFirst = picker->indexAndOffsetAtDate(dateAt("2026-07-01", zone), 6);
    EXPECT_EQ(picker->titleAtIndex(static_cast<std::int64_t>(julyFirst), 6), "JUL 1");
}

TEST_F(EventTimePicker, FarYearsAndMissingDatesAreSafe)
{
    show();
    for (const auto& [start, end] :
        {std::pair{"0001-01-01 10:00", "0001-01-01 11:00"}, std::pair{"9999-12-31 22:00", "9999-12-31 23:00"}}) {
        select(start, end);
        EXPECT_EQ(picker->startDate(), dateAt(start, zone));
        for (int level = 0; level <= 6; ++level) {
            const auto date = dateAt(start, zone);
            // A position near the year 9999 is about 70 million hours from index 0 at level 0, and
            // the fraction still has to tell one minute from the next.
            EXPECT_EQ(picker->dateAtIndexAndOffset(picker->indexAndOffsetAtDate(date, level), level), date)
                << start << " level " << level;
        }
        EXPECT_TRUE(std::isfinite(rangeFrame().width));
    }
    picker->setStartDate({});
    picker->setEndDate({});
    picker->updateView();
    // Without dates the start falls on position 0, and positions can still be turned into dates,
    // counted from zeroIndexDate.
    EXPECT_EQ(picker->startIndexAndOffset(), 0);
    EXPECT_EQ(picker->dateAtIndexAndOffset(0, 3), picker->zeroIndexDate());
}

TEST_F(EventTimePicker, TheScrollHandlesPatternFillsThemWithAThinLineEveryFourPoints)
{
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        UxApplication::setRightToLeft(rightToLeft);
        const auto handle = make<DlmBackgroundColorView>(DlmEventTimeViewController::handleBackgroundColor());
        handle->setFrame({0, 0, 20, 30});
        showLoose(handle, {60, 60});
        std::vector<int> lines;
        for (int column = 0; column < 19; ++column) {
            const auto color = colorAt(handle, {column + 0.5, 15});
            if (looksLike(color, DlmEventTimeViewController::minorTimeMarkStripeColor()))
                lines.push_back(column);
            else
                EXPECT_TRUE(looksLike(color, UxColor::controlColor())) << column;
        }
        // A line every four columns hits 19 columns at least four times wherever the first one
        // falls, so the check on spacing cannot pass on an empty or short list.
        ASSERT_GE(lines.size(), 4u);
        for (std::size_t index = 1; index < lines.size(); ++index)
            EXPECT_EQ(lines[index] - lines[index - 1], 4);
    }
}

TEST_F(EventTimePicker, ARowWhoseRoomFollowsWhatItShowsIsLaidOutWithoutEnd)
{
    // A host whose room for the picker changes while the picker updates, as the strip's bar did for an early event:
    // each width centres the hours anew, and the items loaded for them gave the bar's other width. The picker takes
    // the new frame in once its pass ends, and does not call itself from inside its own layout.
    struct ShiftingRoom : DlmEventTimeViewControllerDelegate {
        int beginningWorkHour() override
        {
            // Counts how many calls of this method are open at once. More than one means that
            // laying out the window from here brought the picker back in.
            maxDepth = std::max(maxDepth, ++depth);
            // The bound of 50 ends a runaway recursion with a failed check instead of an exhausted
            // stack. A null width keeps the host still during set-up.
            if (depth < 50 && width) {
                width->setConstant(width->constant() == 546 ? 1218 : 546);
                window->layoutIfNeeded();
            }
            --depth;
            return 9;
        }
        int endingWorkHour() override { return 17; }

        // Borrowed from the constraint held by the test, which outlives its use here.
        UxLayoutConstraint* width = nullptr;
        Ref<UxWindow> window;
        int depth = 0;
        int maxDepth = 0;
    };
    const auto room = std::make_shared<ShiftingRoom>();
    picker = make<DlmEventTimeViewController>(room);
    const auto width = picker->view()->widthAnchor().constraintEqualToConstant(546);
    width->setActive(true);
    showLoose(picker->view(), {1300, 80});
    window->layoutIfNeeded();
    room->width = width.get();
    room->window = window;
    select("2026-06-10 05:00", "2026-06-10 06:00");
    EXPECT_EQ(room->maxDepth, 1);
    room->width = nullptr;
    window->layoutIfNeeded();
    EXPECT_EQ(picker->startDate(), dateAt("2026-06-10 05:00", zone));
}

}
}
