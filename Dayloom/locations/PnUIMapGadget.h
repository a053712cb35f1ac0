#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "basework/dates/UxDateComponents.h"
#include "maps/TpMapView.h"
#include "places/FyWeatherStore.h"

#include <map>

namespace dayloom {

class PnStructuredLocation;
class PnUIMapGadget;
class PnUIMapView;
class UxImageView;
class UxTextField;

/// The strip over the map's bottom edge with the weather expected there: place, condition and temperature.
class PnUIWeatherBox : public UxView {
public:
    Ref<PnUIMapGadget> gadget() const { return _gadget.lock(); }
    void setGadget(Weak<PnUIMapGadget> gadget) { _gadget = std::move(gadget); }
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    Weak<PnUIMapGadget> _gadget;
};

/// The event's map row: a small map of its place with a pin and the weather, which a click opens on the desktop,
/// with the way there from where the journey starts. Read only.
class PnUIMapGadget : public PnUISingleViewGadget, public TpMapViewDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    bool isEditable() const override { return false; }
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

    /// The place shown: the event's own.
    virtual Ref<PnStructuredLocation> locationToDisplay() const;
    void updateMapViewWithLocation(const Ref<PnStructuredLocation>& location, const Ref<PnStructuredLocation>& start);
    void setUpMapView();
    const Ref<PnUIMapView>& mapView() const { return _mapView; }
    const Ref<PnUIWeatherBox>& weatherview() const { return _weatherview; }
    const Ref<UxTextField>& temperatureField() const { return _temperatureField; }
    const Ref<UxTextField>& cityNameField() const { return _cityNameField; }
    const Ref<UxImageView>& weatherIconView() const { return _weatherIconView; }

    // The weather.
    virtual UxDateComponents dateComponentsForWeather() const;
    bool currentOccurrenceHasStartDateComponents(
        const UxDateComponents& components, const std::optional<GvLocation>& location) const;
    bool lastFetchedWeatherIsValidForCurrentOccurrence() const;
    void launchWeatherRequestForLocation(const std::optional<GvLocation>& location);
    static std::optional<std::string> cityAndStateFromPlacemark(const std::optional<GvPlacemark>& placemark);
    static std::optional<std::string> weatherStringForWeatherData(const FyWeatherData& data);
    static std::string localizedStringWithUnitSymbolsUsingTemperatureString(const std::string& temperature);
    void layoutWeather();

    /// The metrics of the map's and the strip's constraints.
    const UxLayoutMetrics& layoutMetrics() const { return _layoutMetrics; }

protected:
    Ref<PnEvent> _event() const;

private:
    void _showWeather(const std::optional<GvPlacemark>& placemark, const FyWeatherData& data,
        const UxDateComponents& date, const GvLocation& location);

    Ref<PnUIMapView> _mapView;
    Ref<PnUIWeatherBox> _weatherview;
    Ref<UxImageView> _weatherIconView;
    Ref<UxTextField> _temperatureField;
    Ref<UxTextField> _cityNameField;
    std::optional<GvLocation> _lastFetchedWeatherLocation;
    std::optional<UxDateComponents> _lastFetchedWeatherDateComponents;
    UxLayoutMetrics _layoutMetrics;
    UxHandle _fade;
};

/// The same row for the place where the event's journey ends.
class PnUIEndLocationMapGadget : public PnUIMapGadget {
public:
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    Ref<PnStructuredLocation> locationToDisplay() const override;
    UxDateComponents dateComponentsForWeather() const override;
};

}
