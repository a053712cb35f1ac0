/*
 * Tests the strip of date scrubbers that follows a calendar window. The window is played by a
 * small delegate that supplies the view, the date and the shape of the week, and records the dates
 * it is sent to. updateKeystrip reads the delegate and brings up the scrubber for its view; a tap,
 * a finished scroll or the Today button goes the other way, through goToDate. Each scrubber has
 * 10000 items counted from an origin date at index 5000, so an expected index is 5000 plus the
 * distance in the scrubber's unit.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateScrubberKeystrip.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using Unit = UxCalendarUnit;

/// A calendar window: its view, its date, its week, and the dates it was sent to.
struct Window : UxObject, DlmDateScrubberKeystripDelegate {
    long daysPerWeek() override { return days; }
    long firstDayOfWeek() override { return firstDay; }
    std::string currentViewName() override { return view; }
    std::optional<UxDate> titleDateInCanvas() override { return date; }
    // Records the target without changing the window's own date, so a later selection in the strip
    // comes from the strip itself.
    void goToDate(UxDate target) override
    {
        wentTo.push_back(clockText(target));
        wentToDates.push_back(target);
    }

    long days = 7;
    // Days of the week count from 0 for Sunday, as the week cases below show: with 1 a week starts
    // on Monday, with 3 on Wednesday.
    long firstDay = 0;
    std::string view = "Daily";
    std::optional<UxDate> date = dateAt("2026-10-14");
    std::vector<std::string> wentTo;
    std::vector<UxDate> wentToDates;
};

struct DateScrubber : testing::Test, WindowFixture {
    DateScrubber()
    {
        // Stopped before the strip is made, so that its origin and its mark of today both rest on
        // Wednesday, 14 October.
        UxClock::stopAt(dateAt("2026-10-14 10:00"));
        strip = make<DlmDateScrubberKeystrip>(host);
        const auto container = strip->scrubberContainer();
        // The container stands alone in the window here, so it gets its size from these
        // constraints.
        container->widthAnchor().constraintEqualToConstant(700)->setActive(true);
        container->heightAnchor().constraintEqualToConstant(30)->setActive(true);
        showLoose(container, {740, 80});
    }

    /// The titles of the active scrubber's items in view, and of the selected one.
    std::string selectedTitle()
    {
        // Item views exist just for items in view, so the layout has to be current before one is
        // asked for; otherwise the answer may be "none".
        window->layoutIfNeeded();
        const auto& scrubber = strip->activeScrubber();
        const auto view = as<DlmDateItemView>(scrubber->itemViewForItemAtIndex(scrubber->selectedIndex()));
        return view ? view->dateText()->stringValue() : "none";
    }

    Ref<Window> host = make<Window>();
    Ref<DlmDateScrubberKeystrip> strip;
};

TEST_F(DateScrubber, FollowsTheWindowsViewAndDateAndLoadsTheScrubbersOnce)
{
    EXPECT_EQ(strip->activeScrubber(), nullptr);
    EXPECT_EQ(strip->dateScrubberDaily()->numberOfItems(), 0) << "nothing is loaded before the first update";
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(),
        ElementsAre("com.vorlent.calendar.dateScrubber.todayButton", "com.vorlent.calendar.dateScrubber"));

    strip->updateKeystrip();
    for (const auto& scrubber : {strip->dateScrubberDaily(), strip->dateScrubberWeekly(), strip->dateScrubberMonthly(),
             strip->dateScrubberYearly()})
        EXPECT_EQ(scrubber->numberOfItems(), 10000);
    EXPECT_EQ(strip->activeScrubber(), strip->dateScrubberDaily());
    EXPECT_EQ(strip->activeScrubber()->selectedIndex(), 5000);
    EXPECT_EQ(selectedTitle(), "Wed 14");

    // All cases keep the date 14 October, so just the view decides the scrubber and the form of
    // the title. "Agenda", which has no scrubber of its own, gets the yearly one.
    const struct {
        const char* view;
        Ref<UxScrubber> shown;
        const char* title;
    } cases[] = {
        {"Weekly", strip->dateScrubberWeekly(), "Oct 11 – 17"},
        {"Monthly", strip->dateScrubberMonthly(), "Oct"},
        {"Yearly", strip->dateScrubberYearly(), "2026"},
        {"Agenda", strip->dateScrubberYearly(), "2026"},
        {"Daily", strip->dateScrubberDaily(), "Wed 14"},
    };
    for (const auto& [view, shown, title] : cases) {
        SCOPED_TRACE(view);
        host->view = view;
        strip->updateKeystrip();
        EXPECT_EQ(strip->activeScrubber(), shown);
        EXPECT_EQ(shown->superview(), strip->scrubberContainer());
        // The earlier scrubber must leave the container, not merely lie beneath the new one.
        EXPECT_EQ(strip->scrubberContainer()->subviews().size(), 1u);
        EXPECT_EQ(selectedTitle(), title);
    }

    // None selects nothing and keeps what was selected.
    host->date.reset();
    strip->updateKeystrip();
    EXPECT_EQ(selectedTitle(), "Wed 14");
    // Following the window must not send it anywhere, or the two would drive each other.
    EXPECT_TRUE(host->wentTo.empty());
}

TEST_F(DateScrubber, WeeksStartOnTheWindowsFirstDayWhateverTheirLength)
{
    // The start is the latest first weekday on or before the date, and the end is the last minute
    // of the last day counted. With four days from Wednesday, Tuesday 13 October goes back to the
    // 7th, and the week ends on the 10th, three days before the date itself.
    const struct {
        long days, firstDay;
        const char* date;
        const char* start;
        const char* end;
    } cases[] = {
        {7, 1, "2026-03-22", "2026-03-16 00:00", "2026-03-22 23:59"},
        {7, 0, "2026-03-22", "2026-03-22 00:00", "2026-03-28 23:59"},
        // Five days from Monday: the weekend belongs to the week before it.
        {5, 1, "2026-10-17", "2026-10-12 00:00", "2026-10-16 23:59"},
        {5, 1, "2026-10-18", "2026-10-12 00:00", "2026-10-16 23:59"},
        {4, 3, "2026-10-14", "2026-10-14 00:00", "2026-10-17 23:59"},
        {4, 3, "2026-10-13", "2026-10-07 00:00", "2026-10-10 23:59"},
        // A week without days counts seven.
        {0, 1, "2026-10-14", "2026-10-12 00:00", "2026-10-18 23:59"},
    };
    for (const auto& [days, firstDay, date, start, end] : cases) {
        SCOPED_TRACE(std::string(date) + " in a week of " + std::to_string(days));
        host->days = days;
        host->firstDay = firstDay;
        // The strip has to read the week's length and first day again, as they have changed behind
        // its back.
        strip->reload();
        EXPECT_EQ(clockText(strip->startDateInUnit(Unit::WeekOfYear, dateAt(date))), start);
        const auto range = DlmDateItemView::dateRangeForDate(dateAt(date), Unit::WeekOfYear, *strip);
        ASSERT_TRUE(range);
        EXPECT_EQ(clockText(range->startDate), start);
        EXPECT_EQ(clockText(range->endDate), end);
    }

    host->days = 5;
    host->firstDay = 1;
    host->view = "Weekly";
    // A Saturday outside the five-day week still counts to the week of Monday the 12th, so index
    // 5001 is the week of the 19th.
    host->date = dateAt("2026-10-17");
    strip->reload();
    // Brings the next week's item into view, so that it has a view to click after the layout.
    strip->activeScrubber()->setSelectedIndex(5001);
    window->layoutIfNeeded();
    user.click(strip->activeScrubber()->itemViewForItemAtIndex(5001));
    EXPECT_THAT(host->wentTo, ElementsAre("2026-10-19 00:00")) << "the next week's Monday";
}

TEST_F(DateScrubber, ReBasingNearEitherEndMovesTheOriginOfAllFourScrubbers)
{
    strip->updateKeystrip();
    const auto origin = strip->originDate();
    // The limits lie 8 items from the ends: 5000 - 4992 = 8 is still kept, while 5000 - 4993 = 7
    // moves the origin to the new date, which then sits at index 5000. The upper end mirrors this.
    const struct {
        int days;
        bool reBases;
    } cases[] = {{-4993, true}, {-4992, false}, {4992, false}, {4993, true}};
    for (const auto& [days, reBases] : cases) {
        SCOPED_TRACE(days);
        strip->reload();
        const auto date = strip->calendar().dateByAddingUnit(Unit::Day, days, dateAt("2026-10-14"));
        strip->setSelectedDate(date);
        EXPECT_EQ(strip->originDate() != dateAt("2026-10-14"), reBases);
        EXPECT_EQ(strip->activeScrubber()->selectedIndex(), reBases ? 5000 : 5000 + days);
        // After a case that moved the origin, this jump back is again 4993 days long and moves it
        // back to 14 October, from which the next case counts.
        strip->setSelectedDate(origin);
    }

    // Monthly, then Daily, a jump of fifteen years, then Monthly: the month's item shows the new month, unmarked.
    host->view = "Monthly";
    strip->updateKeystrip();
    window->layoutIfNeeded();
    // Makes the month's item now, while it holds October, so that a view left over from before the
    // jump would show up below.
    EXPECT_TRUE(as<DlmDateItemView>(strip->activeScrubber()->itemViewForItemAtIndex(5000))->containsToday());
    host->view = "Daily";
    strip->updateKeystrip();
    // The jump is 5256 days, too far for the daily scrubber, but just 173 months. Had the monthly
    // scrubber kept its own origin, it would select 5173 and not 5000.
    strip->setSelectedDate(dateAt("2041-03-05"));
    host->view = "Monthly";
    host->date = dateAt("2041-03-05");
    strip->updateKeystrip();
    EXPECT_EQ(strip->activeScrubber()->selectedIndex(), 5000);
    EXPECT_EQ(selectedTitle(), "Mar");
    EXPECT_FALSE(as<DlmDateItemView>(strip->activeScrubber()->itemViewForItemAtIndex(5000))->containsToday());

    // The ends of the calendar neither crash nor select outside the scrubbers, and an item beyond the years that date
    // fields take leads to the nearest of them.
    const auto [first, last] = offeredDateRangeInCalendar(strip->calendar());
    // The second value points away from today, so the item clicked below lies still further out
    // than the date at the end of the calendar.
    for (const auto& [far, towards] : {std::pair{"0001-01-01", -1}, std::pair{"9999-12-31", 1}}) {
        for (const auto* view : {"Daily", "Weekly", "Monthly", "Yearly"}) {
            SCOPED_TRACE(std::string(far) + " " + view);
            host->view = view;
            host->date = dateAt(far);
            strip->updateKeystrip();
            // Lets any scrolling come to rest, so that the index and the item views no longer
            // change.
            user.wait(2);
            const auto& scrubber = strip->activeScrubber();
            const auto index = scrubber->selectedIndex();
            EXPECT_TRUE(index >= 0 && index < 10000);
            const auto beyond =
                scrubber->itemViewForItemAtIndex(index + (std::string(view) == "Daily" ? 3 : 1) * towards);
            ASSERT_NE(beyond, nullptr);
            host->wentToDates.clear();
            user.click(beyond);
            user.wait(2);
            // Stops here if nothing was sent, because back() on an empty vector is undefined.
            ASSERT_FALSE(host->wentToDates.empty());
            EXPECT_GE(host->wentToDates.back(), first);
            EXPECT_LE(host->wentToDates.back(), last);
            // The scrubber must select the item of the date the window was really sent to, not the
            // clicked item beyond the limit.
            EXPECT_EQ(scrubber->selectedIndex(),
                strip->indexForDate(host->wentToDates.back(), strip->unitForScrubber(scrubber)));
        }
    }
}

TEST_F(DateScrubber, ATapGoesToItsDateTheEndOfAScrollToWhereItRestsAndTodayGoesFirst)
{
    strip->updateKeystrip();
    window->layoutIfNeeded();
    user.click(strip->activeScrubber()->itemViewForItemAtIndex(5002));
    EXPECT_THAT(host->wentTo, ElementsAre("2026-10-16 00:00"));
    // The tap's own scrolling has to end before the list is cleared, or a late call could be taken
    // for one from the flick.
    user.wait(1);

    host->wentTo.clear();
    const auto& scrubber = strip->activeScrubber();
    // A drag of 200 points to the left within 0.04 seconds, fast enough for the scrubber to go on
    // moving after the release.
    user.mouseDown(scrubber, UxPoint{500, 15});
    user.wait(0.02);
    user.moveMouse(scrubber, UxPoint{400, 15});
    user.wait(0.02);
    user.moveMouse(scrubber, UxPoint{300, 15});
    user.mouseUp();
    EXPECT_TRUE(host->wentTo.empty()) << "the release of a flick that still coasts goes nowhere";
    EXPECT_TRUE(strip->activeScrubberIsScrolling());
    user.wait(3);
    // One call in total: the dates passed on the way are not reported. The window's date, the
    // strip's selected date and the date of the selected index must then agree.
    ASSERT_EQ(host->wentTo.size(), 1u);
    EXPECT_EQ(host->wentTo.front(), clockText(*strip->selectedDate()));
    EXPECT_EQ(clockText(strip->dateForIndex(scrubber->selectedIndex(), Unit::Day)), host->wentTo.front());

    host->wentTo.clear();
    strip->goToToday();
    EXPECT_THAT(host->wentTo, ElementsAre("2026-10-14 00:00"));
    EXPECT_EQ(clockText(*strip->selectedDate()), "2026-10-14 00:00");
}

TEST_F(DateScrubber, TheItemOfTodayIsRedAndSaysSoAndTheMarkMovesAtMidnight)
{
    strip->updateKeystrip();
    window->layoutIfNeeded();
    const auto today = as<DlmDateItemView>(strip->activeScrubber()->itemViewForItemAtIndex(5000));
    EXPECT_TRUE(today->containsToday());
    EXPECT_EQ(today->dateText()->textColor(), UxColor::systemRedColor());
    EXPECT_EQ(today->dateText()->font().weight, UxFontWeight::Semibold);
    // The word is added to the spoken text because the red colour says nothing to someone who
    // listens.
    EXPECT_EQ(today->dateText()->accessibilityText(UxAccessibilityAttribute::Description), "Wed 14 Today");
    EXPECT_FALSE(as<DlmDateItemView>(strip->activeScrubber()->itemViewForItemAtIndex(5001))->containsToday());
    EXPECT_EQ(DlmDateItemView::accessibilityTodayDescriptionForUnit(Unit::WeekOfYear), "This Week");
    EXPECT_EQ(DlmDateItemView::accessibilityTodayDescriptionForUnit(Unit::Year), "This Year");
    // No scrubber counts in hours, and such a unit gives an empty title.
    EXPECT_EQ(DlmDateItemView::titleForDelegate(*strip, dateAt("2026-10-14"), Unit::Hour), "");

    // Fifteen hours after 10:00 it is 01:00 on the 15th. The origin stays where it was, so the
    // mark moves from index 5000 to 5001.
    UxClock::advance(15 * 3600);
    UxRunLoop::runPending();
    window->layoutIfNeeded();
    EXPECT_TRUE(as<DlmDateItemView>(strip->activeScrubber()->itemViewForItemAtIndex(5001))->containsToday());
    EXPECT_FALSE(as<DlmDateItemView>(strip->activeScrubber()->itemViewForItemAtIndex(5000))->containsToday());
}

}
}
