/*
 * Exercises the free functions that keep a reminder's due date, alarm, repeat rules, sort keys and
 * typed text in agreement. A test builds a reminder from text dates, calls one helper and reads
 * the result back from the reminder or through another helper. A recurring question is whether due
 * date and alarm are in step, meaning at the same moment, since that decides whether changing one
 * carries the other along. Tests that depend on the present stop the clock first.
 */
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "basework/UxClock.h"
#include "pendra/PnRecurrenceRule.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

class ReminderHelpers : public testing::Test, public StoreFixture {
protected:
    /// Due at the time, when one is given, with an alarm at the other, when one is given.
    Ref<PnReminder> reminderDue(std::string_view due, std::string_view alarm = {}) const
    {
        const auto reminder = PnReminder::reminderWithEventStore(store);
        reminder->setCalendar(list);
        if (!due.empty())
            reminder->setDueDate(dateAt(due));
        if (!alarm.empty())
            reminder->addAlarm(PnAlarm::alarmWithAbsoluteDate(dateAt(alarm)));
        return reminder;
    }

    static void repeatDaily(PnReminder& reminder)
    {
        // Repeats each day, with an interval of 1.
        reminder.setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    }

    static Ref<PnStructuredLocation> harbour()
    {
        const auto place = PnStructuredLocation::locationWithTitle("Harbour");
        place->setGeoLocation(PnCoordinate{53.5, -0.1});
        return place;
    }

    // Turns a missing date into the word "none", so a failed comparison prints readable text on
    // both sides.
    static std::string timeText(std::optional<UxDate> date) { return date ? clockText(*date) : "none"; }
};

TEST_F(ReminderHelpers, ANewAlarmTimeTakesTheDueDateOnlyWhenTheyWereInStep)
{
    struct Case {
        std::string_view due, alarm, newAlarm, expectedDue;
    };
    // In step, the due date follows the alarm from 10:00 to 11:00. With the alarm at 09:30 it
    // stays at 10:00. With neither set, it is filled in from the new alarm. A due date without an
    // alarm counts as not in step and stays too.
    for (const auto& [due, alarm, newAlarm, expectedDue] : std::vector<Case>{
             {"2026-06-10 10:00", "2026-06-10 10:00", "2026-06-10 11:00", "2026-06-10 11:00"},
             {"2026-06-10 10:00", "2026-06-10 09:30", "2026-06-10 11:00", "2026-06-10 10:00"},
             {"", "", "2026-06-10 11:00", "2026-06-10 11:00"},
             {"2026-06-10 10:00", "", "2026-06-10 11:00", "2026-06-10 10:00"},
         }) {
        const auto reminder = reminderDue(due, alarm);
        setAlarmTime(*reminder, dateAt(newAlarm));
        EXPECT_EQ(timeText(reminder->dueDate()), expectedDue) << due << " / " << alarm;
        EXPECT_EQ(timeText(alarmTime(*reminder)), newAlarm);
        // The new time goes into the one alarm or replaces it; a second alarm must not pile up.
        EXPECT_EQ(reminder->alarms().size(), 1u);
    }
}

TEST_F(ReminderHelpers, ClearingTheAlarmTimeKeepsAnAlarmThatHasAPlaceOrACar)
{
    const auto placed = reminderDue("", "2026-06-10 09:00");
    // The alarm handed back belongs to the reminder, so a place set on it here is still found
    // through the reminder below.
    singleAlarm(*placed)->setStructuredLocation(harbour());
    const auto car = reminderDue("", "2026-06-10 09:00");
    singleAlarm(*car)->setProximity(PnAlarmProximity::ConnectingToCar);
    const auto plain = reminderDue("", "2026-06-10 09:00");
    for (const auto& reminder : {placed, car, plain})
        repeatDaily(*reminder);

    for (const auto& reminder : {placed, car, plain})
        setAlarmTime(*reminder, std::nullopt);

    // The place still gives this alarm a reason to exist, so only its time is taken away. The
    // plain alarm has nothing but a time and is removed whole.
    ASSERT_EQ(placed->alarms().size(), 1u);
    EXPECT_EQ(singleAlarm(*placed)->structuredLocation()->title(), "Harbour");
    EXPECT_EQ(alarmTime(*placed), std::nullopt);
    ASSERT_EQ(car->alarms().size(), 1u);
    EXPECT_EQ(proximity(*car), PnAlarmProximity::ConnectingToCar);
    EXPECT_TRUE(plain->alarms().empty());
    // The repeat rules go in all three cases, even where the alarm itself survives.
    for (const auto& reminder : {placed, car, plain})
        EXPECT_FALSE(reminder->hasRecurrenceRules());
}

TEST_F(ReminderHelpers, ANewDueDateMovesAnAlarmThatIsNotInStepByAsMuch)
{
    const auto apart = reminderDue("2026-06-10 10:00", "2026-06-10 09:30");
    // The due date moves two hours, from 10:00 to 12:00, so the alarm goes from 09:30 to 11:30 and
    // keeps its half hour of warning.
    setDueDateAndSyncAlarm(*apart, dateAt("2026-06-10 12:00"));
    EXPECT_EQ(timeText(alarmTime(*apart)), "2026-06-10 11:30");
    EXPECT_EQ(timeText(apart->dueDate()), "2026-06-10 12:00");

    const auto together = reminderDue("2026-06-10 10:00", "2026-06-10 10:00");
    // In step, the alarm lands on the new due date, also when the day changes.
    setDueDateAndSyncAlarm(*together, dateAt("2026-06-11 08:00"));
    EXPECT_EQ(timeText(alarmTime(*together)), "2026-06-11 08:00");

    const auto fresh = reminderDue("");
    // With no due date and no alarm to start from, the call creates an alarm at the due moment and
    // gives the reminder the default time zone.
    setDueDateAndSyncAlarm(*fresh, dateAt("2026-06-11 08:00"));
    EXPECT_EQ(timeText(alarmTime(*fresh)), "2026-06-11 08:00");
    EXPECT_EQ(fresh->timeZone(), UxTimeZone::defaultTimeZone());
}

TEST_F(ReminderHelpers, ClearingTheDueDateKeepsTheMomentOfAnAlarmApartAndDropsTheRules)
{
    const auto reminder = reminderDue("2026-06-10 10:00");
    // This offset is 1800 seconds before the due date, so the alarm goes off at 09:30.
    reminder->addAlarm(PnAlarm::alarmWithRelativeOffset(-1800));
    repeatDaily(*reminder);

    setDueDateAndSyncAlarm(*reminder, std::nullopt);

    EXPECT_EQ(reminder->dueDate(), std::nullopt);
    // A relative alarm loses its base when the due date goes. The moment it stood for, 10:00 less
    // 30 minutes, is therefore kept as an absolute date.
    EXPECT_EQ(singleAlarm(*reminder)->absoluteDate(), dateAt("2026-06-10 09:30"));
    EXPECT_FALSE(reminder->hasRecurrenceRules());
}

TEST_F(ReminderHelpers, ClearingTheDueDateInStepKeepsAPlaceOrCarAlert)
{
    // A reminder due at ten, with "Getting in Car" at ten too: only the time goes.
    const auto car = reminderDue("2026-06-10 10:00", "2026-06-10 10:00");
    singleAlarm(*car)->setProximity(PnAlarmProximity::ConnectingToCar);
    const auto placed = reminderDue("2026-06-10 10:00", "2026-06-10 10:00");
    singleAlarm(*placed)->setStructuredLocation(harbour());
    const auto plain = reminderDue("2026-06-10 10:00", "2026-06-10 10:00");

    // These alarms are in step with the due date, so their time is cleared with it, unlike the
    // alarm half an hour ahead in the test before.
    for (const auto& reminder : {car, placed, plain})
        setDueDateAndSyncAlarm(*reminder, std::nullopt);

    ASSERT_EQ(car->alarms().size(), 1u);
    EXPECT_EQ(proximity(*car), PnAlarmProximity::ConnectingToCar);
    EXPECT_EQ(alarmTime(*car), std::nullopt);
    ASSERT_EQ(placed->alarms().size(), 1u);
    EXPECT_NE(singleAlarm(*placed)->structuredLocation(), nullptr);
    // Without a place or a car nothing is left to wait for, so the alarm is dropped.
    EXPECT_TRUE(plain->alarms().empty());
}

TEST_F(ReminderHelpers, ADueMomentIsPastTwoSecondsEarly)
{
    struct Case {
        std::string_view due;
        bool isAllDay;
        std::string_view now;
        bool isPast;
    };
    // An all-day reminder falls due at 09:00 on its day, so it turns past at 08:59:58 and not a
    // second sooner. A timed one at 15:00 turns at 14:59:58. Without a due date it is not past
    // even years later.
    for (const auto& [due, isAllDay, now, isPast] : std::vector<Case>{
             {"2026-06-10", true, "2026-06-10 08:59:57", false},
             {"2026-06-10", true, "2026-06-10 08:59:58", true},
             {"2026-06-10 15:00", false, "2026-06-10 14:59:57", false},
             {"2026-06-10 15:00", false, "2026-06-10 14:59:58", true},
             {"", false, "2030-01-01", false},
         }) {
        // The clock has to stand at the row's own time before the reminder is judged, since both
        // checks compare against now.
        UxClock::stopAt(dateAt(now));
        const auto reminder = reminderDue(due);
        reminder->setAllDay(isAllDay);
        EXPECT_EQ(isPastDue(*reminder), isPast) << due << " at " << now;
        EXPECT_EQ(isOverdue(*reminder), isPast);
        // Completing the reminder ends being overdue, though its due moment has still gone by.
        reminder->setCompleted(true);
        EXPECT_FALSE(isOverdue(*reminder));
    }
}

TEST_F(ReminderHelpers, SortAndGroupKeysPutWhatIsMissingLast)
{
    // The group keys compare with today, so the clock decides what the overdue reminder's key is.
    UxClock::stopAt(dateAt("2026-06-10 12:00"));
    const auto none = reminderDue("");
    const auto late = reminderDue("2026-06-09 08:00");
    const auto soon = reminderDue("", "2026-06-12 08:00");
    const auto done = reminderDue("2026-06-01 08:00");
    done->setCompletionDate(dateAt("2026-06-03 17:00"));

    // The keys sort upwards, so a missing date needs a key greater than that of a real one.
    EXPECT_GT(sortFriendlyDueDate(*none), sortFriendlyDueDate(*late));
    EXPECT_GT(sortFriendlyCompletionDate(*none), sortFriendlyCompletionDate(*done));
    // Priority 0 means none is set. Its key must come after that of 9, although the raw number is
    // smaller.
    none->setPriority(0);
    late->setPriority(9);
    EXPECT_GT(sortFriendlyPriority(*none), sortFriendlyPriority(*late));

    // Due on 9 June and not completed, it is grouped under today, 10 June, at midnight.
    EXPECT_EQ(timeText(groupFriendlyCompletionDateOrDueDate(*late)), "2026-06-10 00:00");
    // It has no due date, so the day of its alarm is used.
    EXPECT_EQ(timeText(groupFriendlyCompletionDateOrDueDate(*soon)), "2026-06-12 00:00");
    // The completion day, 3 June, wins over the due day, 1 June. The key that looks at the due
    // date alone gives 1 June instead.
    EXPECT_EQ(timeText(groupFriendlyCompletionDateOrDueDate(*done)), "2026-06-03 00:00");
    EXPECT_EQ(groupFriendlyCompletionDateOrDueDate(*none), std::nullopt);
    EXPECT_EQ(timeText(groupFriendlyDueDate(*done)), "2026-06-01 00:00");
    EXPECT_EQ(completedStatus(*done), true);
    // An open reminder answers with no value rather than false, so callers must not treat the
    // result as a plain bool.
    EXPECT_EQ(completedStatus(*none), std::nullopt);
    EXPECT_EQ(timeText(remindMeTime(*soon)), "2026-06-12 08:00");
}

TEST_F(ReminderHelpers, AReminderHasDataOnceTheUserGaveItAnything)
{
    const auto reminder = reminderDue("2026-06-10 08:00");
    // A due date by itself does not count as something the user gave.
    EXPECT_FALSE(hasData(*reminder));
    reminder->setPriority(1);
    EXPECT_TRUE(hasData(*reminder));
    // Puts the priority back to none, so that the next answer can only come from the alarm.
    reminder->setPriority(0);
    reminder->addAlarm(PnAlarm::alarmWithRelativeOffset(0));
    EXPECT_TRUE(hasData(*reminder));
}

TEST_F(ReminderHelpers, TheEndOfTheRepeatIsTheLastSecondOfItsDayAndNeverBeforeTheAlarm)
{
    UxClock::stopAt(dateAt("2026-06-10 12:00"));
    const auto reminder = reminderDue("2026-06-12 09:00", "2026-06-12 09:00");
    setRecurrenceEndDate(*reminder, dateAt("2026-06-20 10:00"));
    // With no repeat rule there is nothing to hold an end, so the call leaves no trace.
    EXPECT_EQ(recurrenceEndDate(*reminder), std::nullopt);

    repeatDaily(*reminder);
    setRecurrenceEndDate(*reminder, dateAt("2026-06-20 10:00"));
    // The time of day asked for, 10:00, is dropped and the end reaches to the last second of 20
    // June, so that day's repeat is included.
    EXPECT_EQ(recurrenceEndDate(*reminder), dateAt("2026-06-20 23:59:59"));
    setRecurrenceEndDate(*reminder, dateAt("2026-06-11 10:00"));
    // An end on 11 June lies before the alarm on 12 June and is not taken as given: what is stored
    // is the last second of 10 June, the day the clock stands at.
    EXPECT_EQ(recurrenceEndDate(*reminder), dateAt("2026-06-10 23:59:59"));
    setRecurrenceEndDate(*reminder, std::nullopt);
    EXPECT_EQ(recurrenceEndDate(*reminder), std::nullopt);
}

TEST_F(ReminderHelpers, AnExchangeListKeepsNoPlaces)
{
    const auto reminder = reminderDue("");
    EXPECT_TRUE(supportsLocation(*reminder));
    // Support for places depends on the source of the list, so moving the same reminder to another
    // list changes the answer.
    reminder->setCalendar(
        storedCalendar("Tasks", storedSource("Work", PnSourceType::Exchange), PnEntityType::Reminder));
    EXPECT_FALSE(supportsLocation(*reminder));
}

TEST_F(ReminderHelpers, TheSingleAlarmIsTheFirstToGoOffAndANewOneWithoutADateCounts)
{
    const auto reminder = reminderDue("");
    reminder->addAlarm(PnAlarm::alarmWithRelativeOffset(0));
    // An offset without a due date has no moment to go off at, yet the alarm must still be found,
    // or a newly added one would seem lost.
    ASSERT_NE(singleAlarm(*reminder), nullptr);

    reminder->setDueDate(dateAt("2026-06-10 10:00"));
    reminder->addAlarm(PnAlarm::alarmWithAbsoluteDate(dateAt("2026-06-10 09:00")));
    // The offset alarm now goes off at 10:00, so the one at 09:00 wins although it was added
    // later.
    EXPECT_EQ(singleAlarm(*reminder)->absoluteDate(), dateAt("2026-06-10 09:00"));

    // An alarm that only waits for a place never counts as going off first.
    const auto placeOnly = reminderDue("");
    // This date marks an alarm that has no time; alarmTime reports it as missing instead of
    // returning it.
    placeOnly->addAlarm(PnAlarm::alarmWithAbsoluteDate(PnAlarm::noneTriggerDate()));
    singleAlarm(*placeOnly)->setStructuredLocation(harbour());
    EXPECT_EQ(alarmTime(*placeOnly), std::nullopt);
    EXPECT_TRUE(alarmIsOnlyLocationBased(*placeOnly));
    EXPECT_TRUE(placeOnly->hasLocationAlarm());
}

TEST_F(ReminderHelpers, ATypedTimeThatHasPassedTodayIsDueTomorrowAndLeavesTheTitle)
{
    UxClock::stopAt(dateAt("2026-06-10 18:00"));
    const auto reminder = PnReminder::reminderWithEventStore(store);
    EXPECT_TRUE(updateWithDataDetectionForUserString(*reminder, "Call the bank at 5pm", std::nullopt));
    // At 18:00, 5pm has passed, so the time rolls over to 17:00 the next day. The alarm is set to
    // the same moment.
    EXPECT_EQ(timeText(reminder->dueDate()), "2026-06-11 17:00");
    EXPECT_EQ(timeText(alarmTime(*reminder)), "2026-06-11 17:00");
    EXPECT_EQ(reminder->title(), "Call the bank");

    const auto dayOnly = PnReminder::reminderWithEventStore(store);
    EXPECT_TRUE(updateWithDataDetectionForUserString(*dayOnly, "Water plants tomorrow", std::nullopt));
    // A day without a time is due at noon, and the words for the day stay in the title, while a
    // clock time is cut out of it.
    EXPECT_EQ(timeText(dayOnly->dueDate()), "2026-06-11 12:00");
    EXPECT_EQ(dayOnly->title(), "Water plants tomorrow");

    const auto today = PnReminder::reminderWithEventStore(store);
    EXPECT_TRUE(updateWithDataDetectionForUserString(*today, "Buy milk today", std::nullopt));
    // The call answered true but set no due date, so its result tells that a date was read, not
    // that the reminder now has one.
    EXPECT_EQ(today->dueDate(), std::nullopt);
    EXPECT_FALSE(updateWithDataDetectionForUserString(*today, "Buy milk", std::nullopt));
}

TEST_F(ReminderHelpers, AStoredReminderWithADueDateKeepsItAndItsNotesGainTheLink)
{
    const auto reminder = storedReminder("Crash");
    reminder->setDueDate(dateAt("2026-06-12 09:00"));
    reminder->setNotes("Seen twice");
    // Saving comes before the typed text is applied, because the rule under test is about a
    // reminder already in the store that has a due date.
    stored(reminder);

    updateWithDataDetectionForUserString(*reminder, "Fix crash at 5pm <tellbug://42>", std::nullopt);
    EXPECT_EQ(timeText(reminder->dueDate()), "2026-06-12 09:00");
    // The 5pm was not used, so it stays in the title; only the bracketed link is taken out and
    // added to the notes on a new line.
    EXPECT_EQ(reminder->title(), "Fix crash at 5pm");
    EXPECT_EQ(reminder->notes(), "Seen twice\ntellbug://42");
    updateWithDataDetectionForUserString(*reminder, "Fix crash <tellbug://42>", std::nullopt);
    // Applying the same link again must not add it twice.
    EXPECT_EQ(reminder->notes(), "Seen twice\ntellbug://42");

    const auto linkOnly = PnReminder::reminderWithEventStore(store);
    updateWithDataDetectionForUserString(*linkOnly, "tellbug://7", std::nullopt);
    // Moving the link to the notes would leave an empty title, so text that is nothing but a link
    // stays where it is.
    EXPECT_EQ(linkOnly->title(), "tellbug://7");
    EXPECT_EQ(linkOnly->notes(), std::nullopt);
}

TEST_F(ReminderHelpers, AReminderFromTypedTextCanRequireADate)
{
    // The last argument demands a date: text without one gives null instead of an undated
    // reminder.
    EXPECT_EQ(reminderFromString("Buy milk", std::nullopt, store, true), nullptr);
    const auto reminder = reminderFromString("Buy milk", std::nullopt, store, false);
    ASSERT_NE(reminder, nullptr);
    // The reminder is handed back unsaved, already placed in the store's default list.
    EXPECT_TRUE(reminder->isNew());
    EXPECT_TRUE(reminder->calendar()->isEqual(store->defaultCalendarForNewReminders()));
    const auto dated = reminderFromString("Buy milk on Friday", dateAt("2026-06-10 08:00"), store, true);
    ASSERT_NE(dated, nullptr);
    // Counted from Wednesday 10 June, Friday is the 12th, and noon is filled in because no time
    // was typed.
    EXPECT_EQ(timeText(dated->dueDate()), "2026-06-12 12:00");
}

}
}
