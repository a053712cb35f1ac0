/*
 * Asks an HTTP route service how long a journey takes, with one request for each route type. The
 * service address and the transit profile come from the user defaults and are read anew on each
 * call. A type that cannot be asked about gets its error through the same counting function as a
 * real answer, so the completion waits for both kinds alike. Shared state is limited to the
 * timeout and to one locked record per call, which the pending answers keep alive.
 */
#include "zeblink/ZebTravelEstimates.h"

#include "zeblink/ZebTravelEstimatesPrivate.h"

#include "basework/UxQueue.h"
#include "basework/UxURLSession.h"
#include "basework/UxUserDefaults.h"
#include "zebcore/ZebRouteType.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <atomic>
#include <memory>
#include <mutex>

namespace dayloom {
namespace {

// 262,144, passed with each request as the limit on its answer.
constexpr std::size_t largestAnswer = 256 * 1024;
// Atomic because estimates may read it on one thread while setTimeout changes it on another.
std::atomic<int> patienceInMilliseconds = 10'000;

UxError routeError(std::string why)
{
    return {"ZebTravelEstimatesErrorDomain", 1, std::move(why)};
}

// The location's own position wins over its placemark's. When that position has an invalid
// coordinate the result is none; the placemark is not tried instead.
std::optional<GvLocationCoordinate2D> coordinateOf(const ZebLocation& location)
{
    const auto place = location.location ? location.location
        : location.placemark             ? location.placemark->location
                                         : std::nullopt;
    return place && GvLocationCoordinate2DIsValid(place->coordinate) ? std::optional(place->coordinate) : std::nullopt;
}

// Picks the position in the same order as coordinateOf, so that both judge the same place. A
// negative accuracy counts as unknown and fails; 1500 passes, 1501 does not.
bool isFinerThanTown(const ZebLocation& location)
{
    const auto place = location.location ? location.location
        : location.placemark             ? location.placemark->location
                                         : std::nullopt;
    return place && place->horizontalAccuracy >= 0 && place->horizontalAccuracy <= ZebTravelEstimates::coarsestStart;
}

}

std::optional<double> ZebRouteDurationFromAnswer(const UxURLResponse& response)
{
    if (response.error || response.statusCode != 200)
        return std::nullopt;
    // Nothing here needs a check of its own: text that is not JSON, a missing "routes" or an empty
    // array each yield an empty object, whose duration is then not a number.
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(response.body));
    const auto route = document.object()["routes"].toArray().at(0).toObject();
    const auto duration = route["duration"];
    // Both ends of the range are accepted, so 0 and 3,600,000 seconds pass.
    if (!duration.isDouble() || !(duration.toDouble() >= 0 && duration.toDouble() <= ZebTravelEstimates::longestRoute)
        || document.object()["code"].toString() != "Ok")
        return std::nullopt;
    return duration.toDouble();
}

void ZebTravelEstimates::setTimeout(double seconds)
{
    // Fractions of a millisecond are cut off, and the result is raised to at least 1: 2.5 gives
    // 2500, 0.0004 gives 1.
    patienceInMilliseconds = std::max(1, int(seconds * 1000));
}

void ZebTravelEstimates::estimate(const ZebLocation& from, const ZebLocation& to, UxDate,
    const std::vector<std::string>& routeTypes, std::function<void(ZebRouteResults)> completion)
{
    const auto defaults = UxUserDefaults::standardUserDefaults();
    const auto service = defaults.objectForKey(serviceKey).string().value_or("");
    const auto transit = defaults.objectForKey(transitProfileKey).string().value_or("");
    const QUrl base(QString::fromStdString(service));
    const auto start = coordinateOf(from);
    const auto end = coordinateOf(to);

    // Each type is answered by its request; the completion goes out when the last has.
    struct Pending {
        std::mutex mutex;
        ZebRouteResults results;
        std::size_t left = 0;
        std::function<void(ZebRouteResults)> completion;
    };
    const auto pending = std::make_shared<Pending>();
    // Counts the list's entries, not the distinct types. A type listed twice is answered twice,
    // the later result replacing the earlier, and the count still reaches zero.
    pending->left = routeTypes.size();
    pending->completion = std::move(completion);
    // Only the answer that brings the count to zero takes the completion. It is called after the
    // lock is released, so a slow completion does not hold the mutex.
    const auto answer = [pending](const std::string& type, std::variant<ZebRoute, UxError> result) {
        std::function<void(ZebRouteResults)> done;
        ZebRouteResults results;
        {
            const std::lock_guard lock(pending->mutex);
            pending->results[type] = std::move(result);
            if (--pending->left == 0) {
                done = std::move(pending->completion);
                results = pending->results;
            }
        }
        if (done)
            done(std::move(results));
    };
    // With no types no answer would ever bring the count to zero, so the empty result is sent from
    // here, on the global queue.
    if (routeTypes.empty()) {
        UxQueue::global().async([pending] { pending->completion({}); });
        return;
    }
    for (const auto& type : routeTypes) {
        // A type that is none of these three, or transit without a configured profile, ends with
        // an empty profile and so with an error below.
        const auto profile = type == ZebRouteType_Driving ? std::string("driving")
            : type == ZebRouteType_Walking                ? std::string("walking")
            : type == ZebRouteType_Transit                ? transit
                                                          : std::string();
        // The first failing check gives the error, so without a service every type reports that.
        // Accuracy is asked of the start only; the end just needs a valid coordinate. Passing
        // these checks is also what allows start and end to be dereferenced below.
        std::optional<UxError> error;
        if (service.empty() || !base.isValid() || (base.scheme() != "http" && base.scheme() != "https"))
            error = routeError("No route service is set.");
        else if (profile.empty())
            error = routeError("The route service has no profile for " + type + ".");
        else if (!start || !end || !isFinerThanTown(from))
            error = routeError("The start is not known closely enough.");
        if (error) {
            UxQueue::global().async([answer, type, error = *error] { answer(type, error); });
            continue;
        }
        QUrl url = base;
        const auto basePath = url.path(QUrl::FullyEncoded);
        // Drops one trailing slash, so that a base path of "/osrm/" and one of "/osrm" both lead
        // to "/osrm/route/v1/driving/…". The coordinates follow with longitude first, as OSRM
        // expects: latitude 52.5 and longitude 13.4 become "13.400000,52.500000".
        const auto path = basePath.endsWith('/') ? basePath.chopped(1) : basePath;
        // The profile comes from a setting and must stay one segment of the path: it is escaped here, and the path is
        // given as escaped, so that it is not escaped twice.
        url.setPath(path + "/route/v1/" + QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(profile)))
                + '/' + QString::number(start->longitude, 'f', 6) + ',' + QString::number(start->latitude, 'f', 6) + ';'
                + QString::number(end->longitude, 'f', 6) + ',' + QString::number(end->latitude, 'f', 6),
            QUrl::TolerantMode);
        // Leaves the route's geometry out of the answer, which keeps it small. It also replaces
        // any query that the configured address had.
        url.setQuery("overview=false");
        const UxURLRequest request{.url = url.toString(QUrl::FullyEncoded).toStdString(),
            .timeout = patienceInMilliseconds / 1000.0,
            .largestAnswer = largestAnswer};
        // Captures copies, since the answer may come after the caller's arguments are gone.
        UxURLSession::get(request, [from, type, answer](const UxURLResponse& response) {
            const auto duration = ZebRouteDurationFromAnswer(response);
            if (!duration) {
                answer(type, routeError("The route service gave no route."));
                return;
            }
            answer(type, ZebRoute{*duration, from, std::nullopt});
        });
    }
}

}
