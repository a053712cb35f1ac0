/*
 * Hands touch events straight to the picker's touch methods and checks the dates, the kind of
 * touch and the reports that follow. A test calls show, presses at an x, drags and lifts; xOf
 * finds that x for a time from the current level and scroll, so it must be asked again once either
 * has moved. While a finger rests on a handle the time line moves by the clock, which stands still
 * until a test advances it. Listener counts changes under way apart from finished ones.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmBackgroundViews.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "basework/UxClock.h"
#include "paneforge/controls/UxKeystripRangeView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"
#include "zebcore/ZebChronometry.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct Listener : DlmEventTimeViewControllerDelegate {
    int beginningWorkHour() override { return 9; }
    int endingWorkHour() override { return 17; }
    void eventTimeIsChanging() override { ++changing; }
    void eventTimeDidChange() override { ++changed; }

    int changing = 0;
    int changed = 0;
};

struct EventTimeTouches : testing::Test, WindowFixture {
    EventTimeTouches()
    {
        ZebChronometry::setActiveTimeZone(zone);
        UxClock::stopAt(dateAt("2026-06-10 08:00", zone));
    }
    ~EventTimeTouches() override { ZebChronometry::setActiveTimeZone({}); }

    void show(std::string_view start, std::string_view end, double width = 700)
    {
        // A new picker each time leaves no touch or scroll from an earlier show behind, but the
        // listener stays the same, so its counts run on.
        picker = make<DlmEventTimeViewController>(listener);
        const auto view = picker->view();
        view->widthAnchor().constraintEqualToConstant(width)->setActive(true);
        showLoose(view, {width + 40, 80});
        picker->setStartDate(dateAt(start, zone));
        picker->setEndDate(dateAt(end, zone));
        picker->updateView();
        window->layoutIfNeeded();
    }

    UxEvent touch(UxTouchPhase phase, double x, UxEventModifierFlags modifiers = {})
    {
        UxEvent event;
        event.type = UxEventType::DirectTouch;
        event.touchPhase = phase;
        event.locationInWindow = picker->view()->convertPointToView({x, 15}, nullptr);
        event.modifierFlags = modifiers;
        return event;
    }

    void press(double x, UxEventModifierFlags modifiers = {})
    {
        picker->touchesBeganWithEvent(touch(UxTouchPhase::Began, x, modifiers));
    }
    void drag(double x, UxEventModifierFlags modifiers = {})
    {
        picker->touchesMovedWithEvent(touch(UxTouchPhase::Moved, x, modifiers));
    }
    void lift(double x) { picker->touchesEndedWithEvent(touch(UxTouchPhase::Ended, x)); }

    /// The x of a time at the level shown.
    double xOf(std::string_view time)
    {
        const auto& accordion = picker->accordionViewController();
        const double position = picker->indexAndOffsetAtDate(dateAt(time, zone), accordion->level());
        // The centre of the picker is 350 only at the default width of 700. With items 56 points
        // wide, a time one item after the centre is at 406, or at 294 from right to left.
        return 350
            + (position - accordion->indexAndOffset()) * accordion->viewSize()
            * (UxApplication::isRightToLeft() ? -1 : 1);
    }

    std::pair<std::string, std::string> range()
    {
        return {clockText(*picker->startDate(), zone).substr(11), clockText(*picker->endDate(), zone).substr(11)};
    }

    UxRect rangeFrame() { return picker->rangeView()->frame(); }

    UxTimeZone zone = zoneNamed("America/New_York");
    Ref<Listener> listener = std::make_shared<Listener>();
    Ref<DlmEventTimeViewController> picker;
};

using Range = std::pair<std::string, std::string>;

TEST_F(EventTimeTouches, ATouchOnTheTimeLineStartsTheEventAtTheFinger)
{
    show("2026-06-10 10:00", "2026-06-10 11:00");
    // The finger at 14:20 puts the start 6 minutes before it, on the nearest quarter.
    press(xOf("2026-06-10 14:20"));
    EXPECT_EQ(picker->currentTouchType(), DlmEventTimeViewController::TouchType::TimeLine);
    EXPECT_EQ(range(), (Range{"14:15", "15:15"}));
    // The press alone moves the event, so a change is under way before a drag comes; the finished
    // change is reported on the lift.
    EXPECT_EQ(listener->changing, 1);
    lift(xOf("2026-06-10 14:20"));
    EXPECT_EQ(listener->changed, 1);
    EXPECT_EQ(picker->currentTouchType(), DlmEventTimeViewController::TouchType::None);
}

TEST_F(EventTimeTouches, TheEndHandleSnapsToQuartersUnlessShiftIsHeld)
{
    for (const bool rightToLeft : {false, true}) {
        UxApplication::setRightToLeft(rightToLeft);
        show("2026-06-10 10:00", "2026-06-10 11:00");
        // Taken anew for each direction: the trailing edge is the right one from left to right and
        // the left one from right to left.
        const auto end = rangeFrame();
        // Just beyond the range's trailing edge still takes the end.
        press(rightToLeft ? end.x - 4 : end.maxX() + 4);
        EXPECT_EQ(picker->currentTouchType(), DlmEventTimeViewController::TouchType::RangeHandle) << rightToLeft;
        drag(xOf("2026-06-10 11:38"));
        EXPECT_EQ(range(), (Range{"10:00", "11:45"})) << rightToLeft;
        // With Shift the end takes whole minutes. One point is about 1.07 minutes at 56 points an
        // hour, so a point beyond 11:38 reads 11:39; from right to left, later times lie at a
        // smaller x.
        drag(xOf("2026-06-10 11:38") + (rightToLeft ? -1 : 1), UxEventModifierFlags::Shift);
        EXPECT_EQ(range().second, "11:39") << rightToLeft;
        lift(0);
    }
}

TEST_F(EventTimeTouches, AnEndPulledBeforeTheStartTakesTheStartBackByWholeItems)
{
    show("2026-06-10 10:00", "2026-06-10 11:00");
    press(rangeFrame().maxX() - 2);
    drag(xOf("2026-06-10 08:00"));
    // The end follows the finger to 08:00, and the start goes back three whole hours from 10:00,
    // the least that puts it before the end.
    EXPECT_EQ(range(), (Range{"07:00", "08:00"}));
    lift(xOf("2026-06-10 08:00"));
    EXPECT_EQ(range(), (Range{"07:00", "08:00"}));

    show("2026-06-10 10:00", "2026-06-10 11:00");
    press(rangeFrame().maxX() - 2);
    drag(xOf("2026-06-10 10:02"));
    // 10:02 snaps to 10:00, where the start is. An event without length is not allowed, so the
    // start gives way by one hour.
    EXPECT_EQ(range(), (Range{"09:00", "10:00"}));
}

TEST_F(EventTimeTouches, TheRangeHeldAgainstTheTrailingHandleScrollsOnWhileTheFingerIsStill)
{
    show("2026-06-10 10:00", "2026-06-10 11:00");
    const double grab = xOf("2026-06-10 10:30");
    press(grab);
    EXPECT_EQ(picker->currentTouchType(), DlmEventTimeViewController::TouchType::Range);
    // Far to the trailing end, where the range meets the handle.
    drag(680);
    const auto& accordion = picker->accordionViewController();
    const double before = accordion->indexAndOffset();
    const auto startBefore = *picker->startDate();
    UxClock::advance(0.1);
    // The time line scrolls two items a second, so a tenth of a second gives 0.2.
    EXPECT_NEAR(accordion->indexAndOffset() - before, 0.2, 0.021);
    UxClock::advance(0.5);
    EXPECT_GT(*picker->startDate(), startBefore) << "The event moves with the time line";
    EXPECT_EQ(*picker->endDate() - *picker->startDate(), 3600);

    // Counted before the lift, so that neither the lift nor the clock running on afterwards may
    // add a change under way.
    const int changing = listener->changing;
    lift(680);
    UxClock::advance(0.1);
    EXPECT_EQ(listener->changing, changing);
    EXPECT_EQ(listener->changed, 1);
}

TEST_F(EventTimeTouches, TheEndHeldAgainstTheTrailingHandleZoomsOutToTheNextLevel)
{
    show("2026-06-10 10:00", "2026-06-10 11:00");
    press(rangeFrame().maxX() - 2);
    drag(690);
    const auto& accordion = picker->accordionViewController();
    EXPECT_EQ(accordion->level(), 0);
    const double width = accordion->viewSize();
    UxClock::advance(0.1);
    // Held in the handle, the end makes the items narrower by about ten points a second.
    EXPECT_NEAR(width - accordion->viewSize(), 1, 0.11);
    UxClock::advance(1.2);
    EXPECT_EQ(accordion->level(), 1);
    // An item now covers two hours, so 80 to 90 points give the same scale as 40 to 45 points for
    // one hour, and the change of level need not alter how much time is in view.
    EXPECT_LE(accordion->viewSize(), 90);
    EXPECT_GT(accordion->viewSize(), 80);
    // The end follows the finger through the change of level, and the start stays.
    EXPECT_EQ(range().first, "10:00");
    const double atFinger = accordion->indexAndOffsetOfPoint({690, 15});
    // The tolerance is just over a quarter of an item, the step that ends snap to.
    EXPECT_NEAR(picker->endIndexAndOffset(), picker->roundedIndexAndOffset(atFinger), 0.26);
    lift(690);
}

TEST_F(EventTimeTouches, ACancelledTouchKeepsTheDatesAndIsNotReported)
{
    show("2026-06-10 10:00", "2026-06-10 11:00");
    press(xOf("2026-06-10 12:40"));
    picker->touchesCancelledWithEvent(touch(UxTouchPhase::Cancelled, xOf("2026-06-10 12:40")));
    // Six minutes before 12:40 is 12:34, which snaps to 12:30. The cancel does not bring 10:00
    // back.
    EXPECT_EQ(range(), (Range{"12:30", "13:30"}));
    EXPECT_EQ(listener->changed, 0);
    EXPECT_EQ(picker->currentTouchType(), DlmEventTimeViewController::TouchType::None);

    // A touch outside the picker leaves everything alone, and so do its moves.
    press(-50);
    drag(300);
    EXPECT_EQ(range(), (Range{"12:30", "13:30"}));
    EXPECT_EQ(listener->changing, 1);
}

TEST_F(EventTimeTouches, TheTimeLineStopsAtTheFirstAndTheLastMinuteOfTheYearsThatDateFieldsTake)
{
    const auto [first, last] = offeredDateRangeInCalendar(ZebChronometry::activeCalendar());
    const auto duration = [&] { return *picker->endDate() - *picker->startDate(); };

    // Held against the trailing handle, the range scrolls on until it ends at the last minute, and keeps its length.
    const auto late = clockText(last - 3 * 3600, zone);
    show(late, clockText(last - 2 * 3600, zone));
    press(xOf(late) + 10);
    drag(680);
    // Three seconds at two hours a second are six hours, more than the two left before the limit,
    // so the range reaches it and has to be held there.
    UxClock::advance(3);
    lift(680);
    EXPECT_EQ(*picker->endDate(), last);
    EXPECT_EQ(duration(), 3600);
    // The end handle stops there too.
    press(rangeFrame().maxX() - 2);
    drag(700);
    UxClock::advance(3);
    lift(700);
    EXPECT_EQ(*picker->endDate(), last);

    // Held against the leading handle, the range stops when it starts at the first minute.
    const auto early = clockText(first + 3 * 3600, zone);
    show(early, clockText(first + 4 * 3600, zone));
    press(xOf(early) + 10);
    drag(20);
    // The start has three hours to go this time, still within the six.
    UxClock::advance(3);
    lift(20);
    EXPECT_EQ(*picker->startDate(), first);
    EXPECT_EQ(duration(), 3600);
}

}
}
