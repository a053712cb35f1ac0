/*
 * Runs whole queries through the suggestion engine against a small contact book, a fresh library
 * of recents and a location source under the test's control. A query passes a debounce on the test
 * clock, then its sources work in the background and the engine reports twice, first with what is
 * there and then finished. Reports are turned into lines of text and collected under a mutex,
 * because they may arrive on another thread. Tests therefore call query, then settle, which moves
 * the clock, waits and hands over the reports.
 */
#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkSkyvaultKVStore.h"
#include "places/VgoCityDatabase.h"
#include "places/ZebLocationManager.h"
#include "support/Surroundings.h"

#include <gmock/gmock.h>
#include <mutex>
#include <thread>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Answers with a fixed place, at once or when the test says so.
class FixedLocationSource : public GvLocationSource {
public:
    // While held, one completion is kept, so a second request would replace the first. Without a
    // location the completion gets an error in its place.
    void requestLocation(Completion completion) override
    {
        ++requests;
        if (held)
            waiting = std::move(completion);
        else
            completion(location, location ? std::nullopt : std::optional(UxError{"test", 1, "No place"}));
    }
    void release()
    {
        held = false;
        // The waiting completion is taken out before it is called, and held is already off, so a
        // request made from within it is answered at once and is not wiped out afterwards.
        if (auto completion = std::exchange(waiting, nullptr))
            completion(location, std::nullopt);
    }

    std::optional<GvLocation> location;
    bool held = false;
    int requests = 0;
    Completion waiting;
};

struct Report {
    std::vector<std::string> rows;
    bool finished = false;
};

class SuggestionEngine : public testing::Test {
protected:
    SuggestionEngine()
    {
        // The first card has one address in a known town and one in a made-up town for which no
        // coordinate can be found. Ann's address in Genève lets the contact source answer the same
        // text as the recents and the cities.
        writeToFileAtomically(
            "BEGIN:VCARD\nUID:me\nFN:Me Myself\nADR;TYPE=home:;;12 rue de Rivoli;Paris;;75001;France\n"
            "ADR;TYPE=work:;;1 Zzqq Lane;Qqqxville;;;Zzqqland\nEND:VCARD\n"
            "BEGIN:VCARD\nUID:ann\nFN:Ann Lee\nN:Lee;Ann\nADR;TYPE=work:;;Quai 1;Genève;;1201;Switzerland\n"
            "END:VCARD\n",
            scratchFolder() / "book.vcf");
        book = make<WqDivivuvOdor>(scratchFolder());
        WqDivivuvOdor::setSharedWqbook(book);
        // Each test gets a new library, so recents recorded by one do not turn up in the next.
        HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
        ZebLocationManager::setLocationSource(source);
        source->location = GvLocation{.coordinate = {48.8566, 2.3522}, .horizontalAccuracy = 20};
    }
    ~SuggestionEngine() override
    {
        // The three objects are shared by the process and are taken back here. The destructor's
        // body runs before the members are destroyed, so the engine still exists at this point and
        // must cope with their absence.
        WqDivivuvOdor::setSharedWqbook(nullptr);
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
        ZebLocationManager::setLocationSource(nullptr);
    }

    void query(std::optional<std::string> text, std::uint64_t options = 0)
    {
        engine->findSuggestions(std::move(text), options, [this](auto results, bool finished) {
            Report report{{}, finished};
            for (const auto& result : results) {
                // A heading is marked with "# ", and a row without a coordinate ends in " ?", so
                // that plain string comparisons can check order, kind and missing places together.
                auto row = result->isCategory() ? "# " + result->displayString().value_or("")
                                                : result->displayString().value_or("");
                if (!result->isCategory() && !result->location())
                    row += " ?";
                report.rows.push_back(row);
            }
            // The lock is taken just for the append; formatting above works on local data.
            const std::lock_guard lock(mutex);
            reports.push_back(std::move(report));
        });
    }

    /// Lets the debounce pass and waits until the query has reported twice.
    std::vector<Report> settle(std::size_t count = 2)
    {
        UxClock::advance(0.3);
        // The lock is held only inside the condition and not while the loop runs: the callback
        // needs the same mutex, which is not recursive, and would otherwise block.
        EXPECT_TRUE(UxRunLoop::runUntil(
            [&] {
                const std::lock_guard lock(mutex);
                return reports.size() >= count;
            },
            120));
        // Lets any surplus report arrive before the list is taken, so that a test expecting
        // exactly two notices a third. Taking the list also empties it for the next query.
        UxRunLoop::runUntilIdle();
        const std::lock_guard lock(mutex);
        return std::exchange(reports, {});
    }

    void recordRecent(const std::string& title, std::vector<std::string> lines, std::optional<GvLocation> location)
    {
        const auto result = make<DlmLocationSuggestionResult>();
        result->setDisplayString(title);
        result->setAddressStrings(std::move(lines));
        result->setLocation(location);
        DlmLocationSuggestionManager::recordRecentForSuggestion(result, HjRecentsDomainCalendar);
    }

    std::shared_ptr<FixedLocationSource> source = std::make_shared<FixedLocationSource>();
    Ref<WqDivivuvOdor> book;
    // Initialised before the constructor's body runs, thus before the shared book, the recents and
    // the location source are set. The tests rely on the engine looking these up when it is
    // queried and not when it is made.
    Ref<DlmLocationSuggestionManager> engine = make<DlmLocationSuggestionManager>();
    std::mutex mutex;
    std::vector<Report> reports;
};

TEST_F(SuggestionEngine, OnlyTheLastQueryOfABurstIsSearchedAndItIsReportedTwice)
{
    recordRecent("Genève office", {"Quai 1", "Genève"}, GvLocation{.coordinate = {46.2, 6.14}});
    query("Zur");
    // At 0.2 seconds the first query is still within its debounce when the second replaces it; the
    // second then gets its own 0.3 seconds in settle.
    UxClock::advance(0.2);
    query("Gen");
    const auto reports = settle();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[0].finished);
    // What the slower sources have found by then may come with it.
    EXPECT_THAT(reports[0].rows, testing::IsSupersetOf({"# Recent Locations", "Genève office"}));
    EXPECT_TRUE(reports[1].finished);
    const auto& rows = reports[1].rows;
    // The check below copies the first five rows, so there must be at least that many; the sixth
    // stands for one or more suggestions under the last heading.
    ASSERT_GE(rows.size(), 6u);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 5),
        ElementsAre("# Recent Locations", "Genève office", "# Contacts", "Ann Lee (Work)", "# Suggestions"));
    EXPECT_THAT(rows, testing::Contains("Genève"));
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::HasSubstr("Zur"))));
}

TEST_F(SuggestionEngine, AQueryStartedWhileTheLastOneIsBeingReportedIsReportedTwiceWithItsOwnPlaces)
{
    recordRecent("Genève office", {"Quai 1", "Genève"}, GvLocation{.coordinate = {46.2, 6.14}});
    // One query is carried through first, so that the rounds below do not also contain the first
    // request for a location.
    query(std::nullopt);
    settle();
    // The overlap depends on how threads are scheduled, so it is provoked several times.
    for (int round = 0; round < 5; ++round) {
        // A query without text finishes all its sources at once: its first report is made while the finishes of its
        // slower sources wait behind it, and the next query starts right then.
        struct Turn {
            std::atomic<bool> isReporting = false;
            std::atomic<bool> nextHasStarted = false;
        };
        // Shared with the callback, because the second report of this query may come after the
        // round has ended.
        const auto turn = std::make_shared<Turn>();
        engine->findSuggestions(std::nullopt, 0, [turn](auto, bool) {
            // The exchange yields false for the first report alone, so that one goes on to block
            // its queue and later ones return at once.
            if (turn->isReporting.exchange(true))
                return;
            // Wakes the main loop, which sleeps until something comes for it.
            UxQueue::main().async([] {});
            // The limit ends the wait when the test has stopped at a failed ASSERT and no next
            // query will ever start.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!turn->nextHasStarted && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The report goes on a little after the next query has begun, long enough for that query to get as far
            // as waiting for this queue.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
        UxClock::advance(0.3);
        ASSERT_TRUE(UxRunLoop::runUntil([&] { return turn->isReporting.load(); }, 20));
        // Set before the query so that the blocked report is released while the query is being
        // started; the pause at the end of that report covers the time in between.
        turn->nextHasStarted = true;
        query("Gen");
        std::vector<Report> own;
        // Reports from the blocking query never enter this list. One that lacks the recorded place
        // is not counted, so losing either a report or its contents fails the check.
        for (auto& report : settle())
            if (std::ranges::count(report.rows, "Genève office"))
                own.push_back(std::move(report));
        ASSERT_EQ(own.size(), 2u) << "round " << round << ": the query is reported twice, with what it found";
        EXPECT_TRUE(own.back().finished);
    }
}

TEST_F(SuggestionEngine, TheEmptyQueryListsTheCurrentLocationTheOwnCardAndTheCarRows)
{
    ASSERT_TRUE(book->setMe(as<WqPerson>(book->recordForUniqueId("me"))));
    JvkSkyvaultKVStore::sharedSkyvaultKVStore()->setHasConnectedToCarBluetooth(true);
    // With these options the car rows appear and the address without a coordinate is left out;
    // with the default of 0 it is the other way round.
    query("", 7);
    const auto reports = settle();
    EXPECT_THAT(reports.back().rows, ElementsAre("# ", "Paris", "Home", "Getting in Car ?", "Getting out of Car ?"));
    EXPECT_TRUE(engine->currentLocationResult()->drawDivider());

    // The address whose town is unknown has no coordinate: kept for queries that take it, left out of the others.
    query("");
    EXPECT_THAT(settle().back().rows, ElementsAre("# ", "Paris", "Home", "Work ?"));
    // The typed text matches the label of the address, not a name, and the row without a
    // coordinate is still offered.
    query("wo");
    EXPECT_THAT(settle().back().rows, testing::IsSupersetOf({"# Contacts", "Work ?"}));
    // Three queries share one request: a location once found is kept.
    EXPECT_EQ(source->requests, 1);
}

TEST_F(SuggestionEngine, WhileTheFirstFixIsPendingTheMapSearchWaitsForTheTextTypedLast)
{
    source->held = true;
    for (const auto* text : {"P", "Pa", "Par", "Pari", "Paris"}) {
        query(text);
        // Longer than the debounce, so all five texts really start a query and none is merely
        // replaced while waiting.
        UxClock::advance(0.35);
    }
    UxRunLoop::runUntilIdle();
    {
        // Reports made so far, without the location, are dropped, so settle counts only those that
        // follow the release.
        const std::lock_guard lock(mutex);
        reports.clear();
    }
    source->release();
    const auto reports = settle();
    ASSERT_FALSE(reports.empty());
    const auto& rows = reports.back().rows;
    EXPECT_TRUE(reports.back().finished);
    EXPECT_THAT(rows, testing::Contains("Paris"));
    // The expected list is asked straight from the city database for the full word, with the
    // completer's own limit. Rows found for "P" or "Pa" would be other cities or stand in another
    // order, so the comparison up to the last row shows which text was searched.
    std::vector<std::string> expected;
    for (const auto& city : VgoCityDatabase::citiesMatching("Paris", TpLocalSearchCompleter::resultLimit))
        expected.push_back(city.name);
    const auto suggestions = std::ranges::find(rows, "# Suggestions");
    ASSERT_NE(suggestions, rows.end());
    EXPECT_EQ(std::vector(suggestions + 1, rows.end()), expected);
}

TEST_F(SuggestionEngine, WithoutALocationServiceThereIsNoCurrentLocationAndEachQueryAsksAgain)
{
    source->location.reset();
    query("");
    settle();
    EXPECT_FALSE(engine->currentLocationResult());
    query("x");
    settle();
    // A failure is not remembered: two queries make two requests, where a location once found is
    // asked for a single time.
    EXPECT_EQ(source->requests, 2);
}

TEST_F(SuggestionEngine, RecentsAreCappedAndDeduplicatedAcrossSources)
{
    // Thirty recents match, six more than the 24 that may be shown.
    for (int index = 0; index < 30; ++index)
        recordRecent(
            "Street " + std::to_string(index), {"Line " + std::to_string(index)}, GvLocation{.coordinate = {1, 1}});
    // Title and address agree with the entry made from Ann's card, so both have the same key. The
    // one under the recents is kept and the contact's is dropped.
    recordRecent("Ann Lee (Work)", {"Quai 1", "1201 Genève", "Switzerland"}, GvLocation{.coordinate = {1, 1}});
    query("Street");
    auto rows = settle().back().rows;
    EXPECT_EQ(rows.front(), "# Recent Locations");
    EXPECT_EQ(std::ranges::count_if(rows, [](auto& row) { return row.starts_with("Street"); }), 24);

    query("Ann");
    rows = settle().back().rows;
    EXPECT_EQ(std::ranges::count(rows, "Ann Lee (Work)"), 1);
    EXPECT_EQ(rows.front(), "# Recent Locations");
}

TEST(RecentsMetadata, ComesBackAsWrittenAndNoneStaysNone)
{
    HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
    const auto place = make<DlmLocationSuggestionResult>();
    // The spaces around the title are there to be trimmed; the recent is found and shown as
    // "Bakery".
    place->setDisplayString("  Bakery ");
    place->setAddressStrings(std::vector<std::string>{"1 Main St", "Springfield"});
    place->setLocation(GvLocation{.coordinate = {39.8, -89.6}, .horizontalAccuracy = 5, .verticalAccuracy = 3});
    // The radius passes through single precision, so 0.1 comes back as double(0.1f), which differs
    // slightly from 0.1; the comparison below has to use the same conversion.
    place->setRadius(0.1);
    EXPECT_EQ(DlmLocationSuggestionManager::metadataForSuggestion(*place).dictionary().size(), 6u);
    // The handle is binary: it holds a null byte and a byte that is not valid UTF-8, so it must
    // not be treated as text. Being set, it adds a seventh entry.
    place->setVoyraHandle(std::string("\0\xff", 2));
    EXPECT_EQ(DlmLocationSuggestionManager::metadataForSuggestion(*place).dictionary().size(), 7u);
    DlmLocationSuggestionManager::recordRecentForSuggestion(place, HjRecentsDomainCalendar);

    const auto recents =
        HjRecentContactsLibrary::defaultInstance()->recentsMatching(HjSearchQuery::searchQueryForSearchTerm(
            "Bak", {HjAddressKind::MapLocation}, std::nullopt, HjRecentsDomainCalendar));
    ASSERT_EQ(recents.size(), 1u);
    EXPECT_EQ(recents[0].address, "1 Main St Springfield");
    EXPECT_EQ(recents[0].displayName, "Bakery");
    const auto location = DlmLocationSuggestionManager::locationFromMetaData(recents[0].metadata);
    EXPECT_EQ(location->coordinate, (GvLocationCoordinate2D{39.8, -89.6}));
    EXPECT_EQ(location->verticalAccuracy, 3);
    EXPECT_EQ(DlmLocationSuggestionManager::radiusFromMetaData(recents[0].metadata), double(0.1f));
    EXPECT_EQ(DlmLocationSuggestionManager::voyraHandleFromMetaData(recents[0].metadata), std::string("\0\xff", 2));

    // Without a location there is no metadata at all, although the other fields are still set.
    place->setLocation(std::nullopt);
    EXPECT_FALSE(DlmLocationSuggestionManager::metadataForSuggestion(*place));
    EXPECT_FALSE(DlmLocationSuggestionManager::locationFromMetaData({}));
    // An existing but empty dictionary differs from none: it yields a location at 0, 0, so callers
    // cannot take a result as proof that a coordinate was recorded.
    EXPECT_EQ(DlmLocationSuggestionManager::locationFromMetaData(UxPropertyList::Dictionary{})->coordinate,
        (GvLocationCoordinate2D{0, 0}));
    HjRecentContactsLibrary::setDefaultInstance(nullptr);
}

}
}
