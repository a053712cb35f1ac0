/*
 * Builds three scenes: a list of suggested places and rooms, maps of a radius round one place, and
 * maps at three scales. Helpers make one view each, with constraints that fix its width at least,
 * and the scenes pass these views to showRows under captions. Controllers and map delegates go to
 * stage.keep, because the helpers return just the view. Both map scenes call settle last, so that
 * the run loop turns while the rows are already on show.
 */
#include "Dayloom/locations/DlmLocationSuggestionResultView.h"
#include "Dayloom/locations/PnStructuredLocationAdditions.h"
#include "Dayloom/locations/PnUILocationTableCellView.h"
#include "Dayloom/locations/PnUIRadialMapController.h"
#include "Scene.h"
#include "basework/UxFormat.h"
#include "basework/UxRunLoop.h"
#include "contacts/WqMultiValue.h"
#include "maps/TpMapView.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom::demo {
namespace {

// The scenes below pass proximity 1 for arriving and 2 for leaving. The place gets its coordinate
// and radius before the controller receives it, so the controller starts from a complete place.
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

// Styles what map() draws. Anything that is not a circle is treated as a polyline, which holds
// because map() adds just these two kinds; a third kind would need its own branch here.
struct Renderers : UxObject, TpMapViewDelegate {
    Ref<TpOverlayRenderer> mapViewRendererForOverlay(TpMapView&, const Ref<TpOverlay>& overlay) override
    {
        Ref<TpOverlayRenderer> renderer;
        if (as<TpCircle>(overlay)) {
            renderer = make<TpCircleRenderer>(overlay);
            // Only the circle is filled, at a fifth of full opacity so the map shows through. The
            // stroke set after the branches is common to both kinds.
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

// Shows a square region, metres on each side, round center. The constraints repeat the 300 by 170
// of the frame, so layout leaves the view at the size it had when the region was set.
Ref<UxView> map(Stage& stage, GvLocationCoordinate2D center, double metres, bool withOverlays)
{
    const auto view = make<TpMapView>(UxRect{0, 0, 300, 170});
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:[map(==300)]", {}, {}, {{"map", view}}));
    view->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("V:[map(==170)]", {}, {}, {{"map", view}}));
    // The delegate is in place before any overlay is added, since it supplies the overlays'
    // renderers.
    const auto delegate = stage.keep(make<Renderers>());
    view->setDelegate(delegate);
    view->setShowsZoomControls(true);
    view->setFrameSize({300, 170});
    view->setRegion(TpCoordinateRegionMakeWithDistance(center, metres, metres));
    const auto pin = std::make_shared<TpPointAnnotation>();
    pin->setCoordinate(center);
    view->addAnnotation(pin);
    if (withOverlays) {
        // Overlays scale with the region to stay in view. For 1500 metres the circle's radius is
        // 300 metres, and the line ends 0.00375 degrees north and 0.006 degrees east of the
        // centre. For 400,000 metres they are 80 km, 1 degree and 1.6 degrees.
        view->addOverlay(TpCircle::circleWithCenterCoordinate(center, metres / 5));
        view->addOverlay(TpPolyline::polylineWithCoordinates(
            {center, {center.latitude + metres / 400000, center.longitude + metres / 250000}}));
    }
    return view;
}

Ref<DlmLocationSuggestionResult> suggestion(DlmLocationSuggestionType type, std::string title,
    std::optional<std::vector<std::string>> lines, std::int64_t proximity = 0)
{
    const auto result = make<DlmLocationSuggestionResult>();
    result->setType(type);
    result->setDisplayString(std::move(title));
    result->setAddressStrings(std::move(lines));
    result->setProximity(proximity);
    // Read back from the result because lines has been moved from by now, so this must follow
    // setAddressStrings. Only a current location given std::nullopt for its lines gets the
    // divider.
    result->setDrawDivider(type == DlmLocationSuggestionType::CurrentLocation && !result->addressStrings());
    return result;
}

// Fixes the width alone and leaves the height to the row's content. The autoresizing mask is
// turned off first, as constraints made from it could conflict with this one.
Ref<UxView> sized(Ref<UxView> row)
{
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    row->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:[row(==320)]", {}, {}, {{"row", row}}));
    return row;
}

/// An address book's label as the suggestions list shows it, in the user's language.
std::string labelled(std::string_view label)
{
    // Localized first and capitalized afterwards, so the capital lands on the translated word
    // rather than on the raw label.
    return capitalizedLabel(WqCopyLocalizedPropertyOrLabel(label));
}

void settle()
{
    // The condition is never true, so this runs for the full 1.5 seconds instead of ending early.
    UxRunLoop::runUntil([] { return false; }, 1.5);
    UxRunLoop::runUntilIdle();
}

}

const Scene locationSuggestions("location-suggestions", [](Stage& stage) {
    using enum DlmLocationSuggestionType;
    const auto room = [](const std::string& name, std::optional<ZebFreeBusyType> status) {
        const auto row = make<PnUILocationTableCellView>(
            make<KqAutocompleteResult>(name, KqAutocompleteResultValue{"room@example.org", KqAddressType::Email}));
        // Without a status the row stays as it was constructed, which is the waiting case. With
        // one, the status is set before the icon is updated from it.
        if (status) {
            row->setFreeBusyStatus(*status);
            row->updateFreeBusyStatusIcon();
        }
        return sized(row);
    };
    // The two car rows differ in proximity as well as text: 3 for getting in, 4 for getting out.
    // The second has an empty caption, so both read as one group.
    stage.showRows(
        {{"Current location",
             sized(make<DlmLocationSuggestionResultView>(suggestion(CurrentLocation, "", std::nullopt)))},
            {"Home",
                sized(make<DlmLocationSuggestionResultView>(suggestion(
                    Home, labelled(kWqHomeLabel), std::vector<std::string>{"12 Mill Lane", "Cambridge CB2 1RX"})))},
            {"Work",
                sized(make<DlmLocationSuggestionResultView>(suggestion(
                    Work, labelled(kWqWorkLabel), std::vector<std::string>{"1 Granary Square", "London N1C 4AA"})))},
            {"Car",
                sized(make<DlmLocationSuggestionResultView>(suggestion(Car, localizedString("Getting in Car"),
                    std::vector<std::string>{localizedString("When connecting to any paired car")}, 3)))},
            {"",
                sized(make<DlmLocationSuggestionResultView>(suggestion(Car, localizedString("Getting out of Car"),
                    std::vector<std::string>{localizedString("When disconnecting from any paired car")}, 4)))},
            {"Place",
                sized(make<PnUILocationTableCellView>(
                    suggestion(Pin, "The Green Fig", std::vector<std::string>{"5 Stable Street", "London"})))},
            {"Room, waiting", room("Studio 2", std::nullopt)}, {"Room, free", room("Boardroom", ZebFreeBusyType::Free)},
            {"Room, busy", room("Library", ZebFreeBusyType::Busy)}},
        340);
});

const Scene geofenceScene("geofence", [](Stage& stage) {
    // The last row has a radius of 0, to show the controller with a place but no distance chosen.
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
