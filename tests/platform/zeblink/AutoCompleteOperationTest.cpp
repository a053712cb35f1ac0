#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/WqDivivuvOdor.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"
#include "zeblink/ZebAgentLink.h"
#include "zeblink/ZebAutoCompleteOperation.h"
#include "zeblink/ZebLocalDirectory.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Holds the directory's answers until the test lets them go, or fails them.
class HeldDirectory : public ZebDirectory {
public:
    // Stores the query and a closure that will run it; the inner directory sees nothing of the
    // search until a test calls the closure.
    void searchRecords(ZebDirectoryQuery query, SearchReply reply) override
    {
        queries.push_back(query);
        replies.push_back([this, query, reply] {
            // The lambda below refers to `done` and `reply`, so the closure has to spin until it
            // has run. Because `done` is set after the call, the reply has been passed on in full
            // once the closure returns.
            std::atomic<bool> done = false;
            inner->searchRecords(query, [&](auto records) {
                reply(std::move(records));
                done = true;
            });
            while (!done)
                std::this_thread::yield();
        });
    }
    // Group expansion and free/busy requests are not held; they go straight to the inner
    // directory.
    void expandGroup(const std::string& address, GroupReply reply) override { inner->expandGroup(address, reply); }
    void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) override
    {
        inner->requestFreeBusy(addresses, range, reply);
    }

    Ref<ZebLocalDirectory> inner = make<ZebLocalDirectory>();
    // Keeps the whole history: `answer` removes a reply but not its query, so the back is the
    // latest search even after replies were released.
    std::vector<ZebDirectoryQuery> queries;
    std::vector<std::function<void()>> replies;
};

struct Listener : ZebAutoCompleteDelegate {
    void updatedAutoComplete(ZebAutoCompleteOperation& operation) override
    {
        // The count is taken at the moment of the update, so the vector shows both how many
        // updates came and how full the list was at each.
        updates.push_back(operation.kqResults().size());
    }
    void didBeginNetworkActivity(ZebAutoCompleteOperation&) override { events += "begin "; }
    void didFinishNetworkActivity(ZebAutoCompleteOperation&) override { events += "finish "; }

    std::vector<std::size_t> updates;
    // Both kinds of event go into one string, so a single comparison checks their number and their
    // order.
    std::string events;
};

struct AutoComplete : testing::Test, StoreFixture {
    void SetUp() override
    {
        const auto folder = scratchFolder() / "book";
        // Ann's card has an address and a phone number, which gives two results for one person.
        writeToFileAtomically("BEGIN:VCARD\nFN:Ann Lee\nEMAIL:ann@x.org\nTEL:+1 555 0100\nEND:VCARD\n"
                              "BEGIN:VCARD\nFN:Andy Book\nEMAIL:andy@x.org\nEND:VCARD\n",
            (folder / "people.vcf").string());
        book = make<WqDivivuvOdor>(folder.string());
        HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
        // Ann is in the recents as well as in the book, with the same address, so a merged list
        // has a duplicate to remove.
        HjRecentContactsLibrary::defaultInstance()->recordContactEvents(
            {{"anita@x.org", "Anita Recent", HjAddressKind::Email, UxClock::now()},
                {"ann@x.org", "Ann Lee", HjAddressKind::Email, UxClock::now()}},
            HjRecentsDomainCalendar, {});
        directory->inner->addContentsOfData(
            "BEGIN:VCARD\nFN:Anouk Server\nEMAIL:anouk@x.org\nEND:VCARD\n"
            "BEGIN:VCARD\nFN:Andy Server\nEMAIL:ANDY@x.org\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:group\nFN:Analysts\nMEMBER:mailto:anouk@x.org\nMEMBER:mailto:zed@x.org\nEND:VCARD\n"
            "BEGIN:VCARD\nKIND:location\nFN:Annex Room\nEMAIL:annex@rooms.x.org\nEND:VCARD\n");
        ZebAgentLink::agent()->setDirectory(directory);
        operation->setWqbook(book);
    }
    // The agent and the default recents library outlive the fixture, so both are reset here, or
    // the next test would find this one's data.
    void TearDown() override
    {
        ZebAgentLink::agent()->setDirectory(nullptr);
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
    }

    // Writes a result as its name, its address if it has one, and the number of its type unless it
    // is a contact: a group without an address becomes "Analysts #1".
    static std::vector<std::string> names(const std::vector<Ref<KqAutocompleteResult>>& results)
    {
        std::vector<std::string> found;
        for (const auto& result : results)
            found.push_back(result->displayName()
                + (result->value().address.empty() ? "" : " " + result->value().address)
                + (result->resultType() == KqAutocompleteResultType::Contact
                        ? ""
                        : " #" + std::to_string(int(result->resultType()))));
        return found;
    }

    // Releases the newest held reply; at least one must be held. It is moved out and popped before
    // the call, so a search started from within the reply could add its own to the vector.
    void answer()
    {
        auto reply = std::move(directory->replies.back());
        directory->replies.pop_back();
        reply();
        UxRunLoop::runUntilIdle();
    }

    Ref<WqDivivuvOdor> book;
    Ref<HeldDirectory> directory = make<HeldDirectory>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    // Built from `listener`, which therefore has to be declared first.
    Ref<ZebAutoCompleteOperation> operation = make<ZebAutoCompleteOperation>(listener);
};

TEST_F(AutoComplete, AnswersTheBookAndRecentsAtOnceAndTheDirectoryLaterEachAddressOnce)
{
    const auto now = operation->searchForPeopleMatchingString("an", {}, account);
    EXPECT_THAT(names(now),
        ElementsAre("Andy Book andy@x.org", "Ann Lee ann@x.org", "Ann Lee +1 555 0100", "Anita Recent anita@x.org"));
    EXPECT_TRUE(operation->isRunning());
    EXPECT_EQ(listener->events, "begin ");
    EXPECT_EQ(operation->lastSearchString(), "an");

    answer();
    EXPECT_FALSE(operation->isRunning());
    EXPECT_EQ(listener->events, "begin finish ");
    // Four local results and three from the directory make seven. Andy Server is dropped because
    // the book has already supplied his address.
    EXPECT_THAT(listener->updates, ElementsAre(7u));
    const auto later = names(operation->kqResults());
    // The local results keep the first four places, and the directory's follow in an order of
    // their own.
    EXPECT_THAT(std::vector(later.begin() + 4, later.end()),
        ElementsAre("Analysts #1", "Annex Room annex@rooms.x.org #3", "Anouk Server anouk@x.org"));
    // Index 4 is the group, the first result after the local four. Anouk gets her name from her
    // card, while zed has none and shows his address in its place.
    EXPECT_THAT(
        names(operation->kqResults()[4]->members()), ElementsAre("Anouk Server anouk@x.org", "zed@x.org zed@x.org"));
}

TEST_F(AutoComplete, LeavesOutIgnoredParticipantsChosenAddressesAndPhonesTheAccountCannotTake)
{
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::PhoneNumbers);
    operation->setIgnoredParticipants({person("Andy"), PnAttendee::attendeeWithNameEmailAddress("A", "ANDY@x.org")});
    KqAutocompleteFetchContext context;
    // The "mailto:" prefix does not keep this from matching Anita's plain address. With Andy
    // ignored and the phone number not supported, one of the four local results is left.
    context.otherAddressesAlreadyChosen = {"mailto:anita@x.org"};
    EXPECT_THAT(
        names(operation->searchForPeopleMatchingString("an", context, account)), ElementsAre("Ann Lee ann@x.org"));
}

TEST_F(AutoComplete, DropsTheAnswerOfACancelledOrSupersededSearchAndStopsWaitingForASilentDirectory)
{
    operation->searchForPeopleMatchingString("an", {}, account);
    operation->searchForPeopleMatchingString("ann", {}, account);
    // Starting the second search finishes the activity of the first before its own begins.
    EXPECT_EQ(listener->events, "begin finish begin ");
    // The front is the reply to the superseded search. It is called in place and stays queued, so
    // `answer` below still takes the second one from the back.
    directory->replies.front()();
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(listener->updates.empty());

    operation->cancelSearch();
    answer();
    EXPECT_TRUE(listener->updates.empty());
    // The second search reports one finish, although its answer comes after it was cancelled.
    EXPECT_EQ(listener->events, "begin finish begin finish ");

    operation->searchForRoomsMatchingString("ann", account);
    EXPECT_EQ(directory->queries.back().kinds, std::set{ZebDirectoryRecordKind::Location});
    // The room search is left unanswered. Moving the clock by the full waiting time ends it with a
    // single update that holds no results.
    UxClock::advance(ZebAutoCompleteOperation::secondsDirectoryIsAwaited);
    EXPECT_FALSE(operation->isRunning());
    EXPECT_THAT(listener->updates, ElementsAre(0u));
}

TEST_F(AutoComplete, SearchesOnlyWhatTheGeneralFormAsks)
{
    using enum ZebAutoCompleteSearch;
    EXPECT_THAT(names(operation->searchFor("an", std::nullopt, People, {}, account)),
        ElementsAre("Andy Book andy@x.org", "Ann Lee ann@x.org", "Ann Lee +1 555 0100"));
    // Without `Server` the directory is not awaited, so the search is over when the call returns.
    EXPECT_FALSE(operation->isRunning());
    // Asked alone, the recents do list Ann; in the merged search she takes her place among the
    // book's results.
    EXPECT_THAT(names(operation->searchFor("an", std::nullopt, Recents, {})),
        ElementsAre("Anita Recent anita@x.org", "Ann Lee ann@x.org"));
    operation->searchFor("an", "cloud", People | Server, {});
    // `People` narrows the directory query to individuals, so groups and rooms are not asked for.
    EXPECT_EQ(directory->queries.back().kinds, std::set{ZebDirectoryRecordKind::Individual});
    EXPECT_EQ(operation->autocompletionSearchRequest().accountIdentifier, "cloud");
}

}
}
