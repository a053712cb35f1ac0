/*
 * Runs the day widget against a stopped clock and checks the window of hours it chooses, where its
 * lines, labels and boxes land, and when its timers fire. Typically a test stores events, calls
 * showAt with a moment and reads the results from the gadget. Settings go into the shared
 * appearance, which the gadget asks for its answers, and time moves through advance, which lets
 * due timers run. The expected numbers come from one geometry: hours of 44 points, a time column
 * that ends at 71 and a right edge at 320.
 */
#include "DayWidgetFixture.h"
#include "Dayloom/calendar-views/DlmDayViewTimeLineView.h"
#include "Dayloom/calendar-views/DlmVibrantView.h"
#include "Dayloom/calendar-views/HourLabel.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DayWidget = DayWidgetFixture;

// Reads the text of each label in the order given, hidden ones included, so a match here does not
// mean that a label can be seen.
std::vector<std::string> labelTexts(const std::vector<Ref<HourLabel>>& labels)
{
    std::vector<std::string> texts;
    for (const auto& label : labels)
        texts.push_back(label->stringValue());
    return texts;
}

// Pins the basic geometry that the later tests build on. Three hours have two lines between them,
// at 10:00 and 11:00; the edges of the window, 09:00 and 12:00, get neither line nor label.
TEST_F(DayWidget, AWindowFromNineToNoonHasTwoHoursLinesAndItsBoxesKeepClearOfThem)
{
    storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00");
    showAt("2026-06-10 08:00");

    EXPECT_EQ(shownWindow(), "2026-06-10 09:00 to 2026-06-10 12:00");
    // 09:00 to 12:00 is three hours of 44 points, 132 in all.
    EXPECT_EQ(gadget->timelineView()->frame().height, 3 * 44);
    ASSERT_EQ(gadget->dayViewGridLines().size(), 2u);
    // A line begins at 71, where the time column ends, and runs to 71 + 249 = 320. The first lies
    // one hour down at 44, the second two hours down at 88.
    EXPECT_EQ(gadget->dayViewGridLines()[0]->frame(), (UxRect{71, 44, 249, 1}));
    EXPECT_EQ(gadget->dayViewGridLines()[1]->frame(), (UxRect{71, 88, 249, 1}));
    EXPECT_THAT(labelTexts(gadget->dayViewGridLabels()), ElementsAre("10 AM", "11 AM"));
    // The label is centred on its line's y and ends at 69, 2 points before the line begins at 71.
    const auto label = gadget->dayViewGridLabels()[0]->frame();
    EXPECT_EQ(label.midY(), 44);
    EXPECT_EQ(label.maxX(), 69);

    // The layout's 10:00 to 11:00, moved up by the window's start, 2 lower and 3 shorter, 1 narrower on each side.
    ASSERT_THAT(boxTitles(), ElementsAre("Review"));
    // 10:00 is one hour into the window, so y is 44 + 2 = 46 and the height 44 - 3 = 41. The box
    // therefore ends at 87, a point above the line at 88. Across, the column from 76 to 320 loses
    // 1 on each side, which gives x 77 and width 242.
    EXPECT_EQ(gadget->dayViewOccurrences()[0]->frame(), (UxRect{77, 46, 242, 41}));
    EXPECT_TRUE(gadget->nowLine()->isHidden()) << "the window begins more than 6 minutes from now";
    EXPECT_TRUE(gadget->noEventsLabel()->isHidden());
    EXPECT_EQ(gadget->viewHeightInSeconds(), -86399);
}

// With a fixed hour the window's length decides the height; here the height decides the hour. The
// test builds the widget itself instead of calling showAt, because the constraint of 300 has to be
// in place before the widget is shown.
TEST_F(DayWidget, WithoutAFixedHourHeightTheWindowFillsTheHeightGiven)
{
    appearance->hourHeightIsFixed = false;
    storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00");
    // The clock stops before the controller exists, so that the window is worked out from 08:00
    // and comes to 09:00 to 12:00 as in the test above.
    UxClock::stopAt(dateAt("2026-06-10 08:00"));
    controller = DlmDayViewGadgetController::controllerWithAppearanceDelegate(appearance, {});
    gadget = controller->dayViewGadget();
    UxRunLoop::runUntilIdle();
    gadget->addConstraints(
        {gadget->widthAnchor().constraintEqualToConstant(320), gadget->heightAnchor().constraintEqualToConstant(300)});
    showLoose(gadget);
    window->displayIfNeeded();
    // The gadget must ask for no height of its own, or that wish would compete with the constraint
    // of 300.
    EXPECT_EQ(gadget->intrinsicContentSize().height, UxViewNoIntrinsicMetric);
    EXPECT_EQ(gadget->timelineView()->frame().height, 300);
    // 300 points over the three hours from 09:00 to 12:00 make 100 an hour.
    EXPECT_EQ(gadget->hourHeight(), 100);
    EXPECT_EQ(gadget->dayViewGridLines().at(0)->frame().y, 100);
    // The same insets as with fixed hours: 100 + 2 = 102 for y and 100 - 3 = 97 for the height.
    // They do not grow with the hour.
    EXPECT_EQ(gadget->dayViewOccurrences().at(0)->frame(), (UxRect{77, 102, 242, 97}));
}

// Two events that share 10:30 to 11:00 split the column of 244 points into halves of 122, and each
// box gives up 1 on either side, hence 120. The second begins at 76 + 122 + 1 = 199.
TEST_F(DayWidget, OverlappingEventsStandSideBySideMirroredRightToLeft)
{
    storedEvent("First", "2026-06-10 10:00", "2026-06-10 11:00");
    storedEvent("Second", "2026-06-10 10:30", "2026-06-10 11:30");
    // The direction is switched before showAt, so each pass lays the widget out anew from the same
    // two stored events.
    for (const bool isRightToLeft : {false, true}) {
        UxApplication::setRightToLeft(isRightToLeft);
        showAt("2026-06-10 08:00");
        const auto first = gadget->dayViewOccurrences().at(0)->frame();
        const auto second = gadget->dayViewOccurrences().at(1)->frame();
        EXPECT_EQ(first.width, 120);
        EXPECT_EQ(second.width, 120);
        // Mirroring turns x into 320 - x - width: the first box goes from 77 to 320 - 77 - 120 =
        // 123, the second from 199 to 320 - 199 - 120 = 1. The event that was leftmost is now
        // rightmost.
        EXPECT_EQ(first.x, isRightToLeft ? 123 : 77);
        EXPECT_EQ(second.x, isRightToLeft ? 1 : 199);
        EXPECT_EQ(gadget->dayViewGridLines()[0]->frame().x, isRightToLeft ? 0 : 71);
        // Left to right the labels share their right edge at 69, whatever their width. Mirrored,
        // they share their left edge at 320 - 69 = 251.
        EXPECT_EQ(gadget->dayViewGridLabels()[0]->frame().x,
            isRightToLeft ? 251 : 69 - gadget->dayViewGridLabels()[0]->frame().width);
    }
}

// A table of moments and events with the window each must give. The results agree with a margin of
// an hour on both sides, widened to whole hours and kept within the day. In the first case an hour
// before 14:30 is 13:30, or 13:15 when counted from the travel, and both go down to 13:00; an hour
// after 15:10 is 16:10, which goes up to 17:00.
TEST_F(DayWidget, TheWindowRunsFromBeforeTheNextEventToAfterTheLastOnWholeHours)
{
    // The travel time is in seconds and is given to every event of the case.
    struct Case {
        std::string_view now;
        std::vector<std::array<std::string_view, 2>> events;
        UxTimeInterval travel;
        std::string_view window;
    };
    // The event that runs past midnight shows the upper limit: its window ends at 23:59 of the day
    // on show, not an hour after 02:00. The last two cases have nothing left to come, one with no
    // events and one with a finished event, and both give three hours from the hour of now.
    const Case cases[] = {
        {"2026-06-10 10:00", {{"2026-06-10 14:30", "2026-06-10 15:00"}, {"2026-06-10 14:40", "2026-06-10 15:10"}},
            15 * 60, "2026-06-10 13:00 to 2026-06-10 17:00"},
        // Starting between 50 and 70 minutes from now, the window begins an hour before now.
        {"2026-06-11 10:00", {{"2026-06-11 11:05", "2026-06-11 12:00"}}, 0, "2026-06-11 09:00 to 2026-06-11 13:00"},
        {"2026-06-12 10:00", {{"2026-06-12 10:55", "2026-06-12 11:30"}}, 0, "2026-06-12 09:00 to 2026-06-12 13:00"},
        {"2026-06-13 10:00", {{"2026-06-13 20:00", "2026-06-14 02:00"}}, 0, "2026-06-13 19:00 to 2026-06-13 23:59"},
        // Just after midnight the margin would reach into yesterday.
        {"2026-06-14 00:05", {{"2026-06-14 01:05", "2026-06-14 02:00"}}, 0, "2026-06-14 00:00 to 2026-06-14 03:00"},
        // In the midnight hour the window begins with the day, so that its hours are whole.
        {"2026-06-15 00:05", {{"2026-06-15 00:25", "2026-06-15 01:00"}}, 0, "2026-06-15 00:00 to 2026-06-15 02:00"},
        {"2026-06-16 10:20", {}, 0, "2026-06-16 10:00 to 2026-06-16 13:00"},
        {"2026-06-17 12:00", {{"2026-06-17 09:00", "2026-06-17 10:00"}}, 0, "2026-06-17 12:00 to 2026-06-17 15:00"},
    };
    // Each case has a day of its own, because the loop does not remove the events of one case
    // before the next. The event of 13 June does run on into the 14th, but it ends at 02:00, as
    // the next case's own event does, so the expected end stays 03:00.
    for (const auto& test : cases) {
        for (const auto& [start, end] : test.events) {
            const auto event = newEvent("Event", start, end);
            event->setTravelTime(test.travel);
            stored(event);
        }
        showAt(test.now);
        EXPECT_EQ(shownWindow(), test.window) << test.now;
        // Whatever the window, a label must stand for a full hour; a window that began at, say,
        // 09:05 would put minutes into these times.
        for (const auto& label : gadget->dayViewGridLabels())
            EXPECT_EQ(UxCalendar::currentCalendar().component(UxCalendarUnit::Minute, *label->time()), 0) << test.now;
    }
    // From here on the gadget is the one of the last case, at 12:00 on 17 June, with its only
    // event over since 10:00.
    EXPECT_THAT(labelTexts(gadget->dayViewGridLabels()), ElementsAre("1 PM", "2 PM"));
    EXPECT_TRUE(gadget->allTimedEventsHaveFinished());
    // With no event left to end, the refresh waits for the next day and comes ten seconds after
    // midnight.
    EXPECT_EQ(gadget->refreshTimerFireDate(), dateAt("2026-06-18 00:00:10"));
}

// The event begins 25 minutes after midnight, so a full hour's margin before it does not exist.
// The window has to begin at 00:00, and the first label one hour below that.
TEST_F(DayWidget, InTheMidnightHourTheLabelsStandOnTheirHours)
{
    storedEvent("Night owl", "2026-06-15 00:25", "2026-06-15 01:40");
    showAt("2026-06-15 00:05");
    EXPECT_THAT(labelTexts(gadget->dayViewGridLabels()), ElementsAre("1 AM", "2 AM"));
    // Text and time are checked separately: a label could read "1 AM" and still carry a time some
    // minutes off the hour.
    EXPECT_EQ(gadget->dayViewGridLabels()[0]->time(), dateAt("2026-06-15 01:00"));
    EXPECT_EQ(gadget->dayViewGridLines()[0]->frame().y, 44);
    EXPECT_EQ(gadget->dayViewOccurrences().at(0)->frame().y, 18) << "25 minutes below the window's start";
}

// The same event at the same moment is shown twice, and only the host's default changes in
// between. At first the window begins an hour before the event, at 12:00; with the switch on it
// begins an hour before now, at 09:00. The end, an hour after 14:00, stays.
TEST_F(DayWidget, TheHostsDisplaySwitchLetsTheWindowBeginBeforeNow)
{
    storedEvent("Later", "2026-06-10 13:00", "2026-06-10 14:00");
    showAt("2026-06-10 10:00");
    EXPECT_EQ(shownWindow(), "2026-06-10 12:00 to 2026-06-10 15:00");

    // An ASSERT, since without the stored value the second half would only repeat the first.
    ASSERT_TRUE(UxUserDefaults("com.vorlent.Tempix").setObjectForKey(true, "TodaypaneHUD"));
    showAt("2026-06-10 10:00");
    EXPECT_EQ(shownWindow(), "2026-06-10 09:00 to 2026-06-10 15:00");
}

// A given window goes to the nearest whole hour at both ends: 09:40 goes up to 10:00 and 12:20
// down to 12:00. No margin is added for events, and an event that lies outside, such as the one at
// 13:00, gets no box.
TEST_F(DayWidget, AGivenWindowIsBroughtToWholeHoursAndShowsWhatMeetsIt)
{
    storedEvent("Inside", "2026-06-10 10:30", "2026-06-10 11:00");
    storedEvent("Outside", "2026-06-10 13:00", "2026-06-10 14:00");
    appearance->type = DlmDayViewDisplayType::GivenWindow;
    appearance->givenStart = dateAt("2026-06-10 09:40");
    appearance->givenEnd = dateAt("2026-06-10 12:20");
    showAt("2026-06-10 08:00");
    EXPECT_EQ(shownWindow(), "2026-06-10 10:00 to 2026-06-10 12:00");
    EXPECT_THAT(boxTitles(), ElementsAre("Inside"));

    appearance->givenStart = dateAt("2026-06-11 09:40");
    appearance->givenEnd = dateAt("2026-06-11 12:20");
    // The appearance is only asked again when the gadget is told, so each change of the given
    // times is followed by dataChanged.
    gadget->dataChanged();
    EXPECT_EQ(shownWindow(), "2026-06-11 10:00 to 2026-06-11 12:00") << "outside the day it is not clamped";

    // Without a start the window begins at the hour nearest to now, so that its lines stay on whole hours.
    appearance->givenStart.reset();
    appearance->givenEnd = dateAt("2026-06-10 12:20");
    // 08:20 is nearer to 08:00 than to 09:00, so the window begins before now.
    UxClock::stopAt(dateAt("2026-06-10 08:20"));
    gadget->dataChanged();
    EXPECT_EQ(shownWindow(), "2026-06-10 08:00 to 2026-06-10 12:00");
}

// Follows the indicator from 09:58:30 to 10:15 in a window that begins at 09:00. The only event
// ends at 11:00, so no refresh rebuilds the widget in this time and each change seen here comes
// from the minute tick.
TEST_F(DayWidget, TheNowIndicatorFollowsTheClockEachMinute)
{
    storedEvent("Planning", "2026-06-10 10:00", "2026-06-10 11:00");
    showAt("2026-06-10 09:58:30");
    EXPECT_EQ(shownWindow(), "2026-06-10 09:00 to 2026-06-10 12:00");
    ASSERT_FALSE(gadget->nowLine()->isHidden());
    const auto line = gadget->nowLine()->frame();
    EXPECT_EQ(line.x, 71);
    // Seconds are dropped: 09:58:30 counts as 58 minutes below 09:00, at 44 / 60 points a minute,
    // which is about 42.5.
    EXPECT_DOUBLE_EQ(line.y, 58 * 44.0 / 60);
    EXPECT_EQ(line.width, 249);
    EXPECT_EQ(gadget->nowCircle()->frame().x, 75);
    EXPECT_DOUBLE_EQ(gadget->nowCircle()->frame().y, line.y - 3 + 0.5);
    EXPECT_EQ(gadget->nowLabel()->stringValue(), "9:58 AM");
    EXPECT_DOUBLE_EQ(gadget->nowLabel()->frame().midY(), line.y);
    // 10 AM stands at y 44 and the now label near 42.5, so the two would overlap. 11 AM at y 88 is
    // far enough away and stays.
    EXPECT_TRUE(gadget->dayViewGridLabels()[0]->isHidden()) << "10 AM is too close to now";
    EXPECT_FALSE(gadget->dayViewGridLabels()[1]->isHidden());
    // The first tick is set for the next full minute, 30 seconds away, and not for a minute from
    // now.
    EXPECT_EQ(gadget->nowLineTimerFireDate(), dateAt("2026-06-10 09:59"));

    // 09:58:59, a second short of the tick.
    advance(29);
    EXPECT_EQ(gadget->nowLine()->frame().y, line.y) << "the tick is not yet due";
    advance(1);
    // 59 minutes at 44 / 60 points are about 43.3.
    EXPECT_DOUBLE_EQ(gadget->nowLine()->frame().y, 59 * 44.0 / 60);
    EXPECT_EQ(gadget->nowLabel()->stringValue(), "9:59 AM");
    EXPECT_EQ(gadget->nowLineTimerFireDate(), dateAt("2026-06-10 10:00"));

    // 10:14 is still too close to the 10 AM label, about 10.3 points below it; a minute later the
    // gap is 11 points and the label returns. The limit thus lies between 14 and 15 minutes at
    // this hour height.
    advance(15 * 60);
    EXPECT_EQ(gadget->nowLabel()->stringValue(), "10:14 AM");
    EXPECT_TRUE(gadget->dayViewGridLabels()[0]->isHidden());
    advance(60);
    EXPECT_FALSE(gadget->dayViewGridLabels()[0]->isHidden());
    EXPECT_DOUBLE_EQ(gadget->nowLine()->frame().y, 75 * 44.0 / 60);
}

// The time column is 50 here. The full text, "10:58 AM", does not fit in it, so the label falls
// back to the shorter format.
TEST_F(DayWidget, ANowLabelTooWideForTheTimeColumnDropsTheDayPeriod)
{
    appearance->timeColumn = 50;
    storedEvent("Planning", "2026-06-10 11:00", "2026-06-10 12:00");
    showAt("2026-06-10 10:58");
    EXPECT_EQ(gadget->nowLabel()->stringValue(), "10:58");
    // Checks the purpose as well as the text: the label must end before the now line begins.
    EXPECT_LE(gadget->nowLabel()->frame().maxX(), gadget->nowLine()->frame().x);
}

// The timer goes by the earliest end, not by the order of the starts. "All morning" comes first in
// the list but ends at 13:00, so "Call", over at 11:00, sets the refresh.
TEST_F(DayWidget, TheRefreshComesTenSecondsAfterTheFirstShownEventEnds)
{
    storedEvent("All morning", "2026-06-10 08:00", "2026-06-10 13:00");
    storedEvent("Call", "2026-06-10 09:30", "2026-06-10 11:00");
    storedEvent("Afternoon", "2026-06-10 14:00", "2026-06-10 15:00");
    showAt("2026-06-10 09:00");
    EXPECT_THAT(boxTitles(), ElementsAre("All morning", "Call", "Afternoon"));
    EXPECT_EQ(gadget->refreshTimerFireDate(), dateAt("2026-06-10 11:00:10"));

    // The advance is worked out from the current time and stops one second early. Two hours of
    // minute ticks pass on the way, and "Call" keeps its box for nine seconds after its end.
    advance(dateAt("2026-06-10 11:00:09") - UxDate::now());
    EXPECT_THAT(boxTitles(), ElementsAre("All morning", "Call", "Afternoon")) << "ticks do not rebuild";
    // The refresh drops the finished event and sets the next timer by the same rule, ten seconds
    // after 13:00.
    advance(1);
    EXPECT_THAT(boxTitles(), ElementsAre("All morning", "Afternoon"));
    EXPECT_EQ(controller->lastRefresh(), dateAt("2026-06-10 11:00:10"));
    EXPECT_EQ(gadget->refreshTimerFireDate(), dateAt("2026-06-10 13:00:10"));
}

// A timer that kept its target alive would leave the widget running after the host has let go of
// it. Both timers must be pending at the start, or the test would prove nothing.
TEST_F(DayWidget, AReleasedWidgetStopsTicking)
{
    storedEvent("Call", "2026-06-10 09:30", "2026-06-10 11:00");
    showAt("2026-06-10 09:00");
    ASSERT_TRUE(gadget->nowLineTimerFireDate());
    ASSERT_TRUE(gadget->refreshTimerFireDate());

    // Weak references are taken while the strong ones still exist; afterwards they are the only
    // way to ask whether the objects are gone.
    const Weak<DlmDayViewGadget> released = gadget;
    const Weak<DlmDayViewGadgetController> releasedController = controller;
    // The superview holds the gadget too, so dropping the test's own references alone would not
    // release it.
    gadget->removeFromSuperview();
    gadget.reset();
    controller.reset();
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(releasedController.expired());
    // 09:00 to 12:00 passes the minute ticks and the refresh that was due at 11:00:10. Nothing is
    // asserted afterwards: the point is that no timer reaches the released objects.
    advance(3 * 3600);
}

// 10:20 lies inside the window, so the now indicator would have a place; it is hidden because the
// day is empty. The two hour lines stay, while their labels are missing from the visible texts.
TEST_F(DayWidget, AnEmptyDayShowsItsHoursWithoutLabelsOrNowIndicator)
{
    showAt("2026-06-10 10:20");
    EXPECT_EQ(shownWindow(), "2026-06-10 10:00 to 2026-06-10 13:00");
    EXPECT_EQ(gadget->dayViewGridLines().size(), 2u);
    const auto texts = visibleTextsIn(gadget);
    // The strip's label stays, cut off by the strip's 0 height.
    EXPECT_THAT(texts, ElementsAre("No Events", "all-day"));
    EXPECT_TRUE(gadget->nowLine()->isHidden());
    // Without all-day events both the strip and its separator collapse, so the timeline begins at
    // the top.
    EXPECT_EQ(gadget->allDayView()->frame().height, 0);
    EXPECT_EQ(gadget->allDaySeparator()->frame().height, 0);
}

// A click and the accessibility press have to take the same path: each opens the event's URL and
// runs the host's block once. The counts are totals, so 2 after the press means one more of each.
TEST_F(DayWidget, ABoxOpensItsEventAndRunsTheHostsBlock)
{
    const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00");
    showAt("2026-06-10 08:00");
    const auto box = gadget->dayViewOccurrences().at(0);
    user.click(box);
    EXPECT_THAT(workspace->openedURLs,
        ElementsAre("tempix://pnevent/" + event->eventOccurrenceID() + "?method=show&options=more"));
    EXPECT_EQ(mouseDowns, 1);

    EXPECT_TRUE(box->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_EQ(workspace->openedURLs.size(), 2u);
    EXPECT_EQ(mouseDowns, 2);
}

// The preview event is handed to the controller and never stored, yet it is laid out among the
// stored ones. The dot marks it at once, while the tentative look waits for the appearance to ask
// for it.
TEST_F(DayWidget, PreviewEventsGetTheNewDotAndTheTentativeLookOnlyWhenAsked)
{
    storedEvent("Stored", "2026-06-10 10:00", "2026-06-10 11:00");
    showAt("2026-06-10 08:00");
    controller->setPreviewEvents(DlmEventList{newEvent("Proposed", "2026-06-10 13:00")});
    settle();
    ASSERT_THAT(boxTitles(), ElementsAre("Stored", "Proposed"));
    // These references point into the gadget's current boxes, so nothing between here and the end
    // of the test may rebuild them.
    auto& stored = *gadget->dayViewOccurrences()[0];
    auto& preview = *gadget->dayViewOccurrences()[1];
    EXPECT_FALSE(gadget->shouldShowNewDotForOccurrence(stored));
    EXPECT_TRUE(gadget->shouldShowNewDotForOccurrence(preview));
    EXPECT_FALSE(gadget->occurrenceWantsTentativeAppearance(preview));
    EXPECT_FALSE(gadget->shouldAlwaysShowColorBar());
    // No dataChanged or settle follows: the gadget asks the appearance each time it is questioned,
    // so the new answers count immediately.
    appearance->previewsAreTentative = appearance->showsColorBar = true;
    EXPECT_FALSE(gadget->occurrenceWantsTentativeAppearance(stored));
    EXPECT_TRUE(gadget->occurrenceWantsTentativeAppearance(preview));
    EXPECT_TRUE(gadget->shouldAlwaysShowColorBar());
}

/// Nothing but what an appearance must answer.
struct PlainAppearance : UxObject, DlmDayViewGadgetAppearanceDelegate {
    UxFont fontForEventOccurrencesWithWeight(int) override { return {}; }
    int backgroundStyle() override { return 0; }
    bool shouldShowTime() override { return true; }
    UxFont locationFont() override { return {}; }
    UxFont titleFont() override { return {}; }
    double heightBeforeFirstEvent() override { return 0; }
    double heightAfterLastEvent() override { return 0; }
    bool shouldDisplayTimeline() override { return true; }
    double timelineWidth() override { return 60; }
    UxFont timelineFont() override { return {}; }
    unsigned numberOfEmptyHoursDisplayed() override { return 1; }
    // The last test multiplies this: two hours of 30 points make the widget 60 high.
    double hourHeight() override { return 30; }
    double hourLineOutdent() override { return 0; }
    double verticalOffset() override { return 0; }
    double horizontalOffset() override { return 0; }
    double hourLabelTopMargin() override { return 0; }
    double hourLabelWidth() override { return 0; }
    double hourLabelOutdent() override { return 0; }
    UxColor hourLineColor() override { return {}; }
    std::string dateFormat() override { return {}; }
    UxColor nowLineColor() override { return {}; }
    double nowLineHeight() override { return 1; }
    double nowCircleRadius() override { return 2; }
    std::string nowLabelFormat() override { return {}; }
    std::string truncatedNowLabelFormat() override { return {}; }
};

// Compares the ready-made appearance with the answers a host gets for the members it leaves out,
// then runs a whole widget on the second kind.
TEST_F(DayWidget, TheStockAppearanceAndTheDefaultsOfAPlainOne)
{
    const auto stock = make<DlmDayViewGadgetDefaultAppearance>();
    EXPECT_EQ(stock->fontForEventOccurrencesWithWeight(5), UxFont::boldSystemFontOfSize(11));
    EXPECT_EQ(stock->fontForEventOccurrencesWithWeight(3), UxFont::systemFontOfSize(12));
    EXPECT_EQ(stock->timelineWidth(), 76);

    const auto plain = make<PlainAppearance>();
    // Asked through the interface, as the gadget does. PlainAppearance overrides none of the
    // members questioned below, so these are the interface's own defaults.
    const Ref<DlmDayViewGadgetAppearanceDelegate> delegate = plain;
    EXPECT_EQ(delegate->displayType(), DlmDayViewDisplayType::UpcomingEvents);
    EXPECT_TRUE(delegate->isHourHeightFixed());
    EXPECT_EQ(delegate->allDaySeparatorHeight(), 3);
    EXPECT_EQ(delegate->allDaySeparatorColor(), UxColor::lightGrayColor());
    EXPECT_TRUE(delegate->shouldDisplayCurrentTime());
    EXPECT_FALSE(delegate->shouldDisplayPreviewEventsAsTentative());
    EXPECT_FALSE(delegate->shouldAllDayEventsShowColorBar());
    EXPECT_EQ(delegate->allDayEventHeight(), 20);

    // A plain appearance is enough to run the widget.
    UxClock::stopAt(dateAt("2026-06-10 10:20"));
    controller = DlmDayViewGadgetController::controllerWithAppearanceDelegate(plain, {});
    gadget = controller->dayViewGadget();
    settle();
    // With one empty hour asked for, 10:20 gives a window from 10:00 to 12:00, shorter than the
    // three hours that the fixture's appearance gives for the same moment.
    EXPECT_EQ(shownWindow(), "2026-06-10 10:00 to 2026-06-10 12:00");
    EXPECT_EQ(gadget->intrinsicContentSize().height, 60);
}

}
}
