/*
 * Checks event, alarm, attendee and calendar objects against a store: values survive the trip to
 * the file and back, copies stand alone, differences go by value, and derived answers such as
 * location, all-day span and editability follow from what was set. The helpers of StoreTest make
 * objects in memory or save them first, and committed() gives the saved state to compare with the
 * object at hand. Several tests change the default time zone for the whole process, so the order
 * of switching zones, saving and reading clock texts is part of what they check.
 */
#include "StoreTest.h"
#include "basework/dates/UxCalendar.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnSharee.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {
namespace {

using Model = StoreTest;
using testing::ElementsAre;
using Status = PnParticipantStatus;

// The text is written in the default zone at the moment of the call, so one event can give two
// different spans around a zone switch. Both dates are dereferenced unchecked, so the event must
// have a start and an end.
std::string span(const Ref<PnEvent>& event)
{
    return clockText(*event->startDate()) + " to " + clockText(*event->endDate());
}

TEST_F(Model, EveryPartAndEveryByteComesBackFromTheFile)
{
    using namespace std::string_literals;
    // The s suffix keeps the length, so the zero byte does not end the text. The quote would close
    // an SQL literal, the doubled backslash leaves an escape as plain characters that must not
    // turn into a letter, and the byte ff cannot occur in valid UTF-8.
    const auto hostile = "'); DROP TABLE objects; -- \"\\u0041\n\0\xff é"s;
    const auto place = PnStructuredLocation::locationWithTitle("Harbour");
    place->setGeoLocation(PnCoordinate{53.546, -0.1});
    // In Unix time this date lies at or near zero, so it shows whether a zero date is confused
    // with having no date.
    const auto alarm = PnAlarm::alarmWithAbsoluteDate(dateAt("1970-01-01"));
    alarm->setBookmark(hostile);
    alarm->setStructuredLocation(place);
    // Gives each list a value, with negative and extreme numbers such as week 53 and day -366. The
    // comparison of whole patterns below then catches a list that was dropped, swapped or cut.
    const PnRecurrencePattern pattern{
        PnRecurrenceFrequency::Yearly, 2, {{2, -1}, {6, 0}}, {-1, 3}, {2}, {53}, {-366}, {1}, 7};

    const auto event = newEvent(hostile);
    event->addAlarm(alarm);
    // The object comes first and the key second, so here the awkward text is the key. The lookup
    // below asks for it and expects "x".
    event->setLocalCustomObject("x", hostile);
    event->setSingleRecurrenceRule(
        make<PnRecurrenceRule>(pattern, PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(3)));
    const auto reminder = storedReminder("Call");
    // The comma inside the first entry would make two entries of it if the list were stored as
    // text joined by commas.
    reminder->setContactIdentifiers({"a,b", hostile});
    calendar->addSharee(PnSharee::shareeWithNamePhoneNumber("Ben", "+1 415 555 0100"));
    ASSERT_TRUE(store->importObjects({event, reminder, calendar}));

    const auto read = committed(event);
    EXPECT_EQ(read->title(), hostile);
    EXPECT_EQ(read->localCustomObjectForKey(hostile), "x");
    EXPECT_EQ(read->alarms().at(0)->bookmark(), hostile);
    EXPECT_EQ(read->alarms().at(0)->absoluteDate(), dateAt("1970-01-01"));
    EXPECT_EQ(read->alarms().at(0)->structuredLocation()->geoLocation(), place->geoLocation());
    EXPECT_EQ(read->singleRecurrenceRule()->pattern(), pattern);
    EXPECT_EQ(read->calendar()->sharees().at(0)->phoneNumber(), "+1 415 555 0100");
    // Nothing above sets this status. It has to follow from the calendar having a sharee.
    EXPECT_EQ(read->calendar()->sharingStatus(), PnSharingStatus::SharedByMe);
    EXPECT_THAT(committed(reminder)->contactIdentifiers(), ElementsAre("a,b", hostile));
    // The title holds "DROP TABLE" in capitals, so the search must ignore case. Finding the event
    // also shows that the quoted SQL was stored as text and not run.
    EXPECT_EQ(store->eventsWithTitleContaining("drop table", 5).size(), 1u);
    EXPECT_EQ(store->eventWithIdentifier(hostile), nullptr);
    // The identifier does exist but belongs to a reminder, so asking for an event must give null
    // and not an object of another type.
    EXPECT_EQ(store->eventWithIdentifier(reminder->uniqueIdentifier()), nullptr);
}

TEST_F(Model, IdentifiersAreThereBeforeTheFirstCommitAndFitInALink)
{
    const auto event = newEvent("Daily");
    event->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    const auto identifier = event->uniqueIdentifier();
    EXPECT_FALSE(identifier.empty());
    stored(event);
    EXPECT_EQ(event->uniqueIdentifier(), identifier);

    // The series runs daily at noon from 10 June, and the range stops at midnight before the 13th,
    // which leaves the 10th, 11th and 12th.
    const auto occurrences = events("2026-06-10", "2026-06-13");
    ASSERT_EQ(occurrences.size(), 3u);
    for (const auto& occurrence : occurrences) {
        const auto text = occurrence->occurrenceIdentifier();
        // The identifier goes into the path unescaped. A slash, question mark or percent sign in
        // it would change the last component, and the link would no longer lead back to the
        // occurrence.
        EXPECT_EQ(UxURL::withString("tempix://occurrence/" + text)->lastPathComponent(), text);
        EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return std::isalnum(c) || c == '-' || c == '_'; })) << text;
    }
    EXPECT_NE(occurrences[1]->occurrenceIdentifier(), occurrences[2]->occurrenceIdentifier());
}

TEST_F(Model, CopiesAreDeepAndPartsOfOtherItemsAreCopied)
{
    const auto meeting = storedInvitation("Review");
    // This is the meeting's own attendee, not a copy, so the comment set on it below is an edit of
    // the meeting. The snapshot has an attendee of its own and must stay unchanged.
    const auto ben = meeting->attendees().front();
    const auto snapshot = copyOf(meeting);
    ben->setComment("Late");
    EXPECT_TRUE(meeting->isDifferentFromCommitted());
    EXPECT_FALSE(snapshot->isDifferentFromCommitted());
    EXPECT_TRUE(snapshot->selfAttendee());
    EXPECT_EQ(PnObjectChangeSummarizer::diffSummaryBetweenObject(snapshot, meeting),
        (PnChangeSummary{PnChangedAttendeesModified, PnChangedAttendeeComment}));

    const auto other = newEvent("Follow-up");
    // The attendee already belongs to the meeting, so the new event takes a copy. That copy starts
    // with the status Unknown, as its invitation is still to be sent, while the original keeps
    // Accepted and its place in the meeting.
    other->addAttendee(ben);
    EXPECT_EQ(other->attendees().front()->participantStatus(), Status::Unknown);
    EXPECT_TRUE(other->diffFromCommitted()->hasUnscheduledAttendees);
    EXPECT_EQ(ben->participantStatus(), Status::Accepted);
    EXPECT_EQ(meeting->attendees().front(), ben);

    snapshot->setTitle("Renamed");
    // Only what was changed in the snapshot is carried over, here the title. The snapshot was
    // taken before the comment was set, and its older state must not wipe out "Late".
    meeting->addChangesFromObject(snapshot);
    EXPECT_EQ(meeting->title(), "Renamed");
    EXPECT_EQ(ben->comment(), "Late");
}

TEST_F(Model, DifferencesGoByValue)
{
    const auto event = newEvent("Lunch");
    event->setLocation("Canteen");
    event->addAlarm(PnAlarm::alarmWithRelativeOffset(-300));
    event->addAlarm(PnAlarm::alarmWithRelativeOffset(-600));
    stored(event);

    // Each edit from here on is undone or has no effect. Shortening by one letter and restoring it
    // catches a flag that is merely set on change, and empty notes must equal notes that were not
    // set.
    event->setTitle("Lunc");
    event->setTitle("Lunch");
    event->setNotes("");
    event->setLocation("Cantee");
    event->setLocation("Canteen");
    // The replacement is a new alarm object with the same offset, and it may end up at another
    // place in the list. Neither identity nor order may count as a difference.
    event->removeAlarm(event->alarms().front());
    event->addAlarm(PnAlarm::alarmWithRelativeOffset(-300));
    event->setAllDay(true);
    event->setTimeZone(std::nullopt);
    event->setAllDay(false);
    event->setTimeZone(UxTimeZone::defaultTimeZone());
    EXPECT_FALSE(event->isDifferentFromCommitted());
    EXPECT_FALSE(event->isDifferentWithDiff(event->diffFromCommitted()));
}

TEST_F(Model, AllDayEventsRunBetweenMidnightsInEveryZone)
{
    // An end at midnight does not touch the new day: 22:00 to 00:00 gives one day, while 22:00 to
    // 09:00 gives two. An event without length still fills a day. In Havana the clocks skip from
    // 00:00 to 01:00 on 8 March 2026, so 01:00 is the first moment of that day and the event
    // covers only the 7th.
    const struct {
        const char *zone, *start, *end, *allDay;
        int days;
    } cases[] = {
        {"Europe/Berlin", "2026-06-10 00:30", "2026-06-10 01:30", "2026-06-10 00:00 to 2026-06-11 00:00", 1},
        {"Europe/Berlin", "2026-06-10 22:00", "2026-06-11 00:00", "2026-06-10 00:00 to 2026-06-11 00:00", 1},
        {"Europe/Berlin", "2026-06-10 00:00", "2026-06-10 00:00", "2026-06-10 00:00 to 2026-06-11 00:00", 1},
        {"Europe/Berlin", "2026-10-24 22:00", "2026-10-25 09:00", "2026-10-24 00:00 to 2026-10-26 00:00", 2},
        {"America/Havana", "2026-03-07 12:00", "2026-03-08 01:00", "2026-03-07 00:00 to 2026-03-08 00:00", 1},
    };
    for (const auto& expected : cases) {
        UxTimeZone::setDefaultTimeZone(zoneNamed(expected.zone));
        const auto event = newEvent("Fair", expected.start, expected.end);
        const auto timed = span(event);
        event->setAllDay(true);
        stored(event);

        // Far from the zone of entry the saved event must still show the same calendar days, so
        // the expected text is the same for both zones.
        UxTimeZone::setDefaultTimeZone(zoneNamed("Pacific/Kiritimati"));
        EXPECT_EQ(span(committed(event)), expected.allDay);
        EXPECT_EQ(event->daysSpannedInCalendar(UxCalendar::currentCalendar()), expected.days);

        UxTimeZone::setDefaultTimeZone(zoneNamed(expected.zone));
        // The zone is set back first because span() writes clock texts in the default zone. The
        // original times must return exactly, even though the event was saved as all-day in
        // between.
        event->setAllDay(false);
        EXPECT_EQ(span(event), timed);
    }
}

TEST_F(Model, TimesSetWhileAllDayAppearWhenItIsSwitchedOff)
{
    const auto event = newEvent("Fair");
    event->setAllDay(true);
    // While the event is all-day the getters show whole days, but the times given here are kept
    // underneath: 14:00 to 15:00 reads as the 12th to the 13th until the switch goes off.
    event->setStartDate(dateAt("2026-06-12 14:00"));
    event->setEndDate(dateAt("2026-06-12 15:00"));
    EXPECT_EQ(span(event), "2026-06-12 00:00 to 2026-06-13 00:00");
    event->setAllDay(false);
    EXPECT_EQ(span(event), "2026-06-12 14:00 to 2026-06-12 15:00");
}

TEST_F(Model, AZoneKeepsTheInstantAndFloatingKeepsTheClock)
{
    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/Berlin"));
    const auto fixed = newEvent("Call");
    const auto floating = copyOf(fixed);
    fixed->setTimeZone(zoneNamed("Asia/Tokyo"));
    floating->setTimeZone(std::nullopt);
    // This has to be compared before the default zone changes. In Berlin both events still mean
    // the same instant, so the zone is the only difference; in London their start dates would
    // differ too.
    EXPECT_EQ(PnObjectChangeSummarizer::diffSummaryBetweenObject(fixed, floating), PnChangeSummary{PnChangedTimeZone});
    EXPECT_EQ(fixed->endTimeZone(), std::nullopt);

    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/London"));
    // Noon in Berlin in June is 10:00 UTC, which is 11:00 in London. The floating copy has no zone
    // and goes on reading 12:00.
    EXPECT_EQ(clockText(*fixed->startDate()), "2026-06-10 11:00");
    EXPECT_EQ(clockText(*floating->startDate()), "2026-06-10 12:00");
}

TEST_F(Model, RoomsArePartOfTheLocation)
{
    const auto event = newEvent("Review");
    const auto room = person("Oak");
    room->setParticipantType(PnParticipantType::Room);
    event->addAttendee(room);
    // Setting the text replaces the written part only; the room stays and is joined on with "; ".
    // A structured location, set below, replaces the whole location and takes the room out of the
    // attendees as well.
    event->setLocation("Main office");
    EXPECT_EQ(event->location(), "Main office; Oak");
    EXPECT_THAT(event->locations(), ElementsAre("Main office", "Oak"));
    event->setStructuredLocation(PnStructuredLocation::locationWithTitle("Cafe"));
    EXPECT_EQ(event->location(), "Cafe");
    EXPECT_FALSE(event->hasAttendees());
}

TEST_F(Model, CallLinksAreFoundInTheNotes)
{
    // An ordinary link is passed over in favour of a meeting link, and closing brackets and full
    // stops after a link are not part of it. The last row has "tel:" without a number and "meet"
    // only in the path, so neither counts. One event is used for all rows, so a link found earlier
    // must not linger.
    const std::pair<const char*, const char*> cases[] = {
        {"Agenda at https://example.org/a, join (https://meet.example.org/x-1).", "https://meet.example.org/x-1"},
        {"Dial tel:+14155550100.", "tel:+14155550100"},
        {"tel: ask Ben; https://example.org/meet.html", ""},
    };
    const auto event = newEvent("Call");
    for (const auto& [notes, link] : cases) {
        event->setNotes(notes);
        EXPECT_EQ(event->conferenceURLForDisplay(), UxURL::withString(link));
    }
}

TEST_F(Model, PeopleWithoutAnAddressAreToldApartByName)
{
    const auto named = [](const char* name) { return PnAttendee::attendeeWithNameURL(name, URLForNoMail()); };
    EXPECT_FALSE(named("Ann")->isEqualToParticipant(named("Ben")));
    EXPECT_TRUE(named("Ann")->isEqualToParticipant(named("Ann")));
    EXPECT_TRUE(person("Ann")->isEqualToParticipant(PnAttendee::attendeeWithNameEmailAddress("A.", "ANN@example.org")));
}

TEST_F(Model, WhatMayBeChangedFollowsFromRoleAndCalendar)
{
    const auto meeting = storedMeeting("Mine");
    EXPECT_EQ(meeting->currentUserGeneralizedParticipantRole(), PnGeneralizedParticipantRole::Organizer);
    EXPECT_EQ(meeting->participantForMe(), nullptr);
    EXPECT_TRUE(meeting->isEditable() && !meeting->allowsParticipantStatusModifications());

    const auto invitation = storedInvitation("Theirs");
    EXPECT_EQ(invitation->currentUserGeneralizedParticipantRole(), PnGeneralizedParticipantRole::Invitee);
    EXPECT_TRUE(
        !invitation->isEditable() && invitation->isDeletable() && invitation->allowsParticipantStatusModifications());

    // The purpose is changed after storedCalendar() has saved the calendar, so the calendar is
    // saved a second time before the event goes into it.
    const auto storedIn = [&](PnCalendarPurpose purpose) {
        const auto event = newEvent("Found");
        event->setCalendar(storedCalendar("Special"));
        event->calendar()->setPurpose(purpose);
        stored(event->calendar());
        return stored(event);
    };
    const auto holiday = storedIn(PnCalendarPurpose::Holidays);
    // The operators stop at the first true value, so the removal is reached only if the first two
    // answers are false. It must then be refused.
    EXPECT_FALSE(holiday->isEditable() || holiday->canMoveToCalendar(calendar) || store->removeObject(holiday));
    const auto suggestion = storedIn(PnCalendarPurpose::SuggestedEvents);
    EXPECT_TRUE(!suggestion->isEditable() && suggestion->isDeletable());
    // A suggestion cannot be edited in place, yet moving it to an ordinary calendar is allowed and
    // can be saved.
    suggestion->setCalendar(calendar);
    EXPECT_TRUE(store->saveObject(suggestion));
}

}
}
