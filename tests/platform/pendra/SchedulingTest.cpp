/*
 * Checks who is told when an event with attendees changes. The fixture puts a handler on the store
 * that writes each message down as text, and verdicts() boils the difference from the committed
 * state down to letters. The tests compare the two: the letters right after an edit, the messages
 * after the commit. Saving into the editing context must send nothing yet, and an edit that is
 * taken back must leave no letter behind.
 */
#include "StoreTest.h"
#include "pendra/PnAlarm.h"

namespace dayloom {
namespace {

using Status = PnParticipantStatus;

class Scheduling : public StoreTest {
protected:
    Scheduling()
    {
        // The handler holds a pointer to the fixture and appends to its text, so it must not be
        // called once the fixture is gone.
        store->setSchedulingHandler([this](const PnSchedulingMessage& message) {
            // Indexed by the numeric value of the message kind, so the words must stay in the
            // order of the enumerators. A new kind needs a word here, or the index runs past the
            // end.
            constexpr const char* kinds[] = {"invite", "update", "cancel", "reply", "propose", "forward"};
            // Writes one entry for each recipient, such as "invite Cleo;". The name is
            // dereferenced, so a recipient without one cannot be recorded.
            for (const auto& recipient : message.recipients)
                sent += kinds[static_cast<int>(message.kind)] + (' ' + *recipient->name() + ';');
        });
    }

    std::string sent;
};

/// A letter for each test that says yes: Unscheduled, Proposed, Reschedule, Shared, Forwarded.
std::string verdicts(const Ref<PnEvent>& event)
{
    // A single difference feeds the five questions, so the answers describe the same moment. The
    // letters come out in a fixed order, which is why the tables say "RS" and not "SR".
    const auto diff = event->diffFromCommitted();
    return std::string(event->isDifferentAndHasUnscheduledAttendeesWithDiff(diff) ? "U" : "")
        + (event->isDifferentAndHasNewProposedTimeWithDiff(diff) ? "P" : "")
        + (event->isDifferentAndRequiresRescheduleWithDiff(diff) ? "R" : "")
        + (event->isDifferentExceptingPerUserPropertiesWithDiff(diff) ? "S" : "")
        + (event->isDifferentAndHasForwardedAttendeesWithDiff(diff) ? "F" : "");
}

TEST_F(Scheduling, EachEditTellsThoseItConcerns)
{
    const auto move = [](PnEvent& event) { event.setStartDate(dateAt("2026-06-10 11:00")); };
    const auto addCleo = [](PnEvent& event) { event.addAttendee(person("Cleo")); };
    const auto addAlarm = [](PnEvent& event) { event.addAlarm(PnAlarm::alarmWithRelativeOffset(-60)); };
    // An alarm concerns only the user, so it yields no letter and no message. For the organizer a
    // new time needs rescheduling (R) while new notes do not, though both reach the attendees. An
    // invited user's reply or proposal goes to the organizer, and adding someone there forwards
    // the invitation.
    const struct {
        Ref<PnEvent> event;
        std::function<void(PnEvent&)> change;
        const char *verdicts, *sent;
    } cases[] = {
        {storedEvent("Plain"), move, "S", ""},
        {storedEvent("Plain"), addCleo, "US", "invite Cleo;"},
        {newEvent("New"), addCleo, "US", "invite Cleo;"},
        {storedMeeting("Mine"), move, "RS", "update Ben;"},
        {storedMeeting("Mine"), addAlarm, "", ""},
        {storedMeeting("Mine"), addCleo, "US", "update Ben;invite Cleo;"},
        {storedMeeting("Mine"), [](auto& event) { event.setNotes("Agenda"); }, "S", "update Ben;"},
        {storedMeeting("Mine"), [](auto& event) { event.removeAttendee(event.attendees()[0]); }, "RS", "cancel Ben;"},
        {storedMeeting("Mine"), [](auto& event) { event.attendees()[0]->setScheduleForceSend(true); }, "US",
            "invite Ben;"},
        {storedInvitation("Theirs"), addAlarm, "", ""},
        {storedInvitation("Theirs"), addCleo, "SF", "forward Cleo;"},
        {storedInvitation("Theirs"), [](auto& event) { event.selfAttendee()->setParticipantStatus(Status::Accepted); },
            "R", "reply Olivia;"},
        {storedInvitation("Theirs"), [](auto& event) { event.setProposedStartDate(dateAt("2026-06-11")); }, "P",
            "propose Olivia;"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // The table saved its events with the handler already in place, so the text may hold
        // messages from that and from the row before.
        sent.clear();
        expected.change(*edit(expected.event));
        EXPECT_EQ(verdicts(expected.event), expected.verdicts);
        // This passes the edit from the context to the store without committing. The messages must
        // wait for commit(), as the next checks show.
        EXPECT_TRUE(context->saveCompleteChangeWithImpliedCommitDecision());
        EXPECT_EQ(sent, "");
        EXPECT_TRUE(commit());
        EXPECT_EQ(sent, expected.sent);

        // After the commit the saved state is the new basis. Adding an alarm to it must give no
        // letters, so nothing of the edit just sent may be left in the difference.
        addAlarm(*expected.event);
        EXPECT_EQ(verdicts(expected.event), "");
    }
}

TEST_F(Scheduling, EditsThatAreTakenBackMakeNoDifference)
{
    using Edit = std::function<void(PnEvent&)>;
    // The makers return lambdas that capture by value, because their parameters are gone by the
    // time the edit runs.
    const auto retitle = [](const char* title) { return Edit([=](auto& event) { event.setTitle(title); }); };
    const auto start = [](const char* at) { return Edit([=](auto& event) { event.setStartDate(dateAt(at)); }); };
    const auto reply = [](Status status) {
        return Edit([=](auto& event) { event.selfAttendee()->setParticipantStatus(status); });
    };
    const auto propose = [](std::optional<UxDate> date) {
        return Edit([=](auto& event) { event.setProposedStartDate(date); });
    };
    const auto addCleo = [](PnEvent& event) { event.addAttendee(person("Cleo")); };
    // Takes the last attendee, which relies on a new one being added at the end.
    const auto removeCleo = [](PnEvent& event) { event.removeAttendee(event.attendees().back()); };
    const struct {
        Ref<PnEvent> event;
        Edit change, takeBack;
        const char* verdicts;
    } cases[] = {
        {storedMeeting("Mine"), retitle("Mine at noon"), retitle("Mine"), "RS"},
        {storedMeeting("Mine"), start("2026-06-10 11:00"), start("2026-06-10 12:00"), "RS"},
        {storedMeeting("Mine"), addCleo, removeCleo, "US"},
        {storedMeeting("Mine"), [](auto& event) { event.setNotes("Agenda"); }, [](auto& event) { event.setNotes(""); },
            "S"},
        {storedInvitation("Theirs"), reply(Status::Accepted), reply(Status::Pending), "R"},
        {storedInvitation("Theirs"), propose(dateAt("2026-06-11")), propose(std::nullopt), "P"},
        {storedInvitation("Theirs"), addCleo, removeCleo, "SF"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // Both edits are made on the stored event itself with no save between them, so they are
        // measured against the same committed state.
        expected.change(*expected.event);
        EXPECT_EQ(verdicts(expected.event), expected.verdicts);
        expected.takeBack(*expected.event);
        EXPECT_EQ(verdicts(expected.event), "");
        EXPECT_FALSE(expected.event->isDifferentWithDiff(expected.event->diffFromCommitted()));
    }
}

TEST_F(Scheduling, AFailedCommitInvitesNobodyAndADeletionCancels)
{
    const auto event = newEvent("Kick-off");
    event->addAttendee(person("Cleo"));
    // This calendar was just made and has not been saved, so the event cannot be saved in it. The
    // failure must leave the invitation unsent and the status as it was.
    event->setCalendar(PnCalendar::calendarForEntityType(PnEntityType::Event, account));
    EXPECT_FALSE(store->saveObject(event));
    EXPECT_EQ(event->attendeesStatus(), PnAttendeesStatus::NotYetInvited);
    EXPECT_EQ(sent, "");

    event->setCalendar(calendar);
    EXPECT_TRUE(store->saveObject(event));
    EXPECT_EQ(event->attendeesStatus(), PnAttendeesStatus::AllPending);
    // The test does not set an organizer; saving an event with attendees makes the user the
    // organizer.
    EXPECT_EQ(event->organizer()->emailAddress(), userAddress);
    EXPECT_TRUE(store->removeObject(event));
    EXPECT_EQ(sent, "invite Cleo;cancel Cleo;");
}

TEST_F(Scheduling, RepliesAreSummedUpWithoutTheUsersOwn)
{
    const std::pair<std::vector<Status>, PnAttendeesStatus> cases[] = {
        {{}, PnAttendeesStatus::None},
        {{Status::Accepted, Status::Accepted}, PnAttendeesStatus::AllAccepted},
        {{Status::Tentative}, PnAttendeesStatus::AllTentative},
        {{Status::Declined}, PnAttendeesStatus::AllDeclined},
        {{Status::Accepted, Status::Pending}, PnAttendeesStatus::Mixed},
    };
    for (const auto& [replies, expected] : cases) {
        const auto event = newEvent("Review");
        // The user's own status is one that none of the rows expects. If it were counted, the row
        // without replies would not give None and two acceptances would not give AllAccepted.
        event->addAttendee(person("Me", Status::Delegated));
        for (const auto reply : replies)
            event->addAttendee(person("Ben", reply));
        EXPECT_EQ(event->attendeesStatus(), expected);
    }
    // Without an address no invitation can be delivered. The result of the save is left open, and
    // only the status after the attempt is checked.
    const auto unreachable = newEvent("Review");
    unreachable->addAttendee(PnAttendee::attendeeWithNameURL("Nobody", std::nullopt));
    store->saveObject(unreachable);
    EXPECT_EQ(unreachable->attendeesStatus(), PnAttendeesStatus::Undeliverable);
}

}
}
