/*
 * Checks which actions the rules offer for an event, depending on who organizes it, what has
 * changed since it was stored and who else is invited. Tests start from a new event, a stored
 * meeting of the user's own or a stored invitation, change it step by step and compare the offers
 * after a step. Changes pile up until the event is stored again, so the order of the steps
 * matters. The last tests cover declining on deletion, the all-day switch and invitees of later
 * occurrences.
 */
#include "Dayloom/PnEventAdditions.h"
#include "basework/UxString.h"
#include "pendra/PnRecurrenceRule.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "zebcore/ZebChronometry.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Reply = PnParticipantStatus;

class EventOffers : public testing::Test, public StoreFixture {
protected:
    static std::string offers(const Ref<PnEvent>& event)
    {
        // The order of this table is the order of the names in the result, so "revert apply send
        // update" is expected even where the update was offered before the send.
        const std::pair<const char*, bool (*)(const Ref<PnEvent>&)> rules[] = {{"delete", shouldOfferToDelete},
            {"revert", shouldOfferToRevert}, {"apply", shouldOfferToApply}, {"send", shouldOfferToSend},
            {"update", shouldOfferToUpdate}, {"reply", shouldOfferToReply}, {"propose", shouldOfferToProposeNewTime},
            {"forward", shouldOfferToForward}};
        std::vector<std::string> names;
        for (const auto& [name, rule] : rules) {
            if (rule(event))
                names.emplace_back(name);
        }
        return joined(names, " ");
    }
};

TEST_F(EventOffers, ANewEventIsSentOrDeletedOnceItHasAnInvitee)
{
    const auto event = newEvent("Lunch");
    EXPECT_FALSE(shouldOfferToRevert(event) || shouldOfferToDelete(event) || shouldOfferToSend(event));
    event->addAttendee(person("Ben"));
    EXPECT_TRUE(shouldOfferToDelete(event) && shouldOfferToSend(event));
    EXPECT_FALSE(shouldOfferToRevert(event) || shouldOfferToApply(event));
    // Without a diff there is nothing to send, and below, a null event passes none of the rules.
    EXPECT_FALSE(shouldOfferToSendWithDiff(event, nullptr));
    EXPECT_EQ(offers(nullptr), "");
}

TEST_F(EventOffers, AnOrganizerUpdatesOnlyForWhatOthersSee)
{
    const auto event = storedMeeting("Review");
    EXPECT_EQ(offers(event), "");
    // Availability is the user's own matter, so it can be saved or reverted but gives no update.
    // The notes are seen by the others and add "update"; a new invitee adds "send" beside it.
    // Cancelling leaves nothing but "delete", although the earlier changes are still unsaved.
    event->setAvailability(PnEventAvailability::Free);
    EXPECT_EQ(offers(event), "revert apply");
    event->setNotes("Bring the plans");
    EXPECT_EQ(offers(event), "revert apply update");
    event->addAttendee(person("Cy"));
    EXPECT_EQ(offers(event), "revert apply send update");
    event->setStatus(PnEventStatus::Canceled);
    EXPECT_EQ(offers(event), "delete");
}

TEST_F(EventOffers, WithoutOthersOnlyAReschedulingIsAnUpdate)
{
    const auto event = newEvent("Focus");
    event->setOrganizer(calendar->defaultOrganizerForNewItems());
    event->addAttendee(person("Me"));
    stored(event);
    // The one attendee is the user, who does not count as another.
    EXPECT_FALSE(thereAreOtherAttendeesBesidesMe(event));

    // The diff claims both unscheduled attendees and shared changes, yet neither is offered, since
    // nobody else would receive them. The pointer is shared and the diff is not const, so one flag
    // can be added below while the others stay as they are.
    const auto diff = std::make_shared<PnDiff>(PnDiff{.hasUnscheduledAttendees = true, .hasSharedChanges = true});
    EXPECT_FALSE(shouldOfferToSendWithDiff(event, diff) || shouldOfferToUpdateWithDiff(event, diff));
    diff->requiresReschedule = true;
    EXPECT_TRUE(shouldOfferToUpdateWithDiff(event, diff));
}

TEST_F(EventOffers, AnInviteeRepliesProposesWithdrawsOrForwards)
{
    const auto event = storedInvitation("Review");
    event->selfAttendee()->setParticipantStatus(Reply::Accepted);
    EXPECT_EQ(offers(event), "revert apply reply");
    // The changed reply is still unsaved, but a proposed time takes its place: "propose" is
    // offered and "reply" is not.
    event->setProposedStartDate(dateAt("2026-06-11 12:00"));
    EXPECT_EQ(offers(event), "revert apply propose");

    // Storing first makes the proposal part of the saved state, so clearing it is a change of its
    // own, offered as "send". The same step before the added attendee leaves "forward" as the one
    // thing to offer.
    stored(event)->setProposedStartDate(std::nullopt);
    EXPECT_EQ(offers(event), "revert apply send");
    stored(event)->addAttendee(person("Cy"));
    EXPECT_EQ(offers(event), "revert apply forward");
}

TEST_F(EventOffers, DeletingDeclinesOnlyAnOpenInvitationOnAServer)
{
    EXPECT_TRUE(deleteActionShouldDeclineEvent(storedInvitation("Open")));
    EXPECT_FALSE(deleteActionShouldDeclineEvent(storedInvitation("Declined", Reply::Declined)));
    EXPECT_FALSE(deleteActionShouldDeclineEvent(storedMeeting("Mine")));
    // The invitation is made in the fixture's current calendar, so the calendar has to be replaced
    // before the event is created.
    calendar = storedCalendar("Home", storedSource("Here", PnSourceType::Local));
    const auto local = storedInvitation("Local");
    EXPECT_FALSE(deleteActionShouldDeclineEvent(local));

    // Cy has a phone number but no mail address and is left out, as is the user, so the first
    // attendee alone remains.
    local->addAttendee(PnAttendee::attendeeWithNamePhoneNumber("Cy", "+12025550143"));
    EXPECT_EQ(attendeesWithEmailsNotIncludingMe(local), std::vector{local->attendees().front()});
}

TEST_F(EventOffers, TheAllDaySwitchSetsZoneAndAvailabilityOnlyWhenItChanges)
{
    const auto event = newEvent("Trip");
    event->setTimeZone(zoneNamed("Europe/Berlin"));
    event->setAvailability(PnEventAvailability::Tentative);
    // The event is not all-day yet, so this call changes nothing: Berlin and Tentative both stay.
    changeAllDayAndUpdateTimeZoneAndAvailability(event, false);
    EXPECT_EQ(event->timeZone(), zoneNamed("Europe/Berlin"));
    EXPECT_EQ(event->availability(), PnEventAvailability::Tentative);

    changeAllDayAndUpdateTimeZoneAndAvailability(event, true);
    EXPECT_FALSE(event->timeZone());
    EXPECT_EQ(event->availability(), PnEventAvailability::Free);

    // Switching back does not restore what the event had before: it takes the active zone, Tokyo,
    // and Busy in place of Berlin and Tentative.
    ZebChronometry::setActiveTimeZone(zoneNamed("Asia/Tokyo"));
    changeAllDayAndUpdateTimeZoneAndAvailability(event, false);
    EXPECT_EQ(event->timeZone(), zoneNamed("Asia/Tokyo"));
    EXPECT_EQ(event->availability(), PnEventAvailability::Busy);
}

TEST_F(EventOffers, FutureOccurrencesCountTheInviteesOfDetachedOnesFromHereOn)
{
    const auto series = newEvent("Standup");
    series->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    series->setOrganizer(calendar->defaultOrganizerForNewItems());
    // Nobody in the series itself counts: the room has accepted but is no person, Ben has
    // declined, and Me is the user. A true answer below can therefore come only from the
    // occurrence that Cy is added to.
    const auto room = person("Atrium", Reply::Accepted);
    room->setParticipantType(PnParticipantType::Room);
    for (const auto& attendee : {person("Me", Reply::Accepted), person("Ben", Reply::Declined), room})
        series->addAttendee(attendee);
    stored(series);

    // Looks the occurrence up afresh in the store, within the 86400 seconds from the start of the
    // day. If there is none, at(0) throws and the test fails there.
    const auto on = [&](std::string_view day) {
        return store->eventsMatchingPredicate(store->predicateForEvents(dateAt(day), dateAt(day) + 86400)).at(0);
    };
    // Saving a changed occurrence by itself detaches it from the series, so Cy is invited on 12
    // June and on no other day.
    const auto detached = on("2026-06-12");
    detached->addAttendee(person("Cy"));
    ASSERT_TRUE(store->saveObject(detached));

    EXPECT_FALSE(hasNonDeclinedPersonAttendeesForSpan(on("2026-06-12"), PnSpan::ThisEvent));
    // From the 11th the detached occurrence lies ahead, and from the 12th it is the first one
    // covered, so both count Cy. From the 13th it lies in the past and the answer is false again.
    EXPECT_TRUE(hasNonDeclinedPersonAttendeesForSpan(on("2026-06-11"), PnSpan::FutureEvents));
    EXPECT_TRUE(hasNonDeclinedPersonAttendeesForSpan(on("2026-06-12"), PnSpan::FutureEvents));
    EXPECT_FALSE(hasNonDeclinedPersonAttendeesForSpan(on("2026-06-13"), PnSpan::FutureEvents));
}

}
}
