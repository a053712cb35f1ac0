/*
 * Completes a typed fragment with cities from the table, followed by places from the geocoding
 * service. setFragment runs on the caller's thread, does the search on a serial background queue
 * and hands the results back on the main queue, where they are stored before the delegate is told.
 * A generation number ties each search to its fragment: setFragment and cancel both raise it, and
 * results of an older generation are dropped.
 */
#include "places/TpLocalSearchCompleter.h"

#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "places/TpGeocodingService.h"
#include "places/VgoCityDatabase.h"
#include "places/ZebGeocoder.h"

#include <algorithm>
#include <map>

namespace dayloom {
namespace {

// Serial and separate from the main queue, because searchWaiting blocks until the service answers;
// searches for later fragments wait their turn here.
UxQueue completionQueue()
{
    static const auto& queue = *new UxQueue(UxQueue::serial());
    return queue;
}

/// Among cities called alike, the nearer first, in the places that cities of that name hold; the others keep the
/// table's order, the largest first.
void putNearerFirst(std::vector<VgoCity>& cities, GvLocationCoordinate2D near)
{
    // The indexes of each name are in rising order. With Paris, London, Paris the name Paris holds
    // 0 and 2: the nearer Paris goes to 0, the other to 2, and London stays at 1.
    std::map<std::string, std::vector<std::size_t>> placesOfName;
    for (std::size_t index = 0; index < cities.size(); ++index)
        placesOfName[cities[index].name].push_back(index);
    for (const auto& [name, places] : placesOfName) {
        if (places.size() < 2)
            continue;
        std::vector<VgoCity> alike;
        for (const auto index : places)
            alike.push_back(std::move(cities[index]));
        // Stable, so cities equally far away keep the table's order.
        std::ranges::stable_sort(alike, std::less<>(), [&](const VgoCity& city) {
            return GvDistanceBetween({city.latitude, city.longitude}, near);
        });
        for (std::size_t index = 0; index < places.size(); ++index)
            cities[places[index]] = std::move(alike[index]);
    }
}

TpSearchCompletion completionForCity(const VgoCity& city)
{
    std::vector<std::string> place;
    for (const auto* part : {&city.administrativeArea, &city.country}) {
        if (!part->empty())
            place.push_back(*part);
    }
    std::vector<std::string> lines = {city.name};
    // The second line holds whichever parts are known: "Bavaria, Germany", or just "Germany". With
    // neither, the name stands alone.
    if (!place.empty())
        lines.push_back(place.size() == 2 ? place[0] + ", " + place[1] : place[0]);
    return {.displayLines = std::move(lines),
        .coordinate = GvLocationCoordinate2D{city.latitude, city.longitude},
        .mapItem = TpMapItem{.placemark = ZebGeocoder::placemarkForCity(city), .name = city.name}};
}

TpSearchCompletion completionForPlacemark(const GvPlacemark& placemark)
{
    std::vector<std::string> lines = {placemark.name};
    std::vector<std::string> address;
    for (const auto& line : placemark.formattedAddressLines) {
        // A line equal to the name is left out, so that it is not shown twice.
        if (line != placemark.name)
            address.push_back(line);
    }
    if (!address.empty())
        lines.push_back(joined(address, ", "));
    return {.displayLines = std::move(lines),
        .coordinate = placemark.location ? std::optional(placemark.location->coordinate) : std::nullopt,
        .mapItem = TpMapItem{.placemark = placemark, .name = placemark.name}};
}

/// What the geocoding service finds beside the cities, without the cities it finds again.
void addServicePlaces(
    std::vector<TpSearchCompletion>& results, const std::string& text, const ZebLocationRequest& request)
{
    const auto places = TpGeocodingService::searchWaiting(text, TpLocalSearchCompleter::resultLimit, &request);
    for (const auto& placemark : places.value_or(std::vector<GvPlacemark>{})) {
        if (results.size() >= TpLocalSearchCompleter::resultLimit)
            return;
        // Without a name there is no first line to show, and without a location the place cannot
        // be compared with those already found.
        if (placemark.name.empty() || !placemark.location)
            continue;
        // The same name within 20 kilometres counts as the same place. The results grow as the
        // loop runs, so this also drops repeats within the service's own answer.
        const bool isKnown = std::ranges::any_of(results, [&](const TpSearchCompletion& known) {
            return known.displayLines.front() == placemark.name && known.coordinate
                && GvDistanceBetween(*known.coordinate, placemark.location->coordinate) < 20'000;
        });
        if (!isKnown)
            results.push_back(completionForPlacemark(placemark));
    }
}

}

void TpLocalSearchCompleter::setFragment(std::string fragment)
{
    _fragment = std::move(fragment);
    const auto generation = ++_generation;
    // Spares the service a query for text already replaced, if the older search has not yet sent
    // it.
    if (_request)
        _request->cancel();
    _request = make<ZebLocationRequest>();
    // Works on copies of the text and location, and holds the completer weakly, so a pending
    // search does not keep it alive.
    completionQueue().async([weakSelf = Weak<TpLocalSearchCompleter>(refTo(this)), text = _fragment, generation,
                                near = _deviceLocation, request = _request] {
        // Without the table the cities are only the zones' names, which would all lie at 0, 0.
        auto cities = VgoCityDatabase::hasCityTable() ? VgoCityDatabase::citiesMatching(text, resultLimit * 3)
                                                      : std::vector<VgoCity>();
        if (near)
            putNearerFirst(cities, near->coordinate);
        // Cut only after the sorting: up to three times the limit was fetched so that a nearer
        // namesake from further down can still move into the part that is kept.
        if (cities.size() > resultLimit)
            cities.resize(resultLimit);
        std::vector<TpSearchCompletion> results;
        std::ranges::transform(cities, std::back_inserter(results), completionForCity);
        if (!request->isCancelled())
            addServicePlaces(results, text, *request);
        UxQueue::main().async([weakSelf, generation, results = std::move(results)]() mutable {
            const auto self = weakSelf.lock();
            // If generation 7 is still searching when the next fragment makes it 8, the results of
            // 7 end here.
            if (!self || self->_generation != generation)
                return;
            self->_results = std::move(results);
            if (const auto delegate = self->_delegate.lock())
                delegate->completerDidUpdateResults(*self, true);
        });
    });
}

void TpLocalSearchCompleter::cancel()
{
    // Cancelling the request alone would not stop results already on their way to the main queue;
    // the new generation does. The results shown so far stay.
    ++_generation;
    if (_request)
        _request->cancel();
}

}
