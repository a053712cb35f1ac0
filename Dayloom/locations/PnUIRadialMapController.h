#pragma once

#include "Dayloom/locations/MapDragRadiusView.h"
#include "maps/TpLocationShifter.h"
#include "paneforge/views/UxViewController.h"
#include "pendra/PnStructuredLocation.h"

namespace dayloom {

/// The small map on which a location alarm's place and radius are edited: a pin, a circle of the radius with a handle
/// that drags it, and, for an alarm that fires on leaving, shading outside the circle. A drag writes the radius into
/// the place and tells the delegate.
class PnUIRadialMapController : public UxViewController, public TpMapViewDelegate, public MapDragRadiusDelegate {
public:
    ~PnUIRadialMapController() override;

    const Ref<PnStructuredLocation>& structuredLocation() const { return _structuredLocation; }
    /// Shows it on the next turn of the main queue.
    void setStructuredLocation(Ref<PnStructuredLocation> location);
    /// 2 fires on leaving; any other value is drawn as arriving.
    std::int64_t proximity() const { return _proximity; }
    void setProximity(std::int64_t proximity);
    std::shared_ptr<MapDragRadiusDelegate> delegate() const { return _delegate.lock(); }
    /// Held weakly: the owner of the controller is its delegate.
    void setDelegate(std::weak_ptr<MapDragRadiusDelegate> delegate) { _delegate = std::move(delegate); }
    const Ref<TpMapView>& mapView() const { return _mapView; }
    const Ref<MapDragRadiusView>& dragView() const { return _dragView; }
    const TpLocationShifter& locationShifter() const { return _locationShifter; }

    /// Centres the map on the location and puts the pin and the circle up at the place's own coordinate.
    void displayLocation(const GvLocation& location);

    void loadView() override;

    /// Writes nothing and tells nobody while the delegate lets no radius change.
    void radiusDidChange(double radius) override;
    /// The delegate's answer; true without a delegate.
    bool radiusCanChange() override;
    void mapViewRegionWillChangeAnimated(TpMapView& map, bool animated) override;
    void mapViewRegionDidChangeAnimated(TpMapView& map, bool animated) override;
    void mapViewDidSelectAnnotationView(TpMapView& map, TpAnnotationView& view) override;
    void mapViewDidDeselectAnnotationView(TpMapView& map, TpAnnotationView& view) override;
    Ref<TpOverlayRenderer> mapViewRendererForOverlay(TpMapView& map, const Ref<TpOverlay>& overlay) override;

private:
    /// The region of 3.5 radii north to south and 4.5 east to west, applied only when it is valid once fitted.
    void _showRegionAround(GvLocationCoordinate2D center, double radius);

    Ref<PnStructuredLocation> _structuredLocation;
    std::int64_t _proximity = 0;
    std::weak_ptr<MapDragRadiusDelegate> _delegate;
    Ref<TpMapView> _mapView;
    Ref<MapDragRadiusView> _dragView;
    TpLocationShifter _locationShifter;
};

}
