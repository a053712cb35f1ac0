/*
 * Runs the shared weather store against a loopback HTTP server and checks what it makes of good,
 * broken, failing and late answers. A test fills in the server's body, status or stalling, then
 * calls ask(), which sends one request through the store and turns its callback into a plain
 * return value. The service address and the timeout are settings outside the server object, so a
 * ForecastServer must exist before the first ask().
 */
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "basework/dates/UxLocale.h"
#include "places/FyWeatherStore.h"
#include "support/network/LoopbackServer.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// A forecast service on loopback that answers with what the test says.
struct ForecastServer {
    // Members are built before this body runs, so the server is already up and has its address.
    // The short timeout keeps the stalling case to about half a second.
    ForecastServer()
    {
        UxUserDefaults::standardUserDefaults().setObjectForKey(server.url(), FyWeatherStore::serviceKey);
        FyWeatherStore::setTimeout(0.5);
    }
    ~ForecastServer() { FyWeatherStore::setTimeout(10); }
    const std::vector<std::string>& requests() const { return server.targets(); }

    // These three are declared before the server because its handler reads them: members are
    // destroyed in reverse order, so the server goes first.
    std::string body;
    int status = 200;
    bool stalls = false;
    LoopbackServer server{[this](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        if (!stalls)
            answer(status, "application/json", body);
    }};
};

std::optional<FyWeatherData> ask(const UxDateComponents& date)
{
    // The store answers on a queue of its own; the answer is taken on the main queue, as its callers do.
    const auto answer = std::make_shared<std::optional<std::optional<FyWeatherData>>>();
    FyWeatherStore::sharedWeatherStore()->weatherForCoordinate(
        {48.8566, 2.3522}, date, [answer](auto data) { UxQueue::main().async([answer, data] { *answer = data; }); });
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return answer->has_value(); }, 10));
    return answer->value_or(std::nullopt);
}

constexpr const char* forecast = R"({"hourly":{"time":["2026-06-10T13:00","2026-06-10T14:00"],
    "temperature_2m":[20.1,21.5],"weather_code":[1,61]},
    "daily":{"time":["2026-06-10"],"temperature_2m_max":[25.4],"temperature_2m_min":[12.6],"weather_code":[3]}})";

TEST(Forecasts, GiveTheHoursTemperatureOrTheDaysRangeWithTheConditionInWords)
{
    ForecastServer server;
    server.body = forecast;
    // Half past two falls in the hour that starts at 14:00, the second entry: 21.5 degrees and
    // code 61, which becomes rain.
    const auto atTwo = ask({.year = 2026, .month = 6, .day = 10, .hour = 14, .minute = 30});
    ASSERT_TRUE(atTwo);
    EXPECT_EQ(atTwo->temperatureBasedOnLocale, 21.5);
    EXPECT_EQ(atTwo->conditionLocalizedString, "Rain");
    EXPECT_EQ(atTwo->imageName, "weather-rain");
    EXPECT_THAT(server.requests().back(), testing::HasSubstr("start_date=2026-06-10"));
    EXPECT_THAT(server.requests().back(), testing::HasSubstr("temperature_unit=fahrenheit")) << "en_US";

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    // Without an hour the day's own values are used: no single temperature, a high of 25.4, and
    // code 3 put into German words.
    const auto allDay = ask({.year = 2026, .month = 6, .day = 10});
    ASSERT_TRUE(allDay);
    EXPECT_EQ(allDay->temperatureBasedOnLocale, FyWeatherData::missing);
    EXPECT_EQ(allDay->temperatureHighBasedOnLocale, 25.4);
    EXPECT_EQ(allDay->conditionLocalizedString, "Bewölkt");
    EXPECT_THAT(server.requests().back(), testing::HasSubstr("temperature_unit=celsius"));
}

TEST(Forecasts, BadOrMissingAnswersGiveNoWeather)
{
    ForecastServer server;
    // In turn: JSON cut short, an array where an object is expected, 700,000 blanks, values of the
    // wrong type, and numbers far too large for an integer code.
    for (const std::string& body : {std::string("{\"daily\":"), std::string("[1,2,3]"), std::string(700'000, ' '),
             std::string(R"({"daily":{"temperature_2m_max":["hot"],"temperature_2m_min":[null]}})"),
             std::string(R"({"daily":{"weather_code":[1e300]},"hourly":{"weather_code":[-1e300]}})")}) {
        server.body = body;
        EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10})) << body.substr(0, 40);
    }
    server.body = forecast;
    server.status = 500;
    EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10}));
    server.status = 200;
    // Here the store's own timeout must produce the answer, because ask() also fails when no
    // callback comes within ten seconds.
    server.stalls = true;
    EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10}));

    UxUserDefaults::standardUserDefaults().setObjectForKey({}, FyWeatherStore::serviceKey);
    const auto before = server.requests().size();
    EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10}));
    EXPECT_EQ(server.requests().size(), before) << "nothing is asked without a service";
}

}
}
