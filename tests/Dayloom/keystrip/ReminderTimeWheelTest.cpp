/*
 * Drives the time wheel with clicks, drags, scroll notches, accessibility actions and touches on
 * the strip, and checks the time it selects and what it tells its delegate. A tap or an
 * accessibility step reports one chosen time. A drag reports a beginning, then each new time that
 * passes the marker, and an end once the ruler has come to rest. The delegate writes these reports
 * into a log, which the tests compare with the selected time and with the time found under the
 * marker, so that the number and the ruler's position cannot drift apart unnoticed.
 */
#include "Dayloom/keystrip/DlmReminderTimeWheelViewController.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// The time of day, as "09:30".
std::string timeOf(UxDate date)
{
    const auto text = clockText(date);
    // The text ends with the time, and its last five characters are taken. A shorter text would
    // make substr throw. The day is lost, so two times that compare equal here may lie on
    // different days.
    return text.substr(text.size() - 5);
}

struct Reports : UxObject, DlmReminderTimeWheelViewControllerDelegate {
    void timeWheelWillBeginScroll(DlmReminderTimeWheelViewController&) override { log.push_back("begin"); }
    void timeWheelDidEndScroll(DlmReminderTimeWheelViewController&) override { log.push_back("end"); }
    void timeWheelDidSelectDate(DlmReminderTimeWheelViewController&, UxDate date, bool finalized) override
    {
        // A finalized date is logged as chosen and one that is still moving as passed, which lets
        // a single list check both the order and the kind of the reports.
        log.push_back((finalized ? "chose " : "passed ") + timeOf(date));
    }

    std::vector<std::string> log;
};

struct ReminderTimeWheel : testing::Test, WindowFixture {
    ReminderTimeWheel()
    {
        const auto view = wheel->view();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // A width of 500 puts the marker 250 points from either edge; the flick test counts on
        // that number.
        view->addConstraint(view->widthAnchor().constraintEqualToConstant(500));
        showLoose(view, {600, 100});
        window->layoutIfNeeded();
        // The date is set after layout, when the view has its size and the ruler can be brought
        // under the marker. It also fixes the interval, whose end is then two months later, on 10
        // August at 10:00.
        wheel->setSelectionDate(dateAt("2026-06-10 10:00"));
    }

    Ref<DlmReminderTimeTrackView> track() { return wheel->timeTrackView(); }
    Ref<DlmReminderTimeWheelView> wheelView() { return wheel->timeWheelView(); }
    UxPoint marker() { return wheelView()->bounds().center(); }
    std::string selection() { return timeOf(wheel->selectionDate()); }
    /// The time under the marker, to the minute.
    std::string underTheMarker()
    {
        // Reads the time from the scroll position and not from the selection. That is why
        // comparing it with selection() says something.
        const auto visible = wheelView()->timeTrackScrollView()->documentVisibleRect();
        return timeOf(track()->dateAtOffset(visible.midX(), false));
    }
    std::string shownTime() { return wheelView()->selectorLabel()->stringValue(); }

    /// Presses at the marker and moves by the steps, one every hundredth of a second.
    void drag(const std::vector<double>& steps, UxEventModifierFlags modifiers = {})
    {
        auto point = marker();
        // The button stays down when this returns, so the caller must release it. This lets a test
        // look at the log in mid-drag or wait before the release.
        user.mouseDown(wheelView(), point, modifiers);
        for (const double step : steps) {
            user.wait(0.01);
            // Steps add up, and a negative step pulls the ruler left, towards later times when the
            // layout runs left to right. Ten points in a hundredth of a second are 1000 points a
            // second, a fast flick.
            point.x += step;
            user.moveMouse(wheelView(), point, modifiers);
        }
    }

    // Declared before the wheel, because members are built in order of declaration and the wheel's
    // initializer reads it.
    Ref<Reports> reports = make<Reports>();
    Ref<DlmReminderTimeWheelViewController> wheel = make<DlmReminderTimeWheelViewController>(reports);
};

TEST_F(ReminderTimeWheel, ATapBringsTheTappedQuarterHourUnderTheMarker)
{
    EXPECT_EQ(underTheMarker(), "10:00");
    EXPECT_EQ(shownTime(), "10 AM");
    // 40 points are 37.5 minutes, which round to 38 and then to the quarter hour.
    user.click(wheelView(), marker() + UxPoint{40, 0});
    EXPECT_THAT(reports->log, ElementsAre("chose 10:45"));
    user.wait(1);
    EXPECT_EQ(underTheMarker(), "10:45");
    EXPECT_EQ(shownTime(), "10:45 AM");

    // From right to left, later times lie to the left.
    UxApplication::setRightToLeft(true);
    wheel->setSelectionDate(dateAt("2026-06-10 10:00"));
    // 44 points are 41.25 minutes, which become 41 and then the nearest quarter, 45.
    user.click(wheelView(), marker() - UxPoint{44, 0});
    user.wait(1);
    EXPECT_EQ(reports->log.back(), "chose 10:45");
    EXPECT_EQ(underTheMarker(), "10:45");
}

TEST_F(ReminderTimeWheel, ADragPassesQuarterHoursAndComesToRestOnOneAfterItsCoast)
{
    // 10, 20, 30 and 40 points are 9, 19, 28 and 38 minutes.
    drag({-10, -10, -10, -10});
    // The minutes round to the quarters 15, 15, 30 and 45. The second move stays on 10:15, so four
    // moves give only three reports.
    EXPECT_THAT(reports->log, ElementsAre("begin", "passed 10:15", "passed 10:30", "passed 10:45"));
    user.mouseUp();
    EXPECT_EQ(reports->log.size(), 4U) << "the release is no tap";
    user.wait(2);
    ASSERT_EQ(reports->log.back(), "end");
    // The rest lies where the coast ends, so the test does not name the time. It checks that the
    // ruler and the selection agree and that the minutes are 00.
    EXPECT_EQ(underTheMarker(), selection());
    EXPECT_EQ(selection().substr(3), "00") << "a fast flick rests on a whole hour";
    EXPECT_FALSE(wheel->inInteractiveScroll());
}

TEST_F(ReminderTimeWheel, WithShiftADragPassesEveryMinuteAndASlowReleaseRestsOnOne)
{
    drag({-3, -3, -3}, Shift);
    // With Shift there is no rounding to quarters: 3, 6 and 9 points are 2.8, 5.6 and 8.4 minutes,
    // or 3, 6 and 8.
    EXPECT_THAT(reports->log, ElementsAre("begin", "passed 10:03", "passed 10:06", "passed 10:08"));
    // The pause takes the speed out of the drag, so the release does not coast. With Shift still
    // held the ruler stays on 10:08 instead of moving to a quarter.
    user.wait(0.2);
    user.mouseUp(Shift);
    user.wait(1);
    EXPECT_EQ(reports->log.back(), "end");
    EXPECT_EQ(selection(), "10:08");
    EXPECT_EQ(underTheMarker(), "10:08");
}

TEST_F(ReminderTimeWheel, AFlickRestsOnAStepThatDependsOnItsSpeed)
{
    const double half = 250;
    const struct {
        double speed;
        double centre;
        double rest;
    } cases[] = {
        {50, 1600 + 7.9, 1600},
        {50, 1600 + 8, 1616},
        {-50, 1600 - 8, 1600},
        {-50, 1600 - 8.1, 1584},
        {100, 1600 + 1, 1616},
        {250, 1600, 1600},
        {-250, 1600 + 15, 1600},
        {251, 1600 + 1, 1664},
        {-900, 1600 + 1, 1600},
    };
    // A quarter hour is 16 points, and 1600 points are hour 25. At speed 50 the nearest quarter
    // wins, and a tie goes to the later one. From 100 to 250 the ruler goes on to the next quarter
    // in the direction of the flick, unless it is on one already. Above 250 it goes on to a whole
    // hour: 1601 becomes 1664 forwards and 1600 backwards.
    for (const auto& each : cases) {
        // The target is the left edge of the visible part, so it lies half a width before the
        // centre. The call changes it in place.
        UxPoint target{each.centre - half, 0};
        wheel->scrollViewBeganMomentum(*wheelView()->timeTrackScrollView(), {each.speed, 0}, target);
        EXPECT_EQ(target.x, each.rest - half) << each.speed << " at " << each.centre;
    }
}

TEST_F(ReminderTimeWheel, ATimeSetFromOutsideKeepsTenDaysOfRulerAroundItUnlessTheUserScrolls)
{
    const auto end = track()->representedInterval().endDate;
    // The end is 10 August, so this selects 31 July. Exactly ten days remain, and the interval
    // stays.
    wheel->setSelectionDate(end - 10 * 86400);
    EXPECT_EQ(track()->representedInterval().endDate, end);
    // One day later only nine days remain, so the interval is laid anew around 1 August and ends
    // on 1 October. The ruler must still show the selected time under the marker.
    wheel->setSelectionDate(end - 9 * 86400);
    EXPECT_EQ(track()->representedInterval().endDate, dateAt("2026-10-01 10:00")) << "two months after the time";
    EXPECT_EQ(underTheMarker(), timeOf(end - 9 * 86400));

    // The button stays down, so the user is still scrolling. A date one day before the end would
    // otherwise move the interval, but neither it nor the scroll position may change under the
    // user's hand.
    drag({-10});
    const auto interval = track()->representedInterval();
    const auto offset = wheelView()->timeTrackScrollView()->documentVisibleRect().x;
    wheel->setSelectionDate(interval.endDate - 86400);
    EXPECT_EQ(track()->representedInterval(), interval);
    EXPECT_EQ(wheelView()->timeTrackScrollView()->documentVisibleRect().x, offset);
    user.mouseUp();
}

TEST_F(ReminderTimeWheel, TheSelectedTimeShowsItsMinutesExceptOnTheHourOnATwelveHourClock)
{
    wheel->setSelectionDate(dateAt("2026-06-10 15:00"));
    EXPECT_EQ(shownTime(), "3 PM");
    wheel->setSelectionDate(dateAt("2026-06-10 15:15"));
    EXPECT_EQ(shownTime(), "3:15 PM");
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    wheel->setSelectionDate(dateAt("2026-06-10 15:00"));
    EXPECT_EQ(shownTime(), "15:00");
}

TEST_F(ReminderTimeWheel, AnAccessibilityStepIsAQuarterHourThatTheReminderTakes)
{
    wheel->setSelectionDate(dateAt("2026-06-10 10:07"));
    EXPECT_EQ(wheelView()->accessibilityRole(), UxAccessibilityRole::Slider);
    EXPECT_EQ(wheelView()->accessibilityText(UxAccessibilityAttribute::Description), "Time Picker");
    EXPECT_TRUE(wheelView()->accessibilityChildren().empty());

    // A step adds 15 minutes to the time as it is and does not move to a quarter mark: 10:07
    // becomes 10:22, and two steps back lead to 09:52. Each step is reported as chosen at once.
    EXPECT_TRUE(wheelView()->accessibilityPerformAction(UxAccessibilityAction::Increment));
    EXPECT_EQ(wheelView()->accessibilityText(UxAccessibilityAttribute::Value), "10:22 AM");
    EXPECT_TRUE(wheelView()->accessibilityPerformAction(UxAccessibilityAction::Decrement));
    EXPECT_TRUE(wheelView()->accessibilityPerformAction(UxAccessibilityAction::Decrement));
    EXPECT_THAT(reports->log, ElementsAre("chose 10:22", "chose 10:07", "chose 09:52"));
    EXPECT_EQ(underTheMarker(), "09:52");
}

TEST_F(ReminderTimeWheel, ALocaleChangeMakesTheHourLabelsAgainInTheNewFormat)
{
    wheel->setSelectionDate(dateAt("2026-06-10 14:00"));
    // A copy of the labels, so that the wait below compares the track's later labels with these
    // and not with themselves.
    const auto before = track()->markLabels();
    ASSERT_TRUE(before.contains(dateAt("2026-06-10 15:00")));
    EXPECT_EQ(before.at(dateAt("2026-06-10 15:00"))->stringValue(), "3");

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    UxDistributedNotificationCenter::defaultCenter().post("com.vorlent.calendar.LocaleChanged");
    // The notification is not handled within the post, so the loop runs until the labels have been
    // replaced.
    UxRunLoop::runUntil([&] { return track()->markLabels() != before; });
    EXPECT_EQ(track()->markLabels().at(dateAt("2026-06-10 15:00"))->stringValue(), "15");
    EXPECT_EQ(track()->markLabels().size(), before.size());
}

TEST_F(ReminderTimeWheel, TheWheelTurnsTheRulerAndItRestsOnAQuarterHour)
{
    user.scroll(wheelView(), -1);
    EXPECT_EQ(reports->log.front(), "begin");
    // 48 points are 45 minutes. The selection has moved by the time the scroll call returns; the
    // end is reported later.
    EXPECT_EQ(selection(), "10:45") << "one notch is 48 points";
    user.wait(1);
    EXPECT_EQ(reports->log.back(), "end");
    EXPECT_EQ(underTheMarker(), "10:45");
}

TEST_F(ReminderTimeWheel, TheFirstAndTheLastYearsHaveTheirRulerAndTheirLabels)
{
    // A tap beyond the last minute that date fields take selects that minute; the ruler goes on past it.
    for (const auto& [text, tapped] :
        {std::pair{"0001-01-01 00:15", "0001-01-01 00:30"}, std::pair{"9999-12-31 23:45", "9999-12-31 23:59"}}) {
        wheel->setSelectionDate(dateAt(text));
        EXPECT_EQ(underTheMarker(), timeOf(dateAt(text))) << text;
        EXPECT_FALSE(track()->markLabels().empty()) << text;
        // 16 points are 15 minutes. From 00:15 that gives 00:30, but from 23:45 it would give
        // midnight after the last day, so 23:59 is selected and reported instead.
        user.click(wheelView(), marker() + UxPoint{16, 0});
        user.wait(1);
        EXPECT_EQ(wheel->selectionDate(), dateAt(tapped)) << text;
        EXPECT_EQ(reports->log.back(), std::string("chose ") + timeOf(dateAt(tapped))) << text;
    }
}

struct ReminderTimeWheelOnTheStrip : testing::Test, WindowFixture {
    ReminderTimeWheelOnTheStrip()
    {
        // Puts the wheel on a keystrip as a custom item, under the identifier that the strip's
        // default list also names. The text field gets the keyboard before the strip is shown, so
        // a test can tell whether touches take it away.
        wheel->setSelectionDate(dateAt("2026-06-10 10:00"));
        const auto item = make<UxCustomKeystripItem>("wheel");
        item->setViewController(wheel);
        const auto strip = make<UxKeystrip>();
        strip->setTemplateItems({item});
        strip->setDefaultItemIdentifiers({"wheel"});
        const auto content = make<UxView>();
        content->addSubview(field);
        showInWindow(content, {720, 200});
        window->makeFirstResponder(field);
        window->setKeystrip(strip);
        bar->setEnabled(true);
        bar->update();
    }

    // Switches the bar off before the members are released, while the wheel and the window still
    // exist.
    ~ReminderTimeWheelOnTheStrip() override { bar->setEnabled(false); }

    Ref<Reports> reports = make<Reports>();
    Ref<DlmReminderTimeWheelViewController> wheel = make<DlmReminderTimeWheelViewController>(reports);
    Ref<UxTextField> field = make<UxTextField>(UxRect{20, 20, 200, 24});
    Ref<UxKeystripBar> bar = make<UxKeystripBar>();
};

TEST_F(ReminderTimeWheelOnTheStrip, TouchesTurnItAndATapChoosesWhileTheWindowKeepsItsKeyboard)
{
    const auto view = wheel->timeWheelView();
    ASSERT_NE(view->window(), nullptr);
    const auto marker = view->bounds().center();
    user.mouseDown(view, marker);
    for (int step = 1; step <= 4; ++step) {
        user.wait(0.01);
        // Each position is counted from the marker, so the touch moves 10 points a step, as in the
        // drag test, and passes the same quarters.
        user.moveMouse(view, marker - UxPoint{10.0 * step, 0});
    }
    user.mouseUp();
    EXPECT_THAT(reports->log, ElementsAre("begin", "passed 10:15", "passed 10:30", "passed 10:45"));
    user.wait(2);
    EXPECT_EQ(reports->log.back(), "end");

    reports->log.clear();
    const auto before = wheel->selectionDate();
    user.click(view, view->bounds().center() + UxPoint{40, 0});
    // The coast ended on a whole hour that is not known beforehand, so the expected time is
    // counted from it: 40 points are 38 minutes, which round to 45.
    EXPECT_THAT(reports->log, ElementsAre("chose " + timeOf(before + 45 * 60)));
    EXPECT_TRUE(window->isKeyWindow());
    // While a text field is being edited, its editor is the first responder and not the field
    // itself.
    EXPECT_EQ(window->firstResponder(), field->currentEditor());
}

TEST_F(ReminderTimeWheel, ReleasingTheDelegateOrTheWheelWhileItCoastsIsSafe)
{
    drag({-10, -10, -10});
    user.mouseUp();
    // Gives up the fixture's reference to the delegate during the coast. The wheel must still come
    // to rest and leave its scrolling state.
    reports = nullptr;
    user.wait(2);
    EXPECT_FALSE(wheel->inInteractiveScroll());

    drag({-10, -10, -10});
    user.mouseUp();
    // The window's view tree also holds the wheel's view, so it is taken out before the controller
    // is released. The wait then covers the time in which the coast would have gone on; the test
    // passes if nothing fails in it.
    wheel->view()->removeFromSuperview();
    wheel = nullptr;
    user.wait(2);
}

}
}
