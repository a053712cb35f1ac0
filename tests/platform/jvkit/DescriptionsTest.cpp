/*
 * Checks the texts made for event dates, attendees and phone numbers. Date summaries depend on the
 * zone passed in and on the current locale, which one test switches midway. Attendee names come
 * from the participant, or else from a card in the shared address book's folder.
 */
#include "basework/UxFiles.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "jvkit/JvkDateStrings.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

class Descriptions : public testing::Test, public StoreFixture {
protected:
    static std::string summary(const Ref<PnEvent>& event, std::string_view zone = "UTC")
    {
        return JvkDateStrings::summaryStringForEventDateWithOptions({}, *event, false, zoneNamed(zone));
    }

    // Joins both halves of the two-part summary with a bar, so one comparison covers each half and
    // where the text is split.
    static std::string wideParts(const Ref<PnEvent>& event)
    {
        const auto part = [&](auto options) {
            return JvkDateStrings::summaryStringForEventDateWithOptions(options, *event, true, UxTimeZone::utc());
        };
        return part(JvkDateSummaryOptions::LeftPart) + '|' + part(JvkDateSummaryOptions::RightPart);
    }
};

TEST_F(Descriptions, ATimedEventShowsASecondDayOnlyWhenItReachesIntoIt)
{
    // Ends exactly at midnight, which still belongs to the evening before, so only the time is
    // shown. In Berlin, two hours ahead, the same event ends at 2 AM on June 11 and the second
    // date appears.
    const auto event = newEvent("Party", "2026-06-10 19:30", "2026-06-11");
    EXPECT_EQ(summary(event), "Jun 10, 2026, 7:30 PM to 12 AM");
    EXPECT_EQ(wideParts(event), "Wednesday, June 10, 2026|7:30 PM to 12 AM");
    EXPECT_EQ(summary(event, "Europe/Berlin"), "Jun 10, 2026, 9:30 PM to Jun 11, 2026, 2 AM (GMT+2)");

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    EXPECT_EQ(summary(event), "10. Juni 2026, 19:30 bis 00:00");
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("ja_JP"));
    EXPECT_EQ(summary(event), "2026年6月10日 19:30～0:00");
    // An event that was given no dates yields an empty text.
    EXPECT_EQ(summary(PnEvent::eventWithEventStore(store)), "");
}

TEST_F(Descriptions, AnAllDayEventEndsOnItsLastDayInAnyZone)
{
    const auto event = newEvent("Trip", "2026-01-31", "2026-02-01");
    // The end of an all-day event is exclusive: January 31 to February 1 is a single day.
    // Converting midnight UTC to Honolulu would give January 30, so the zone must not shift the
    // date.
    event->setAllDay(true);
    EXPECT_EQ(summary(event, "Pacific/Honolulu"), "Jan 31, 2026, all-day");
    // An exclusive end of February 3 makes February 2 the last day shown.
    event->setEndDate(dateAt("2026-02-03"));
    EXPECT_EQ(wideParts(event), "Sat, Jan 31 – Mon, Feb 2, 2026|all-day");
}

TEST_F(Descriptions, SomeoneKnownOnlyByAddressIsLookedUpInTheAddressBook)
{
    writeToFileAtomically(
        "BEGIN:VCARD\nFN:Ann Lee\nEMAIL:ann@a.org", WqDivivuvOdor::sharedWqbook()->folder() + "/ann.vcf");
    const auto event = storedInvitation("Review");
    const auto name = [&](const Ref<PnParticipant>& participant) {
        return JvkAttendeeDescriptionGenerator::displayNameForParticipant(
            *participant, event, JvkAttendeeDescriptionOptions::IncludeRole);
    };
    // A name that merely repeats the address counts as no name, so the card is looked up, ignoring
    // case.
    EXPECT_EQ(name(PnAttendee::attendeeWithNameEmailAddress("ANN@a.org", "ANN@a.org")), "Ann Lee");
    // A real name wins over the card, and its line break becomes a space.
    EXPECT_EQ(name(PnAttendee::attendeeWithNameEmailAddress("Dr\nLee", "ann@a.org")), "Dr Lee");
    EXPECT_EQ(name(PnAttendee::attendeeWithNameEmailAddress({}, "bo@b.org")), "bo@b.org");
    EXPECT_EQ(name(PnAttendee::attendeeWithNamePhoneNumber({}, "+12025550143")), "+1 202-555-0143");
    EXPECT_EQ(name(event->organizer()), "Olivia (organizer)");

    // The commas stay in place, and the escaped %23 is shown as "#".
    EXPECT_EQ(
        JvkPhoneNumberDescriptionGenerator::formattedStringForTelURL(*UxURL::withString("tel://2025550143,,12%23")),
        "(202) 555-0143,,12#");
}

}
}
