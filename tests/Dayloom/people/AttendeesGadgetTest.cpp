/*
 * Drives the inspector's attendees row through shown events: which of its parts are visible, how
 * its tokens are ordered, and how invitees are added and removed. A name goes in by typing, by
 * completion or as a group; the row checks it against those already invited, changes the event and
 * saves, and a later commit makes the change lasting. Free/busy answers and group members arrive
 * later through the run loop, and must still fit the event on screen when they do. The tests
 * therefore hold answers back, run the loop or move the clock at chosen points.
 */
#include "InviteesFixture.h"
#include "basework/UxFiles.h"
#include "contacts/KqAutocompleteResult.h"
#include "contacts/WqDivivuvOdor.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

TEST_F(InviteesRow, ShowsTheEditingRowWithThePlusButtonOnlyBesideInvitees)
{
    // The event has two attendees, a room and the user, but neither counts as an invitee for this
    // row. It therefore looks as it would with nobody invited: the editing field shows from the
    // start, at the left edge and without a plus button.
    const auto lonely = newEvent("Room only");
    lonely->setOrganizer(calendar->defaultOrganizerForNewItems());
    const auto room = PnAttendee::attendeeWithNameEmailAddress("Room Ada", "ada@rooms.x.org");
    room->setParticipantType(PnParticipantType::Room);
    lonely->addAttendee(room);
    lonely->addAttendee(PnAttendee::attendeeWithNameEmailAddress("Me", userAddress));
    auto row = show(stored(lonely));
    EXPECT_TRUE(row->attendeesField()->isHidden());
    EXPECT_FALSE(row->editingField()->superview()->isHidden());
    EXPECT_TRUE(row->plusButton()->isHidden());
    EXPECT_DOUBLE_EQ(leadingOf(row->editingField()), 10);

    row = show(storedMeeting("Planning"));
    EXPECT_TRUE(row->editingField()->superview()->isHidden()) << "closed, with invitees";
    expandInvitees();
    // The new visibility and positions are read after the loop has run what the expansion left
    // pending.
    UxRunLoop::runPending();
    EXPECT_FALSE(row->attendeesField()->isHidden());
    EXPECT_FALSE(row->plusButton()->isHidden());
    // The field now begins 6 to the right of the plus button, where the lonely event had it at 10
    // from the edge.
    EXPECT_DOUBLE_EQ(leadingOf(row->editingField()), trailingOf(row->plusButton()) + 6);
}

TEST_F(InviteesRow, KeepsTheTokenOrderForTheSameEventAndSortsAnotherOne)
{
    const auto event = meetingWith({"Cleo", "Abe", "Bea"});
    show(event);
    EXPECT_THAT(tokens(), ElementsAre("Abe", "Bea", "Cleo"));

    // The order on screen stays while the user works; newcomers join the end.
    auto shown = attendeesIn(inspector->attendeesGadget()->attendeesField()->objectValue());
    // Reversing the tokens gives an order that sorting could not produce. Aaron would sort first,
    // so his place at the end shows that the save kept the order and appended him.
    std::ranges::reverse(shown);
    inspector->attendeesGadget()->attendeesField()->setObjectValue({shown.begin(), shown.end()});
    event->addAttendee(person("Aaron"));
    inspector->saveCompleteChange();
    EXPECT_THAT(tokens(), ElementsAre("Cleo", "Bea", "Abe", "Aaron"));

    // Another event drops the kept order and starts sorted by name.
    show(meetingWith({"Zed", "Yan"}));
    EXPECT_THAT(tokens(), ElementsAre("Yan", "Zed"));
}

TEST_F(InviteesRow, BackspaceRemovesTheSelectedInviteesAndMovesTheSelection)
{
    const auto event = meetingWith({"Abe", "Bea", "Cleo", "Dan"});
    const auto row = show(event);
    expandInvitees();
    // The range is a start and a length: {1, 2} takes Bea and Cleo. After the removal the
    // selection is {0, 1}, which is Abe, the token before the gap.
    row->attendeesField()->selectTokensInRange({1, 2});
    user.press(Key::Backspace);
    EXPECT_THAT(tokens(), ElementsAre("Abe", "Dan"));
    EXPECT_EQ(row->attendeesField()->selectedTokenRange(), (UxRange{0, 1}));
    EXPECT_EQ(committed(event)->attendees().size(), 4u) << "saved, not committed";

    // When the last token goes there is nothing left to select, so typing moves to the editing
    // field.
    row->attendeesField()->selectTokensInRange({0, 2});
    user.press(Key::Backspace);
    EXPECT_THAT(tokens(), ElementsAre());
    EXPECT_TRUE(row->editingField()->currentEditor());
}

TEST_F(InviteesRow, AddsEachInviteeOnceAndNeverAGroupItself)
{
    const auto event = meetingWith({"Ben"});
    const auto row = show(event);
    const CapturedLog log;
    // The other name and the other letter case don't matter: the address is the same as Ben's, so
    // the call answers false and logs it.
    EXPECT_FALSE(row->addPotentialAttendeeToEvent(PnAttendee::attendeeWithNameEmailAddress("B", "BEN@Example.org")));
    EXPECT_TRUE(log.contains("Tried to add duplicate attendee"));
    EXPECT_FALSE(
        row->addPotentialAttendeeToEvent(PnAttendee::attendeeWithNameURL("Book group", UxURL::withString("wq:abc"))));

    // True means here that the group was taken up, not that it was added: the list of invited
    // addresses still holds Ben alone. Its members come later, which the group tests follow.
    const auto group = PnAttendee::attendeeWithNameURL("Team", UxURL::withString("urn:uuid:team"));
    group->setParticipantType(PnParticipantType::Group);
    EXPECT_TRUE(row->addPotentialAttendeeToEvent(group));
    EXPECT_THAT(invitedAddresses(event), ElementsAre("mailto:ben@example.org"));

    // On an invitation from someone else, a person the user adds becomes optional.
    const auto invitation = show(storedInvitation("Offsite"));
    const auto guest = PnAttendee::attendeeWithNameEmailAddress("Guest", "guest@x.org");
    invitation->addPotentialAttendeeToEvent(guest);
    EXPECT_EQ(guest->participantRole(), PnParticipantRole::Optional);
}

TEST_F(InviteesRow, TypedAddressesBecomeInviteesAndTextThatAddsNobodyStays)
{
    const auto event = meetingWith({});
    const auto row = show(event);
    user.click(row->editingField());
    // The capitals stay in the invitee's URL, although later comparisons ignore them.
    user.type("Ann@X.org");
    user.press(Key::Return);
    EXPECT_THAT(invitedAddresses(event), ElementsAre("mailto:Ann@X.org"));
    EXPECT_EQ(row->editingField()->stringValue(), "");

    // The first text is no address and finds no contact; the second is Ann again in other letters.
    // Both stay in the field for the user to correct, so the loop empties it before typing the
    // next.
    for (const auto* typed : {"Jon Smth", "ann@x.ORG"}) {
        user.type(typed);
        user.press(Key::Return);
        EXPECT_EQ(row->editingField()->stringValue(), typed);
        row->editingField()->setStringValue({});
    }

    // An account without phone numbers leaves the typed number in the field, even on commit. Once
    // the capability is back, committing the unchanged text adds it, which makes two attendees.
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::PhoneNumbers);
    user.type("+1 202 555 0143");
    inspector->commitObject();
    EXPECT_EQ(row->editingField()->stringValue(), "+1 202 555 0143");
    EXPECT_EQ(committed(event)->attendees().size(), 1u);

    account->setCapabilities(account->capabilities() | PnSourceCapability::PhoneNumbers);
    inspector->commitObject();
    EXPECT_EQ(committed(event)->attendees().size(), 2u) << "the commit takes what is typed";
}

TEST_F(InviteesRow, TheAvailabilityLinkShowsOnlyWhenEveryConditionHolds)
{
    // Stands for the inspector's host: it can claim to have no availability panel, and it keeps
    // the events it is asked to open.
    struct Host : RecordingHost {
        bool canOpenAvailabilityPanel() override { return opens; }
        void openAvailabilityPanelForEvent(const Ref<PnEvent>& event) override { opened.push_back(event); }
        bool opens = true;
        std::vector<Ref<PnEvent>> opened;
    };
    const auto panelHost = make<Host>();
    host = panelHost;
    const auto everything = account->capabilities();
    // Expands the row on each call, because a closed row hides the link whatever else holds.
    const auto linkShows = [&](const Ref<PnEvent>& event) {
        const auto row = show(event);
        expandInvitees();
        UxRunLoop::runPending();
        return !row->linkButton()->isHidden();
    };
    const auto meeting = meetingWith({"Ben"});
    // Shows that the link is there while nothing is broken. Without this the cases below could
    // pass for some other reason.
    ASSERT_TRUE(linkShows(meeting));
    user.wait(1); // until the row has opened
    user.click(inspector->attendeesGadget()->linkButton());
    EXPECT_THAT(panelHost->opened, ElementsAre(meeting));

    const auto local = storedCalendar("On this computer", storedSource("Local", PnSourceType::Local));
    // Each case breaks one condition and answers the event to show.
    const std::pair<const char*, std::function<Ref<PnEvent>()>> cases[] = {
        {"a host without the panel",
            [&] {
                panelHost->opens = false;
                return meetingWith({"Ben"});
            }},
        {"a closed row",
            [&] {
                // Answers no event, since showing one through linkShows would open the row again.
                // The loop then reads the button as it stands.
                show(meeting);
                inspector->attendeesGadget()->enclosingGadgetContainer()->setExpanded(false);
                return Ref<PnEvent>();
            }},
        {"a local calendar",
            [&] {
                const auto event = meetingWith({"Ben"});
                event->setCalendar(local);
                return stored(event);
            }},
        {"no invitees", [&] { return meetingWith({}); }},
        {"no invitations",
            [&] {
                account->setCapabilities(everything & ~PnSourceCapability::Invitations);
                return meeting;
            }},
        {"no free/busy",
            [&] {
                account->setCapabilities(everything & ~PnSourceCapability::Freebusy);
                return meeting;
            }},
        {"an invitee who may forward",
            [&] {
                account->setCapabilities(everything | PnSourceCapability::Forwarding);
                return storedInvitation("Offsite");
            }},
    };
    for (const auto& [condition, breaking] : cases) {
        const auto event = breaking();
        const bool shows = event ? linkShows(event) : !inspector->attendeesGadget()->linkButton()->isHidden();
        EXPECT_FALSE(shows) << condition;
        // Puts back what a case may have changed, so that the next one fails by its own condition
        // alone.
        panelHost->opens = true;
        account->setCapabilities(everything);
    }

    settings->isReadOnly = true;
    // Lets go of the inspector that was made while editing was allowed, so that the next show has
    // to make one under the new setting.
    inspector = nullptr;
    EXPECT_FALSE(linkShows(meeting)) << "a read-only inspector";
}

TEST_F(InviteesRow, AContactChosenFromTheListRanksFirstNextTime)
{
    useAddressBook("BEGIN:VCARD\nUID:berg\nFN:Ann Berg\nEMAIL:berg@x.org\nEND:VCARD\n"
                   "BEGIN:VCARD\nUID:lee\nFN:Ann Lee\nEMAIL:lee@x.org\nEND:VCARD\n");
    const auto event = meetingWith({});
    const auto row = show(event);
    // Asks the row obtained above even after another event is shown: the inspector goes on using
    // the same row.
    const auto first = [&] { return row->matchWithPrefix("Ann").at(0)->displayName(); };
    EXPECT_EQ(first(), "Ann Berg");
    user.click(row->editingField());
    user.type("Ann");
    // Ann Berg leads the list, so one step down reaches Ann Lee, and her address is the one
    // invited.
    user.press(Key::Down);
    user.press(Key::Return);
    EXPECT_THAT(invitedAddresses(event), ElementsAre("mailto:lee@x.org"));
    show(meetingWith({}));
    // Both names match "Ann" equally well, so the earlier choice is what moves Ann Lee to the
    // front.
    EXPECT_EQ(first(), "Ann Lee");
}

TEST_F(InviteesRow, RecordsOnlyTheInviteesAddedAndStillThereAmongTheRecents)
{
    const auto event = meetingWith({"Ben"});
    const auto row = show(event);
    row->addAttendeesForEditingString("ann@x.org");
    row->addAttendeesForEditingString("cid@x.org");
    // Takes out Cid, who was added last. At the commit Ann alone is both added in this session and
    // still invited; Ben was there before and is not recorded.
    event->removeAttendee(event->attendees().back());
    inspector->commitObject();

    std::vector<std::string> recents;
    for (const auto& recent : HjRecentContactsLibrary::defaultInstance()->recentsMatching(
             HjSearchQuery::searchQueryForSearchTerm("", {}, {}, HjRecentsDomainCalendar)))
        recents.push_back(recent.address + " " + recent.sendingAddress.value_or(""));
    // The recent use also carries the identifier of the account it was made with.
    EXPECT_THAT(recents, ElementsAre("ann@x.org " + account->sourceIdentifier()));
}

TEST_F(InviteesRow, CompletionLeavesOutWhoeverIsInvitedSinceTheLastKey)
{
    HjRecentContactsLibrary::defaultInstance()->recordContactEvents(
        {{"ann@x.org", "Ann Lee", HjAddressKind::Email, UxDate::now()},
            {"anna@x.org", "Anna Berg", HjAddressKind::Email, UxDate::now()}},
        HjRecentsDomainCalendar, std::nullopt);
    const auto event = meetingWith({});
    const auto row = show(event);
    // Sorted, so that the comparison is about who is offered and not about ranking.
    const auto completed = [&] {
        std::vector<std::string> addresses;
        for (const auto& result : row->matchWithPrefix("ann"))
            addresses.push_back(result->value().address);
        std::ranges::sort(addresses);
        return addresses;
    };
    EXPECT_THAT(completed(), ElementsAre("ann@x.org", "anna@x.org"));
    // The prefix stays the same between the calls, so a list kept from the last key would still
    // offer Ann. After her removal she must be offered again.
    row->addAttendeesForEditingString("ann@x.org");
    EXPECT_THAT(completed(), ElementsAre("anna@x.org"));
    event->removeAttendee(event->attendees().front());
    EXPECT_THAT(completed(), ElementsAre("ann@x.org", "anna@x.org"));
    // Anna is now invited to the new event and Ann is not, so the two change places in what the
    // same row offers.
    show(meetingWith({}))->addAttendeesForEditingString("anna@x.org");
    EXPECT_THAT(completed(), ElementsAre("ann@x.org")) << "another event, another list";
}

// Replaces the free/busy server with one that holds its requests until a test answers them, which
// lets answers come late or out of order.
struct InviteesFreeBusy : InviteesRow {
    void SetUp() override
    {
        InviteesRow::SetUp();
        ZebFreeBusyCache::setServer(server);
    }

    // Answers one held request with a single span of the given type over the whole range asked
    // for, the same for each address. The index must be that of a request already made. The loop
    // runs afterwards so that the row has taken the answer in.
    void answer(std::size_t request, ZebFreeBusyType type)
    {
        const auto& asked = server->requests.at(request);
        std::map<std::string, ZebFreeBusySpans> spans;
        for (const auto& address : asked.addresses)
            spans[address] = {{asked.range, type}};
        asked.reply(spans);
        UxRunLoop::runPending();
    }

    // Asks with person(name) and not with the invitee from the event, so the type must be found by
    // address.
    ZebFreeBusyType typeOf(const std::string& name)
    {
        return inspector->attendeesGadget()->freeBusyForAttendee(*person(name));
    }

    Ref<HeldServer> server = make<HeldServer>();
};

TEST_F(InviteesFreeBusy, AsksForUndecidedInviteesAndAppliesOnlyAnswersForWhatIsShown)
{
    const auto event = meetingWith({"Bob"});
    // Ann has accepted, so her time is not in question and no request may name her.
    const auto accepted = person("Ann", PnParticipantStatus::Accepted);
    event->addAttendee(accepted);
    show(event);
    for (const auto& request : server->requests)
        EXPECT_THAT(request.addresses, ElementsAre("mailto:bob@example.org"));

    // Moved from ten to two before the answer came: the answer about ten does not count.
    event->setStartDate(dateAt("2026-06-10 14:00"));
    event->setEndDate(dateAt("2026-06-10 15:00"));
    inspector->saveCompleteChange();
    // The save has asked again for the new time, which makes the last request the one about two
    // o'clock. Request 0 still asks about ten.
    const auto askedAtTwo = server->requests.size() - 1;
    answer(0, ZebFreeBusyType::Busy);
    EXPECT_EQ(typeOf("Bob"), ZebFreeBusyType::NoAnswerYet);
    answer(askedAtTwo, ZebFreeBusyType::Free);
    EXPECT_EQ(typeOf("Bob"), ZebFreeBusyType::Free);

    // The two events have the same invitee, so the name alone can't tell their answers apart. The
    // answer asked for the first comes while the second is shown and must be dropped.
    show(meetingWith({"Cid"}));
    const auto askedForFirst = server->requests.size() - 1;
    show(meetingWith({"Cid"}));
    answer(askedForFirst, ZebFreeBusyType::Busy);
    EXPECT_EQ(typeOf("Cid"), ZebFreeBusyType::NoAnswerYet) << "an answer about another event";
}

TEST_F(InviteesFreeBusy, KeepsAKnownTypeAgainstALaterNoAnswerAndRedrawsTheTokensInPlace)
{
    const auto event = meetingWith({"Bob", "Cid"});
    const auto row = show(event);
    // Kept for comparison: finding the same cells after the answer shows that the tokens were
    // redrawn and not built anew.
    const auto tokens = row->attendeesField()->tokenCells();
    answer(0, ZebFreeBusyType::Unavailable);
    EXPECT_EQ(typeOf("Bob"), ZebFreeBusyType::Unavailable);
    EXPECT_EQ(row->attendeesField()->tokenCells(), tokens);

    const CapturedLog log;
    // With the cache empty, asking again yields no answer at first. That must not replace the
    // known type, so Bob stays unavailable and the log notes the update as insignificant.
    ZebFreeBusyCache::invalidateAllCaches();
    row->updateFreeBusyForAttendees({person("Bob")});
    EXPECT_TRUE(log.contains("deemed insignificant"));
    EXPECT_EQ(typeOf("Bob"), ZebFreeBusyType::Unavailable);

    row->attendeesField()->selectTokensInRange({0, 1});
    UxRunLoop::runPending();
    // Read again once the selection is in place, as the state that the coming answer must leave
    // untouched.
    const auto cells = row->attendeesField()->tokenCells();
    answer(server->requests.size() - 1, ZebFreeBusyType::Busy);
    EXPECT_EQ(row->attendeesField()->tokenCells(), cells) << "the selection is left alone";
    EXPECT_EQ(row->attendeesField()->selectedTokenRange(), (UxRange{0, 1}));

    // An account that can't do free/busy overrides whatever was known before.
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::Freebusy);
    EXPECT_EQ(typeOf("Bob"), ZebFreeBusyType::Unsupported);
}

TEST_F(InviteesFreeBusy, AnEventWithoutAStartAsksNothingAndLogsTheEventAndTheCallsThatAsked)
{
    const auto event = meetingWith({"Bob"});
    // Without a start there is no range to ask about, so the request is refused before it reaches
    // the server.
    event->setStartDate(std::nullopt);
    const CapturedLog log;
    EXPECT_FALSE(PnUIFreeBusyInfoCache::requestForEvent(event, {"mailto:bob@example.org"}, {}));
    EXPECT_TRUE(server->requests.empty());
    ASSERT_EQ(log.entries.size(), 1u);
    const auto& message = log.entries[0].message;
    EXPECT_TRUE(message.starts_with("Event " + event->uniqueIdentifier() + " \"Planning\" had no start date"))
        << message;
    // Two line breaks or more mean that at least two further lines follow the message, which is
    // where the calls are listed.
    EXPECT_GE(std::ranges::count(message, '\n'), 2) << "a line for each call";
}

struct InviteesGroups : InviteesRow {
    // Makes a new group object each time with the same URL, so whatever is remembered about the
    // group must be kept by address.
    Ref<PnAttendee> team() const
    {
        const auto group = PnAttendee::attendeeWithNameURL("Team", UxURL::withString("urn:uuid:team"));
        group->setParticipantType(PnParticipantType::Group);
        return group;
    }
};

TEST_F(InviteesGroups, AServerGroupIsExpandedInTheBackgroundOnceAndWithoutTheUser)
{
    const auto event = meetingWith({});
    const auto row = show(event);
    EXPECT_TRUE(row->addPotentialAttendeeToEvent(team()));
    // The call answers before the members are known, and the spinner shows for as long as they are
    // awaited.
    EXPECT_FALSE(row->progressIndicator()->isHidden());
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return event->attendees().size() == 2; }, 10));
    EXPECT_THAT(invitedAddresses(event), ElementsAre("mailto:ann@x.org", "mailto:bob@x.org"));
    EXPECT_TRUE(row->progressIndicator()->isHidden());
    // The members are saved into the event on screen but wait for a commit like any other change.
    EXPECT_EQ(committed(event)->attendees().size(), 0u);

    const auto again = meetingWith({});
    show(again);
    // With the directory emptied, the remembered members are the one source left. They are there
    // as soon as the call returns, without running the loop.
    directory->removeAllRecords();
    EXPECT_TRUE(inspector->attendeesGadget()->addPotentialAttendeeToEvent(team()));
    EXPECT_EQ(again->attendees().size(), 2u) << "from the member cache, at once";
}

TEST_F(InviteesGroups, AGroupChosenFromCompletionLeavesTheUserOut)
{
    const auto event = meetingWith({});
    const auto row = show(event);
    const auto member = [](const std::string& address) {
        return make<KqAutocompleteResult>(address, KqAutocompleteResultValue{address, KqAddressType::Email});
    };
    row->suggestionSelected(DlmSuggestion(make<KqAutocompleteResult>(
        "Team", std::vector{member("ann@x.org"), member("ME@example.org"), member("bob@x.org")})));
    EXPECT_THAT(invitedAddresses(event), ElementsAre("mailto:ann@x.org", "mailto:bob@x.org"));
}

TEST_F(InviteesGroups, MembersThatArriveAfterTheUserMovedOnJoinNobody)
{
    const auto first = meetingWith({});
    const auto row = show(first);
    row->addPotentialAttendeeToEvent(team());
    const auto second = meetingWith({"Zed"});
    show(second);
    // Waits on the member cache, because the event on screen must show no sign of the arrival. The
    // loop then runs once more, to give a late addition the chance to happen before the check.
    ASSERT_TRUE(UxRunLoop::runUntil(
        [&] {
            return ZebGroupMembersCache::sharedController()
                ->membersOfGroupWithPrincipalAddress("urn:uuid:team", account->sourceIdentifier())
                .has_value();
        },
        10));
    UxRunLoop::runPending();
    EXPECT_THAT(invitedAddresses(second), ElementsAre("mailto:zed@example.org"));
}

TEST_F(InviteesGroups, AFailedExpansionIsRememberedAsAnInvalidGroup)
{
    class Failing : public ZebLocalDirectory {
    public:
        void expandGroup(const std::string&, GroupReply reply) override
        {
            // Replies with a member and an error together. The error decides: Ann must not be
            // invited although she is in the reply.
            reply(std::vector<ZebGroupMember>{{"mailto:ann@x.org"}}, UxError{"test", 500, "The server is down."});
        }
    };
    ZebAgentLink::agent()->setDirectory(make<Failing>());
    const auto event = meetingWith({});
    const auto row = show(event);
    EXPECT_TRUE(row->addPotentialAttendeeToEvent(team()));
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return row->progressIndicator()->isHidden(); }, 10));
    // An empty list in the cache differs from no entry: it records that the group was tried and
    // gave nobody.
    EXPECT_THAT(ZebGroupMembersCache::sharedController()->membersOfGroupWithPrincipalAddress(
                    "urn:uuid:team", account->sourceIdentifier()),
        testing::Optional(testing::IsEmpty()));
    EXPECT_TRUE(event->attendees().empty());

    const CapturedLog log;
    // The remembered failure is enough to refuse the group right away, without asking the
    // directory again.
    EXPECT_FALSE(row->addPotentialAttendeeToEvent(team()));
    EXPECT_TRUE(log.contains("Tried to add invalid group"));
    EXPECT_TRUE(event->attendees().empty());
}

TEST_F(InviteesGroups, TheSpinnerOfASilentAgentStopsAfterThirtySeconds)
{
    class Silent : public ZebLocalDirectory {
    public:
        // Drops the reply unused, so no answer can stop the spinner and the time limit has to.
        void expandGroup(const std::string&, GroupReply) override {}
    };
    ZebAgentLink::agent()->setDirectory(make<Silent>());
    const auto row = show(meetingWith({}));
    row->addPotentialAttendeeToEvent(team());
    EXPECT_FALSE(row->progressIndicator()->isHidden());
    // Moves the clock by the gadget's own limit, so the test needs no real waiting and follows the
    // limit if it changes.
    UxClock::advance(PnUIAttendeesGadget::secondsGroupExpansionIsAwaited);
    EXPECT_TRUE(row->progressIndicator()->isHidden());
}

}
}
