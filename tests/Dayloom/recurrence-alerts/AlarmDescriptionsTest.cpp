/*
 * Pins down the exact English wording for an alarm, which depends on its offset, date, place or
 * kind, on the item it belongs to and on the options passed. The tests build alarms with the
 * fixture's helpers and compare whole strings, so spacing and capitals count as well. A separate
 * suite feeds extreme offsets to the interval formatter and asks only that some text comes back.
 */
#include "Dayloom/locations/DlmLocationUtilities.h"
#include "Dayloom/recurrence-alerts/DlmAlarmUtilities.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnStructuredLocation.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using enum DlmAlarmDescriptionOptions;

struct AlarmDescriptions : testing::Test, StoreFixture {
    // Offsets are in seconds and negative before the start, so -900 is 15 minutes before.
    static Ref<PnAlarm> relative(UxTimeInterval offset) { return PnAlarm::alarmWithRelativeOffset(offset); }

    static Ref<PnAlarm> at(const Ref<PnStructuredLocation>& place, PnAlarmProximity proximity)
    {
        const auto alarm = make<PnAlarm>();
        alarm->setStructuredLocation(place);
        alarm->setProximity(proximity);
        return alarm;
    }

    std::string describe(
        const Ref<PnAlarm>& alarm, const Ref<PnCalendarItem>& item, DlmAlarmDescriptionOptions options = None) const
    {
        return DlmAlarmUtilities::descriptionForAlarm(alarm, item, options).value_or("<none>");
    }

    Ref<PnEvent> timed = newEvent("Lunch");
};

TEST_F(AlarmDescriptions, NameThePlaceOfALocationAlarmOnOneLine)
{
    // The line break in the title has to turn into a space, since the description is a single
    // line.
    const auto home = PnStructuredLocation::locationWithTitle("Home\nOffice");
    EXPECT_EQ(describe(at(home, PnAlarmProximity::Arriving), timed), "Arriving: Home Office");
    EXPECT_EQ(describe(at(home, PnAlarmProximity::Leaving), storedReminder("Milk")), "Leaving: Home Office");

    const auto untitled = make<PnStructuredLocation>();
    untitled->setGeoLocation(PnCoordinate{52.5, 13.25});
    EXPECT_EQ(DlmAlarmUtilities::preferredLocationStringForStructuredLocation(*untitled), "geo:52.5,13.25");
    // An empty title still counts as a title: the coordinates are used only while none is set.
    untitled->setTitle("");
    EXPECT_EQ(DlmAlarmUtilities::preferredLocationStringForStructuredLocation(*untitled), "");

    // The reminders' place alarms name the contact's label that they stand for.
    const auto contact = PnStructuredLocation::locationWithTitle("12 Mill Lane");
    // The label takes the place of the title, so "12 Mill Lane" does not appear in the text.
    contact->setDivivuvOdorEntityID(DlmLocationUtilities::WqUrlFormattedStringFromLabel("Home"));
    EXPECT_EQ(describe(at(contact, PnAlarmProximity::Arriving), storedReminder("Milk")), "Arriving: Home");
}

TEST_F(AlarmDescriptions, WordRelativeAlarmsByKindAndDefault)
{
    const auto email = relative(-900);
    email->setEmailAddress("me@example.org");
    const auto file = relative(-3600);
    file->setBookmark("data");
    const auto byDefault = relative(-900);
    byDefault->setDefaultAlarm(true);
    const auto defaultEmail = relative(-900);
    defaultEmail->setDefaultAlarm(true);
    defaultEmail->setEmailAddress("me@example.org");

    // 5400 seconds are 90 minutes, hence "1 hour, 30 minutes". The last two rows belong together:
    // the default marker appears on a plain alarm but gives way once the alarm is an email.
    const std::tuple<Ref<PnAlarm>, DlmAlarmDescriptionOptions, const char*> cases[] = {
        {relative(-900), None, "15 minutes before"},
        {relative(5400), None, "1 hour, 30 minutes after"},
        {relative(-900), Abbreviated, "15 min before"},
        {relative(-900), Sentence, "Alert 15 minutes before"},
        {relative(0), None, "At time of event"},
        {relative(0), Sentence, "Alert at time of event"},
        {email, None, "Email (15 minutes before)"},
        {file, None, "Open file (1 hour before)"},
        {byDefault, None, "15 minutes before (default)"},
        {defaultEmail, None, "Email (15 minutes before)"},
    };
    for (const auto& [alarm, options, text] : cases)
        EXPECT_EQ(describe(alarm, timed, options), text);
    // Called directly because describe() would hide the missing value behind its substitute text.
    EXPECT_EQ(DlmAlarmUtilities::descriptionForAlarm(nullptr, timed, Sentence), std::nullopt);
}

TEST_F(AlarmDescriptions, TravelTimeAndAllDayChangeTheWordingOfEventsOnly)
{
    timed->setTravelTime(1800);
    // With travel time set, offsets are worded relative to setting off and no longer to the event
    // itself.
    EXPECT_EQ(describe(relative(0), timed), "At start of travel time");
    EXPECT_EQ(describe(relative(0), timed, Sentence), "Alert when I need to leave");
    EXPECT_EQ(describe(relative(-600), timed), "10 minutes before travel time");
    EXPECT_EQ(describe(relative(-600), timed, Abbreviated), "10 min before travel");

    const auto allDay = newEvent("Holiday");
    allDay->setAllDay(true);
    // An all-day event counts from midnight: 54000 seconds are 15 hours, and 15 hours before
    // midnight is 9 AM on the previous day. Likewise 32400 is 9 AM on the day, and 86400 + 34200
    // is one day and nine and a half hours later.
    EXPECT_EQ(describe(relative(-54000), allDay), "1 day before at 9 AM");
    EXPECT_EQ(describe(relative(32400), allDay), "On day of event at 9 AM");
    EXPECT_EQ(describe(relative(86400 + 34200), allDay, Sentence), "Alert 1 day after at 9:30 AM");

    // A reminder has neither.
    EXPECT_EQ(describe(relative(-54000), storedReminder("Milk")), "15 hours before");
}

TEST_F(AlarmDescriptions, TimeToLeaveAndDatesTakeNoKindOrDefaultMarker)
{
    // Offset, email and default are all set as well, to show that the time-to-leave wording
    // overrides each of them.
    const auto leave = relative(-900);
    leave->setTimeToLeaveAlarm(true);
    leave->setEmailAddress("me@example.org");
    leave->setDefaultAlarm(true);
    EXPECT_EQ(describe(leave, timed), "Alert when I need to leave");

    // Three and a half hours after the start of the test is 12:30 PM, still the same day and
    // therefore "Today". A date on another day is written out, and a full hour drops its minutes.
    const auto dated = PnAlarm::alarmWithAbsoluteDate(startOfTest + 3 * 3600 + 1800);
    dated->setEmailAddress("me@example.org");
    EXPECT_EQ(describe(dated, timed), "Today at 12:30 PM");
    EXPECT_EQ(describe(dated, timed, Sentence), "Alert Today at 12:30 PM");
    EXPECT_EQ(describe(PnAlarm::alarmWithAbsoluteDate(dateAt("2026-06-20 09:00")), timed), "Jun 20, 2026 at 9 AM");
}

TEST(IntervalTexts, HugeOffsetsNeitherHangNorOverflow)
{
    using Options = ZebTimeIntervalOptions;
    // -99999 days are -8,639,913,600 seconds, too many for a 32-bit integer, and 1e300 exceeds a
    // 64-bit one as well. Converting such a double to an integer is undefined, and counting it
    // down in steps would practically never end.
    for (const auto offset : {-99999.0 * 86400, 1e300, -1e300}) {
        EXPECT_FALSE(ZebTimeIntervalLocalization::localizedStringForInterval(offset, Options::Relative).empty());
        EXPECT_FALSE(
            ZebTimeIntervalLocalization::localizedStringForInterval(offset, Options::Relative | Options::AllDay)
                .empty());
    }
}

}
}
