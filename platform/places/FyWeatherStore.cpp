/*
 * Turns a place and a date into one HTTP request to the forecast service, and the JSON that comes
 * back into an FyWeatherData. weatherForCoordinate checks the setting, the coordinate and the
 * date, builds the URL and passes the answer's body to FyForecastFromAnswer. That reader converts
 * nothing: it relies on the request having asked for a single day, in the date's own zone and the
 * locale's unit, so the two must change together. The time-out is shared by the requests and read
 * as each one is built, so setTimeout affects later requests only.
 */
#include "places/FyWeatherStore.h"

#include "places/ServiceAnswersPrivate.h"

#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "basework/UxURLSession.h"
#include "basework/UxUserDefaults.h"
#include "basework/dates/UxLocale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <atomic>
#include <map>

namespace dayloom {
namespace {

/// A forecast is small; anything much larger is not one.
constexpr std::size_t largestAnswer = 512 * 1024;
// Atomic, since one thread may set it while another builds a request.
std::atomic<int> patienceInMilliseconds = 10'000;

// A run of codes that share words and a picture; both ends belong to it.
struct Condition {
    int firstCode;
    int lastCode;
    const char* words;
    const char* image;
};

/// The weather codes of the World Meteorological Organization, as forecast services give them.
constexpr Condition conditions[] = {
    {0, 0, textKey("Clear"), "weather-clear"},
    {1, 2, textKey("Partly Cloudy"), "weather-partly-cloudy"},
    {3, 3, textKey("Cloudy"), "weather-cloudy"},
    {45, 48, textKey("Fog"), "weather-fog"},
    {51, 57, textKey("Drizzle"), "weather-drizzle"},
    {61, 67, textKey("Rain"), "weather-rain"},
    {71, 77, textKey("Snow"), "weather-snow"},
    {80, 82, textKey("Rain Showers"), "weather-rain"},
    {85, 86, textKey("Snow Showers"), "weather-snow"},
    {95, 99, textKey("Thunderstorm"), "weather-thunderstorm"},
};

// Leaves the data as it is when there is no code or no row holds it: 50 falls between fog (45 to
// 48) and drizzle (51 to 57), so words and picture stay empty.
void describe(FyWeatherData& data, std::optional<int> code)
{
    if (!code)
        return;
    for (const auto& condition : conditions) {
        if (*code >= condition.firstCode && *code <= condition.lastCode) {
            data.conditionLocalizedString = localizedString(condition.words);
            data.imageName = condition.image;
            return;
        }
    }
}

// None when the value is no array, the index is past its end or the entry is not a number, such as
// null; QJsonArray::at gives an undefined value out of range, so callers need not check lengths.
std::optional<double> numberAt(const QJsonValue& array, qsizetype index)
{
    const auto value = array.toArray().at(index);
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}

std::optional<FyWeatherData> FyForecastFromAnswer(std::string_view body, const UxDateComponents& date)
{
    QJsonParseError error;
    // fromRawData does not copy, so the body must stay alive until the parsing is done.
    const auto document = QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), qsizetype(body.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const auto root = document.object();
    FyWeatherData data;
    const auto daily = root["daily"].toObject();
    // High and low are set together or not at all. The bound of 200 holds for either unit and
    // keeps absurd numbers, and anything near the missing mark of -9999, out of the data.
    if (const auto high = numberAt(daily["temperature_2m_max"], 0), low = numberAt(daily["temperature_2m_min"], 0);
        high && low && std::abs(*high) < 200 && std::abs(*low) < 200) {
        data.temperatureHighBasedOnLocale = *high;
        data.temperatureLowBasedOnLocale = *low;
    }
    // The day's code is the fallback: it stands when no hour was asked, the hour is not listed or
    // the hour has no code of its own.
    auto code = numberAt(daily["weather_code"], 0);
    if (date.hour) {
        const auto hourly = root["hourly"].toObject();
        const auto times = hourly["time"].toArray();
        // Compared as text up to the hour: 9 o'clock on 5 March 2024 gives "2024-03-05T09", which
        // "2024-03-05T09:00" starts with. Without the padding zeros nothing would match.
        const auto wanted = QString::fromStdString(std::to_string(date.year.value_or(0)) + '-'
            + twoDigits(date.month.value_or(0)) + '-' + twoDigits(date.day.value_or(0)) + 'T' + twoDigits(*date.hour));
        for (qsizetype index = 0; index < times.size(); ++index) {
            if (!times.at(index).toString().startsWith(wanted))
                continue;
            if (const auto now = numberAt(hourly["temperature_2m"], index); now && std::abs(*now) < 200)
                data.temperatureBasedOnLocale = *now;
            if (const auto hourCode = numberAt(hourly["weather_code"], index))
                code = hourCode;
            break;
        }
    }
    // The codes run from 0 to 99; a number far outside them must not be made an int.
    describe(data, code && *code >= 0 && *code < 100 ? std::optional(int(*code)) : std::nullopt);
    // Testing the high covers the low too. An answer with neither a temperature nor a known
    // condition counts as no forecast, while either one alone is enough.
    const bool hasTemperature = data.temperatureBasedOnLocale != FyWeatherData::missing
        || data.temperatureHighBasedOnLocale != FyWeatherData::missing;
    return hasTemperature || !data.imageName.empty() ? std::optional(data) : std::nullopt;
}

// A locale with no country code is not in the list, and so reads Celsius.
bool ZebUsesCelsius(const UxLocale& locale)
{
    static constexpr std::array<std::string_view, 9> fahrenheit = {
        "US", "BS", "BZ", "KY", "PW", "LR", "PR", "GU", "VI"};
    return std::ranges::find(fahrenheit, locale.countryCode()) == fahrenheit.end();
}

bool ZebRegionIsChina(const UxLocale& locale)
{
    return locale.countryCode() == "CN";
}

// Chinese with no script named counts as Simplified; "Hant" does not.
bool ZebLanguageIsSimplifiedChinese(const UxLocale& locale)
{
    return locale.languageCode() == "zh" && (locale.scriptCode() == "Hans" || locale.scriptCode().empty());
}

void FyWeatherStore::setTimeout(double seconds)
{
    // At least one millisecond, as 0.0004 seconds would otherwise be cut to 0.
    patienceInMilliseconds = std::max(1, int(seconds * 1000));
}

Ref<FyWeatherStore> FyWeatherStore::sharedWeatherStore()
{
    // Allocated and never freed, so the store can still be used while other statics are destroyed
    // at exit.
    static const auto& store = *new auto(make<FyWeatherStore>());
    return store;
}

void FyWeatherStore::weatherForCoordinate(GvLocationCoordinate2D coordinate, const UxDateComponents& date,
    std::function<void(std::optional<FyWeatherData>)> result)
{
    const auto service = UxUserDefaults::standardUserDefaults().objectForKey(serviceKey).string();
    const auto base = service ? QUrl(QString::fromStdString(*service)) : QUrl();
    if (!base.isValid() || (base.scheme() != "http" && base.scheme() != "https")
        || !GvLocationCoordinate2DIsValid(coordinate) || !date.year || !date.month || !date.day) {
        // Even a refusal is answered from a queue and not from inside this call, so a caller meets
        // one order of events whether or not a request is sent.
        UxQueue::global().async([result = std::move(result)] { result(std::nullopt); });
        return;
    }
    const bool celsius = ZebUsesCelsius(UxLocale::currentLocale());
    QUrl url = base;
    // A closing slash is dropped before the path is added: "/api/" and "/api" both give
    // "/api/v1/forecast".
    url.setPath(url.path().chopped(url.path().endsWith('/') ? 1 : 0) + "/v1/forecast");
    const auto day =
        QString::fromStdString(std::to_string(*date.year) + '-' + twoDigits(*date.month) + '-' + twoDigits(*date.day));
    QUrlQuery query;
    query.addQueryItem("latitude", QString::number(coordinate.latitude, 'f', 4));
    query.addQueryItem("longitude", QString::number(coordinate.longitude, 'f', 4));
    query.addQueryItem("hourly", "temperature_2m,weather_code");
    query.addQueryItem("daily", "temperature_2m_max,temperature_2m_min,weather_code");
    query.addQueryItem("temperature_unit", celsius ? "celsius" : "fahrenheit");
    // The service names its days and hours in this zone, and the reader looks for date.hour among
    // them, so it must be the zone that the date is counted in.
    query.addQueryItem("timezone", date.timeZone ? QString::fromStdString(date.timeZone->name()) : "UTC");
    // Start and end are the same day, which is why the reader takes entry 0 of each daily list.
    query.addQueryItem("start_date", day);
    query.addQueryItem("end_date", day);
    url.setQuery(query);
    const UxURLRequest request{.url = url.toString(QUrl::FullyEncoded).toStdString(),
        .timeout = patienceInMilliseconds / 1000.0,
        .largestAnswer = largestAnswer};
    // The date is captured by value, because the answer may come after the caller's date is gone.
    UxURLSession::get(request, [date, result = std::move(result)](const UxURLResponse& response) {
        const bool isGood = !response.error && response.statusCode == 200;
        result(isGood ? FyForecastFromAnswer(response.body, date) : std::nullopt);
    });
}

}
