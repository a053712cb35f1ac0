#include "places/TpGeocodingService.h"

#include "basework/UxRunLoop.h"
#include "basework/UxString.h"
#include "basework/UxUserDefaults.h"
#include "basework/dates/UxLocale.h"
#include "contacts/WqAddress.h"
#include "places/ServiceAnswersPrivate.h"
#include "places/TpServiceFetch.h"
#include "places/ZebLocationManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <vector>

namespace dayloom {
namespace {

/// Answers kept; beyond this many the oldest is forgotten first.
constexpr std::size_t keptAnswers = 512;

/// What the service answered, by the text or place asked, with the order in which the answers came.
template<class Answer>
struct KeptAnswers {
    std::map<std::string, Answer> answers;
    std::deque<std::string> order;

    std::optional<Answer> find(const std::string& key) const
    {
        const auto found = answers.find(key);
        return found == answers.end() ? std::nullopt : std::optional<Answer>(found->second);
    }
    void keep(const std::string& key, Answer answer)
    {
        if (const auto [entry, isNew] = answers.insert_or_assign(key, std::move(answer)); !isNew)
            return;
        order.push_back(key);
        if (order.size() > keptAnswers) {
            answers.erase(order.front());
            order.pop_front();
        }
    }
    void clear()
    {
        answers.clear();
        order.clear();
    }
};

/// Held while a request is out, so that the service is asked one thing at a time. Its answer comes through the main
/// queue, so the main thread never waits for this lock.
std::mutex requestLock;
/// Held only while the kept answers, or the time-out they were asked with, are read or changed.
std::mutex answersLock;
KeptAnswers<std::vector<GvPlacemark>> searches;
KeptAnswers<std::optional<GvPlacemark>> reverses;
double patience = 5.0;
/// Counts the changes of the time-out. A request out while it changes was asked with the old one, and its answer is
/// not kept, since every answer kept before the change is forgotten.
std::uint64_t patienceChanges = 0;
/// A name longer than this is not a name.
constexpr qsizetype longestText = 256;

std::string serviceURL()
{
    return UxUserDefaults::standardUserDefaults().objectForKey(TpGeocodingService::serviceKey).string().value_or("");
}

/// The text with each direction embedding, override and isolate closed by its end. One left open would turn round
/// whatever is shown after it, such as the country or the temperature; a closing mark that closes nothing is dropped.
/// Pairs that close are kept, as a name that mixes directions may need them to keep its numbers and marks in place.
QString withDirectionsClosed(const QString& text)
{
    constexpr char16_t popDirection = 0x202C, popIsolate = 0x2069;
    const auto isEmbedding = [](char16_t c) { return (c >= 0x202A && c <= 0x202B) || (c >= 0x202D && c <= 0x202E); };
    const auto isIsolate = [](char16_t c) { return c >= 0x2066 && c <= 0x2068; };
    // What is open, innermost last: true for an isolate, false for an embedding or override.
    std::vector<bool> open;
    QString closed;
    closed.reserve(text.size());
    bool hasOtherThanMarks = false;
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (isEmbedding(c) || isIsolate(c)) {
            open.push_back(isIsolate(c));
        } else if (c == popDirection) {
            // It closes the innermost embedding, and none beyond an isolate.
            if (open.empty() || open.back())
                continue;
            open.pop_back();
        } else if (c == popIsolate) {
            // It closes the innermost isolate, with the embeddings opened inside it.
            const auto isolate = std::find(open.rbegin(), open.rend(), true);
            if (isolate == open.rend())
                continue;
            open.erase(std::prev(isolate.base()), open.end());
        } else if (!character.isSpace()) {
            hasOtherThanMarks = true;
        }
        closed += character;
    }
    if (!hasOtherThanMarks)
        return {};
    for (auto mark = open.rbegin(); mark != open.rend(); ++mark)
        closed += QChar(*mark ? popIsolate : popDirection);
    return closed;
}

/// One line of text, of a reasonable length, whatever the service sent.
std::string cleanText(const QJsonValue& value)
{
    auto text = value.isString() ? value.toString() : value.isDouble() ? QString::number(value.toDouble()) : QString();
    text.replace('\n', ' ').replace('\r', ' ').replace('\t', ' ');
    // The letters of a right-to-left name find their own direction; only what would reach past the text is closed.
    return withDirectionsClosed(text.left(longestText).trimmed()).toStdString();
}

std::optional<double> numberIn(const QJsonValue& value)
{
    bool isNumber = value.isDouble();
    double number = value.toDouble();
    if (value.isString())
        number = value.toString().toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string firstOf(const QJsonObject& address, std::initializer_list<const char*> keys)
{
    for (const auto* key : keys) {
        if (auto text = cleanText(address[key]); !text.empty())
            return text;
    }
    return {};
}

/// Half the diagonal of the place's box, which says how closely it is known; a house is known to a few metres.
double accuracyOf(const QJsonObject& place, bool isHouse)
{
    const auto box = place["boundingbox"].toArray();
    const auto south = numberIn(box.at(0)), north = numberIn(box.at(1)), west = numberIn(box.at(2)),
               east = numberIn(box.at(3));
    if (south && north && west && east && std::abs(*south) <= 90 && std::abs(*north) <= 90) {
        const double diagonal = GvDistanceBetween({*south, *west}, {*north, *east});
        return std::clamp(diagonal / 2, 5.0, 50'000.0);
    }
    return isHouse ? 10.0 : 1000.0;
}

std::optional<GvPlacemark> placemarkFrom(const QJsonObject& place)
{
    const auto latitude = numberIn(place["lat"]);
    const auto longitude = numberIn(place["lon"]);
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180)
        return std::nullopt;
    const GvLocationCoordinate2D center{*latitude, *longitude};
    const auto address = place["address"].toObject();
    const auto house = cleanText(address["house_number"]);
    GvPlacemark placemark;
    placemark.thoroughfare = firstOf(address, {"road", "pedestrian", "footway", "square"});
    placemark.subLocality = firstOf(address, {"suburb", "neighbourhood", "quarter", "city_district"});
    placemark.locality = firstOf(address, {"city", "town", "village", "hamlet", "municipality"});
    placemark.subAdministrativeArea = firstOf(address, {"county", "state_district"});
    placemark.administrativeArea = firstOf(address, {"state", "region", "province"});
    placemark.postalCode = cleanText(address["postcode"]);
    placemark.country = cleanText(address["country"]);
    placemark.ISOcountryCode = uppercased(cleanText(address["country_code"]));
    const auto display = cleanText(place["display_name"]);
    placemark.name = cleanText(place["name"]);
    if (placemark.name.empty())
        placemark.name =
            withDirectionsClosed(QString::fromStdString(trimWhiteSpace(componentsSeparatedBy(display, ",").front())))
                .toStdString();
    const double accuracy = accuracyOf(place, !house.empty());
    placemark.location = GvLocation{.coordinate = center, .horizontalAccuracy = accuracy};
    placemark.region = GvCircularRegion{center, accuracy, placemark.name};

    // The lines are ordered as the country's post writes them, the postal code before the town or after it.
    const WqAddress postal{.street = trimWhiteSpace(house + " " + placemark.thoroughfare),
        .city = placemark.locality,
        .state = placemark.administrativeArea,
        .postalCode = placemark.postalCode,
        .country = placemark.country,
        .countryCode = placemark.ISOcountryCode};
    placemark.formattedAddressLines = postal.formattedAddressStrings();
    if (placemark.formattedAddressLines.empty() && !display.empty())
        placemark.formattedAddressLines.push_back(display);
    return placemark;
}

/// The time-out that a request sent now waits for, and the count of changes that it belongs to.
std::pair<double, std::uint64_t> currentPatience()
{
    const std::lock_guard lock(answersLock);
    return {patience, patienceChanges};
}

/// Sends the query and waits for its answer's body, as long as the time-out that `asked` gives.
std::optional<std::string> ask(
    TpServiceQuery query, const ZebLocationRequest* request, const std::pair<double, std::uint64_t>& asked)
{
    if (UxRunLoop::isMainThread() || (request && request->isCancelled()))
        return std::nullopt;
    query.timeout = asked.first;
    query.largestAnswer = TpGeocodingService::largestAnswer;
    query.headers = {{"Accept-Language", UxLocale::currentLocale().languageCode()}, {"User-Agent", "Dayloom"}};
    auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
    auto answer = promise->get_future();
    TpFetchFromService(query, [promise](auto body, auto) { promise->set_value(std::move(body)); });
    return answer.get();
}

template<class Answer>
std::optional<Answer> keptAnswer(const KeptAnswers<Answer>& kept, const std::string& key)
{
    const std::lock_guard lock(answersLock);
    return kept.find(key);
}

/// Keeps the answer unless the time-out changed while it was asked for.
template<class Answer>
void keepAnswer(KeptAnswers<Answer>& kept, const std::string& key, Answer answer, std::uint64_t askedAtChange)
{
    const std::lock_guard lock(answersLock);
    if (askedAtChange == patienceChanges)
        kept.keep(key, std::move(answer));
}

}

std::optional<std::vector<GvPlacemark>> TpPlacemarksFromSearchAnswer(std::string_view body, std::size_t limit)
{
    const auto document = QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), qsizetype(body.size())));
    if (!document.isArray())
        return std::nullopt;
    std::vector<GvPlacemark> places;
    for (const auto& entry : document.array()) {
        if (auto placemark = placemarkFrom(entry.toObject()); placemark && places.size() < limit)
            places.push_back(std::move(*placemark));
    }
    return places;
}

std::optional<GvPlacemark> TpPlacemarkFromReverseAnswer(std::string_view body)
{
    const auto document = QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), qsizetype(body.size())));
    if (!document.isObject() || document.object().contains("error"))
        return std::nullopt;
    return placemarkFrom(document.object());
}

bool TpGeocodingService::isConfigured()
{
    return !serviceURL().empty();
}

void TpGeocodingService::setTimeout(double seconds)
{
    const std::lock_guard lock(answersLock);
    patience = std::max(0.001, seconds);
    ++patienceChanges;
    searches.clear();
    reverses.clear();
}

std::optional<std::vector<GvPlacemark>> TpGeocodingService::searchWaiting(
    const std::string& text, std::size_t limit, const ZebLocationRequest* request)
{
    const auto service = serviceURL();
    const auto wanted = trimWhiteSpace(text);
    if (service.empty() || wanted.empty() || wanted.size() > 1024)
        return std::nullopt;
    const auto key = std::to_string(limit) + ' ' + service + '\n' + wanted;
    if (auto kept = keptAnswer(searches, key))
        return kept;
    if (UxRunLoop::isMainThread())
        return std::nullopt;
    const std::lock_guard turn(requestLock);
    // The request before may have asked the same.
    if (auto kept = keptAnswer(searches, key))
        return kept;
    const auto asked = currentPatience();
    const auto body = ask({.serviceURL = service,
                              .path = "/search",
                              .items = {{"q", wanted}, {"format", "jsonv2"}, {"addressdetails", "1"},
                                  {"limit", std::to_string(std::clamp<std::size_t>(limit, 1, 50))}}},
        request, asked);
    if (!body)
        return std::nullopt;
    auto places = TpPlacemarksFromSearchAnswer(*body, limit);
    if (places)
        keepAnswer(searches, key, *places, asked.second);
    return places;
}

std::optional<GvPlacemark> TpGeocodingService::reverseWaiting(
    const GvLocation& location, const ZebLocationRequest* request)
{
    const auto service = serviceURL();
    if (service.empty() || !GvLocationCoordinate2DIsValid(location.coordinate))
        return std::nullopt;
    const auto latitude = QString::number(location.coordinate.latitude, 'f', 6).toStdString();
    const auto longitude = QString::number(location.coordinate.longitude, 'f', 6).toStdString();
    const auto key = service + '\n' + latitude + ',' + longitude;
    if (auto kept = keptAnswer(reverses, key))
        return *kept;
    if (UxRunLoop::isMainThread())
        return std::nullopt;
    const std::lock_guard turn(requestLock);
    if (auto kept = keptAnswer(reverses, key))
        return *kept;
    const auto asked = currentPatience();
    const auto body =
        ask({.serviceURL = service,
                .path = "/reverse",
                .items = {{"lat", latitude}, {"lon", longitude}, {"format", "jsonv2"}, {"addressdetails", "1"}}},
            request, asked);
    if (!body)
        return std::nullopt;
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(*body));
    if (!document.isObject())
        return std::nullopt;
    auto placemark = TpPlacemarkFromReverseAnswer(*body);
    if (placemark) {
        // The place asked about, not the centre of what the service found there.
        placemark->location = location;
        placemark->name.clear();
    }
    keepAnswer(reverses, key, placemark, asked.second);
    return placemark;
}

}
