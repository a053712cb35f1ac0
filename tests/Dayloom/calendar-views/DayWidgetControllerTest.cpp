/*
 * Checks which events the day widget's controller lists for a day, and what makes it fetch them
 * again. Tests write to the fixture's store while the controller reads the same file through its
 * own connection. A fetch answers on a later turn of the run loop, so lists are read after
 * settle() or runUntilIdle(). Results are compared both as the controller's timed and all-day
 * lists and as the boxes in the view, which may show fewer.
 */
#include "DayWidgetFixture.h"
#include "basework/UxNotificationCenter.h"
#include "pendra/PnRecurrenceRule.h"
#include "zebcore/ZebChronometry.h"

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DayWidgetController = DayWidgetFixture;

// Changes the given event and returns it, without saving it. The end is the midnight after the
// last day: five days from 8 June end on 13 June and so cover 8 to 12 June.
Ref<PnEvent> allDay(Ref<PnEvent> event, std::string_view day, int days = 1)
{
    event->setAllDay(true);
    event->setStartDate(dateAt(day));
    event->setEndDate(dateAt(day) + days * 86400);
    return event;
}

TEST_F(DayWidgetController, TheDayIsSplitSortedAndLeavesOutWhatIsHiddenOrDeclined)
{
    stored(allDay(newEvent("Holiday"), "2026-06-10"));
    // Ends at the very midnight on which 10 June begins, and so must not count as part of it.
    stored(allDay(newEvent("Yesterday"), "2026-06-09"));
    stored(allDay(newEvent("Conference"), "2026-06-08", 5));
    const auto lunch = newEvent("Lunch", "2026-06-10 12:00");
    // 45 minutes before 12:00 is 11:15, which sorts lunch ahead of the 11:30 standup.
    lunch->setTravelTime(45 * 60);
    stored(lunch);
    storedEvent("Standup", "2026-06-10 11:30", "2026-06-10 11:45");
    // Reaches 30 minutes into the day, so it is in the timed list, but at 09:00 it is over and
    // gets no box.
    storedEvent("Late night", "2026-06-09 23:00", "2026-06-10 00:30");
    storedEvent("Tomorrow", "2026-06-11 09:00");
    const auto gym = newEvent("Gym", "2026-06-01 18:00");
    // Every third day from 1 June gives 4, 7 and 10 June, so the series meets the day shown.
    gym->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 3));
    stored(gym);
    storedInvitation("Declined", PnParticipantStatus::Declined);
    const auto hidden = storedCalendar("Hidden");
    const auto secret = newEvent("Secret", "2026-06-10 15:00");
    secret->setCalendar(hidden);
    stored(secret);
    PnCalendarPreferences::calendarPreferences(store)->setDisabledCalendarsForMainWindow(
        {hidden->calendarIdentifier()});

    showAt("2026-06-10 09:00");

    EXPECT_NE(controller->eventStore(), store) << "the widget has a connection of its own";
    // The lunch's journey begins before the standup; the series shows its occurrence of the day.
    EXPECT_THAT(titles(controller->timedEvents()), ElementsAre("Late night", "Lunch", "Standup", "Gym"));
    EXPECT_THAT(titles(controller->allDayEvents()), ElementsAre("Conference", "Holiday"));
    EXPECT_THAT(boxTitles(), ElementsAre("Lunch", "Standup", "Gym"));
}

TEST_F(DayWidgetController, PreviewEventsJoinUnlessTheStoreHasThemOrTheyMissTheDay)
{
    const auto stored = storedEvent("Stored", "2026-06-10 10:00");
    const auto sameAsStored = committed(stored);
    // Tells the copy apart from the stored event: the list must show "Stored", which proves that
    // the store's version won.
    sameAsStored->setTitle("Stale copy");
    const auto fresh = newEvent("Fresh", "2026-06-10 14:00");
    // Covers all of 10 June from the day before to the day after. As a timed preview it is left
    // out, while the all-day one with a similar span is kept.
    const auto spanning = newEvent("Spanning", "2026-06-09 08:00", "2026-06-11 08:00");
    const auto spanningAllDay = allDay(newEvent("Spanning all day"), "2026-06-09", 3);
    const auto declined = storedInvitation("Declined", PnParticipantStatus::Declined);
    // Removed from the store again, so that it is not dropped as a duplicate; being declined still
    // keeps it out of the timed list.
    store->removeObject(declined);

    showAt("2026-06-10 09:00");
    controller->setPreviewEvents(DlmEventList{sameAsStored, fresh, spanning, spanningAllDay, declined});
    settle();

    EXPECT_THAT(titles(controller->timedEvents()), ElementsAre("Stored", "Fresh"));
    EXPECT_THAT(titles(controller->allDayEvents()), ElementsAre("Spanning all day"));
    EXPECT_THAT(titles(controller->dedupedPreviewEvents()), ElementsAre("Fresh", "Spanning all day", "Declined"));
    EXPECT_FALSE(controller->isPreviewEvent(sameAsStored));
    EXPECT_TRUE(controller->isPreviewEvent(fresh));
    EXPECT_TRUE(controller->isPreviewEvent(declined)) << "taken in, though it gets no box";
    EXPECT_THAT(boxTitles(), ElementsAre("Stored", "Fresh"));

    controller->setPreviewEvents(std::nullopt);
    settle();
    EXPECT_THAT(titles(controller->timedEvents()), ElementsAre("Stored"));
    EXPECT_THAT(titles(controller->dedupedPreviewEvents()), IsEmpty());
}

TEST_F(DayWidgetController, BeforeItsFirstFetchTheListsAreNone)
{
    // A separate controller that hides the fixture's member, because showAt() would already have
    // waited for the first fetch.
    const auto controller = make<DlmDayViewGadgetController>();
    // No value means not fetched yet, as opposed to an empty list, which means a day without
    // events.
    EXPECT_FALSE(controller->timedEvents());
    EXPECT_FALSE(controller->allDayEvents());
    EXPECT_FALSE(controller->view()) << "no view without an appearance";
    controller->setupWithAppearanceDelegate(appearance);
    EXPECT_FALSE(controller->timedEvents()) << "the fetch answers on a later turn";
    UxRunLoop::runUntilIdle();
    EXPECT_THAT(titles(controller->timedEvents()), IsEmpty());
}

TEST_F(DayWidgetController, TheDayRunsFromMidnightToItsLastSecondAlsoAcrossAChangeOfTheClocks)
{
    showAt("2026-06-10 09:00");
    struct Case {
        std::string_view zone, date, start, end;
    };
    const Case cases[] = {
        {"UTC", "2026-06-10 23:59:30", "2026-06-10 00:00", "2026-06-10 23:59:59"},
        {"UTC", "2026-06-10 00:00", "2026-06-10 00:00", "2026-06-10 23:59:59"},
        // The clocks go forward at 2:00 and back at 3:00; the day of 02:30 ends at its own midnight.
        {"Europe/Berlin", "2026-03-29 02:30", "2026-03-29 00:00", "2026-03-29 23:59:59"},
        {"Europe/Berlin", "2026-10-25 02:30", "2026-10-25 00:00", "2026-10-25 23:59:59"},
    };
    for (const auto& test : cases) {
        const auto zone = zoneNamed(test.zone);
        // The day's limits follow the default time zone, so it must be set before the day of
        // interest.
        UxTimeZone::setDefaultTimeZone(zone);
        controller->setDayOfInterest(dateAt(test.date, zone));
        // In Berlin 29 March lasts 23 hours and 25 October 25. Adding 86399 seconds to midnight
        // would end them at 00:59:59 the next day and at 22:59:59, so the end has to come from the
        // calendar.
        EXPECT_EQ(controller->startOfDay(), dateAt(test.start, zone)) << test.zone << " " << test.date;
        EXPECT_EQ(controller->endOfDay(), dateAt(test.end, zone)) << test.zone << " " << test.date;
    }
}

TEST_F(DayWidgetController, ASaveByAnotherConnectionShowsUp)
{
    showAt("2026-06-10 09:00");
    EXPECT_THAT(boxTitles(), IsEmpty());

    const auto other = anotherConnection();
    const auto event = PnEvent::eventWithEventStore(other);
    // The event belongs to the other connection, so its calendar is looked up there by identifier
    // instead of taking the fixture's object.
    event->setCalendar(other->calendarWithIdentifier(calendar->calendarIdentifier()));
    event->setTitle("Added elsewhere");
    event->setStartDate(dateAt("2026-06-10 13:00"));
    event->setEndDate(dateAt("2026-06-10 14:00"));
    ASSERT_TRUE(other->saveObject(event));
    settle();
    EXPECT_THAT(boxTitles(), ElementsAre("Added elsewhere"));

    ASSERT_TRUE(other->removeObject(event));
    settle();
    EXPECT_THAT(boxTitles(), IsEmpty());
}

TEST_F(DayWidgetController, OnlyItsOwnStoreButAnySenderOfTheViewModelOrLocaleRefreshes)
{
    showAt("2026-06-10 09:00");
    const auto refreshedAfter = [&](auto post) {
        // The clock stands still after showAt(). Without this second a refresh would be stamped
        // with the same time as the last and go unnoticed.
        UxClock::advance(1);
        const auto before = controller->lastRefresh();
        post();
        UxRunLoop::runUntilIdle();
        return controller->lastRefresh() != before;
    };
    const auto foreign = anotherConnection();
    auto& center = UxNotificationCenter::defaultCenter();
    EXPECT_FALSE(refreshedAfter([&] { center.post(PnEventStoreChangedNotification, foreign.get()); }));
    EXPECT_FALSE(refreshedAfter([&] { center.post(PnCalendarModifiedNotification, foreign.get()); }));
    EXPECT_TRUE(refreshedAfter([&] { center.post(PnEventStoreChangedNotification, controller->eventStore().get()); }));
    EXPECT_TRUE(refreshedAfter([&] { center.post(PnViewModelChangedNotification, foreign.get()); }));
    EXPECT_TRUE(refreshedAfter([&] { ZebChronometry::postLocaleChanged(); }));

    // A weak reference, so the test does not itself keep the controller alive. Once the
    // controller, its view and the window are let go, nothing, including the notification
    // observers, may still hold it.
    const Weak<DlmDayViewGadgetController> released = controller;
    controller.reset();
    gadget.reset();
    window.reset();
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(released.expired());
    // Nothing is compared afterwards: the post merely has to do no harm now that the controller is
    // gone.
    center.post(PnViewModelChangedNotification);
    UxRunLoop::runUntilIdle();
}

TEST_F(DayWidgetController, AnOlderFetchThatFinishesLastDoesNotBringBackItsDay)
{
    // A busy day, so that its fetch outlasts that of the next day.
    std::vector<Ref<PnObject>> busy;
    for (int i = 0; i < 1500; ++i)
        busy.push_back(newEvent("Busy " + std::to_string(i), "2026-06-12 10:00"));
    ASSERT_TRUE(store->importObjects(busy));
    storedEvent("Quiet", "2026-06-13 10:00");

    showAt("2026-06-10 09:00");
    // The two days are set without a turn of the run loop between them, so the second fetch is
    // requested while the first is outstanding. The list must follow the day asked for last, not
    // the fetch that finishes last.
    controller->setDayOfInterest(dateAt("2026-06-12 08:00"));
    controller->setDayOfInterest(dateAt("2026-06-13 08:00"));
    settle();
    EXPECT_THAT(titles(controller->timedEvents()), ElementsAre("Quiet"));
}

}
}
