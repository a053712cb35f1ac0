/*
 * A reminder's date picker is driven through the callbacks of its day scrubber and its time wheel,
 * and in one test by clicks, while its delegate logs what it is told and the picker's date at that
 * moment. Showing a date from code must leave the log empty, and a user's choice must add to it.
 * Days are items around an origin date at index 1000, so the tests check the index together with
 * the date. A wheel turn runs from begin through selections to end, and that order decides between
 * "changing" and "changed".
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmReminderDateItemView.h"
#include "Dayloom/keystrip/DlmReminderDatePickerKeystrip.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Both methods read the date through the picker, so a report is logged with what the picker holds,
// not with what was passed to it. They need a date to be set when they are called.
struct Reports : UxObject, DlmReminderDatePickerKeystripDelegate {
    void reminderDateIsChanging() override { log.push_back("changing " + clockText(*picker->reminderDate())); }
    void reminderDateChanged() override { log.push_back("changed " + clockText(*picker->reminderDate())); }

    // Does not own the picker. It has to be set again whenever a test replaces the picker.
    DlmReminderDatePickerKeystrip* picker = nullptr;
    std::vector<std::string> log;
};

struct ReminderDatePicker : testing::Test, WindowFixture {
    ReminderDatePicker() { reports->picker = picker.get(); }

    // What the inspector does to show a date: the first call stores it and the second brings the
    // scrubber and the wheel into line.
    void show(std::optional<UxDate> date)
    {
        picker->setReminderDate(date);
        picker->updateKeystrip();
    }

    DlmReminderTimeWheelViewController& wheel() { return *picker->timeWheel(); }

    // Declared before the picker, because members are initialised in this order and the picker is
    // made with it.
    Ref<Reports> reports = make<Reports>();
    Ref<DlmReminderDatePickerKeystrip> picker = make<DlmReminderDatePickerKeystrip>(reports);
};

TEST_F(ReminderDatePicker, APickedDayKeepsTheTimeOfDayAlsoAcrossAChangeOfTheClocks)
{
    // The fixture's picker was made before this zone was set, so a new one is made and the
    // delegate is pointed at it.
    UxTimeZone::setDefaultTimeZone(zoneNamed("America/New_York"));
    picker = make<DlmReminderDatePickerKeystrip>(reports);
    reports->picker = picker.get();
    show(dateAt("2026-03-07 09:30:20"));
    EXPECT_EQ(picker->dayScrubber()->selectedIndex(), picker->indexForDate(dateAt("2026-03-07")));
    EXPECT_TRUE(reports->log.empty()) << "showing the reminder's day is no choice";

    // No wheel is turning, so this must not silence the choice that follows.
    picker->cancelRemainingScrollDateChangeUpdates();
    // The clocks go forward on this day. Adding 86400 seconds to 09:30:20 would give 10:30:20;
    // keeping the time of day gives 09:30:20. The log shows no seconds, so the date itself is
    // compared too.
    picker->scrubberDidSelectItemAtIndex(*picker->dayScrubber(), picker->indexForDate(dateAt("2026-03-08")));
    EXPECT_THAT(reports->log, ElementsAre("changed 2026-03-08 09:30"));
    EXPECT_EQ(picker->reminderDate(), dateAt("2026-03-08 09:30:20")) << "a day of 23 hours later";

    show(std::nullopt);
    reports->log.clear();
    picker->setReminderDate(std::nullopt);
    // Without a reminder there is no time of day to keep, and the picked day counts from midnight.
    picker->scrubberDidSelectItemAtIndex(*picker->dayScrubber(), picker->indexForDate(dateAt("2026-03-09")));
    EXPECT_THAT(reports->log, ElementsAre("changed 2026-03-09 00:00"));
}

TEST_F(ReminderDatePicker, ADayBeyondTheItemsMovesTheOrigin)
{
    const auto origin = picker->originDate();
    EXPECT_EQ(origin, dateAt("2026-06-10"));
    // 999 days after the origin is index 1000 + 999 = 1999, which still fits, so the origin stays.
    show(dateAt("2026-06-10 10:00") + 999 * 86400);
    EXPECT_EQ(picker->originDate(), origin);
    EXPECT_EQ(picker->dayScrubber()->selectedIndex(), 1999);

    // The first date is exactly 1000 days before 2026-06-10 and would come out at index 0, yet it
    // already moves the origin. After a move the shown day is the origin itself, at index 1000.
    const struct {
        const char* date;
        const char* origin;
    } cases[] = {
        {"2023-09-14 10:00", "2023-09-14"},
        {"0001-01-01 08:00", "0001-01-01"},
        {"9999-12-31 23:00", "9999-12-31"},
    };
    for (const auto& each : cases) {
        show(dateAt(each.date));
        EXPECT_EQ(picker->originDate(), dateAt(each.origin)) << each.date;
        EXPECT_EQ(picker->dayScrubber()->selectedIndex(), 1000) << each.date;
    }
    EXPECT_TRUE(reports->log.empty());
}

TEST_F(ReminderDatePicker, TheArrowsStopAtTheFirstAndTheLastDaysThatDateFieldsTake)
{
    const auto scrubber = picker->dayScrubber();
    scrubber->heightAnchor().constraintEqualToConstant(30)->setActive(true);
    showLoose(scrubber, {400, 100});
    window->layoutIfNeeded();
    // Both points lie 5 inside an end of the scrubber, at half its height of 30, where the arrows
    // are. The width is known only after the layout above.
    const UxPoint back{5, 15};
    const UxPoint on{scrubber->bounds().width - 5, 15};
    const auto [first, last] = offeredDateRangeInCalendar(picker->calendar());
    const UxTimeInterval day = 86400;
    // Each limit is met twice: from one day inside, where the arrow moves the date by a day and
    // keeps the time, and from the day at the limit, where nullopt means that the arrow does
    // nothing.
    const struct {
        UxDate date;
        UxPoint arrow;
        std::optional<UxDate> stepped;
    } cases[] = {
        {last - day - 3600, on, last - 3600},
        {last - 3600, on, std::nullopt},
        {first + day + 8 * 3600, back, first + 8 * 3600},
        {first + 8 * 3600, back, std::nullopt},
    };
    for (const auto& each : cases) {
        const auto text = clockText(each.date);
        show(each.date);
        reports->log.clear();
        user.click(scrubber, each.arrow);
        // Gives the click time to take effect, also where nothing should happen, so a late report
        // would be caught.
        user.wait(1);
        EXPECT_EQ(picker->reminderDate(), each.stepped.value_or(each.date)) << text;
        EXPECT_EQ(reports->log.size(), each.stepped ? 1u : 0u) << text;
        EXPECT_EQ(scrubber->selectedIndex(), picker->indexForDate(picker->reminderDate())) << text;
    }
}

TEST_F(ReminderDatePicker, TheWheelReportsWhileItTurnsAndOnceWhenItStops)
{
    show(dateAt("2026-06-11 15:00"));
    picker->timeWheelWillBeginScroll(wheel());
    // The last argument is false while the wheel is moving, and such a selection is reported as
    // "changing".
    picker->timeWheelDidSelectDate(wheel(), dateAt("2026-06-11 15:15"), false);
    picker->timeWheelDidSelectDate(wheel(), dateAt("2026-06-11 15:30"), false);
    EXPECT_TRUE(picker->timeWheelIsLiveScrolling());

    // The inspector moves the day meanwhile; the wheel keeps the user's time.
    show(dateAt("2026-06-12 15:00"));
    EXPECT_EQ(picker->dayScrubber()->selectedIndex(), 1002);
    // The selections above were passed in by hand and did not move the wheel itself. Its own date
    // is still 15:00 on the 11th, and that is what the end of the turn reports, not the 15:30 told
    // last.
    EXPECT_EQ(wheel().selectionDate(), dateAt("2026-06-11 15:00"));
    picker->timeWheelDidEndScroll(wheel());
    EXPECT_FALSE(picker->timeWheelIsLiveScrolling());
    EXPECT_THAT(reports->log,
        ElementsAre("changing 2026-06-11 15:15", "changing 2026-06-11 15:30", "changed 2026-06-11 15:00"));
}

TEST_F(ReminderDatePicker, RemoveSilencesOnlyTheTurnUnderWayAndALaterTapCounts)
{
    show(dateAt("2026-06-11 15:00"));
    picker->timeWheelWillBeginScroll(wheel());
    // Called during a turn, this silences the selection and the end that follow.
    picker->cancelRemainingScrollDateChangeUpdates();
    picker->timeWheelDidSelectDate(wheel(), dateAt("2026-06-11 15:45"), false);
    picker->timeWheelDidEndScroll(wheel());
    EXPECT_TRUE(reports->log.empty());
    EXPECT_EQ(picker->reminderDate(), wheel().selectionDate()) << "the date is kept, only not told";

    // The time is added again and tapped: the reminder takes it.
    show(dateAt("2026-06-11 15:00"));
    // The end of the turn has lifted the silence. With true as the last argument the selection is
    // a tap, reported at once as "changed" without a turn around it.
    picker->timeWheelDidSelectDate(wheel(), dateAt("2026-06-11 16:00"), true);
    EXPECT_THAT(reports->log, ElementsAre("changed 2026-06-11 16:00"));

    // Outside a turn there is nothing to silence.
    picker->cancelRemainingScrollDateChangeUpdates();
    EXPECT_FALSE(picker->suppressScrollingDateChangeUpdates());
}

TEST_F(ReminderDatePicker, TodayIsRedAndEveryOtherDayInTheLabelColour)
{
    // Index 1000 is the origin, which is today here, and 1001 the day after. The views are asked
    // for directly, without showing the scrubber.
    const auto today = as<DlmReminderDateItemView>(picker->scrubberViewForItemAtIndex(*picker->dayScrubber(), 1000));
    const auto tomorrow = as<DlmReminderDateItemView>(picker->scrubberViewForItemAtIndex(*picker->dayScrubber(), 1001));
    EXPECT_EQ(today->dateText()->stringValue(), "Jun 10");
    EXPECT_EQ(today->dateText()->textColor(), UxColor::systemRedColor());
    EXPECT_EQ(tomorrow->date(), dateAt("2026-06-11"));
    EXPECT_EQ(tomorrow->dateText()->textColor(), UxColor::labelColor());
}

}
}
