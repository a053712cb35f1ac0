#pragma once

#include "basework/UxError.h"
#include "basework/dates/UxDate.h"
#include "zebcore/ZebLocation.h"

#include <functional>
#include <map>
#include <variant>

namespace dayloom {

/// How long a journey takes, from where it was taken to start.
struct ZebRoute {
    /// Seconds.
    double duration = 0;
    ZebLocation start;
    std::optional<GvPlacemark> placemark;
};

using ZebRouteResults = std::map<std::string, std::variant<ZebRoute, UxError>>;

/// Estimates journeys through the route service that the user names in "DlmRouteServiceURL", which speaks as OSRM does
/// (`route/v1/{profile}/…`): driving and walking, and transit only where "DlmRouteTransitProfile" names a profile. A
/// journey starts only from a place known better than a town; otherwise, and without a service, each kind answers an
/// error. Each request is bounded in time and size.
class ZebTravelEstimates {
public:
    ZebTravelEstimates() = delete;

    static constexpr std::string_view serviceKey = "DlmRouteServiceURL";
    static constexpr std::string_view transitProfileKey = "DlmRouteTransitProfile";
    /// A start whose accuracy is larger than this, in metres, is a town, not a place to start from.
    static constexpr double coarsestStart = 1500;
    /// A route said to take longer than this, in seconds, is not one: no journey on the ground takes six weeks.
    static constexpr double longestRoute = 1000 * 3600;

    /// The completion comes once, on any thread, with an entry for each route type asked.
    static void estimate(const ZebLocation& from, const ZebLocation& to, UxDate arrivalDate,
        const std::vector<std::string>& routeTypes, std::function<void(ZebRouteResults)> completion);
    /// How long a silent service is waited for; ten seconds unless set.
    static void setTimeout(double seconds);
};

}
