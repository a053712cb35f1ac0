/*
 * Checks the menu that an invitee's token offers and what its items do. Each test shows an event
 * in the inspector, asks the attendees row for the menu of one invitee, and compares the items as
 * lines of text or performs one of them. What is offered depends on the address book, on the kind
 * of invitee and on whether the inspector is read-only. Actions change the event on screen and
 * save it without committing, or hand a URL to the workspace, whose list of opened URLs the tests
 * read.
 */
#include "InviteesFixture.h"
#include "basework/UxFiles.h"
#include "contacts/WqBookAccess.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWorkspace.h"
#include "zebcore/ZebAddresses.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Supplies contacts for the menus. The base's SetUp runs first and its TearDown last, so the
// base's surroundings are there for both steps in between.
struct InviteeMenu : InviteesRow {
    void SetUp() override
    {
        InviteesRow::SetUp();
        // Ben's first two addresses differ in letter case alone and must appear as one line. Cid
        // has a single address and Dee has phone numbers but no e-mail address.
        useAddressBook("BEGIN:VCARD\nUID:ben\nFN:Ben\nEMAIL:ben@example.org\nEMAIL:BEN@example.org\n"
                       "EMAIL:ben@home.example\nEND:VCARD\n"
                       "BEGIN:VCARD\nUID:cid\nFN:Cid\nEMAIL:cid@example.org\nEND:VCARD\n"
                       "BEGIN:VCARD\nUID:dee\nFN:Dee\nTEL:+1 202 555 0100\nTEL:+1 202 555 0199\nEND:VCARD\n");
    }
    void TearDown() override
    {
        // A handler set by a test refers to that test's local variables, so it must be gone before
        // the next test, also when an assertion ends the test early.
        UxWorkspace::setHandlerForScheme("wqbook", nullptr);
        InviteesRow::TearDown();
    }

    // Needs an event on screen, since the row comes from the inspector that show sets up. The
    // attendee need not belong to that event.
    Ref<UxMenu> menuFor(const Ref<PnAttendee>& attendee)
    {
        const auto row = inspector->attendeesGadget();
        return row->tokenFieldMenuForRepresentedObject(*row->attendeesField(), attendee);
    }

    /// Each item as its title, with "*" when it is on, "(off)" when disabled, "alt" for an alternate and the tool tip.
    static std::vector<std::string> describe(const Ref<UxMenu>& menu)
    {
        std::vector<std::string> lines;
        for (const auto& item : menu->items()) {
            if (item->isSeparatorItem()) {
                lines.push_back("-");
                continue;
            }
            auto line = item->title();
            if (item->isOn())
                line += " *";
            if (!item->isEnabled())
                line += " (off)";
            if (item->isAlternate())
                line += " alt";
            if (!item->toolTip().empty())
                line += " [" + item->toolTip() + "]";
            lines.push_back(line);
        }
        return lines;
    }

    // Alternates are passed over because they share their title with the item before them, as with
    // the two "Copy Invitee Address" items. Answers null when no title fits.
    Ref<UxMenuItem> itemTitled(const Ref<UxMenu>& menu, std::string_view title)
    {
        for (const auto& item : menu->items()) {
            if (item->title() == title && !item->isAlternate())
                return item;
        }
        return nullptr;
    }
};

TEST_F(InviteeMenu, OffersWhatTheOrganizerMayDoWithEachKindOfInvitee)
{
    const auto event = meetingWith({"Ben", "Cid", "Eve"});
    const auto phone = PnAttendee::attendeeWithNamePhoneNumber("Dee", "+12025550100");
    event->addAttendee(phone);
    show(stored(event));
    // Answers a reference of its own, which outlives the local list. The name must be among the
    // attendees, since the result of the search is used without a test.
    const auto invitee = [&](const std::string& name) {
        const auto attendees = event->attendees();
        return *std::ranges::find(attendees, name, &PnAttendee::nameUsingAddressAsBackup);
    };

    // The star marks the address Ben is invited by. Cid has no second address to tell it from and
    // gets no star. Eve has no card, so she is offered "Add to Rolodeck" in place of "Show Contact
    // Card".
    EXPECT_THAT(describe(menuFor(invitee("Ben"))),
        ElementsAre("ben@example.org * (off)", "ben@home.example (off)", "-", "Optional", "Remove Invitee",
            "Copy Invitee Address [ben@example.org]", "Copy Invitee Address alt [mailto:ben@example.org]", "-",
            "Show Contact Card", "Invite Again", "Send Email [ben@example.org]"));
    EXPECT_THAT(describe(menuFor(invitee("Cid"))).front(), "cid@example.org (off)");
    EXPECT_THAT(describe(menuFor(invitee("Eve"))),
        ElementsAre("eve@example.org (off)", "-", "Optional", "Remove Invitee",
            "Copy Invitee Address [eve@example.org]", "Copy Invitee Address alt [mailto:eve@example.org]", "-",
            "Add to Rolodeck", "Invite Again", "Send Email [eve@example.org]"));

    // Phone numbers are no address to write to, yet the current one is what the copy takes.
    const auto dee = describe(menuFor(invitee("Dee")));
    EXPECT_EQ(dee.front(), "+1 202-555-0100 * (off)");
    EXPECT_THAT(dee, testing::Contains("Copy Invitee Address [+12025550100]"));
    EXPECT_EQ(dee.back(), "Send Email (off)");

    // The members of this group are not known yet, so a loading line stands where the addresses
    // would be. Items for a single person, such as "Optional" and "Send Email", are missing.
    const auto group = PnAttendee::attendeeWithNameURL("Team", UxURL::withString("mailto:team@x.org"));
    group->setParticipantType(PnParticipantType::Group);
    event->addAttendee(group);
    EXPECT_THAT(describe(menuFor(group)),
        ElementsAre("Loading team@x.org\u2026 (off)", "-", "Remove Group", "Copy Invitee Address [team@x.org]",
            "Copy Invitee Address alt [mailto:team@x.org]"));

    const auto row = inspector->attendeesGadget();
    // Without an address there is nothing to list or copy, and the token gets no menu at all.
    EXPECT_FALSE(row->tokenFieldHasMenuForRepresentedObject(
        *row->attendeesField(), PnAttendee::attendeeWithNameURL("Nobody", URLForNoMail())));
}

TEST_F(InviteeMenu, AReadOnlyInspectorOffersOnlyToLookAndCopy)
{
    // Set before the event is shown. Compared with the organizer's menu, "Optional", "Remove
    // Invitee" and "Invite Again" are gone.
    settings->isReadOnly = true;
    const auto event = meetingWith({"Ben"});
    show(event);
    EXPECT_THAT(describe(menuFor(event->attendees().front())),
        ElementsAre("ben@example.org * (off)", "ben@home.example (off)", "-", "Copy Invitee Address [ben@example.org]",
            "Copy Invitee Address alt [mailto:ben@example.org]", "-", "Show Contact Card",
            "Send Email [ben@example.org]"));
}

TEST_F(InviteeMenu, ActionsChangeTheInviteeAndSaveWithoutCommitting)
{
    const auto event = meetingWith({"Ben"});
    show(event);
    const auto ben = event->attendees().front();
    auto menu = menuFor(ben);
    menu->performActionForItem(itemTitled(menu, "Optional"));
    EXPECT_EQ(ben->participantRole(), PnParticipantRole::Optional);
    // "Optional" is a toggle: performed again from a fresh menu it makes Ben required once more.
    menu = menuFor(ben);
    menu->performActionForItem(itemTitled(menu, "Optional"));
    EXPECT_EQ(ben->participantRole(), PnParticipantRole::Required);

    // Declined is set first, so that the pending status below can come from the action alone.
    ben->setParticipantStatus(PnParticipantStatus::Declined);
    menu->performActionForItem(itemTitled(menu, "Invite Again"));
    EXPECT_EQ(ben->participantStatus(), PnParticipantStatus::Pending);
    EXPECT_TRUE(ben->scheduleForceSend());

    // The alternate copy item can't be found by title, so it is taken by position: two addresses,
    // a separator, "Optional", "Remove Invitee" and the plain copy item are 0 to 5, which leaves
    // 6.
    menu->performActionForItem(menu->items()[6]);
    EXPECT_EQ(UxPasteboard::generalPasteboard()->string(), "mailto:ben@example.org");

    // The removal reaches the event on screen, while the committed copy still has its one
    // attendee.
    menu->performActionForItem(itemTitled(menu, "Remove Invitee"));
    EXPECT_TRUE(event->attendees().empty());
    EXPECT_EQ(committed(event)->attendees().size(), 1u);
}

TEST_F(InviteeMenu, SendEmailOpensAMessageWhoseTitleCannotAddRecipients)
{
    const auto event = meetingWith({"Ben"});
    // Put into the URL as it is, this title would end the subject at "&" and begin a bcc field.
    // Encoded, "&" becomes %26, "=" %3D and "@" %40, so the whole title stays within the subject.
    event->setTitle("Plan & bcc=spy@x.org?");
    show(stored(event));
    const auto menu = menuFor(event->attendees().front());
    menu->performActionForItem(itemTitled(menu, "Send Email"));
    ASSERT_EQ(workspace->openedURLs.size(), 1u);
    const auto& URL = workspace->openedURLs[0];
    EXPECT_TRUE(URL.starts_with("mailto:ben@example.org?subject=Plan%20%26%20bcc%3Dspy%40x.org%3F&body=")) << URL;
    EXPECT_EQ(URL.find("&bcc"), std::string::npos);
}

TEST_F(InviteeMenu, AddToRolodeckWritesACardOpensItAndTrustsTheOrganizer)
{
    const auto invitation = storedInvitation("Offsite");
    // Marked as junk beforehand, so the check below shows that adding the contact clears the mark.
    invitation->setIsJunk(true, true);
    show(invitation);
    std::vector<std::string> shown;
    UxWorkspace::setHandlerForScheme("wqbook", [&](const UxURL& URL) {
        shown.push_back(URL.absoluteString());
        return true;
    });
    const auto olivia = PnAttendee::attendeeWithNameEmailAddress("Olivia", "olivia@example.org");
    const auto menu = menuFor(olivia);
    menu->performActionForItem(itemTitled(menu, "Add to Rolodeck"));

    const auto people = WqDivivuvOdor::sharedWqbook()->peopleWithValue("olivia@example.org", WqProperty::Email);
    ASSERT_EQ(people.size(), 1u);
    ASSERT_EQ(workspace->openedURLs.size(), 1u);
    // The identifier is percent-encoded before it goes into the URL, as it may hold characters
    // with a meaning there.
    EXPECT_EQ(workspace->openedURLs[0], "wqbook://" + addingPercentEncoding(people[0]->uniqueId()));
    EXPECT_FALSE(invitation->couldBeJunk());

    // With no handler for the scheme, the same action falls back to opening the card's file.
    UxWorkspace::setHandlerForScheme("wqbook", nullptr);
    const auto zoe = PnAttendee::attendeeWithNameEmailAddress("Zoe", "zoe@example.org");
    const auto again = menuFor(zoe);
    again->performActionForItem(itemTitled(again, "Add to Rolodeck"));
    ASSERT_EQ(workspace->openedURLs.size(), 2u);
    EXPECT_TRUE(workspace->openedURLs[1].starts_with("file://")) << "the card's own file";
    EXPECT_TRUE(workspace->openedURLs[1].ends_with(".vcf"));

    // Without access to the address book the item is still offered, but performing it opens
    // nothing and the count stays at 2. Access is given back at the end, because the setting would
    // outlast the test.
    setWqbookAccessAllowed(false);
    EXPECT_THAT(describe(menuFor(zoe)), testing::Contains("Add to Rolodeck"));
    again->performActionForItem(itemTitled(again, "Add to Rolodeck"));
    EXPECT_EQ(workspace->openedURLs.size(), 2u);
    setWqbookAccessAllowed(true);
}

}
}
