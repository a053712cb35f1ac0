/*
 * Runs geocoding on one serial background queue and hands each answer to the main queue. Both
 * placemark methods wrap a call to ZebGeocoder in a closure for geocode(), which returns at once
 * with a request that the caller can cancel. The current location bypasses that queue: it is asked
 * of the chosen source, or of the desktop's when none is set.
 */
#include "places/ZebLocationManager.h"

#include "basework/UxQueue.h"
#include "basework/UxSharedSetting.h"
#include "places/ZebGeocoder.h"

namespace dayloom {
namespace {

// Allocated once and never freed, so no destructor at exit can pull it from under a thread that
// still uses it; the queue below is kept the same way.
auto& chosenSource()
{
    static auto& source = *new UxSharedSetting<std::shared_ptr<GvLocationSource>>(nullptr);
    return source;
}

/// Geocoding reads the city table, which takes a while the first time, or waits for the service; answers keep the
/// order of the requests.
UxQueue geocodingQueue()
{
    static const auto& queue = *new UxQueue(UxQueue::serial());
    return queue;
}

UxError notFound()
{
    return {std::string(ZebLocationErrorDomain), int(ZebLocationErrorCode::NotFound), "The place could not be found."};
}

// Both closures hold the request, so the caller may drop it. The completion is called once, with
// either a placemark or an error.
template<class Work>
Ref<ZebLocationRequest> geocode(Work work, ZebLocationManager::PlacemarkCompletion completion)
{
    auto request = make<ZebLocationRequest>();
    geocodingQueue().async([request, work = std::move(work), completion = std::move(completion)] {
        // A request cancelled while it waited in the queue skips the work, so those behind it get
        // their turn sooner.
        auto placemark = request->isCancelled() ? std::nullopt : work(*request);
        UxQueue::main().async([request, placemark = std::move(placemark), completion] {
            // Checked again because cancel() may have come while the work ran; a placemark found
            // by then is dropped.
            if (request->isCancelled())
                completion(std::nullopt, ZebLocationManager::cancellationError());
            else if (placemark)
                completion(placemark, std::nullopt);
            else
                completion(std::nullopt, notFound());
        });
    });
    return request;
}

}

void ZebLocationManager::setLocationSource(std::shared_ptr<GvLocationSource> source)
{
    chosenSource().set(std::move(source));
}

void ZebLocationManager::currentLocationWithCompletionBlock(LocationCompletion completion)
{
    auto source = chosenSource().get();
    if (!source)
        source = GvLocationSource::desktopSource();
    // The source may answer on any thread, hence the hop to the main queue. An invalid coordinate
    // counts as not found, and an error that comes along with a valid location is discarded.
    source->requestLocation([completion = std::move(completion)](auto location, auto error) {
        UxQueue::main().async([completion, location, error] {
            if (location && !GvLocationCoordinate2DIsValid(location->coordinate))
                completion(std::nullopt, notFound());
            else
                completion(location, location ? std::nullopt : error);
        });
    });
}

Ref<ZebLocationRequest> ZebLocationManager::placemarkForLocation(
    const GvLocation& location, PlacemarkCompletion completion)
{
    return geocode(
        [location](const ZebLocationRequest& request) { return ZebGeocoder::placemarkForLocation(location, &request); },
        std::move(completion));
}

Ref<ZebLocationRequest> ZebLocationManager::placemarkForAddress(
    const std::string& address, PlacemarkCompletion completion)
{
    return geocode(
        [address](const ZebLocationRequest& request) { return ZebGeocoder::placemarkForAddress(address, &request); },
        std::move(completion));
}

UxError ZebLocationManager::cancellationError()
{
    return {std::string(ZebLocationErrorDomain), int(ZebLocationErrorCode::Cancelled), "The request was cancelled."};
}

}
