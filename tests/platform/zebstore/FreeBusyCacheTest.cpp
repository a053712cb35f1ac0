/*
 * Checks the cache that stands between callers and a free/busy server, and the one that keeps
 * group members. A free/busy question is answered at once with what is known, and the remainder
 * follows through a callback on the main thread. The fake server records what it was asked and
 * holds the reply, so a test decides when, and on which thread, it is sent. Expiry is tested by
 * moving the test clock instead of waiting.
 */
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "support/Surroundings.h"
#include "zebstore/ZebFreeBusyCache.h"
#include "zebstore/ZebGroupMembersCache.h"

#include <gmock/gmock.h>
#include <thread>

namespace dayloom {
namespace {

const auto tenToEleven = ZebDateRange::rangeWithStartDate(startOfTest + 3600, startOfTest + 7200);

/// Answers what it was given, once asked, or keeps the reply for the test to send.
class Server : public ZebFreeBusyServer {
public:
    void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) override
    {
        asked.push_back(addresses);
        // Holds the latest reply and replaces the one before it, whereas `asked` keeps the
        // addresses of each request.
        pending = std::move(reply);
    }

    std::vector<std::vector<std::string>> asked;
    std::function<void(std::map<std::string, ZebFreeBusySpans>)> pending;
};

struct FreeBusyCache : testing::Test {
    void SetUp() override { ZebFreeBusyCache::setServer(server); }
    void TearDown() override { ZebFreeBusyCache::setServer(nullptr); }

    Ref<Server> server = make<Server>();
    Ref<ZebFreeBusyCache> cache = ZebFreeBusyCache::cacheForSourceIdentifier("test");
    std::vector<ZebFreeBusyAnswer> later;
    ZebFreeBusyCache::Callback callback = [this](const ZebFreeBusyAnswer& answer) { later.push_back(answer); };
};

TEST_F(FreeBusyCache, AnswersWhatItKnowsAtOnceAndTheRestLaterOnTheMainThreadNamingEventAndRange)
{
    const std::vector<std::string> addresses{"mailto:bob@x.org", "mailto:ann@x.org"};
    const auto first = cache->freeBusyAndEventDetailsForCUAddresses(addresses, "A", tenToEleven, callback);
    // An address that is not known yet gets one span that covers the whole range asked for.
    EXPECT_EQ(first.addressToFreeBusySpanArrays.at("mailto:bob@x.org"),
        (ZebFreeBusySpans{{tenToEleven, ZebFreeBusyType::NoAnswerYet}}));
    // Both unknown addresses travel in a single request, in the order they were given.
    ASSERT_EQ(server->asked, std::vector<std::vector<std::string>>{addresses});

    // Lunch runs from 3000 to 4000 and so overlaps the range, which starts at 3600. It is expected
    // back whole, not cut to the range, while tomorrow's span lies outside and is left out.
    const ZebFreeBusySpan lunch{{startOfTest + 3000, startOfTest + 4000}, ZebFreeBusyType::Busy};
    const ZebFreeBusySpan tomorrow{{startOfTest + 86400, startOfTest + 90000}, ZebFreeBusyType::Busy};
    bool replyWasOnMainThread = true;
    // Sends the reply from another thread. The join makes sure it has been handed over, and the
    // flag written, before either is checked.
    std::thread([&] {
        replyWasOnMainThread = UxRunLoop::isMainThread();
        server->pending({{"mailto:bob@x.org", {lunch, tomorrow}}, {"mailto:ann@x.org", {}}});
    }).join();
    EXPECT_FALSE(replyWasOnMainThread);
    // The callback has not run yet, because it waits for the main run loop instead of running on
    // the thread that replied.
    EXPECT_TRUE(later.empty());
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return !later.empty(); }, 10));
    EXPECT_EQ(later[0].sharedUID, "A");
    EXPECT_EQ(later[0].range, tenToEleven);
    EXPECT_EQ(later[0].addressToFreeBusySpanArrays.at("mailto:bob@x.org"), (ZebFreeBusySpans{lunch}));

    const auto second = cache->freeBusyAndEventDetailsForCUAddresses(addresses, "B", tenToEleven, callback);
    EXPECT_EQ(second.addressToFreeBusySpanArrays.at("mailto:bob@x.org"), (ZebFreeBusySpans{lunch}));
    // Ann was answered with no spans. That is remembered as an empty list, so she is not reported
    // as unanswered again.
    EXPECT_EQ(second.addressToFreeBusySpanArrays.at("mailto:ann@x.org"), ZebFreeBusySpans{});
    // The event is now "B", yet nothing new is asked: what is known about an address serves other
    // events too.
    EXPECT_EQ(server->asked.size(), 1u);

    // An answer whose age equals the limit has already expired, so the server is asked a second
    // time.
    UxClock::advance(ZebFreeBusyCache::secondsAnswersAreKept);
    cache->freeBusyAndEventDetailsForCUAddresses(addresses, "B", tenToEleven, callback);
    EXPECT_EQ(server->asked.size(), 2u);
}

TEST_F(FreeBusyCache, ForgetsWhenTheServerChangesAndSendsNothingForAnEmptyAnswer)
{
    cache->freeBusyAndEventDetailsForCUAddresses({"mailto:bob@x.org"}, "A", tenToEleven, callback);
    server->pending({{"mailto:bob@x.org", {}}});
    UxRunLoop::runUntil([&] { return !later.empty(); }, 10);
    ZebFreeBusyCache::invalidateAllCaches();
    cache->freeBusyAndEventDetailsForCUAddresses({"mailto:bob@x.org"}, "A", tenToEleven, callback);
    // Bob's empty answer would still be fresh, as the clock has not moved; it is the invalidation
    // that causes the second request.
    EXPECT_EQ(server->asked.size(), 2u);

    server->pending({});
    UxRunLoop::runUntilIdle();
    // The one entry is from the first reply. An empty map names no address and does not reach the
    // callback.
    EXPECT_EQ(later.size(), 1u);
}

TEST(FreeBusyTypes, TheLeastAvailableOfTheSpansWins)
{
    using enum ZebFreeBusyType;
    const auto span = [](ZebFreeBusyType type) { return ZebFreeBusySpan{tenToEleven, type}; };
    // Taken together the pairs rank Free, NoAnswerYet, Tentative and Busy upwards, with Error and
    // Unavailable both above Busy. No spans at all means free. In the last pair the winner stands
    // first, so taking the last span would not pass.
    const std::pair<ZebFreeBusySpans, ZebFreeBusyType> cases[] = {
        {{}, Free},
        {{span(Tentative), span(Busy)}, Busy},
        {{span(NoAnswerYet), span(Tentative)}, Tentative},
        {{span(Free), span(NoAnswerYet)}, NoAnswerYet},
        {{span(Busy), span(Error)}, Error},
        {{span(Unavailable), span(Busy)}, Unavailable},
    };
    for (const auto& [spans, least] : cases)
        EXPECT_EQ(ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(spans), least);
}

TEST(GroupMembersCache, KeepsMembersByAddressAndHostUntilTheyExpire)
{
    const auto cache = make<ZebGroupMembersCache>();
    cache->setMembers({{"mailto:ann@x.org", "Ann"}}, "mailto:team@x.org", "x.org");
    cache->setMembers({}, "mailto:gone@x.org", "x.org");
    EXPECT_EQ(cache->membersOfGroupWithPrincipalAddress("mailto:team@x.org", "x.org")->size(), 1u);
    // The host is part of the key, so the same group address at another host is not found.
    EXPECT_FALSE(cache->membersOfGroupWithPrincipalAddress("mailto:team@x.org", "y.org"));

    UxClock::advance(ZebGroupMembersCache::secondsEmptyListsAreKept);
    EXPECT_FALSE(cache->membersOfGroupWithPrincipalAddress("mailto:gone@x.org", "x.org"));
    // The empty list has expired while this one remains, which requires empty lists to be kept for
    // a shorter time than members.
    EXPECT_TRUE(cache->membersOfGroupWithPrincipalAddress("mailto:team@x.org", "x.org"));
    UxClock::advance(ZebGroupMembersCache::secondsMembersAreKept);
    EXPECT_FALSE(cache->membersOfGroupWithPrincipalAddress("mailto:team@x.org", "x.org"));
}

}
}
