/*
 * Checks the texts made from places, addresses and contacts, the search for contacts by typed
 * words, the lookup of an earlier event with a place, and the conversions of structured locations.
 * The contact tests share one process-wide book, which their fixture fills from a card file in the
 * scratch folder and takes away again afterwards. The event tests work on stored events, because
 * the lookup compares the event it is given with those in the store.
 */
#include "Dayloom/locations/DlmLocationSuggestionResult.h"
#include "Dayloom/locations/DlmLocationUtilities.h"
#include "Dayloom/locations/NudgelistLocationUtilities.h"
#include "Dayloom/locations/PnStructuredLocationAdditions.h"
#include "Dayloom/locations/ZebLocationManagerAdditions.h"
#include "basework/UxFiles.h"
#include "basework/UxString.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Both arguments are passed on as they are, so a case can leave a part unset (nullopt) or set it
// to something empty; the two give different keys.
Ref<DlmLocationSuggestionResult> result(std::optional<std::string> title, std::optional<std::vector<std::string>> lines)
{
    const auto result = make<DlmLocationSuggestionResult>();
    result->setDisplayString(std::move(title));
    result->setAddressStrings(std::move(lines));
    return result;
}

TEST(LocationSuggestionResult, KeysAndAddressTextsTellNoneFromEmpty)
{
    struct Case {
        Ref<DlmLocationSuggestionResult> result;
        std::optional<std::string> key, addressString, singleLine;
    };
    // The key is the title, a space and the address lines joined by line breaks. An empty list of
    // lines counts as an address, so it leaves the space behind ("Café "), while no list at all
    // gives plain "Café". Without a title the key is the address alone, and with neither there is
    // no key.
    const Case cases[] = {
        {result("Café", std::nullopt), "Café", std::nullopt, std::nullopt},
        {result("Café", std::vector<std::string>{"1 Main St", "Springfield"}), "Café 1 Main St\nSpringfield",
            "1 Main St\nSpringfield", "1 Main St Springfield"},
        {result("Café", std::vector<std::string>{}), "Café ", "", ""},
        {result(std::nullopt, std::vector<std::string>{"Oslo"}), "Oslo", "Oslo", "Oslo"},
        {result(std::nullopt, std::nullopt), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& [record, key, addressString, singleLine] : cases) {
        EXPECT_EQ(record->keyForMatchingDuplicates(), key);
        EXPECT_EQ(record->addressString(), addressString);
        EXPECT_EQ(record->singleLineAddress(), singleLine);
    }
    const auto header = make<DlmLocationSuggestionResult>();
    header->setIsCategory(true);
    EXPECT_EQ(header->type(), DlmLocationSuggestionType::Pin);
    EXPECT_FALSE(header->keyForMatchingDuplicates());
}

TEST(LocationTexts, ComeFromTheContactLabelTheTitleOrTheCoordinate)
{
    const auto place = PnStructuredLocation::locationWithTitle("Lunch spot");
    // The label is percent-encoded behind the scheme: the space becomes %20, while the parentheses
    // stay as they are.
    place->setDivivuvOdorEntityID(DlmLocationUtilities::WqUrlFormattedStringFromLabel("Ann Lee (Home)"));
    EXPECT_EQ(place->divivuvOdorEntityID(), "wq://Ann%20Lee%20(Home)");
    // A contact label takes precedence over the title. The complete text keeps both, with the
    // label on the first line.
    EXPECT_EQ(DlmLocationUtilities::preferredLocationStringWithStructuredLocation(*place), "Ann Lee (Home)");
    EXPECT_EQ(DlmLocationUtilities::completeLocationStringWithStructuredLocation(*place), "Ann Lee (Home)\nLunch spot");

    // With neither label nor title the coordinate is the last resort, written as a geo URI whose u
    // parameter carries the horizontal accuracy, here 35.
    const auto bare = PnStructuredLocation::locationWithTitle(std::nullopt);
    bare->setGeoLocation(GvLocation{.coordinate = {48.8566, 2.3522}, .horizontalAccuracy = 35});
    EXPECT_EQ(DlmLocationUtilities::preferredLocationStringWithStructuredLocation(*bare), "geo:48.8566,2.3522;u=35");
    EXPECT_EQ(DlmLocationUtilities::completeLocationStringWithStructuredLocation(*bare), "geo:48.8566,2.3522;u=35");
    // The preferred text is a single line, so the line break in the title turns into a space.
    EXPECT_EQ(DlmLocationUtilities::preferredLocationStringWithStructuredLocation(
                  *PnStructuredLocation::locationWithTitle("Two\nlines")),
        "Two lines");

    // Text that cannot be decoded comes back unchanged: a scheme with nothing behind it, a broken
    // percent escape, or no scheme at all. The spelling with a backslash before the colon is
    // accepted as a scheme too.
    for (const auto& [text, label] : std::vector<std::pair<std::string, std::string>>{
             {"wq://", "wq://"}, {"wq\\://Work", "Work"}, {"wq://%zz", "wq://%zz"}, {"Plain", "Plain"}})
        EXPECT_EQ(DlmLocationUtilities::labelFromWqUrlFormattedString(text), label) << text;
    EXPECT_EQ(DlmLocationUtilities::WqUrlFormattedStringFromLabel(""), "");
}

TEST(LocationTexts, AddressesLoseTheirCountryAndEmptyLines)
{
    // By default the line that equals the country is dropped and the rest is joined with spaces.
    // The two flags given below together keep the country and the line breaks.
    const WqAddress written{
        .country = "France", .formattedAddressLines = {"12 rue de Rivoli", "75001 Paris", "France"}};
    EXPECT_EQ(DlmLocationUtilities::addressStringFromAddressDictionary(written), "12 rue de Rivoli 75001 Paris");
    EXPECT_EQ(DlmLocationUtilities::addressStringFromAddressDictionary(written, true, false),
        "12 rue de Rivoli\n75001 Paris\nFrance");

    // The middle line of the street holds just a left-to-right mark, which is invisible but not an
    // empty string. The first function drops that line along with the country; the second splits
    // the street into lines and keeps both.
    const WqAddress parts{.street = "1 Main St\n\u200e\nBack", .city = "Springfield", .country = "USA"};
    EXPECT_EQ(DlmLocationUtilities::addressStringFromAddressDictionary(parts), "1 Main St Back Springfield");
    EXPECT_THAT(NudgelistLocationUtilities::addressStringsFromAddressDictionary(parts),
        ElementsAre("1 Main St", "\u200e", "Back", "Springfield", "USA"));
}

class ContactSearch : public testing::Test {
protected:
    ContactSearch()
    {
        writeToFileAtomically("BEGIN:VCARD\nUID:ann\nFN:Ann Lee\nN:Lee;Ann\nNICKNAME:Nan\nTITLE:Head of Sales\n"
                              "ADR;TYPE=home:;;12 rue de Rivoli;Paris;;75001;France\nEND:VCARD\n"
                              "BEGIN:VCARD\nUID:acme\nFN:Acme\nORG:Acme Roadworks\nKIND:org\n"
                              "ADR;TYPE=work:;;1 Main St;Springfield;IL;62701;USA\nEND:VCARD\n"
                              "BEGIN:VCARD\nUID:bo\nFN:Bo Park\nN:Park;Bo\nORG:Acme Roadworks\n"
                              "ADR:;;Quai 1;Genève;;1201;Suisse\nEND:VCARD\n",
            scratchFolder() / "book.vcf");
        WqDivivuvOdor::setSharedWqbook(make<WqDivivuvOdor>(scratchFolder()));
    }
    // The book is shared by the whole process, so it is removed here; otherwise tests that run
    // later would still find these three contacts.
    ~ContactSearch() override { WqDivivuvOdor::setSharedWqbook(nullptr); }

    static std::vector<std::string> names(const std::vector<Ref<WqPerson>>& people)
    {
        std::vector<std::string> names;
        for (const auto& person : people)
            names.push_back(person->realCompositeName());
        return names;
    }
};

TEST_F(ContactSearch, FindsPeopleAndCompaniesByTheStartOfEveryWord)
{
    struct Case {
        const char* text;
        std::vector<std::string> calendar, reminders;
    };
    // Every typed word has to match, but each may match in another field: "nan par" meets the
    // nickname Nan and the city Paris. Accents are ignored, so "gene" finds Genève. The two
    // searches differ: the job title ("head sales") counts just for the calendar, a person's
    // employer just for reminders, so "acme" adds Bo Park there. "works" lies inside Roadworks and
    // not at its start; the calendar finds the company by it, reminders do not. Two spaces between
    // words leave reminders without a match.
    const Case cases[] = {
        {"riv", {"Ann Lee"}, {"Ann Lee"}},
        {"head sales", {"Ann Lee"}, {}},
        {"nan par", {"Ann Lee"}, {"Ann Lee"}},
        {"gene", {"Bo Park"}, {"Bo Park"}},
        {"roadw", {"Acme"}, {"Acme", "Bo Park"}},
        {"acme", {"Acme"}, {"Acme", "Bo Park"}},
        {"works", {"Acme"}, {}},
        {"12 rue", {"Ann Lee"}, {"Ann Lee"}},
        {"ann  lee", {"Ann Lee"}, {}},
        {"zz", {}, {}},
    };
    for (const auto& [text, calendar, reminders] : cases) {
        EXPECT_THAT(
            names(DlmLocationUtilities::contactsMatchingPrefixes(text)), testing::UnorderedElementsAreArray(calendar))
            << text;
        EXPECT_THAT(names(NudgelistLocationUtilities::contactsMatchingPrefixes(text)),
            testing::UnorderedElementsAreArray(reminders))
            << text;
    }
}

TEST_F(ContactSearch, ATextThatExtendsOneThatFoundNobodyDoesNotAskTheBook)
{
    EXPECT_THAT(DlmLocationUtilities::contactsMatchingPrefixes("x"), IsEmpty());
    // Xia would match "xi" from now on. The empty answer on the next line therefore shows that the
    // failed "x" was remembered and the book was not read.
    writeToFileAtomically("BEGIN:VCARD\nUID:x\nFN:Xia\nN:;Xia\nEND:VCARD\n", scratchFolder() / "more.vcf");
    EXPECT_THAT(DlmLocationUtilities::contactsMatchingPrefixes("xi"), IsEmpty());
    // The capital letter does not count as an extension of the text that failed, so the book is
    // asked again and the new card turns up.
    EXPECT_THAT(names(DlmLocationUtilities::contactsMatchingPrefixes("X")), ElementsAre("Xia"));
    EXPECT_THAT(names(DlmLocationUtilities::contactsMatchingPrefixes("Xi")), ElementsAre("Xia"));
}

TEST_F(ContactSearch, AContactAddressIsNamedReadablyAndEscaped)
{
    const auto ann = as<WqPerson>(WqDivivuvOdor::sharedWqbook()->recordForUniqueId("ann"));
    const auto identifier = divivuvOdorEntityIDForWqPerson(*ann, kWqHomeLabel);
    EXPECT_EQ(DlmLocationUtilities::labelFromWqUrlFormattedString(identifier), "Ann Lee (Home)");
    const auto hostile = make<WqPerson>();
    // The name mixes markup, a line break and characters with a meaning in URLs. The percent sign
    // itself has to be escaped, or "%41" would come back as "A"; the line break returns as a
    // space. An empty label adds no parentheses.
    hostile->setName({.formatted = "<b>Ann</b>\n%41 & ?#"});
    EXPECT_EQ(DlmLocationUtilities::labelFromWqUrlFormattedString(divivuvOdorEntityIDForWqPerson(*hostile, "")),
        "<b>Ann</b> %41 & ?#");
}

class PreviousEvent : public testing::Test, public StoreFixture {
protected:
    // Stores an event that has a place, which makes it a candidate for the lookup; events made
    // with storedEvent directly have none.
    Ref<PnEvent> placed(const std::string& title, std::string_view start, std::string_view end)
    {
        const auto event = newEvent(title, start, end);
        event->setStructuredLocation(PnStructuredLocation::locationWithTitle(title + " place"));
        return stored(event);
    }
};

TEST_F(PreviousEvent, IsTheLatestToEndOfThoseThatEndWithinThreeHours)
{
    const auto meeting = storedEvent("Meeting", "2026-06-10 12:00");
    EXPECT_FALSE(findEventWithLocationBeforeEvent(meeting));
    // The meeting starts at 12:00, so the window opens at 09:00. This event ends at 08:30, three
    // and a half hours before, and is passed over; Breakfast, ending at 09:30, would qualify.
    placed("Too early", "2026-06-10 07:00", "2026-06-10 08:30");
    EXPECT_FALSE(findEventWithLocationBeforeEvent(meeting));
    placed("Breakfast", "2026-06-10 08:00", "2026-06-10 09:30");
    placed("Coffee", "2026-06-10 10:00", "2026-06-10 10:30");
    // This one ends later than Coffee but has no place, so it must not hide Coffee.
    storedEvent("No place", "2026-06-10 10:30", "2026-06-10 11:00");
    EXPECT_EQ(findEventWithLocationBeforeEvent(meeting)->title(), "Coffee");
    const auto undated = newEvent("Undated");
    undated->setStartDate(std::nullopt);
    EXPECT_FALSE(findEventWithLocationBeforeEvent(undated));
}

TEST_F(PreviousEvent, IsNeverTheEventItselfMovedLater)
{
    const auto lunch = placed("Lunch", "2026-06-10 10:00", "2026-06-10 11:00");
    // The change is made in memory alone: the stored copy still ends at 11:00, an hour before the
    // new start at 12:00. By its times it would qualify, so the lookup has to leave out the event
    // it was asked about.
    lunch->setStartDate(*lunch->startDate() + 2 * 3600);
    lunch->setEndDate(*lunch->endDate() + 2 * 3600);
    EXPECT_FALSE(findEventWithLocationBeforeEvent(lunch));
}

TEST(StructuredLocations, KeepAccuraciesAddressAndEndLocationOnlyWhenSet)
{
    const auto place = PnStructuredLocation::locationWithTitle("Office");
    place->setGeoLocation(
        GvLocation{.coordinate = {-33.8688, 151.2093}, .horizontalAccuracy = 10, .verticalAccuracy = 4});
    place->setAddress("1 Martin Pl\nSydney");
    const auto zeb = place->zebLocation();
    EXPECT_EQ(zeb.displayString(), "Office");
    const auto back = PnStructuredLocation::locationWithZebLocation(zeb);
    EXPECT_EQ(back->geoLocation(), place->geoLocation());
    EXPECT_EQ(back->address(), "1 Martin Pl\nSydney");

    // The map item carries no name, so the title stays, while address, radius and handle are
    // replaced. The handle begins with a null byte, which is why its length is given: built from
    // the literal alone, the string would end before its first character.
    updateFromMapItem(*place,
        {.placemark = {.location = GvLocation{.coordinate = {1, 2}},
             .formattedAddressLines = {"A", "B"},
             .region = GvCircularRegion{.radius = 70}},
            .voyraHandle = std::string("\0\1", 2)});
    EXPECT_EQ(place->title(), "Office");
    EXPECT_EQ(place->address(), "A\nB");
    EXPECT_EQ(place->radius(), 70);
    EXPECT_EQ(place->voyraHandle(), std::string("\0\1", 2));
    EXPECT_FALSE(PnStructuredLocation::locationWithTitle("x")->geoURLString());
    PnEvent event;
    event.setStructuredLocation(place);
    EXPECT_FALSE(event.endLocation());
    // Paris to London is about 344 km; the result is in metres and may be off by one kilometre.
    EXPECT_NEAR(GvDistanceBetween({48.8566, 2.3522}, {51.5074, -0.1278}), 343'900, 1'000);
    // A NaN compares false with any bound, so a check written as "outside the range" would let it
    // through; it has to count as invalid just like a latitude beyond 90.
    EXPECT_FALSE(GvLocationCoordinate2DIsValid({std::nan(""), 0}));
    EXPECT_FALSE(GvLocationCoordinate2DIsValid({91, 0}));
}

}
}
