#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "basework/dates/UxLocale.h"
#include "places/FyWeatherStore.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// Answers each request on loopback with what the test says, and notes what it was asked.
class ForecastServer {
public:
    ForecastServer()
    {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            auto* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const auto request = socket->readAll();
                requests.push_back(request.left(request.indexOf("\r\n")).toStdString());
                if (stalls)
                    return;
                socket->write("HTTP/1.1 " + QByteArray(status)
                    + "\r\nContent-Type: application/json\r\nContent-Length: "
                    + QByteArray::number(qsizetype(body.size())) + "\r\nConnection: close\r\n\r\n"
                    + QByteArray::fromStdString(body));
                socket->disconnectFromHost();
            });
        });
        UxUserDefaults::standardUserDefaults().setObjectForKey(
            "http://127.0.0.1:" + std::to_string(_server.serverPort()), FyWeatherStore::serviceKey);
        FyWeatherStore::setTimeout(0.5);
    }
    ~ForecastServer() { FyWeatherStore::setTimeout(10); }

    std::string body;
    const char* status = "200 OK";
    bool stalls = false;
    std::vector<std::string> requests;

private:
    QTcpServer _server;
};

std::optional<FyWeatherData> ask(const UxDateComponents& date)
{
    std::optional<std::optional<FyWeatherData>> answer;
    FyWeatherStore::sharedWeatherStore()->weatherForCoordinate(
        {48.8566, 2.3522}, date, [&](auto data) { answer = data; });
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return answer.has_value(); }, 10));
    return answer.value_or(std::nullopt);
}

constexpr const char* forecast = R"({"hourly":{"time":["2026-06-10T13:00","2026-06-10T14:00"],
    "temperature_2m":[20.1,21.5],"weather_code":[1,61]},
    "daily":{"time":["2026-06-10"],"temperature_2m_max":[25.4],"temperature_2m_min":[12.6],"weather_code":[3]}})";

TEST(Forecasts, GiveTheHoursTemperatureOrTheDaysRangeWithTheConditionInWords)
{
    ForecastServer server;
    server.body = forecast;
    const auto atTwo = ask({.year = 2026, .month = 6, .day = 10, .hour = 14, .minute = 30});
    ASSERT_TRUE(atTwo);
    EXPECT_EQ(atTwo->temperatureBasedOnLocale, 21.5);
    EXPECT_EQ(atTwo->conditionLocalizedString, "Rain");
    EXPECT_EQ(atTwo->imageName, "weather-rain");
    EXPECT_THAT(server.requests.back(), testing::HasSubstr("start_date=2026-06-10"));
    EXPECT_THAT(server.requests.back(), testing::HasSubstr("temperature_unit=fahrenheit")) << "en_US";

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    const auto allDay = ask({.year = 2026, .month = 6, .day = 10});
    ASSERT_TRUE(allDay);
    EXPECT_EQ(allDay->temperatureBasedOnLocale, FyWeatherData::missing);
    EXPECT_EQ(allDay->temperatureHighBasedOnLocale, 25.4);
    EXPECT_EQ(allDay->conditionLocalizedString, "Bewölkt");
    EXPECT_THAT(server.requests.back(), testing::HasSubstr("temperature_unit=celsius"));
}

TEST(Forecasts, BadOrMissingAnswersGiveNoWeather)
{
    ForecastServer server;
    for (const std::string& body : {std::string("{\"daily\":"), std::string("[1,2,3]"), std::string(700'000, ' '),
             std::string(R"({"daily":{"temperature_2m_max":["hot"],"temperature_2m_min":[null]}})")}) {
        server.body = body;
        EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10})) << body.substr(0, 40);
    }
    server.body = forecast;
    server.status = "500 Internal Server Error";
    EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10}));
    server.status = "200 OK";
    server.stalls = true;
    EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10}));

    UxUserDefaults::standardUserDefaults().setObjectForKey({}, FyWeatherStore::serviceKey);
    const auto before = server.requests.size();
    EXPECT_FALSE(ask({.year = 2026, .month = 6, .day = 10}));
    EXPECT_EQ(server.requests.size(), before) << "nothing is asked without a service";
}

}
}
