#pragma once

#include "pendra/PnObject.h"
#include "zebcore/ZebLocation.h"
#include "zebcore/ZebRouteType.h"

namespace dayloom {

using PnCoordinate = GvLocationCoordinate2D;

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
    /// The coordinate with its accuracies; its altitude and time are not kept.
    std::optional<GvLocation> geoLocation() const;
    void setGeoLocation(const std::optional<GvLocation>& location);
    void setGeoLocation(PnCoordinate coordinate) { setGeoLocation(GvLocation{.coordinate = coordinate}); }
    /// The postal address, lines joined by newlines, where the place was looked up.
    std::optional<std::string> address() const;
    void setAddress(const std::optional<std::string>& address);
    /// The coordinate as a "geo:" URI, with its uncertainty where known; none without a coordinate.
    std::optional<std::string> geoURLString() const;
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

    /// The place as those who plan journeys speak of it.
    ZebLocation zebLocation() const;
    /// Keeps the title, the address and the coordinate; a placemark's region gives the radius.
    static Ref<PnStructuredLocation> locationWithZebLocation(const ZebLocation& location);
};

}
