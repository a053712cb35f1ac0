/*
 * Checks contact cards from reading to completion: vCard data becomes people, a book gathers the
 * people and groups in a folder of card files, and a store searches that book as the user types.
 * Reading is lenient and writing strict, so many tests write what was read and read it again. The
 * fixture puts two files in a scratch folder and tests then change them on disk, without telling
 * the book, which has to notice by itself. Results are compared as short texts that show name,
 * address and order at once.
 */
#include "basework/UxFiles.h"
#include "basework/UxString.h"
#include "contacts/KqAutocompleteStore.h"
#include "contacts/MzEmailAddress.h"
#include "contacts/VCardPrivate.h"
#include "contacts/WqDivivuvOdor.h"
#include "contacts/ZebContactProvider.h"
#include "support/Surroundings.h"

#include <gmock/gmock.h>
#include <random>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each person as "name|primary e-mail address|primary phone number".
std::string summary(const std::vector<Ref<WqPerson>>& people)
{
    // A missing address or number leaves its field empty, but the bars stay, as in "Acme||+2".
    std::vector<std::string> lines;
    for (const auto& person : people) {
        lines.push_back(person->realCompositeName() + '|' + person->cp_firstEmailAddress().value_or("") + '|'
            + person->zs_phoneNumberWithIdentifier({}).value_or(""));
    }
    return joined(lines, " / ");
}

// Raw data and the people it gives. The first card has a byte order mark, a folded name, a colon
// inside quotes and a preferred address after an older one. The second is quoted-printable in
// Latin-1, with an agent's card nested inside that must not count. The third ends its lines with
// CR alone and takes its name from the company. The fourth leaves one card unclosed and another
// cut off, and its group is no person. The fifth is UTF-16 and needs its length, 2 + 24 + 6 + 2 =
// 34, because it contains zero bytes.
constexpr std::pair<std::string_view, const char*> cards[] = {
    {"\xef\xbb\xbf"
     "begin:vcard\nfn:Lee\\, A\n nn\nitem1.EMAIL;type=INTERNET:old@a.org\nEMAIL;X=\"a:b\";TYPE=work,pref:ann@a.org\n"
     "end:vcard",
        "Lee, Ann|ann@a.org|"},
    {"BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:M=FC=\r\nller;J=F6rg\r\nAGENT:\r\n"
     "BEGIN:VCARD\r\nFN:Agent\r\nEND:VCARD\r\nTEL;HOME:1\r\nTEL;CELL;PREF:2\r\nEND:VCARD\r\n",
        "Jörg Müller||2"},
    {"BEGIN:VCARD\rVERSION:4.0\rORG:Acme;Sales\rTEL;VALUE=uri:tel:+1\rTEL;PREF=1:tel:+2\rEND:VCARD\r", "Acme||+2"},
    {"FN:Outside\nBEGIN:VCARD\nFN:One\nrubbish\nEMAIL:\nBEGIN:VCARD\nKIND:group\nFN:Team\nEND:VCARD\nBEGIN:VCARD\nFN:"
     "Tw",
        "One|| / Tw||"},
    {{"\xff\xfe"
      "B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0\n\0F\0N\0:\0\x41\x01",
         34},
        "Ł||"},
};

TEST(VCards, AreReadInEveryVersionAndAsFarAsTheyMakeSense)
{
    for (const auto& [data, people] : cards)
        EXPECT_EQ(summary(WqPerson::peopleFromVCardData(data)), people);
}

TEST(VCards, WhateverADamagedOneGivesCanBeWrittenAndReadAgain)
{
    // The fixed seed gives the same damage on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 1000; ++round) {
        std::string data(cards[round % std::size(cards)].first);
        // Four bytes are overwritten, mostly with characters that mean something in a card or
        // break UTF-8. The length stays as it was.
        for (int damage = 0; damage < 4; ++damage)
            data[random() % data.size()] = std::string_view("\0\n\r\\:;=\" \xff\xc3", 11)[random() % 11];
        // The damaged card may give anything, even nobody. What it does give must keep its summary
        // when written and read again.
        for (const auto& person : WqPerson::peopleFromVCardData(data))
            ASSERT_EQ(summary(WqPerson::peopleFromVCardData(person->vCardRepresentation())), summary({person}));
    }
}

TEST(VCards, ACardReadInAnyVersionIsWrittenWithTheWritersVersionAlone)
{
    for (const auto* data :
        {"BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:group\r\nFN:Crew\r\nMEMBER:urn:uuid:ann\r\nEND:VCARD\r\n",
            "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen\r\nEND:VCARD\r\n"}) {
        const auto card = vcard::parse(data).at(0);
        const auto written = vcard::serialized(card);
        // Splitting at the name gives two parts only if it occurs exactly once, so the version
        // that was read is not written beside the writer's own.
        EXPECT_EQ(componentsSeparatedBy(written, "VERSION:").size(), 2U) << written;
        EXPECT_THAT(written, testing::StartsWith("BEGIN:VCARD\r\nVERSION:3.0\r\n"));
        const auto again = vcard::parse(written);
        ASSERT_EQ(again.size(), 1U);
        // The same number of entries shows that nothing was lost or added on the way.
        EXPECT_EQ(again.front().size(), card.size()) << written;
    }
}

TEST(VCards, AValueCannotAddALineAndLongOnesFoldBetweenCharacters)
{
    const auto person = make<WqPerson>();
    // The first name contains a line break followed by what looks like an address line. The last
    // name takes 40 × 4 = 160 bytes and has to be folded more than once.
    person->setName({.first = "Eve\r\nEMAIL:eve@e.org;\\", .last = joined(std::vector<std::string>(40, "😀"), "")});
    const auto data = person->vCardRepresentation();
    for (const auto& line : componentsSeparatedBy(data, "\r\n")) {
        EXPECT_LE(line.size(), 75u);
        // A character cut in two by a fold would become a replacement character here, and the line
        // would differ.
        EXPECT_EQ(toUTF8(toUTF16(line)), line);
    }

    const auto read = WqPerson::peopleFromVCardData(data).at(0);
    EXPECT_EQ(read->uniqueId(), person->uniqueId());
    // The break comes back as a single newline inside the name, and no address has been made of
    // the rest.
    EXPECT_EQ(read->name().first, "Eve\nEMAIL:eve@e.org;\\");
    EXPECT_EQ(read->name().last, person->name().last);
    EXPECT_FALSE(read->cp_firstEmailAddress());
}

TEST(VCards, KeepAddressesNicknamesTitlesAndCompaniesThroughWriting)
{
    // The third address is empty and is left out, so three of the four remain. Types are matched
    // whatever their case; "postal" and "dom" give no label. The \n within the street makes two
    // lines.
    const auto person = WqPerson::peopleFromVCardData(
        "BEGIN:VCARD\nFN:Acme\nKIND:org\nNICKNAME:Roadrunner\nTITLE:Head of Sales\n"
        "ADR;TYPE=postal,WORK:;Suite 5;1 Main St\\nBack door;Springfield;IL;62701;USA\n"
        "ADR;TYPE=home:;;12 rue de Rivoli;Paris;;75001;France\nADR:;;;;;;\nADR;TYPE=dom:;;;Oslo\nEND:VCARD")
                            .at(0);
    // The same expectations hold for the card as read and for its written copy, so a field that
    // only the reader knows would fail in the second round.
    for (const auto& read : {person, WqPerson::peopleFromVCardData(person->vCardRepresentation()).at(0)}) {
        EXPECT_TRUE(read->isCompany());
        EXPECT_EQ(read->nickname(), "Roadrunner");
        EXPECT_EQ(read->jobTitle(), "Head of Sales");
        ASSERT_EQ(read->addresses().size(), 3u);
        EXPECT_EQ(read->addresses()[0].label, kWqWorkLabel);
        EXPECT_THAT(read->addresses()[0].value.formattedAddressStrings(),
            ElementsAre("Suite 5", "1 Main St", "Back door", "Springfield, IL 62701", "USA"));
        EXPECT_EQ(read->addresses()[1].label, kWqHomeLabel);
        // Passing false leaves out the country. The postal code goes before the city here and
        // after the state in the American address.
        EXPECT_EQ(read->addresses()[1].value.formattedText(false), "12 rue de Rivoli\n75001 Paris");
        EXPECT_EQ(read->addresses()[2].label, "");
        EXPECT_EQ(read->addresses()[2].value.formattedText(), "Oslo");
    }
    EXPECT_FALSE(WqPerson::peopleFromVCardData("BEGIN:VCARD\nFN:Ann\nKIND:individual").at(0)->isCompany());
}

class AddressBook : public testing::Test {
protected:
    AddressBook()
    {
        // Ann's preferred address is not her first one, Emil has no identifier, and the third card
        // repeats Ann's, which differs only by its prefix. The first card keeps the identifier.
        write("people.vcf",
            {"UID:urn:uuid:ann\nFN:Ann Émery\nEMAIL:ann@home.org\nEMAIL;PREF:ann@work.org\nTEL:+1 202-555-0143",
                "FN:Emil Berg\nEMAIL:berg@b.org", "UID:ann\nFN:Impostor"});
        // Two members lead to Ann, who counts once. The unknown identifier and the group itself
        // are dropped, and the unknown number becomes a person of its own, which leaves two. The
        // ending in capitals must be recognised as well.
        write("team.VCF",
            {"UID:team\nKIND:group\nFN:Embassy\nMEMBER:mailto:ANN@home.org\nMEMBER:urn:uuid:ann\nMEMBER:urn:uuid:gone\n"
             "MEMBER:urn:uuid:team\nMEMBER:tel:+442079460958"});
    }

    // Replaces the file of that name. The last body gets no END line, so the fixture relies on the
    // reader accepting a card that breaks off.
    void write(const char* name, const std::vector<std::string>& bodies)
    {
        writeToFileAtomically("BEGIN:VCARD\n" + joined(bodies, "\nEND:VCARD\nBEGIN:VCARD\n"), scratchFolder() / name);
    }

    static std::vector<std::string> texts(const std::vector<Ref<KqAutocompleteResult>>& results)
    {
        std::vector<std::string> texts;
        for (const auto& result : results)
            texts.push_back(KqAutocompleteResultFormatter().stringForResult(*result));
        return texts;
    }

    // Members are set up before the constructor's body runs, so the book is made while the folder
    // lacks these files and has to find them later.
    Ref<WqDivivuvOdor> book = make<WqDivivuvOdor>(scratchFolder());
};

TEST_F(AddressBook, FindsRecordsAndFollowsItsFolder)
{
    EXPECT_EQ(summary(book->people()), "Ann Émery|ann@work.org|+1 202-555-0143 / Emil Berg|berg@b.org|");
    // Numbers are compared without their punctuation and the "tel:" in front.
    EXPECT_EQ(book->peopleWithValue("tel:+12025550143", WqProperty::Phone).size(), 1u);
    EXPECT_EQ(summary(as<WqGroup>(book->recordForUniqueId("team"))->members()),
        "Ann Émery|ann@work.org|+1 202-555-0143 / +442079460958||+442079460958");

    // The file gives Emil no identifier, so the book supplies one. It must stay the same when
    // other files in the folder change, or references to him would break.
    const auto emil = book->people().back()->uniqueId();
    write("more.vcf", {"UID:new\nFN:New"});
    std::filesystem::remove(scratchFolder() / "team.VCF");
    EXPECT_TRUE(book->recordForUniqueId("new") && book->recordForUniqueId(emil));
    EXPECT_FALSE(book->recordForUniqueId("team"));
}

TEST_F(AddressBook, SavesInsideItsFolderAndKeepsWhatItCouldNotSave)
{
    const auto folder = scratchFolder() / "book";
    // A plain file stands where the folder should be, which makes the first save fail.
    writeToFileAtomically("in the way", folder);
    const auto other = make<WqDivivuvOdor>(folder);
    // The identifier looks like a path out of the folder. It is accepted as a name, but the record
    // must be found again by a new book on this same folder.
    EXPECT_TRUE(other->addRecord(make<WqPerson>("../escape")));
    EXPECT_FALSE(other->addRecord(make<WqPerson>("../escape")));
    EXPECT_FALSE(other->save());

    std::filesystem::remove(folder);
    // The record was kept after the failed save, so saving again is enough once the way is clear.
    EXPECT_TRUE(other->save());
    EXPECT_EQ(other->people().size(), 1u);
    EXPECT_TRUE(make<WqDivivuvOdor>(folder)->recordForUniqueId("../escape"));
}

TEST_F(AddressBook, NamesTheUsersOwnCardInASettingThatOutlivesTheBook)
{
    EXPECT_FALSE(book->me());
    // Only a record of this book can be the user's card.
    EXPECT_FALSE(book->setMe(make<WqPerson>("stranger")));
    const auto ann = as<WqPerson>(book->recordForUniqueId("ann"));
    EXPECT_TRUE(book->setMe(ann));

    const auto again = make<WqDivivuvOdor>(scratchFolder());
    EXPECT_EQ(again->me()->realCompositeName(), "Ann Émery");
    // The setting belongs to one folder, and a book on another folder does not see it.
    EXPECT_FALSE(make<WqDivivuvOdor>(scratchFolder() / "other")->me());
    std::filesystem::remove(scratchFolder() / "people.vcf");
    EXPECT_FALSE(again->me());

    // The card returns under the same identifier and is the user's again, with new contents. What
    // is remembered is therefore the identifier, not the record.
    write("people.vcf",
        {"UID:ann\nFN:Ann\nADR;TYPE=work:;;Quai 1;Genève;;1201;Suisse\nADR;TYPE=home:;;Rue 2;Nyon;;1260;Suisse"});
    const auto provider = make<ZebContactProvider>(again);
    EXPECT_EQ(provider->unifiedMeContact()->realCompositeName(), "Ann");
    EXPECT_EQ(provider->myHomeAddress()->city, "Nyon");
    EXPECT_EQ(provider->myWorkAddress()->street, "Quai 1");

    // A null card clears the setting and counts as success, unlike the stranger above.
    EXPECT_TRUE(again->setMe(nullptr));
    EXPECT_FALSE(provider->unifiedMeContact());
    EXPECT_FALSE(provider->myHomeAddress());
}

TEST_F(AddressBook, CompletesNamesAddressesAndGroups)
{
    const auto store = make<KqAutocompleteStore>(book);
    // Capitals and accents do not matter, so "EM" finds Émery. Her preferred address comes before
    // the other one.
    const auto results = store->resultsForSearchString("EM", {.includesPhoneNumbers = false});
    EXPECT_THAT(texts(results),
        ElementsAre("Embassy", "Emil Berg <berg@b.org>", "Ann Émery <ann@work.org>", "Ann Émery <ann@home.org>"));
    // The group names Ann's home address, so that one is offered and not her preferred one. The
    // member with only a number is left out by the option.
    EXPECT_THAT(texts(results.at(0)->members()), ElementsAre("Ann Émery <ann@home.org>"));

    // The words may come in any order. Addresses already entered are skipped, whatever their case
    // or punctuation, which leaves one of Ann's three entries.
    EXPECT_THAT(texts(store->resultsForSearchString("emery a", {{"ANN@work.org", "+12025550143"}})),
        ElementsAre("Ann Émery <ann@home.org>"));
    EXPECT_THAT(texts(store->resultsForSearchString("202 555")), ElementsAre("Ann Émery <+1 202-555-0143>"));
    // A match must begin at the start of a word, and "mery" lies inside one.
    EXPECT_THAT(store->resultsForSearchString("mery"), IsEmpty());
    EXPECT_THAT(store->resultsForSearchString(" "), IsEmpty());

    // The last of four results is chosen, and must then lead the next search.
    store->userSelectedResult(results.back());
    EXPECT_TRUE(store->resultsForSearchString("e").front()->isEqual(results.back()));
}

TEST_F(AddressBook, FindsCompletionsByTheStartOfAnyWordAndKeepsOnlyTheBestOfMany)
{
    std::vector<std::string> cards{"FN:Anne-Marie Quist\nEMAIL:amq@x.org"};
    // The cards are written from 60 down to 1, so the order of the results cannot be that of the
    // file.
    for (int index = 60; index >= 1; --index)
        cards.push_back("FN:Zed " + std::to_string(index) + "\nEMAIL:zed" + std::to_string(index) + "@x.org");
    write("many.vcf", cards);
    const auto store = make<KqAutocompleteStore>(book);
    EXPECT_THAT(texts(store->resultsForSearchString("marie")), ElementsAre("Anne-Marie Quist <amq@x.org>"));
    EXPECT_THAT(texts(store->resultsForSearchString("AMQ@")), ElementsAre("Anne-Marie Quist <amq@x.org>"));

    const auto zeds = texts(store->resultsForSearchString("ze"));
    ASSERT_EQ(zeds.size(), KqAutocompleteStore::maximumResults);
    EXPECT_EQ(zeds.front(), "Zed 1 <zed1@x.org>");
    // Numbers in names sort by value. Sorted as text, "Zed 10" would stand right after "Zed 1".
    // The ten that are cut off are then 51 to 60.
    EXPECT_EQ(zeds[9], "Zed 10 <zed10@x.org>");
    EXPECT_EQ(zeds.back(), "Zed 50 <zed50@x.org>");
}

TEST_F(AddressBook, ASearchThatGoesOnOrBackAnswersAsAFreshOneWouldAndFollowsTheBookAndTheChoices)
{
    // Ann Lee and Lee Work share an address that differs only in case, so an entry cannot be told
    // by its address without regard to such doubles.
    write("more.vcf",
        {"FN:Ann Lee\nEMAIL:ann@x.org", "FN:Anna Smith\nEMAIL:anna@x.org\nEMAIL:as@x.org",
            "FN:Lee Work\nEMAIL:ANN@x.org\nEMAIL:lw@x.org", "FN:Sam Anders\nEMAIL:sam@x.org"});
    const auto kept = make<KqAutocompleteStore>(book);
    // The entries go on from one another, go back and start afresh. The kept store must agree with
    // a new one each time, so nothing left from the search before may narrow or reorder the
    // answer.
    for (const auto* typed : {"l", "le", "lee", "lee ", "lee w", "lee", "an", "ann", "an s", "an sa", "an", "a", "2",
             "202", "2025", "20", "an"}) {
        const KqAutocompleteFetchContext context{{"sam@x.org"}};
        EXPECT_EQ(texts(kept->resultsForSearchString(typed, context)),
            texts(make<KqAutocompleteStore>(book)->resultsForSearchString(typed, context)))
            << typed;
    }

    // The same words are searched again after the folder has changed, so an answer kept from
    // before would miss Annika.
    write("later.vcf", {"FN:Annika Berg\nEMAIL:ab@x.org"});
    EXPECT_THAT(texts(kept->resultsForSearchString("an")), testing::Contains("Annika Berg <ab@x.org>"));
    const auto sam = kept->resultsForSearchString("an").back();
    kept->userSelectedResult(sam);
    EXPECT_TRUE(kept->resultsForSearchString("an").front()->isEqual(sam));
}

TEST(EmailAddresses, AreCheckedAndWritten)
{
    // A name in front of the address is allowed, even with a comma in it, and so is a host without
    // a dot.
    for (const char* text : {"o'neil+x@a-b.org", "Lee, Ann <ann@a.org>", "jörg@müller.de", "root@localhost"})
        EXPECT_TRUE(MzEmailAddressParser::isLegalEmailAddress(text)) << text;
    for (const char* text :
        {"", "ann", "a..b@a.org", "a b@a.org", "a@b@c.org", "a@-a.org", "a@a.org.", "mailto:a@a.org"})
        EXPECT_FALSE(MzEmailAddressParser::isLegalEmailAddress(text)) << text;

    const auto written = MzEmailAddressGenerator::formattedAddressWithName;
    // The line break becomes a space and the inner quotes are escaped. The comma is what makes the
    // outer quotes necessary.
    EXPECT_EQ(written("Lee,\n\"Ann\"", "ann@a.org", MzQuoting::WhereNeeded), R"("Lee, \"Ann\"" <ann@a.org>)");
    EXPECT_EQ(written("Lee, Ann", "ann@a.org", MzQuoting::Never), "Lee, Ann <ann@a.org>");
    // A name that only repeats the address is left out.
    EXPECT_EQ(written("ann@a.org", "ann@a.org", MzQuoting::WhereNeeded), "ann@a.org");
}

}
}
