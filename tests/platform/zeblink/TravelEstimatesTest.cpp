/*
 * Checks when a travel estimate asks the route service, what the request looks like and which
 * answers count as a route. The service address and the transit profile are read from user
 * defaults, so the fixture points them at a loopback server and clears them afterwards. A test
 * requests three kinds of route, waits for the combined reply and compares it with the targets the
 * server has recorded. The parsing of answers is tested apart from this, on responses built by
 * hand.
 */
#include "basework/UxRunLoop.h"
#include "basework/UxURLSession.h"
#include "basework/UxUserDefaults.h"
#include "support/network/LoopbackServer.h"
#include "zebcore/ZebRouteType.h"
#include "zeblink/ZebTravelEstimates.h"
#include "zeblink/ZebTravelEstimatesPrivate.h"

#include <gmock/gmock.h>
#include <mutex>

namespace dayloom {
namespace {

ZebLocation placeAt(GvLocationCoordinate2D coordinate, double accuracy)
{
    return {.title = "Somewhere", .location = GvLocation{.coordinate = coordinate, .horizontalAccuracy = accuracy}};
}

/// A route service on loopback that answers every route in twenty minutes.
struct TravelEstimates : testing::Test {
    TravelEstimates()
    {
        // The server is a member and so already exists when the constructor's body runs, which is
        // what makes its address available here.
        UxUserDefaults::standardUserDefaults().setObjectForKey(server.url(), ZebTravelEstimates::serviceKey);
        ZebTravelEstimates::setTimeout(2);
    }
    // The defaults and the timeout are shared by the whole process. The profile is cleared too,
    // though only one test sets it.
    ~TravelEstimates() override
    {
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, ZebTravelEstimates::serviceKey);
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, ZebTravelEstimates::transitProfileKey);
        ZebTravelEstimates::setTimeout(10);
    }

    ZebRouteResults estimate(const ZebLocation& from)
    {
        // The estimates answer on a queue of their own.
        struct Answer {
            std::mutex mutex;
            std::optional<ZebRouteResults> results;
        };
        // Shared with the callback, so that a reply arriving after the wait has run out still
        // finds a live object to write to.
        const auto answer = std::make_shared<Answer>();
        ZebTravelEstimates::estimate(from, placeAt({52.2, 0.12}, 10), UxDate(),
            {std::string(ZebRouteType_Driving), std::string(ZebRouteType_Walking), std::string(ZebRouteType_Transit)},
            [answer](ZebRouteResults results) {
                const std::lock_guard lock(answer->mutex);
                answer->results = std::move(results);
            });
        EXPECT_TRUE(UxRunLoop::runUntil(
            [&] {
                const std::lock_guard lock(answer->mutex);
                return answer->results.has_value();
            },
            10));
        const std::lock_guard lock(answer->mutex);
        // If no reply came, the expectation above has failed and the caller gets an empty map to
        // compare.
        return answer->results.value_or(ZebRouteResults());
    }

    // Reduces each result to "route" or "error", keyed by type in a sorted map, so tests can list
    // the entries in a fixed order.
    static std::map<std::string, std::string> kinds(const ZebRouteResults& results)
    {
        std::map<std::string, std::string> kinds;
        for (const auto& [type, result] : results)
            kinds[type] = std::holds_alternative<ZebRoute>(result) ? "route" : "error";
        return kinds;
    }

    LoopbackServer server{[](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        answer(200, "application/json", R"({"code":"Ok","routes":[{"duration":1200}]})");
    }};
};

TEST_F(TravelEstimates, OnlyAStartKnownBetterThanATownIsRoutedAndTransitOnlyWithItsProfile)
{
    const std::string driving(ZebRouteType_Driving), walking(ZebRouteType_Walking), transit(ZebRouteType_Transit);
    const auto close = placeAt({52.21, 0.13}, 10);
    auto results = estimate(close);
    EXPECT_THAT(kinds(results),
        testing::ElementsAre(
            testing::Pair(driving, "route"), testing::Pair(transit, "error"), testing::Pair(walking, "route")));
    EXPECT_EQ(std::get<ZebRoute>(results[driving]).duration, 1200);
    EXPECT_EQ(std::get<ZebRoute>(results[driving]).start, close);
    // Three kinds were requested but two reached the server: without a profile, transit is
    // answered with an error and no request is sent.
    EXPECT_EQ(server.targets().size(), 2u);

    // A profile is one segment of the path, escaped once, whatever it holds.
    UxUserDefaults::standardUserDefaults().setObjectForKey(
        std::string("bus/rail 50%"), ZebTravelEstimates::transitProfileKey);
    EXPECT_EQ(kinds(estimate(close))[transit], "route");
    // The slash becomes %2F, the space %20 and the percent sign %25. The start comes before the
    // destination, and in each pair longitude precedes latitude, so 52.21, 0.13 is written as
    // 0.130000,52.210000.
    EXPECT_THAT(server.targets(),
        testing::Contains(testing::StartsWith("/route/v1/bus%2Frail%2050%25/0.130000,52.210000;0.120000,52.200000")));

    const auto asked = server.targets().size();
    // The first start is too vague at 2000, the second has an address but no coordinate, and the
    // third has a latitude of 95, beyond the limit of 90. The reply still has an entry for each
    // requested type.
    for (const auto& start : {placeAt({52.21, 0.13}, 2000), ZebLocation{.title = "Home", .address = "1 Mill Lane"},
             placeAt({95, 0.13}, 10)}) {
        EXPECT_THAT(kinds(estimate(start)),
            testing::ElementsAre(
                testing::Pair(driving, "error"), testing::Pair(transit, "error"), testing::Pair(walking, "error")));
    }
    // A file URL is refused as a service, with the same result as having none at all.
    UxUserDefaults::standardUserDefaults().setObjectForKey(std::string("file:///tmp"), ZebTravelEstimates::serviceKey);
    EXPECT_EQ(kinds(estimate(close))[driving], "error");
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, ZebTravelEstimates::serviceKey);
    EXPECT_EQ(kinds(estimate(close))[driving], "error");
    EXPECT_EQ(server.targets().size(), asked) << "nothing is asked for a start not known closely, or without a service";
}

TEST_F(TravelEstimates, OnlyAPlausibleDurationIsARoute)
{
    // Zero is a valid duration and must come back as a value, distinct from no value. Negative,
    // absurdly large and quoted numbers are refused, and so is a usable duration when the code is
    // not "Ok". An empty list and truncated JSON also give no value.
    const std::pair<std::string, std::optional<double>> answers[] = {
        {R"({"code":"Ok","routes":[{"duration":1234.5}]})", 1234.5},
        {R"({"code":"Ok","routes":[{"duration":0}]})", 0},
        {R"({"code":"Ok","routes":[{"duration":-5}]})", std::nullopt},
        {R"({"code":"Ok","routes":[{"duration":1e300}]})", std::nullopt},
        {R"({"code":"Ok","routes":[{"duration":"600"}]})", std::nullopt},
        {R"({"code":"NoRoute","routes":[{"duration":600}]})", std::nullopt},
        {R"({"code":"Ok","routes":[]})", std::nullopt},
        {R"({"code":"Ok","rou)", std::nullopt},
    };
    for (const auto& [body, duration] : answers)
        EXPECT_EQ(ZebRouteDurationFromAnswer(UxURLResponse{.statusCode = 200, .body = body}), duration) << body;
    // The same body gave 1234.5 with status 200, so here it is the status alone that rules it out.
    EXPECT_FALSE(ZebRouteDurationFromAnswer(UxURLResponse{.statusCode = 500, .body = answers[0].first}));
}

}
}
