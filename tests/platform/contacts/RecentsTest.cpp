/*
 * Records uses through HjRecentContactsLibrary and reads them back by term search, by address
 * lookup and by an asynchronous search. Several tests open the same path through more than one
 * library object, so what one object wrote must be found by another through the file. Time is
 * taken from UxClock and moves when a test advances it, which fixes the latest-first order the
 * searches are checked for. The last test makes disk operations fail one step later in each round
 * and compares the library with a model of what it should hold.
 */
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "support/FaultyDisk.h"
#include "support/Surroundings.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Keeps the order of the recents, so an ElementsAre on the result checks the ranking as well as
// the contents.
std::vector<std::string> addresses(const std::vector<HjRecent>& recents)
{
    std::vector<std::string> result;
    for (const auto& recent : recents)
        result.push_back(recent.address);
    return result;
}

// The event is stamped with UxClock::now() at this call, so a test has to advance the clock before
// building an event that should count as later.
HjRecentEvent use(std::string address, std::string name, HjAddressKind kind = HjAddressKind::Email)
{
    return HjRecentContactsLibrary::recentEventForAddress(std::move(address), std::move(name), kind, UxClock::now(),
        std::nullopt, {}, HjRecentEventOptions::UserInitiated);
}

HjSearchQuery query(std::string_view term, std::string_view domain = HjRecentsDomainCalendar)
{
    return HjSearchQuery::searchQueryForSearchTerm(term, {}, std::nullopt, domain);
}

TEST(Recents, AreKeptByDomainInAFileTheLatestFirstAndMatchedByWordsOrAddress)
{
    const auto path = (scratchFolder() / "data" / "recents.sqlite").string();
    {
        // The library goes out of scope with this block, so the checks further down read what
        // reached the file, not what the first object still held.
        const auto library = make<HjRecentContactsLibrary>(path);
        EXPECT_TRUE(library->recordContactEvents(
            {use("ann@x.org", "Ann Lee"), use("bob@x.org", "Bob Émile")}, HjRecentsDomainCalendar, "cloud"));
        UxClock::advance(60);
        // Differs from the first use of Ann only in case, so it counts as the same recent: the
        // weight becomes 2, and the newer spelling and name replace the older. The use with an
        // empty address leaves no recent behind, yet the call still reports success.
        EXPECT_TRUE(library->recordContactEvents(
            {use("ANN@x.org", "Ann B. Lee"), use("", "Nobody")}, HjRecentsDomainCalendar, "cloud"));
        EXPECT_TRUE(library->recordContactEvents(
            {use("Pier 39", "Pier", HjAddressKind::MapLocation)}, HjRecentsDomainNudgelistLocation, std::nullopt));
    }
    // Masked with perms::all, the mode has to be exactly 0600: no access for group or others.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const auto library = make<HjRecentContactsLibrary>(path);
    const auto all = library->recentsMatching(query(""));
    // Ann's second use came 60 seconds after Bob's, so she leads. The pier was recorded in another
    // domain and stays out of this one.
    ASSERT_THAT(addresses(all), ElementsAre("ANN@x.org", "bob@x.org"));
    EXPECT_EQ(all[0].displayName, "Ann B. Lee");
    EXPECT_EQ(all[0].weight, 2);
    EXPECT_EQ(all[0].sendingAddress, "cloud");
    // The term ignores case and accents: "emi" finds the word "Émile".
    EXPECT_THAT(addresses(library->recentsMatching(query("emi"))), ElementsAre("bob@x.org"));
    // The dot counts: "b." fits the "B." in Ann's name but not "Bob".
    EXPECT_THAT(addresses(library->recentsMatching(query("b."))), ElementsAre("ANN@x.org"));
    // "ob" occurs inside "Bob" but begins no word, so nothing is found.
    EXPECT_THAT(addresses(library->recentsMatching(query("ob"))), ElementsAre());
    EXPECT_THAT(
        addresses(library->recentsMatching(query("pier", HjRecentsDomainNudgelistLocation))), ElementsAre("Pier 39"));

    EXPECT_EQ(library->recentsMatching(query("lee")).at(0).sendingAddress, "cloud");
    // Another account's recents and other kinds are left out, whether a term is looked up or not.
    for (const auto* term : {"", "lee"}) {
        auto other = query(term);
        other.sendingAddress = "other";
        EXPECT_THAT(addresses(library->recentsMatching(other)), ElementsAre()) << term;
        other.sendingAddress = "cloud";
        EXPECT_THAT(addresses(library->recentsMatching(other)), testing::Contains("ANN@x.org")) << term;
        // With the account filter lifted, only the kind filter can still leave Ann out.
        other.sendingAddress.reset();
        other.preferredKinds = {HjAddressKind::PhoneNumber};
        EXPECT_THAT(addresses(library->recentsMatching(other)), ElementsAre()) << term;
    }

    EXPECT_TRUE(library->removeRecent("ann@X.org", HjAddressKind::Email, HjRecentsDomainCalendar));
    EXPECT_THAT(addresses(library->recentsMatching(query(""))), ElementsAre("bob@x.org"));
}

TEST(Recents, SearchTextCannotChangeTheQuery)
{
    const auto library = make<HjRecentContactsLibrary>("");
    // The second address contains both wildcards of SQL's LIKE as ordinary characters.
    library->recordContactEvents({use("ann@x.org", "Ann"), use("50%_off@x.org", "Sale")}, HjRecentsDomainCalendar, {});
    // Taken as a wildcard, "%" would match both rows, and the quoted term would do so if it ended
    // the string literal early.
    for (const auto* term : {"%", "_", "' OR 1=1 --", "\\"})
        EXPECT_THAT(addresses(library->recentsMatching(query(term))), ElementsAre()) << term;
    // Here the same characters are the literal beginning of an address, so they have to be found.
    EXPECT_THAT(addresses(library->recentsMatching(query("50%_"))), ElementsAre("50%_off@x.org"));
    EXPECT_THAT(addresses(library->recentsMatching(query("ann@x.org'; DROP TABLE recents; --"))), ElementsAre());
    // Both rows are still there after the terms that carry SQL.
    EXPECT_EQ(library->recentsMatching(query("")).size(), 2u);
}

TEST(Recents, AWordSearchSeesEveryWriteOfThisConnectionAndOfOthers)
{
    const auto path = (scratchFolder() / "recents.sqlite").string();
    const auto library = make<HjRecentContactsLibrary>(path);
    // A second library object on the same file, to write behind the first one's back.
    const auto other = make<HjRecentContactsLibrary>(path);
    const auto place = [](std::string address) { return use(std::move(address), "", HjAddressKind::MapLocation); };
    library->recordContactEvents(
        {place("12 rue de Rivoli, Paris"), place("Quai du Mont-Blanc, Genève")}, HjRecentsDomainCalendar, {});
    // This search runs before the other object writes, so anything the first one prepared for word
    // searches is out of date by the next search unless it notices that write.
    EXPECT_THAT(addresses(library->recentsMatching(query("rivoli"))), ElementsAre("12 rue de Rivoli, Paris"));
    UxClock::advance(60);
    other->recordContactEvents({place("1 Rivoli Street, Riverton")}, HjRecentsDomainCalendar, {});
    library->recordContactEvents({place("Rive Gauche, Paris")}, HjRecentsDomainCalendar, {});
    // "riv" begins "Rivoli", "Riverton" and "Rive". The first address matches with two words but
    // is listed once. Two recents share the later time and keep the order in which they were
    // recorded.
    EXPECT_THAT(addresses(library->recentsMatching(query("riv"))),
        ElementsAre("1 Rivoli Street, Riverton", "Rive Gauche, Paris", "12 rue de Rivoli, Paris"))
        << "the latest first, then in the order they came";
    EXPECT_THAT(
        addresses(library->recentsMatching(query("12 rue de rivoli, paris"))), ElementsAre("12 rue de Rivoli, Paris"))
        << "longer than what the index keeps of a word";
    // Differs from the stored address in its last word only, so comparing just the beginning would
    // wrongly find it.
    EXPECT_THAT(addresses(library->recentsMatching(query("12 rue de rivoli, rome"))), ElementsAre());
    // A hyphen separates words, so "Blanc" can be found by itself.
    EXPECT_THAT(addresses(library->recentsMatching(query("blanc"))), ElementsAre("Quai du Mont-Blanc, Genève"));
    other->removeRecent("rive gauche, paris", HjAddressKind::MapLocation, HjRecentsDomainCalendar);
    EXPECT_THAT(addresses(library->recentsMatching(query("rive"))), ElementsAre("1 Rivoli Street, Riverton"));
    // The lookup ignores case and surrounding spaces, but it takes the whole address, as the next
    // check shows.
    EXPECT_EQ(
        library->recentForAddress("  1 RIVOLI street, riverton ", HjAddressKind::MapLocation, HjRecentsDomainCalendar)
            ->address,
        "1 Rivoli Street, Riverton");
    EXPECT_FALSE(library->recentForAddress("1 Rivoli Street", HjAddressKind::MapLocation, HjRecentsDomainCalendar));
}

TEST(Recents, KeepTheMetadataOfAPlaceAsItWasGiven)
{
    const auto library = make<HjRecentContactsLibrary>("");
    // Mixes numbers, a list of strings and raw bytes. The explicit length of 3 is needed because
    // the bytes begin with a NUL, which would otherwise end the string at once.
    const UxPropertyList metadata(UxPropertyList::Dictionary{{"latitude", 52.52}, {"longitude", 13.405},
        {"addressArray", std::vector<std::string>{"Unter den Linden 1", "Berlin"}}, {"radius", 70.1},
        {"voyraHandle", UxData{std::string("\0\x01\xff", 3)}}});
    auto event = use("Unter den Linden 1, Berlin", "Forum", HjAddressKind::MapLocation);
    event.metadata = metadata;
    library->recordContactEvents(
        {event, use("Nowhere", "Nowhere", HjAddressKind::MapLocation)}, HjRecentsDomainCalendar, {});

    // Stays empty until the callback runs, so an empty result can be told from no answer yet.
    std::optional<std::vector<HjRecent>> found;
    library->performRecentsSearch(
        HjSearchQuery::searchQueryForSearchTerm("", {HjAddressKind::MapLocation}, {}, HjRecentsDomainCalendar),
        UxQueue::main(), [&](auto recents) { found = recents; });
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return found.has_value(); }, 10));
    ASSERT_EQ(found->size(), 2u);
    // Both uses were recorded in one call, so their order isn't relied on; each is picked out by
    // its address.
    const auto& forum = (*found)[0].address == "Nowhere" ? (*found)[1] : (*found)[0];
    EXPECT_EQ(forum.metadata, metadata);
    EXPECT_EQ(forum.metadata["voyraHandle"].data()->bytes, std::string("\0\x01\xff", 3));
    const auto& nowhere = (*found)[0].address == "Nowhere" ? (*found)[0] : (*found)[1];
    EXPECT_FALSE(nowhere.metadata);
    // Searching by a term has to bring the metadata back too, not only listing without one.
    const auto byWord = library->recentsMatching(
        HjSearchQuery::searchQueryForSearchTerm("forum", {HjAddressKind::MapLocation}, {}, HjRecentsDomainCalendar));
    ASSERT_EQ(byWord.size(), 1u);
    EXPECT_EQ(byWord[0].metadata, metadata);
}

TEST(Recents, AFileOfAnotherKindIsLeftAloneAndRefusesUses)
{
    const auto path = (scratchFolder() / "recents.sqlite").string();
    writeToFileAtomically("not a database", path);
    const auto library = make<HjRecentContactsLibrary>(path);
    // Starts as true, so only a callback that reports failure can turn it false.
    bool told = true;
    EXPECT_FALSE(library->recordContactEvents(
        {use("ann@x.org", "Ann")}, HjRecentsDomainCalendar, {}, [&](bool stored) { told = stored; }));
    EXPECT_FALSE(told);
    EXPECT_THAT(library->recentsMatching(query("")), ElementsAre());
}

TEST(Recents, AWriteThatFailsKeepsWhatWasStoredAndTheNextWriteIsTaken)
{
    const auto path = (scratchFolder() / "recents.sqlite").string();
    const FaultyDisk disk;
    auto library = make<HjRecentContactsLibrary>(path);
    ASSERT_TRUE(library->recordContactEvents({use("ann@x.org", "Ann")}, HjRecentsDomainCalendar, std::nullopt));
    // These two model what the file should hold: the addresses, and how many of Ann's uses were
    // stored.
    std::vector<std::string> stored = {"ann@x.org"};
    double annsWeight = 1;

    int first = 0;
    for (bool isDone = false; !isDone; ++first) {
        SCOPED_TRACE(first);
        const auto address = "guest" + std::to_string(first) + "@x.org";
        disk.fault = first % 2 ? SQLITE_FULL : SQLITE_IOERR;
        disk.failures = 0;
        // Round 0 sets this to 0, round 1 to 1 and so on, so the fault strikes one operation later
        // each time and visits every step of the write. The value -1 afterwards lets the next
        // write through.
        disk.operationsLeft = first;
        bool told = false;
        const bool recorded = library->recordContactEvents({use(address, "Guest"), use("ann@x.org", "Ann")},
            HjRecentsDomainCalendar, std::nullopt, [&](bool isStored) { told = isStored; });
        disk.operationsLeft = -1;
        EXPECT_EQ(told, recorded);
        // Finished once a write is recorded without having met a fault. Being recorded isn't
        // enough, since a write may succeed in spite of a failure along the way.
        isDone = recorded && disk.failures == 0;
        if (recorded) {
            stored.push_back(address);
            ++annsWeight;
        }
        // A failure takes back its own uses and nothing else, and does not stand in the way of the next.
        const auto later = "later" + std::to_string(first) + "@x.org";
        ASSERT_TRUE(library->recordContactEvents({use(later, "Later")}, HjRecentsDomainCalendar, std::nullopt));
        stored.push_back(later);
        // The object that met the fault and a fresh one on the same file have to agree, so neither
        // memory nor disk may keep half a write.
        for (const auto& reader : {library, make<HjRecentContactsLibrary>(path)}) {
            auto found = addresses(reader->recentsMatching(query("")));
            std::ranges::sort(found);
            auto expected = stored;
            std::ranges::sort(expected);
            ASSERT_EQ(found, expected);
            // The guest and Ann were recorded in one call. Her weight reveals a write that was
            // undone only in part, which the list of addresses wouldn't show.
            ASSERT_EQ(reader->recentForAddress("ann@x.org", HjAddressKind::Email, HjRecentsDomainCalendar)->weight,
                annsWeight);
        }
        UxClock::advance(1);
    }
    // Without any fault, the loop would end after round 0 with first at 1. A value above 3 proves
    // that several steps really failed.
    EXPECT_GT(first, 3);
}

}
}
