#pragma once

#include "pendra/PnObject.h"
#include "zebcore/ZebRouteType.h"

namespace dayloom {

/// A place on the globe, in degrees.
struct PnCoordinate {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const PnCoordinate&) const = default;
};

inline constexpr std::string_view PnRouteTypeDriving = ZebRouteType_Driving;
inline constexpr std::string_view PnRouteTypeWalking = ZebRouteType_Walking;
inline constexpr std::string_view PnRouteTypeTransit = ZebRouteType_Transit;

/// A named place.
class PnStructuredLocation : public PnObject {
public:
    PnStructuredLocation();
    static Ref<PnStructuredLocation> locationWithTitle(const std::optional<std::string>& title);

    std::optional<std::string> title() const;
    void setTitle(const std::optional<std::string>& title);
    std::optional<PnCoordinate> geoLocation() const;
    void setGeoLocation(std::optional<PnCoordinate> coordinate);
    /// In metres; 0 when unknown.
    double radius() const;
    void setRadius(double radius);

    /// How the user travels from here.
    std::optional<std::string> routeType() const;
    void setRouteType(std::optional<std::string_view> type);
    /// The contact's address that the place stands for.
    std::optional<std::string> divivuvOdorEntityID() const;
    void setDivivuvOdorEntityID(const std::optional<std::string>& identifier);
    /// The map service's opaque reference to the place.
    std::optional<std::string> voyraHandle() const;
    void setVoyraHandle(const std::optional<std::string>& data);
};

}
