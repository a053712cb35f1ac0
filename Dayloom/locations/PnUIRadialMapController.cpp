/*
 * Shows a place with a pin and a radius that can be changed by dragging. A new location is stored
 * at once, shifted asynchronously and then drawn by displayLocation, which sets the region and
 * selects the pin; the selection callback in turn asks the drag view for its handle. Radius
 * changes come back through radiusDidChange, which updates the location and the region and tells
 * the delegate. The controller is the delegate of both the map and the drag view, and _proximity
 * decides how circles are rendered.
 */
#include "Dayloom/locations/PnUIRadialMapController.h"

#include "Dayloom/locations/PnUIProximityCircle.h"
#include "basework/UxQueue.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {
namespace {

constexpr double smallestShownRadius = 100.0;

}

// The map is null if the view was never loaded, and may outlive the controller if something else
// still holds it.
PnUIRadialMapController::~PnUIRadialMapController()
{
    if (_mapView)
        _mapView->setDelegate({});
}

void PnUIRadialMapController::loadView()
{
    const auto self = std::static_pointer_cast<PnUIRadialMapController>(refTo(this));
    _mapView = make<TpMapView>();
    _mapView->setDelegate(std::static_pointer_cast<TpMapViewDelegate>(self));
    _mapView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _mapView->layer()->setBorderWidth(1.0);
    _mapView->layer()->setBorderColor(UxColor::blackColor());
    _mapView->setPitchEnabled(false);
    _mapView->setRotateEnabled(false);
    _mapView->setZoomEnabled(true);
    _mapView->setShowsZoomControls(true);
    // Without scrolling, the user can zoom but not drag the place out of the middle.
    _mapView->setScrollEnabled(false);

    _dragView = make<MapDragRadiusView>();
    _dragView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _dragView->setMapView(_mapView);
    _dragView->setDelegate(std::static_pointer_cast<MapDragRadiusDelegate>(self));
    _dragView->setProximity(_proximity);
    _mapView->addSubview(_dragView);
    const UxLayoutViews views{{"dragView", _dragView}};
    // Pinned to all four edges, the drag view covers the map exactly at any size.
    for (const auto format : {"H:|[dragView]|", "V:|[dragView]|"})
        _mapView->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {}, views));
    setView(_mapView);
}

void PnUIRadialMapController::setStructuredLocation(Ref<PnStructuredLocation> location)
{
    _structuredLocation = std::move(location);
    // The block reads the location when it runs, so of two quick calls both use the later place.
    // The weak reference keeps a waiting block from prolonging the controller's life.
    UxQueue::main().async(
        [controller = Weak<PnUIRadialMapController>(std::static_pointer_cast<PnUIRadialMapController>(refTo(this)))] {
            const auto self = controller.lock();
            const auto place =
                self && self->_structuredLocation ? self->_structuredLocation->geoLocation() : std::nullopt;
            if (!place)
                return;
            // The shifted place may arrive after the controller is gone, hence the second lock.
            self->_locationShifter.shiftLocation(*place, [controller](GvLocation shifted) {
                if (const auto strong = controller.lock())
                    strong->displayLocation(shifted);
            });
        });
}

void PnUIRadialMapController::setProximity(std::int64_t proximity)
{
    // An unchanged value would otherwise rebuild the pin and reset the user's zoom.
    if (proximity == _proximity)
        return;
    _proximity = proximity;
    if (const auto place = _structuredLocation ? _structuredLocation->geoLocation() : std::nullopt)
        displayLocation(*place);
}

void PnUIRadialMapController::_showRegionAround(GvLocationCoordinate2D center, double radius)
{
    // The region leaves a margin around the circle: a radius of 100 gives 350 by 450 for a circle
    // 200 across.
    auto region = TpCoordinateRegionMakeWithDistance(center, 3.5 * radius, 4.5 * radius);
    region = _mapView ? _mapView->regionThatFits(region) : TpCoordinateRegion{};
    if (_mapView && TpCoordinateRegionIsValid(region))
        _mapView->setRegion(region, false);
}

void PnUIRadialMapController::displayLocation(const GvLocation& location)
{
    // Asking for the view loads it if needed, so that _mapView and _dragView exist below.
    view();
    _mapView->removeAllAnnotations();
    _mapView->removeOverlays(_mapView->overlays());
    // A radius of 40 is shown as 100, while 250 stays as it is. The location's own value is not
    // touched here.
    const double radius = std::max(_structuredLocation ? _structuredLocation->radius() : 0, smallestShownRadius);
    _showRegionAround(location.coordinate, radius);
    const auto pin = std::make_shared<TpPointAnnotation>();
    const auto own = _structuredLocation ? _structuredLocation->geoLocation() : std::nullopt;
    pin->setCoordinate(own ? own->coordinate : location.coordinate);
    // The radius is set before the pin is selected, because the selection makes the drag view add
    // its handle.
    _dragView->setRadius(radius);
    _mapView->addAnnotation(pin);
    _mapView->selectAnnotation(pin, true);
}

void PnUIRadialMapController::radiusDidChange(double radius)
{
    if (!radiusCanChange())
        return;
    if (_structuredLocation) {
        // Stored before the delegate is told, so a delegate that reads the location finds the new
        // radius.
        _structuredLocation->setRadius(radius);
        if (const auto place = _structuredLocation->geoLocation())
            _showRegionAround(place->coordinate, radius);
    }
    if (const auto delegate = this->delegate())
        delegate->radiusDidChange(radius);
}

bool PnUIRadialMapController::radiusCanChange()
{
    const auto delegate = this->delegate();
    // With no delegate to refuse, the radius can be changed.
    return !delegate || delegate->radiusCanChange();
}

void PnUIRadialMapController::mapViewRegionWillChangeAnimated(TpMapView&, bool)
{
    // The handle goes away while the region moves and is added again once the move has ended.
    if (_dragView)
        _dragView->removeHandle(true);
}

void PnUIRadialMapController::mapViewRegionDidChangeAnimated(TpMapView& map, bool)
{
    // displayLocation changes the region while the map has no pins, and back() on an empty list
    // would be undefined.
    if (_dragView && !map.annotations().empty())
        _dragView->addHandleForAnnotation(map.annotations().back());
}

void PnUIRadialMapController::mapViewDidSelectAnnotationView(TpMapView&, TpAnnotationView& view)
{
    _dragView->addHandleForAnnotation(view.annotation());
}

void PnUIRadialMapController::mapViewDidDeselectAnnotationView(TpMapView&, TpAnnotationView&)
{
    _dragView->removeHandle(true);
}

Ref<TpOverlayRenderer> PnUIRadialMapController::mapViewRendererForOverlay(TpMapView&, const Ref<TpOverlay>& overlay)
{
    if (as<TpPolyline>(overlay)) {
        const auto renderer = make<TpPolylineRenderer>(overlay);
        renderer->setLineWidth(2.0);
        renderer->setStrokeColor(UxColor::systemBlueColor());
        renderer->setLineDashPattern({4, 6});
        return renderer;
    }
    if (as<TpCircle>(overlay)) {
        // The circle's bounding rectangle depends on its proximity, so it is set before a renderer
        // is made. With 2 it spans the world, which the reverse renderer needs to fill outside the
        // circle.
        if (const auto circle = as<PnUIProximityCircle>(overlay))
            circle->setProximity(_proximity);
        Ref<TpCircleRenderer> renderer =
            _proximity == 2 ? make<PnUIReverseCircleRenderer>(overlay) : make<TpCircleRenderer>(overlay);
        renderer->setStrokeColor(UxColor::systemBlueColor());
        renderer->setFillColor(UxColor::systemBlueColor().colorWithAlphaComponent(0.15));
        renderer->setLineWidth(4.0);
        return renderer;
    }
    return make<TpOverlayRenderer>(overlay);
}

}
