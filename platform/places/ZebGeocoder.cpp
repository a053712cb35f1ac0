/*
 * Resolves addresses and coordinates to placemarks by trying sources in a fixed order. An address
 * is looked up among the recent places, then, unless the call is an offline one, with the
 * geocoding service, and last by matching its parts against city names. A coordinate goes to the
 * service and then to the nearest city. Cities become placemarks in placemarkForCity, which
 * derives their extent from the population. geocodeLocationString goes through ZebLocationManager,
 * which calls back into placemarkForAddress on its own queue.
 */
#include "places/ZebGeocoder.h"

#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "places/TpGeocodingService.h"
#include "places/VgoCityDatabase.h"
#include "zebcore/ZebStringAdditions.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

/// How a country is often written, beside the name the city table gives it.
std::string countryAlias(const std::string& foldedCountry)
{
    // The keys are compared with a folded name, so they have to be in folded form themselves. A
    // name that is not listed comes back unchanged, and a full country name thus still reaches the
    // city lookup.
    static const std::pair<std::string_view, std::string_view> aliases[] = {{"usa", "us"}, {"u.s.a.", "us"},
        {"u.s.", "us"}, {"america", "us"}, {"uk", "gb"}, {"england", "gb"}, {"scotland", "gb"}, {"wales", "gb"},
        {"great britain", "gb"}};
    for (const auto& [alias, code] : aliases) {
        if (foldedCountry == alias)
            return std::string(code);
    }
    return foldedCountry;
}

/// The parts of an address that may name a town: its lines and what commas divide them into, without the words that
/// hold digits, such as postal codes and house numbers.
std::vector<std::string> addressParts(std::string_view address)
{
    std::vector<std::string> parts;
    for (const auto& line : componentsSeparatedBy(address, "\n")) {
        for (const auto& piece : componentsSeparatedBy(line, ",")) {
            std::vector<std::string> words;
            // The lines "12 Main St" and "10115 Berlin, Germany" give the parts "Main St",
            // "Berlin" and "Germany". A piece that consists of nothing but numbers leaves no part,
            // and doubled spaces vanish with the empty words.
            for (auto& word : componentsSeparatedBy(trimWhiteSpace(piece), " ")) {
                if (!word.empty() && std::ranges::none_of(word, [](char c) { return c >= '0' && c <= '9'; }))
                    words.push_back(std::move(word));
            }
            if (auto part = joined(words, " "); !part.empty())
                parts.push_back(std::move(part));
        }
    }
    return parts;
}

/// The town that the address names, found from its end: first with the country or region that follows it, then alone.
std::optional<VgoCity> cityOfAddress(std::string_view address)
{
    const auto parts = addressParts(address);
    if (parts.empty())
        return std::nullopt;
    const auto country = countryAlias(folded(parts.back()));
    // Starts at the part before the last, which is taken as the country; a single part skips the
    // loop. For "Main St", "Berlin", "Germany" it tries Berlin in Germany, then Main St in
    // Germany, then Main St in Berlin. Testing before the decrement lets the unsigned index reach
    // 0 and end there.
    for (auto index = parts.size() - 1; index-- > 0;) {
        if (auto city = VgoCityDatabase::cityNamed(parts[index], country))
            return city;
        // The part just before the last is followed by the country itself, which the lookup above
        // has already used.
        if (index + 2 < parts.size()) {
            if (auto city = VgoCityDatabase::cityNamed(parts[index], parts[index + 1]))
                return city;
        }
    }
    // Here the last part gets its turn as a town too, so an address of the one word "Paris" is
    // resolved by this loop.
    for (auto index = parts.size(); index-- > 0;) {
        if (auto city = VgoCityDatabase::cityNamed(parts[index]))
            return city;
    }
    return std::nullopt;
}

/// A place chosen earlier under this very address, in either domain, with its coordinate.
std::optional<GvPlacemark> placemarkOfRecent(std::string_view address)
{
    // The address is brought to a single line before it serves as the key; one of white space
    // alone is not looked up.
    const auto line = stringByTrimmingWhitespaceAndRemovingNewlines(address);
    if (line.empty())
        return std::nullopt;
    const auto recents = HjRecentContactsLibrary::defaultInstance();
    for (const auto domain : {HjRecentsDomainCalendar, HjRecentsDomainNudgelistLocation}) {
        // The address is the key of the recents of places, so one look in the index finds the place.
        if (const auto recent = recents->recentForAddress(line, HjAddressKind::MapLocation, domain)) {
            const auto latitude = recent->metadata["latitude"].number();
            const auto longitude = recent->metadata["longitude"].number();
            // An entry without both coordinates does not end the search: the other domain is still
            // tried, and after that the callers turn to their next source.
            if (!latitude || !longitude)
                continue;
            const GvLocation location{.coordinate = {*latitude, *longitude},
                .horizontalAccuracy = recent->metadata["hAccuracy"].number().value_or(0),
                .verticalAccuracy = recent->metadata["vAccuracy"].number().value_or(-1)};
            if (!GvLocationCoordinate2DIsValid(location.coordinate))
                continue;
            // The nearest city supplies the locality, administrative area and country, or nothing
            // does if there are no cities. Location, address lines and region are then overwritten
            // with what the recent entry holds.
            auto placemark = ZebGeocoder::placemarkForLocationOffline(location).value_or(GvPlacemark{});
            placemark.location = location;
            placemark.formattedAddressLines = recent->metadata["addressArray"].strings();
            placemark.region = GvCircularRegion{
                location.coordinate, recent->metadata["radius"].number().value_or(0), recent->displayName};
            return placemark;
        }
    }
    return std::nullopt;
}

}

// The radius serves both as the accuracy of the location and as the size of the region. 10,000
// people give 1000 + 12 * 100 = 2200, and a million give 13,000. Below about 6,900 people the
// lower bound of 2000 holds, and above about 5.8 million the upper bound of 30,000. A negative
// population counts as 0, which keeps the square root defined.
GvPlacemark ZebGeocoder::placemarkForCity(const VgoCity& city)
{
    // Larger towns spread farther; a square root of the people follows how their area grows.
    const double radius = std::clamp(1000 + 12 * std::sqrt(double(std::max(0L, city.population))), 2000.0, 30000.0);
    const GvLocationCoordinate2D center{city.latitude, city.longitude};
    GvPlacemark placemark{.location = GvLocation{.coordinate = center, .horizontalAccuracy = radius},
        .name = city.name,
        .locality = city.name,
        .administrativeArea = city.administrativeArea,
        .country = city.country,
        .ISOcountryCode = city.countryCode,
        .region = GvCircularRegion{center, radius, city.name}};
    // Empty fields are left out, so a city without an administrative area gets two lines instead
    // of a blank one in the middle.
    for (const auto* line : {&city.name, &city.administrativeArea, &city.country}) {
        if (!line->empty())
            placemark.formattedAddressLines.push_back(*line);
    }
    return placemark;
}

std::optional<GvPlacemark> ZebGeocoder::placemarkForAddressOffline(std::string_view address)
{
    // A recent place carries the coordinate chosen for this very text, while a city match yields
    // only a centre with a radius of at least 2000, so the recents go first.
    if (auto placemark = placemarkOfRecent(address))
        return placemark;
    const auto city = cityOfAddress(address);
    return city ? std::optional(placemarkForCity(*city)) : std::nullopt;
}

std::optional<GvPlacemark> ZebGeocoder::placemarkForAddress(std::string_view address, const ZebLocationRequest* request)
{
    if (auto placemark = placemarkOfRecent(address))
        return placemark;
    // Only one result is asked for. No answer and an empty list both lead on to the city lookup,
    // which works without the service.
    if (const auto found = TpGeocodingService::searchWaiting(std::string(address), 1, request);
        found && !found->empty())
        return found->front();
    const auto city = cityOfAddress(address);
    return city ? std::optional(placemarkForCity(*city)) : std::nullopt;
}

std::optional<GvPlacemark> ZebGeocoder::placemarkForLocation(
    const GvLocation& location, const ZebLocationRequest* request)
{
    if (auto placemark = TpGeocodingService::reverseWaiting(location, request))
        return placemark;
    return placemarkForLocationOffline(location);
}

std::optional<GvPlacemark> ZebGeocoder::placemarkForLocationOffline(const GvLocation& location)
{
    const auto city = VgoCityDatabase::nearestCity(location.coordinate.latitude, location.coordinate.longitude);
    if (!city)
        return std::nullopt;
    auto placemark = placemarkForCity(*city);
    // The placemark answers for the coordinate asked about, while its region remains that of the
    // city. The name is cleared because the coordinate is merely near the city, and the locality
    // still tells which one.
    placemark.location = location;
    placemark.name.clear();
    return placemark;
}

Ref<ZebLocationRequest> ZebGeocoder::geocodeLocationString(const std::string& text, MapItemCompletion completion)
{
    // The text is captured by copy, since the answer arrives after this call has returned. It
    // becomes the name of the item, whatever name the placemark has. A cancellation or a failure
    // passes on as an error without an item.
    return ZebLocationManager::placemarkForAddress(
        text, [text, completion = std::move(completion)](auto placemark, auto error) {
            if (!placemark)
                return completion(std::nullopt, error);
            completion(TpMapItem{.placemark = *placemark, .name = text}, std::nullopt);
        });
}

}
