/*
 * Checks how the attendees row turns what lies on a pasteboard into invitees, and how it writes
 * invitees out again. The reading tests show an event, build a pasteboard from raw data and
 * compare the addresses of the people found. The others go through the token field by drop, paste,
 * copy and drag, and look at the event afterwards. A paste or a dropped group reaches the event
 * only after the run loop has turned, so those tests let it run before they count invitees.
 */
#include "Dayloom/DlmPasteboardTypes.h"
#include "InviteesFixture.h"
#include "basework/UxFiles.h"
#include "contacts/WqBookAccess.h"
#include "contacts/WqDivivuvOdor.h"
#include "paneforge/windows/UxPasteboard.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct InviteesPasteboard : InviteesRow {
    // Each pair names the type first, while setData takes the data first. The data goes in as raw
    // bytes, so a test can also hand over something that does not parse.
    static Ref<UxPasteboard> load(std::initializer_list<std::pair<std::string_view, std::string>> contents)
    {
        const auto pasteboard = make<UxPasteboard>();
        for (const auto& [type, data] : contents)
            pasteboard->setData(data, type);
        return pasteboard;
    }

    // Reads through the inspector's own row, so show must have been called before. Someone without
    // a URL counts as an empty string and still makes a comparison fail, instead of dropping out
    // of sight.
    std::vector<std::string> readAddresses(const Ref<UxPasteboard>& pasteboard)
    {
        std::vector<std::string> addresses;
        for (const auto& attendee : inspector->attendeesGadget()->representedObjectsFromPasteboard(*pasteboard))
            addresses.push_back(attendee->URL() ? attendee->URL()->absoluteString() : "");
        return addresses;
    }
};

constexpr const char* annCard = "BEGIN:VCARD\nFN:Ann Lee\nEMAIL:ann@x.org\nEND:VCARD\n";

// People are taken from the first type that gives any, here the dictionaries, so the card and the
// text add no one. Rooms and groups are read in addition to them.
TEST_F(InviteesPasteboard, ReadsTheFirstKindOfPeopleAndEveryKindOfRecordBeside)
{
    show(meetingWith({}));
    // Just the first of these three entries makes an invitee: the second has an empty name and the
    // third is not a dictionary.
    const auto dictionaries = UxPropertyList(
        UxPropertyList::Array{UxPropertyList::Dictionary{{"name", "Bob"}, {"URL", "mailto:bob@x.org"}, {"userType", 1}},
            UxPropertyList::Dictionary{{"name", ""}, {"URL", "mailto:nobody@x.org"}}, UxPropertyList("garbage")});
    // A room is serialized twice: its own dictionary becomes data, and an array of such data is
    // serialized again for the pasteboard.
    const auto room = UxPropertyList(
        UxPropertyList::Dictionary{{"TYPE", "WPLocation"}, {"CN", "Atrium"}, {"ZEBURI", "atrium@x.org"}});
    // The group's identifier serves as its address. The plain "x" put beside it in the array is
    // passed over without spoiling the group.
    const auto group = UxPropertyList::Dictionary{{"GroupIdentifier", "urn:uuid:team"}, {"DisplayName", "Team"}};
    const auto pasteboard = load({{PnUIAttendeePasteboardType, dictionaries.serialized()}, {UxVCardPboardType, annCard},
        {ZEBResourcePboardType, UxPropertyList(UxPropertyList::Array{UxData{room.serialized()}}).serialized()},
        {ZEBGroupPboardType, UxPropertyList(UxPropertyList::Array{group, UxPropertyList("x")}).serialized()},
        {UxStringPboardType, "cid@x.org"}});
    EXPECT_THAT(readAddresses(pasteboard), ElementsAre("mailto:bob@x.org", "mailto:atrium@x.org", "urn:uuid:team"));

    // Bytes that are not valid UTF-8, an object cut off in the middle, and an array whose elements
    // are of the wrong kind.
    for (const auto& broken : {std::string("\xff\xfe"), std::string("{\"a\":"), std::string("[1,2,3]")}) {
        // Each type is alone on its pasteboard, so a fallback to another type cannot hide how the
        // broken one is handled.
        for (const auto type : {PnUIAttendeePasteboardType, ZEBResourcePboardType, ZEBGroupPboardType,
                 WqGroupsUIDsPboardType, UxVCardPboardType})
            EXPECT_THAT(readAddresses(load({{type, broken}})), ElementsAre()) << type;
    }
}

TEST_F(InviteesPasteboard, TextIsSplitOutsideQuotesAndReadOnlyWhenNothingElseGaveSomeone)
{
    show(meetingWith({}));
    // Commas and line breaks separate people, but the comma in "Ray, Bob" is inside quotes and
    // leaves one person. The line break at the end adds no empty entry, and names without an
    // address give nobody here.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Ann Lee <ann@x.org>, bob@x.org", {"mailto:ann@x.org", "mailto:bob@x.org"}},
        {"\"Ray, Bob\" <bob@x.org>", {"mailto:bob@x.org"}},
        {"ann@x.org\ncid@x.org\n", {"mailto:ann@x.org", "mailto:cid@x.org"}},
        {"Jon Smth, nobody", {}},
    };
    for (const auto& [text, addresses] : cases)
        EXPECT_EQ(readAddresses(load({{UxStringPboardType, text}})), addresses) << text;
}

TEST_F(InviteesPasteboard, TheAddressBookIsReadOnlyWhileTheUserAllowsIt)
{
    // The group refers to Ann by her UID, so finding its member takes a second look into the same
    // book.
    useAddressBook("BEGIN:VCARD\nUID:ann\nFN:Ann Lee\nEMAIL:ann@x.org\nEND:VCARD\n"
                   "BEGIN:VCARD\nKIND:group\nUID:crew\nFN:Crew\nMEMBER:urn:uuid:ann\nEND:VCARD\n");
    show(meetingWith({}));
    // A person's UID, a group's UID and a bare name: none of the three holds an address, so Ann's
    // can come only from the book.
    const Ref<UxPasteboard> loads[] = {
        load({{WqPeopleUIDsPboardType, UxPropertyList(std::vector<std::string>{"ann"}).serialized()}}),
        load({{WqGroupsUIDsPboardType, UxPropertyList(std::vector<std::string>{"crew"}).serialized()}}),
        load({{UxStringPboardType, "Ann Lee"}}),
    };
    for (const auto& pasteboard : loads)
        EXPECT_THAT(readAddresses(pasteboard), ElementsAre("mailto:ann@x.org"));
    // The same pasteboards are read again, which leaves the permission as the one thing that
    // differs.
    setWqbookAccessAllowed(false);
    for (const auto& pasteboard : loads)
        EXPECT_THAT(readAddresses(pasteboard), ElementsAre());
    // A full address needs no book and is still read without the permission.
    EXPECT_THAT(readAddresses(load({{UxStringPboardType, "cid@x.org"}})), ElementsAre("mailto:cid@x.org"));
    // TearDown in InviteesRow does not restore this setting, so the test turns it back on itself.
    setWqbookAccessAllowed(true);

    // An empty card type gives no one and so does not keep the text from being read. The text is
    // then recognised as a card, not split at its line breaks.
    EXPECT_THAT(
        readAddresses(load({{UxVCardPboardType, ""}, {UxStringPboardType, annCard}})), ElementsAre("mailto:ann@x.org"))
        << "cards given as text under an empty card type";
}

TEST_F(InviteesPasteboard, OnlyCardFilesOnThisComputerAreRead)
{
    show(meetingWith({}));
    const auto path = (scratchFolder() / "ann.vcf").string();
    writeToFileAtomically(annCard, path);
    const auto pasteboard = make<UxPasteboard>();
    // Both URLs end in .vcf, so the ending cannot decide. The web address comes first to show that
    // it is skipped and does not end the reading.
    pasteboard->writeURLs({*UxURL::withString("https://x.org/bob.vcf"), UxURL::fileURLWithPath(path)});
    EXPECT_THAT(readAddresses(pasteboard), ElementsAre("mailto:ann@x.org"));
}

// A drop counts as taken even when it changes nothing. If it were refused, the text could end up
// elsewhere, which is why the notes are compared too.
TEST_F(InviteesPasteboard, ADropOfSomeoneInvitedAlreadyIsTakenAndLeavesTheNotesAlone)
{
    const auto event = meetingWith({"Ben"});
    event->setNotes("Agenda");
    const auto row = show(stored(event));
    expandInvitees();
    EXPECT_TRUE(user.drop(row->attendeesField(), load({{UxStringPboardType, "ben@example.org"}})));
    EXPECT_EQ(event->notes(), "Agenda");
    // Ben is matched by his address and not added twice. The organizer is not among the attendees,
    // so the count is 1.
    EXPECT_EQ(event->attendees().size(), 1u);

    const auto team = load({{ZEBGroupPboardType,
        UxPropertyList(UxPropertyList::Array{
                           UxPropertyList::Dictionary{{"GroupIdentifier", "urn:uuid:team"}, {"DisplayName", "Team"}}})
            .serialized()}});
    EXPECT_TRUE(user.drop(row->attendeesField(), team)) << "members that come later";
    // The drop returns before the group's members are known. They come from the directory later,
    // so the count is waited for instead of being read at once.
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return event->attendees().size() == 3; }, 10));
    EXPECT_EQ(event->notes(), "Agenda");
}

TEST_F(InviteesPasteboard, CopiedTokensPasteIntoAnotherEventAsTheSameInvitees)
{
    const auto source = meetingWith({"Ben", "Cid"});
    const auto room = PnAttendee::attendeeWithNameEmailAddress("Lab", "lab@x.org");
    // The kind of participant has to survive the round trip: the room must arrive as 3, while
    // people arrive as 1.
    room->setParticipantType(PnParticipantType::Resource);
    source->addAttendee(room);
    auto row = show(stored(source));
    const auto copied = make<UxPasteboard>();
    ASSERT_TRUE(row->tokenFieldWriteRepresentedObjectsToPasteboard(
        *row->attendeesField(), row->attendeesField()->objectValue(), *copied));
    EXPECT_EQ(copied->string(), "Ben\nCid\nLab");
    // With value_or a missing type reads as no cards and fails the count, where using an empty
    // optional directly would be undefined.
    EXPECT_EQ(WqPerson::peopleFromVCardData(copied->dataForType(UxVCardPboardType).value_or("")).size(), 3u);
    EXPECT_THAT(UxPropertyList::withSerialized(copied->dataForType(IkpAddressPasteboardType).value_or("")).strings(),
        ElementsAre("Ben <ben@example.org>", "Cid <cid@example.org>", "Lab <lab@x.org>"));

    const auto target = meetingWith({});
    row = show(target);
    // The field is handed no objects to insert, because the row adds the invitees itself on a
    // later turn of the run loop.
    EXPECT_EQ(row->tokenFieldReadFromPasteboard(*row->attendeesField(), *copied), std::nullopt);
    EXPECT_TRUE(target->attendees().empty()) << "the paste waits for the next turn";
    UxRunLoop::runPending();
    std::vector<std::string> invited;
    for (const auto& attendee : target->attendees())
        invited.push_back(
            attendee->nameUsingAddressAsBackup() + " " + std::to_string(int(attendee->participantType())));
    EXPECT_THAT(invited, UnorderedElementsAre("Ben 1", "Cid 1", "Lab 3"));
}

TEST_F(InviteesPasteboard, CopiedTokensReplaceTheClipboardAndDraggedOnesCarryTheSame)
{
    const auto path = (scratchFolder() / "ann.vcf").string();
    writeToFileAtomically(annCard, path);
    const auto clipboard = UxPasteboard::generalPasteboard();
    clipboard->clearContents();
    // A card file left over from an earlier copy. If copying tokens did not clear the clipboard,
    // Ann would turn up in the paste at the end.
    clipboard->writeURLs({UxURL::fileURLWithPath(path)});
    const auto source = meetingWith({"Ben", "Cid"});
    source->setNotes("Agenda");
    auto row = show(stored(source));
    expandInvitees();
    const auto field = row->attendeesField();
    user.click(field, field->frameOfTokenAtIndex(0)->center());
    user.press('c', Ctrl);
    EXPECT_FALSE(clipboard->hasType(UxURLPboardType)) << "the card copied before is gone";
    EXPECT_EQ(clipboard->string(), "Ben");

    // A press on one of the selected tokens drags them all.
    field->selectTokensInRange({0, 2});
    // The press is on the second token, yet both names travel, since both are selected.
    const auto load = user.dragOut(field, field->frameOfTokenAtIndex(1)->center());
    ASSERT_TRUE(load);
    EXPECT_EQ(load->string(), "Ben\nCid");
    EXPECT_TRUE(load->hasType(PnUIAttendeePasteboardType));
    user.moveMouse(field);
    // The row accepts its own tokens back but adds nobody, so there are still two invitees.
    EXPECT_NE(user.dropHere(), UxDragOperation::None) << "taken by its own row";
    EXPECT_EQ(source->attendees().size(), 2u);
    EXPECT_EQ(source->notes(), "Agenda");

    const auto target = meetingWith({});
    row = show(target);
    // Pasting gives Ben alone: the drag of both tokens used a pasteboard of its own and left the
    // clipboard as the copy had filled it.
    row->tokenFieldReadFromPasteboard(*row->attendeesField(), *clipboard);
    UxRunLoop::runPending();
    EXPECT_THAT(invitedAddresses(target), ElementsAre("mailto:ben@example.org"));
}

TEST_F(InviteesPasteboard, TheCardOfACopiedPhoneInviteeReadsBack)
{
    const auto source = meetingWith({});
    source->addAttendee(PnAttendee::attendeeWithNamePhoneNumber("Dee", "+12025550100"));
    const auto row = show(stored(source));
    const auto copied = make<UxPasteboard>();
    ASSERT_TRUE(row->tokenFieldWriteRepresentedObjectsToPasteboard(
        *row->attendeesField(), row->attendeesField()->objectValue(), *copied));
    show(meetingWith({}));
    // Only the card is carried over, so the richer types written with it cannot supply the phone
    // number. The result is compared with the URL of the original invitee.
    EXPECT_THAT(readAddresses(load({{UxVCardPboardType, copied->dataForType(UxVCardPboardType).value_or("")}})),
        ElementsAre(source->attendees().front()->URL()->absoluteString()));
    // A card with a name but neither an address nor a number gives nobody.
    EXPECT_THAT(readAddresses(load({{UxVCardPboardType, "BEGIN:VCARD\nFN:Nobody\nEND:VCARD\n"}})), ElementsAre());
}

}
}
