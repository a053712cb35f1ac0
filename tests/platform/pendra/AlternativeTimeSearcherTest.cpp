/*
 * Runs the search for other meeting times against a free/busy server that answers only when told
 * to. A reset starts a search, its request is kept in HeldServer, the test waits in the run loop
 * until the count shows it, and answer() then calls the stored reply, which carries the search to
 * its end. Requests pile up over a test, so the index passed to answer() is the number of the
 * search. Requests and reported states can come in on other threads, so each list has its own
 * mutex.
 */
#include "StoreTest.h"
#include "basework/UxRunLoop.h"
#include "pendra/PnInviteeAlternativeTimeSearcher.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <gmock/gmock.h>
#include <thread>

namespace dayloom {
namespace {

using State = PnInviteeAlternativeTimeSearcherState;

/// Keeps the requests until the test answers them, on the test's own thread.
class HeldServer : public ZebFreeBusyServer {
public:
    // Stores the reply without calling it, so a search stays in its Searching state for as long as
    // the test wants to look at it.
    void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) override
    {
        const std::lock_guard lock(mutex);
        requests.push_back({addresses, range, std::move(reply)});
    }

    std::size_t count() const
    {
        const std::lock_guard lock(mutex);
        return requests.size();
    }

    struct Request {
        std::vector<std::string> addresses;
        ZebDateRange range;
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply;
    };
    // Guards the list while requests come in. Tests read an entry without it, after count() has
    // shown that the entry is there and before they start another search.
    mutable std::mutex mutex;
    std::vector<Request> requests;
};

struct AlternativeTimes : testing::Test, StoreFixture {
    void SetUp() override { ZebFreeBusyCache::setServer(server); }
    // The cache is shared by the process, so the server must be taken out again or a later test
    // would ask this one.
    void TearDown() override { ZebFreeBusyCache::setServer(nullptr); }

    Ref<PnInviteeAlternativeTimeSearcher> makeSearcher()
    {
        // The callback runs on whichever thread reports the state, so it notes the thread along
        // with the state, both under one lock to keep the two lists in step.
        return make<PnInviteeAlternativeTimeSearcher>([this](State state) {
            const std::lock_guard lock(mutex);
            states.push_back(state);
            onMainThread.push_back(std::this_thread::get_id() == mainThread);
        });
    }

    // Answers a copy made under the lock, so callers can go through it while further states
    // arrive.
    std::vector<State> reported() const
    {
        const std::lock_guard lock(mutex);
        return states;
    }

    // Looks for any Finished since the test began, so it serves the first search only. After a
    // second one, wait for a count of two, as a single Finished is there already.
    bool finished() const
    {
        return UxRunLoop::runUntil([&] { return std::ranges::count(reported(), State::Finished) > 0; }, 60);
    }

    /// Answers the request with Ben busy over the spans, Olivia free and an unknown address.
    void answer(std::size_t index, ZebFreeBusySpans benBusy)
    {
        // The reply is called on the caller's thread. With no spans for Ben, everyone asked about
        // is free.
        std::map<std::string, ZebFreeBusySpans> spans;
        for (const auto& address : server->requests[index].addresses)
            spans[address] = address == "mailto:ben@example.org" ? benBusy : ZebFreeBusySpans();
        server->requests[index].reply(spans);
    }

    static ZebFreeBusySpan busy(std::string_view from, std::string_view to)
    {
        return {ZebDateRange::rangeWithStartDate(dateAt(from), dateAt(to)), ZebFreeBusyType::Busy};
    }

    static std::vector<std::string> startsOf(const std::vector<PnInviteeAlternativeTime>& times)
    {
        std::vector<std::string> starts;
        for (const auto& time : times)
            starts.push_back(clockText(time.startDate));
        return starts;
    }

    Ref<HeldServer> server = make<HeldServer>();
    // Taken while the fixture is built, which happens on the thread that runs the test.
    std::thread::id mainThread = std::this_thread::get_id();
    mutable std::mutex mutex;
    std::vector<State> states;
    std::vector<bool> onMainThread;
};

TEST_F(AlternativeTimes, AResetEmptiesAtOnceAndTheAnswerComesFromAnotherThreadWithTheEventsLengthAndWhoIsBusy)
{
    const auto invitation = storedInvitation("Planning");
    invitation->setEndDate(dateAt("2026-06-10 13:30"));
    const auto searcher = makeSearcher();
    searcher->setNoConflictRequired(true);
    searcher->resetWithEvent(invitation, std::nullopt);
    EXPECT_EQ(reported().front(), State::Idle);
    {
        const std::lock_guard lock(mutex);
        EXPECT_TRUE(onMainThread.front());
    }
    EXPECT_TRUE(searcher->timesWhenAllAttendeesCanAttend().empty());

    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server->count() == 1; }, 60));
    EXPECT_THAT(server->requests[0].addresses,
        testing::UnorderedElementsAre("mailto:olivia@example.org", "mailto:ben@example.org"))
        << "the organizer and the others, not the user";
    // The end is exclusive: the range stops as the 18th begins, so the 17th is the last day
    // searched.
    EXPECT_EQ(server->requests[0].range, ZebDateRange::rangeWithStartDate(dateAt("2026-06-10"), dateAt("2026-06-18")));
    // Ben is busy at 10:00, and with this very meeting at its own time, which does not count.
    std::thread([&] {
        answer(0, {busy("2026-06-10 10:00", "2026-06-10 11:00"), busy("2026-06-10 12:00", "2026-06-10 13:30")});
    }).join();
    ASSERT_TRUE(finished());
    EXPECT_THAT(reported(), testing::ElementsAre(State::Idle, State::Searching, State::Finished));
    EXPECT_FALSE(onMainThread.back());

    const auto all = searcher->timesWhenAllAttendeesCanAttend();
    ASSERT_FALSE(all.empty());
    // Starts are half an hour apart and the meeting takes 90 minutes. From 09:00 it would last
    // until 10:30 and meet Ben's 10:00 to 11:00, and the starts up to 10:30 meet it too; 11:00 is
    // the first that does not.
    EXPECT_EQ(clockText(all[0].startDate), "2026-06-10 11:00") << "the clock stands at 09:00";
    for (const auto& time : all)
        EXPECT_EQ(time.endDate - time.startDate, 5400);
    // The present start is no alternative and is left out, while 12:30 is offered although it
    // overlaps the meeting's old time.
    EXPECT_THAT(startsOf(all), testing::Not(testing::Contains("2026-06-10 12:00")));
    EXPECT_THAT(startsOf(all), testing::Contains("2026-06-10 12:30"));

    const auto some = searcher->timesWhenSomeAttendeesCanAttend();
    EXPECT_THAT(startsOf(some),
        testing::ElementsAre("2026-06-10 09:00", "2026-06-10 09:30", "2026-06-10 10:00", "2026-06-10 10:30"));
    ASSERT_EQ(some[0].conflictedParticipants.size(), 1u);
    EXPECT_EQ(some[0].conflictedParticipants[0]->name(), "Ben");
}

TEST_F(AlternativeTimes, OnlyWorkingHoursOfWorkingDaysAndTheUsersOwnEventsKeepTheUserAway)
{
    storedEvent("Dentist", "2026-06-11 10:00", "2026-06-11 11:00");
    const auto invitation = storedInvitation("Planning");
    const auto searcher = makeSearcher();
    // The working day is given in minutes after midnight, here 600 to 720. A meeting of one hour
    // can start at 10:00, 10:30 or 11:00, the last ending exactly at noon. On the 11th the dentist
    // takes the first two, and 11:00 stays because it only touches the end of that event.
    searcher->setWorkDay(10 * 60, 12 * 60);
    searcher->resetWithEvent(invitation, std::nullopt);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server->count() == 1; }, 60));
    answer(0, {});
    ASSERT_TRUE(finished());
    EXPECT_THAT(startsOf(searcher->timesWhenAllAttendeesCanAttend()),
        testing::ElementsAre("2026-06-10 10:00", "2026-06-10 10:30", "2026-06-10 11:00", "2026-06-11 11:00",
            "2026-06-12 10:00", "2026-06-12 10:30", "2026-06-12 11:00", "2026-06-15 10:00", "2026-06-15 10:30",
            "2026-06-15 11:00", "2026-06-16 10:00", "2026-06-16 10:30", "2026-06-16 11:00", "2026-06-17 10:00",
            "2026-06-17 10:30", "2026-06-17 11:00"))
        << "no weekend, nothing that overlaps the dentist";
    const auto some = searcher->timesWhenSomeAttendeesCanAttend();
    ASSERT_EQ(startsOf(some), (std::vector<std::string>{"2026-06-11 10:00", "2026-06-11 10:30"}));
    EXPECT_TRUE(some[0].conflictedParticipants[0]->isCurrentUser()) << "unless the user must be free";

    // Once the user must be free, the two starts during the dentist drop out of this list too. The
    // setting is followed by a new reset, whose request has index 1.
    searcher->setNoConflictRequired(true);
    searcher->resetWithEvent(invitation, std::nullopt);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server->count() == 2; }, 60));
    answer(1, {});
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return std::ranges::count(reported(), State::Finished) == 2; }, 60));
    EXPECT_TRUE(searcher->timesWhenSomeAttendeesCanAttend().empty());

    const auto allDay = newEvent("Offsite", "2026-06-10", "2026-06-11");
    allDay->setAllDay(true);
    searcher->resetWithEvent(allDay, std::nullopt);
    // Read right after the reset, without a wait: an event that lasts all day is turned down
    // inside the call.
    EXPECT_EQ(searcher->state(), State::Failed);
}

TEST_F(AlternativeTimes, ASupersededSearchOrOneWhoseSearcherIsGoneNeverReports)
{
    const auto invitation = storedInvitation("Planning");
    auto searcher = makeSearcher();
    searcher->resetWithEvent(invitation, std::nullopt);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server->count() == 1; }, 60));
    searcher->resetWithEvent(storedInvitation("Review"), std::nullopt);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server->count() == 2; }, 60));
    // The late reply to the first search must change nothing, neither the state nor the times of
    // the second one, which is still waiting.
    answer(0, {});
    EXPECT_EQ(searcher->state(), State::Searching);
    EXPECT_TRUE(searcher->timesWhenAllAttendeesCanAttend().empty());
    answer(1, {});
    EXPECT_EQ(searcher->state(), State::Finished);

    searcher->resetWithEvent(invitation, std::nullopt);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server->count() == 3; }, 60));
    const auto before = reported().size();
    // Lets the searcher go while the server still holds its third reply, so the reply is called
    // with nobody left to report to.
    searcher = nullptr;
    answer(2, {});
    EXPECT_EQ(reported().size(), before);
}

}
}
