/*
 * Puts people, groups, rooms and files on a pasteboard, hands it to the drop functions and checks
 * what the event gains. The fixture writes an address book first, because UIDs on the pasteboard
 * are looked up there. The functions change the event in memory and return whether the pasteboard
 * held something of their kind.
 */
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/PnEventDrops.h"
#include "basework/UxFiles.h"
#include "basework/UxString.h"
#include "contacts/WqDivivuvOdor.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnAttachment.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using List = UxPropertyList;

class EventDrops : public testing::Test, public StoreFixture {
protected:
    EventDrops()
    {
        // The group names one member by the UID of a card and the other by a mail address that has
        // no card, so expanding it has to handle both.
        writeToFileAtomically("BEGIN:VCARD\nUID:ann\nFN:Ann\nEMAIL:ann@a.org\nEND:VCARD\n"
                              "BEGIN:VCARD\nUID:team\nKIND:group\nMEMBER:ann\nMEMBER:mailto:bo@b.org",
            WqDivivuvOdor::sharedWqbook()->folder() + "/all.vcf");
    }

    void put(std::string_view type, List::Array entries)
    {
        pasteboard->setData(List(std::move(entries)).serialized(), type);
    }

    std::string invitees() const
    {
        std::vector<std::string> names;
        for (const auto& attendee : event->attendees())
            names.push_back(attendee->name().value());
        return joined(names, " ");
    }

    Ref<PnEvent> event = storedEvent("Review");
    Ref<UxPasteboard> pasteboard = make<UxPasteboard>();
};

TEST_F(EventDrops, PeopleCardsResourcesAndRoomsAreInvitedInThatOrder)
{
    pasteboard->setString("ann@a.org");
    EXPECT_FALSE(draggedWqPeople(*event, *pasteboard));
    // True means that a known type is present, not that somebody was invited: this unreadable data
    // adds nobody to the list checked below.
    pasteboard->setData("rubbish", ZEBLocationPboardType);
    EXPECT_TRUE(draggedWqPeople(*event, *pasteboard));

    // Rooms and resources are nested: an array of data items, each of them a serialized dictionary
    // of its own.
    const auto record = [](List::Dictionary entries) { return UxData{List(std::move(entries)).serialized()}; };
    // The empty record and the number are passed over, so one room comes out of three entries.
    put(ZEBLocationPboardType, {record({{"TYPE", "WPLocation"}, {"CN", "Atrium"}}), record({}), 7});
    put(ZEBResourcePboardType, {record({{"CN", "Projector"}})});
    put(WqPeopleUIDsPboardType, {"team", "gone", "ann"});
    // The card without a name gives no invitee, while the last one counts although its END line is
    // missing.
    pasteboard->setData(
        "BEGIN:VCARD\nFN:Cy\nEND:VCARD\nBEGIN:VCARD\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nFN:Di", UxVCardPboardType);
    EXPECT_TRUE(draggedWqPeople(*event, *pasteboard));
    EXPECT_EQ(invitees(), "Ann Cy Di Projector Atrium");
    // The drop does not save, so the stored event still has no attendees.
    EXPECT_FALSE(committed(event)->hasAttendees());
}

TEST_F(EventDrops, ALocalGroupAddsItsMembersAndAServersGroupItself)
{
    put(WqPeopleUIDsPboardType, {"ann"});
    EXPECT_FALSE(draggedWqGroup(*event, *pasteboard));

    // Ann's UID stands here by itself and also among the members of the team, yet she is invited
    // once.
    put(WqGroupsUIDsPboardType, {"ann", "team"});
    put(ZEBGroupPboardType,
        {List::Dictionary{{"GroupIdentifier", ""}, {"DisplayName", "Nobody"}},
            List::Dictionary{{"GroupIdentifier", "urn:group:sales"}, {"DisplayName", "Sales"}}});
    EXPECT_TRUE(draggedWqGroup(*event, *pasteboard));
    EXPECT_EQ(invitees(), "Ann bo@b.org Sales");
    EXPECT_EQ(event->attendees().back()->participantType(), PnParticipantType::Group);
}

TEST_F(EventDrops, OnlyFilesAreAttached)
{
    // In a URL the space and the # have to be escaped. Left raw, the # would start a fragment and
    // cut the name to "plan ", so the check at the end covers the way there and back.
    const auto path = (scratchFolder() / "plan #1.txt").string();
    writeToFileAtomically("plan", path);
    // The path looks like that of a local file, but the scheme is https, so it must not be
    // attached.
    const auto link = *UxURL::withString("https://a.org/etc/passwd");
    pasteboard->writeURLs({link});
    EXPECT_FALSE(addAttachmentsFromDraggingPasteboard(*event, *pasteboard) || addAttachmentsWithURLs(*event, {link}));

    pasteboard->writeURLs({link, UxURL::fileURLWithPath(path)});
    EXPECT_TRUE(addAttachmentsFromDraggingPasteboard(*event, *pasteboard));
    ASSERT_EQ(event->attachments().size(), 1u);
    EXPECT_EQ(event->attachments().front()->filename(), "plan #1.txt");
}

}
}
