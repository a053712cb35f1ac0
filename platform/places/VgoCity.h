#pragma once

#include "basework/dates/UxTimeZone.h"

#include <optional>
#include <string>

namespace dayloom {

/// A place that a user may look for by name, with the zone its clocks follow.
struct VgoCity {
    std::string name;
    /// The state, province or county, given only where the country has other cities of the same name.
    std::string region;
    /// The state, province or county, whether or not `region` names it.
    std::string administrativeArea;
    std::string country;
    /// The ISO 3166 code, such as "DE"; empty where it is not known.
    std::string countryCode;
    std::string timeZoneName;
    double latitude = 0;
    double longitude = 0;
    long population = 0;

    /// None when the zone is not one that the system knows.
    std::optional<UxTimeZone> timeZone() const { return UxTimeZone::withName(timeZoneName); }
    /// Such as "Portland, Oregon, United States"; the parts that are not known are left out.
    std::string displayName() const;

    bool operator==(const VgoCity&) const = default;
};

}
