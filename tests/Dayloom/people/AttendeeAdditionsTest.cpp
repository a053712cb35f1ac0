/*
 * Checks the conversions between invitees and the other forms a person takes: contact cards, group
 * members, typed text, completion results, stored records and dictionaries. Most tests run a table
 * of inputs and compare one summary string, so a wrong name, URL, e-mail address or phone number
 * shows up in a single comparison. Tests that look people up first write a vCard file into the
 * folder of the shared address book. Several convert there and back, to show that nothing the
 * summary holds is lost.
 */
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "Dayloom/people/PnUIAutocompleteAttendeeImporter.h"
#include "basework/UxFiles.h"
#include "basework/UxFormat.h"
#include "contacts/KqAutocompleteResult.h"
#include "contacts/WqDivivuvOdor.h"
#include "zebcore/ZebAddresses.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Dictionary = UxPropertyList::Dictionary;

/// "name|URL|e-mail address|phone number".
std::string summary(const Ref<PnAttendee>& attendee)
{
    // A refused conversion becomes a word, so it can stand in the same tables as the others. An
    // invitee that is passed in must have a URL, which is read without a test.
    if (!attendee)
        return "nobody";
    return stringWithFormat("%@|%@|%@|%@", attendee->name().value_or(""), attendee->URL()->absoluteString(),
        attendee->emailAddress().value_or(""), attendee->phoneNumber().value_or(""));
}

TEST(AttendeeAdditions, APersonsURLIsTheirCalendarAddressElseEmailElsePhone)
{
    // A "tel:" calendar address also fills the phone number. With an e-mail address the card's TEL
    // is left out altogether. With TEL alone the URL holds bare digits, 2025550143, while the
    // phone number keeps the card's spacing. A card without a name gives nobody, even with an
    // address.
    const std::pair<std::string, std::string> cases[] = {
        {"FN:Ann\nCALADRURI:mailto:cal@a.org\nEMAIL:ann@a.org", "Ann|mailto:cal@a.org|ann@a.org|"},
        {"FN:Ann\nCALADRURI:tel:+12025550143\nEMAIL:ann@a.org", "Ann|tel:+12025550143|ann@a.org|+12025550143"},
        {"FN:Ann\nEMAIL:ann@a.org\nTEL:202 555 0143", "Ann|mailto:ann@a.org|ann@a.org|"},
        {"FN:Ann\nTEL:202 555 0143", "Ann|tel:2025550143||202 555 0143"},
        {"FN:Ann", "Ann|" + URLForNoMail().absoluteString() + "||"},
        {"EMAIL:ann@a.org", "nobody"},
    };
    // The card gets no END line, so the reader must also accept one that the end of the data
    // closes.
    for (const auto& [card, expected] : cases)
        EXPECT_EQ(summary(attendeeFromPerson(*WqPerson::peopleFromVCardData("BEGIN:VCARD\n" + card).at(0))), expected);
}

TEST(AttendeeAdditions, AGroupsMembersComeWithTheAddressesThatItNames)
{
    writeToFileAtomically("BEGIN:VCARD\nFN:Ann\nEMAIL:ann@a.org\nEMAIL:lee@a.org\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:Bo\nTEL:+12025550100\nTEL:+12025550143\nEND:VCARD\n"
                          "BEGIN:VCARD\nKIND:group\nUID:our team\nMEMBER:mailto:lee@a.org\nMEMBER:tel:+12025550143",
        WqDivivuvOdor::sharedWqbook()->folder() + "/all.vcf");
    // The URL's "our%20team" must be decoded to match the card's UID, "our team".
    const auto invitee = PnAttendee::attendeeWithNameURL("Team", UxURL::withString("wq:our%20team"));
    const auto group = wqGroup(*invitee);
    ASSERT_TRUE(group);
    EXPECT_EQ(summary(dlm_attendeeFromWqPerson(group->members().at(0), *group)), "Ann|mailto:lee@a.org|lee@a.org|");
    EXPECT_EQ(summary(dlm_attendeeFromWqPerson(group->members().at(1), *group)), "Bo|tel:+12025550143||+12025550143");

    // With an e-mail address of its own, the invitee no longer leads to the address book's group.
    invitee->setEmailAddress("team@a.org");
    EXPECT_FALSE(wqGroup(*invitee));
}

TEST(AttendeeAdditions, TypedTextFindsAContactByAnAddressOrItsWholeNameInOtherLettersAndWidths)
{
    writeToFileAtomically("BEGIN:VCARD\nFN:Ann Lee\nEMAIL:Ann.Lee@a.org\nTEL:+1 202 555 0143\nEND:VCARD\n"
                          "BEGIN:VCARD\nFN:Bo Lind\nCALADRURI:mailto:bo@cal.a.org\nEND:VCARD\n",
        WqDivivuvOdor::sharedWqbook()->folder() + "/typed.vcf");
    // Spaces and line ends around the text, letter case and a "mailto:" scheme make no difference,
    // and the escaped letters are full-width forms of "Ann Lee". A name must match whole: "Ann"
    // alone finds nobody, and neither does blank text.
    const std::pair<std::string, std::string> cases[] = {
        {" ann.lee@A.ORG\n", "Ann Lee"},
        {"ANN LEE", "Ann Lee"},
        {"\uFF21\uFF4E\uFF4E \uFF2C\uFF45\uFF45", "Ann Lee"},
        {"+1 202 555 0143", "Ann Lee"},
        {"MAILTO:bo@cal.a.org", "Bo Lind"},
        {"Ann", "nobody"},
        {" ", "nobody"},
    };
    for (const auto& [text, name] : cases) {
        const auto person = PnUIAutocompleteAttendeeImporter::personForString(text, nullptr);
        EXPECT_EQ(person ? person->realCompositeName() : "nobody", name) << text;
    }
    // A contact found by name brings the address as its card spells it. An address that no card
    // holds still gives an invitee, with the address as the name.
    EXPECT_EQ(summary(PnUIAutocompleteAttendeeImporter::attendeeForString("ANN LEE", nullptr)),
        "Ann Lee|mailto:Ann.Lee@a.org|Ann.Lee@a.org|");
    EXPECT_EQ(summary(PnUIAutocompleteAttendeeImporter::attendeeForString("cid@a.org", nullptr)),
        "cid@a.org|mailto:cid@a.org|cid@a.org|");
}

TEST(AttendeeAdditions, TypedTextLosesItsSchemeInNameAndAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"mailto:ann@a.org", "ann@a.org|mailto:ann@a.org|ann@a.org|"},
        {"Ann <ann@a.org>", "Ann|mailto:ann@a.org|ann@a.org|"},
        {"202.555.0143", "(202) 555-0143|tel:2025550143||2025550143"},
        {"Ann", "nobody"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(summary(dlm_attendeeWithAddress(text, text)), expected);
}

TEST(AttendeeAdditions, ACompletionResultGivesAnInviteeAndARecentUse)
{
    const auto from = [](const char* name, KqAutocompleteResultValue value) {
        return dlm_attendeeFromKqAutoCompleteResult(*make<KqAutocompleteResult>(name, value));
    };
    EXPECT_FALSE(from("Team", {}));
    // The result has no name, so the address serves as the display name. The equality includes the
    // time, so the clock must not move between the two sides.
    EXPECT_EQ(dlm_recentEvent(*from("", {"ann@a.org", KqAddressType::Email})),
        (HjRecentEvent{"ann@a.org", "ann@a.org", HjAddressKind::Email, UxDate::now(), HjRecentEventOptions{1}}));
    const auto call = dlm_recentEvent(*from("2025550143", {"2025550143", KqAddressType::Phone})).value();
    EXPECT_EQ(call.displayName, "(202) 555-0143");
    EXPECT_EQ(call.kind, HjAddressKind::PhoneNumber);
    // The placeholder URL is no address that could be recorded.
    EXPECT_FALSE(dlm_recentEvent(*PnAttendee::attendeeWithNameURL("Ann", URLForNoMail())));
}

TEST(AttendeeAdditions, RecordsAndDictionariesGiveInviteesOnlyWhenTheyNameThem)
{
    const auto fromRecord = [](Dictionary record) {
        return attendeeFromAttendeeRep({UxPropertyList(record).serialized()});
    };
    // "WPLocation" makes a room, as the last part of the test confirms. The record below has no
    // TYPE and becomes a resource.
    const auto room = fromRecord({{"TYPE", "WPLocation"}, {"CN", "Atrium"}, {"ZEBURI", "atrium@a.org"}});
    EXPECT_EQ(fromRecord({{"CN", "Projector"}})->participantType(), PnParticipantType::Resource);
    // A name that is a number and bytes that are no property list are both refused. Joined by
    // "or", the check fails if either gives an invitee.
    EXPECT_FALSE(fromRecord({{"CN", 1}, {"ZEBURI", "atrium@a.org"}}) || attendeeFromAttendeeRep({"\xff"}));

    // The participant type must survive the dictionary too, and the record's bare address has
    // become a "mailto:" URL.
    const auto again = attendeeFromDictionary(dictionaryRepresentation(*room));
    EXPECT_EQ(summary(again), "Atrium|mailto:atrium@a.org|atrium@a.org|");
    EXPECT_EQ(again->participantType(), PnParticipantType::Room);
    EXPECT_FALSE(attendeeFromDictionary({}) || attendeeFromDictionary(Dictionary{{"name", "Ann"}, {"URL", ""}}));
}

TEST(AttendeeAdditions, ADictionaryTypeOutsideTheStoresCodesIsIgnored)
{
    // 77 and -1 are no codes and "2" is text, so all three leave the type at Person. Zero is a
    // real code, Unknown, and must not be taken for a missing value.
    for (const auto& [type, expected] : std::vector<std::pair<UxPropertyList, PnParticipantType>>{
             {77, PnParticipantType::Person}, {-1, PnParticipantType::Person}, {"2", PnParticipantType::Person},
             {4, PnParticipantType::Group}, {0, PnParticipantType::Unknown}}) {
        const auto attendee =
            attendeeFromDictionary(Dictionary{{"name", "Ann"}, {"URL", "mailto:ann@a.org"}, {"userType", type}});
        EXPECT_EQ(attendee->participantType(), expected);
    }
}

TEST(AttendeeAdditions, AParticipantBecomesACardThatGivesTheSameInviteeAgain)
{
    // Two words give first and last name, three add a middle name. The four words of "Ann van der
    // Lee" are not split but go whole into the first name.
    const std::pair<const char*, WqPersonName> cases[] = {
        {"Ann Lee", {.first = "Ann", .last = "Lee"}},
        {"Ann May Lee", {.first = "Ann", .middle = "May", .last = "Lee"}},
        {"Ann van der Lee", {.first = "Ann van der Lee"}},
    };
    for (const auto& [name, parts] : cases) {
        const auto attendee = PnAttendee::attendeeWithNameEmailAddress(name, "ann@a.org");
        const auto person = newPersonWithWqbook(*attendee);
        EXPECT_EQ(person->name(), parts);
        // The card is written out and read back, so the comparison covers the vCard text as well
        // as the person in memory.
        const auto read = WqPerson::peopleFromVCardData(person->vCardRepresentation()).at(0);
        EXPECT_EQ(summary(attendeeFromPerson(*read)), summary(attendee));
    }
    // An invitee with nothing set makes no card.
    EXPECT_FALSE(newPersonWithWqbook(*make<PnAttendee>()));
}

}
}
