#include "places/TpLocalSearchCompleter.h"

#include "basework/UxQueue.h"
#include "places/VgoCityDatabase.h"
#include "places/ZebGeocoder.h"

#include <algorithm>

namespace dayloom {
namespace {

UxQueue completionQueue()
{
    static const auto& queue = *new UxQueue(UxQueue::serial());
    return queue;
}

TpSearchCompletion completionForCity(const VgoCity& city)
{
    std::vector<std::string> place;
    for (const auto* part : {&city.administrativeArea, &city.country}) {
        if (!part->empty())
            place.push_back(*part);
    }
    std::vector<std::string> lines = {city.name};
    if (!place.empty())
        lines.push_back(place.size() == 2 ? place[0] + ", " + place[1] : place[0]);
    return {.displayLines = std::move(lines),
        .coordinate = GvLocationCoordinate2D{city.latitude, city.longitude},
        .mapItem = TpMapItem{.placemark = ZebGeocoder::placemarkForCity(city), .name = city.name}};
}

}

void TpLocalSearchCompleter::setFragment(std::string fragment)
{
    _fragment = std::move(fragment);
    const auto generation = ++_generation;
    completionQueue().async(
        [weakSelf = Weak<TpLocalSearchCompleter>(refTo(this)), text = _fragment, generation, near = _deviceLocation] {
            auto cities = VgoCityDatabase::citiesMatching(text, resultLimit * 3);
            if (near) {
                // Among cities called alike, the nearer first; otherwise the table's order, the largest first.
                std::ranges::stable_sort(cities, [&](const VgoCity& one, const VgoCity& other) {
                    if (one.name != other.name)
                        return false;
                    return GvDistanceBetween({one.latitude, one.longitude}, near->coordinate)
                        < GvDistanceBetween({other.latitude, other.longitude}, near->coordinate);
                });
            }
            if (cities.size() > resultLimit)
                cities.resize(resultLimit);
            std::vector<TpSearchCompletion> results;
            std::ranges::transform(cities, std::back_inserter(results), completionForCity);
            UxQueue::main().async([weakSelf, generation, results = std::move(results)]() mutable {
                const auto self = weakSelf.lock();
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
    ++_generation;
}

}
