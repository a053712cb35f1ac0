#pragma once

#include "places/VgoCity.h"

#include <string_view>
#include <vector>

namespace dayloom {

/// The cities that can be searched for. They come from the GeoNames table of cities with more than 15,000 people,
/// read on first need; where that table is missing, each zone that the system knows stands for its own city.
class VgoCityDatabase {
public:
    VgoCityDatabase() = delete;

    /// Cities whose name begins with the text, ignoring case and accents, looked up in an index of folded names: the
    /// name as the table gives it, written in plain letters, or in any other language. After a comma the text may go on
    /// with the start of the region or of the country. The largest come first. Without the table, the cities named
    /// after zones, which have no position.
    static std::vector<VgoCity> citiesMatching(std::string_view text, std::size_t limit = 100);
    /// The city nearest to the coordinate, found through a grid of the globe; none without cities.
    static std::optional<VgoCity> nearestCity(double latitude, double longitude);
    /// The largest city called so, in any language, that lies in the country or region named, when one is; the text
    /// is compared whole, ignoring case and accents. None without the table, as the zones that stand in for it have no
    /// position.
    static std::optional<VgoCity> cityNamed(std::string_view name, std::string_view countryOrRegion = {});
    /// The largest city that lies in the zone, or one named after it.
    static std::optional<VgoCity> cityForTimeZone(const UxTimeZone& zone);
    /// The cities of the table with at least so many people, the largest first; none without the table.
    static std::vector<VgoCity> citiesOfAtLeast(long population);
    /// Whether the cities came from the table.
    static bool hasCityTable();
    /// Reads the table on a background queue, unless it has been read, so that the first search need not wait.
    static void prepareInBackground();

    /// The folder that holds the table and its lists of countries and regions; empty for the system's. The next search
    /// reads it again.
    static void setCityTableFolder(std::string folder);
};

}
