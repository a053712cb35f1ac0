#pragma once

#include "places/VgoCity.h"
#include "places/ZebLocationManager.h"

namespace dayloom {

/// Turns texts into places and places into texts, over the cities of the city table, the places chosen earlier, and
/// the geocoding service that the user may name.
class ZebGeocoder {
public:
    ZebGeocoder() = delete;

    using MapItemCompletion = std::function<void(std::optional<TpMapItem>, std::optional<UxError>)>;

    /// Answers on the main queue.
    static Ref<ZebLocationRequest> geocodeLocationString(const std::string& text, MapItemCompletion completion);

    /// What is known of a city, as a geocoder answers it.
    static GvPlacemark placemarkForCity(const VgoCity& city);
    /// A place chosen earlier under the address, else what the geocoding service finds for it, else its city. Waits
    /// for the service, so it is for background queues only.
    static std::optional<GvPlacemark> placemarkForAddress(std::string_view address, const ZebLocationRequest* request);
    /// What the geocoding service finds at the coordinate, else its nearest city. For background queues only.
    static std::optional<GvPlacemark> placemarkForLocation(
        const GvLocation& location, const ZebLocationRequest* request);
    /// Off line: the city that the address's lines name, with its country where one is named. May take long.
    static std::optional<GvPlacemark> placemarkForAddressOffline(std::string_view address);
    /// Off line: the city nearest the coordinate, as a placemark at the coordinate.
    static std::optional<GvPlacemark> placemarkForLocationOffline(const GvLocation& location);
};

}
