#include "Dayloom/locations/PnUIRadialMapController.h"
#include "Scene.h"
#include "basework/UxRunLoop.h"
#include "maps/TpMapView.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom::demo {
namespace {

Ref<UxView> geofence(Stage& stage, double radius, std::int64_t proximity)
{
    const auto controller = stage.keep(make<PnUIRadialMapController>());
    controller->setProximity(proximity);
    const auto place = PnStructuredLocation::locationWithTitle("Alexanderplatz");
    place->setGeoLocation(PnCoordinate{52.5219, 13.4132});
    place->setRadius(radius);
    controller->setStructuredLocation(place);
    const auto view = controller->view();
    view->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:[map(==300)]", {}, {}, {{"map", view}}));
    view->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("V:[map(==170)]", {}, {}, {{"map", view}}));
    return view;
}

struct Renderers : UxObject, TpMapViewDelegate {
    Ref<TpOverlayRenderer> mapViewRendererForOverlay(TpMapView&, const Ref<TpOverlay>& overlay) override
    {
        Ref<TpOverlayRenderer> renderer;
        if (as<TpCircle>(overlay)) {
            renderer = make<TpCircleRenderer>(overlay);
            renderer->setFillColor(UxColor::systemBlueColor().colorWithAlphaComponent(0.2));
        } else {
            renderer = make<TpPolylineRenderer>(overlay);
            renderer->setLineDashPattern({6, 4});
        }
        renderer->setStrokeColor(UxColor::systemBlueColor());
        renderer->setLineWidth(2);
        return renderer;
    }
};

Ref<UxView> map(Stage& stage, GvLocationCoordinate2D center, double metres, bool withOverlays)
{
    const auto view = make<TpMapView>(UxRect{0, 0, 300, 170});
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:[map(==300)]", {}, {}, {{"map", view}}));
    view->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("V:[map(==170)]", {}, {}, {{"map", view}}));
    const auto delegate = stage.keep(make<Renderers>());
    view->setDelegate(delegate);
    view->setShowsZoomControls(true);
    view->setFrameSize({300, 170});
    view->setRegion(TpCoordinateRegionMakeWithDistance(center, metres, metres));
    const auto pin = std::make_shared<TpPointAnnotation>();
    pin->setCoordinate(center);
    view->addAnnotation(pin);
    if (withOverlays) {
        view->addOverlay(TpCircle::circleWithCenterCoordinate(center, metres / 5));
        view->addOverlay(TpPolyline::polylineWithCoordinates(
            {center, {center.latitude + metres / 400000, center.longitude + metres / 250000}}));
    }
    return view;
}

void settle()
{
    UxRunLoop::runUntil([] { return false; }, 1.5);
    UxRunLoop::runUntilIdle();
}

}

const Scene geofenceScene("geofence", [](Stage& stage) {
    stage.showRows({{"Arriving, 300 m", geofence(stage, 300, 1)}, {"Leaving, 2 km", geofence(stage, 2000, 2)},
                       {"Arriving, none set", geofence(stage, 0, 1)}},
        300);
    settle();
});

const Scene locationMap("location-map", [](Stage& stage) {
    stage.showRows(
        {{"World", map(stage, {20, 10}, 20'000'000, false)}, {"Country", map(stage, {46.8, 8.2}, 400'000, true)},
            {"Street", map(stage, {48.8584, 2.2945}, 1500, true)}},
        300);
    settle();
});

}
