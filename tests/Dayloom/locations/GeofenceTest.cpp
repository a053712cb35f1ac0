/*
 * Drives the map on which an alarm's radius is set, from its first showing through dragging the
 * handle to the shading of a leaving alarm. The fixture puts a controller into a loose window,
 * gives it a place and moves the test clock on until the handle is at rest. The tests then read
 * the drag view, which holds the handle, label and scale, and compare it with the stored radius
 * and with what the delegate was told. Distances on screen are metres divided by the drag view's
 * metres per pixel.
 */
#include "Dayloom/locations/PnUIProximityCircle.h"
#include "Dayloom/locations/PnUIRadialMapController.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "basework/dates/UxLocale.h"
#include "paneforge/text/UxTextField.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

// Keeps each reported radius in order, so a test can tell how often the controller reported as
// well as what.
struct Owner : MapDragRadiusDelegate {
    void radiusDidChange(double radius) override { radii.push_back(radius); }
    std::vector<double> radii;
};

struct Geofence : testing::Test, WindowFixture {
    // The place gets its coordinate and radius before the controller receives it, so the first
    // region is already fitted to them. Calling this again resizes the same view and reuses the
    // same place.
    void show(double radius, std::int64_t proximity = 1, double width = 360, double height = 240)
    {
        controller->setDelegate(owner);
        controller->setProximity(proximity);
        const auto view = controller->view();
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        view->setFrame({0, 0, width, height});
        showLoose(view, {width, height});
        place->setGeoLocation(PnCoordinate{52.52, 13.405});
        place->setRadius(radius);
        controller->setStructuredLocation(place);
        UxRunLoop::runUntilIdle();
        // Longer than the handle's slide of one second and the pop that follows, so tests start
        // with the handle still and at full size.
        UxClock::advance(2);
    }

    /// Metres between the region's edges, north to south and east to west, through its centre.
    std::pair<double, double> spanInMeters() const
    {
        // The span is in degrees, so half of it is taken to each side of the centre. East to west
        // is measured at the centre's latitude, where a degree of longitude is shorter: at 52.52
        // about 0.61 of its length at the equator.
        const auto region = controller->mapView()->region();
        const auto& center = region.center;
        return {GvDistanceBetween({center.latitude - region.span.latitudeDelta / 2, center.longitude},
                    {center.latitude + region.span.latitudeDelta / 2, center.longitude}),
            GvDistanceBetween({center.latitude, center.longitude - region.span.longitudeDelta / 2},
                {center.latitude, center.longitude + region.span.longitudeDelta / 2})};
    }

    Ref<PnUIRadialMapController> controller = make<PnUIRadialMapController>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    Ref<PnStructuredLocation> place = PnStructuredLocation::locationWithTitle("Office");
};

TEST_F(Geofence, ShowsAtLeastAHundredMetresInARegionOfThreeAndAHalfByFourAndAHalfRadii)
{
    show(0);
    const auto drag = controller->dragView();
    EXPECT_EQ(drag->radius(), 100);
    EXPECT_EQ(place->radius(), 0) << "showing leaves the stored radius alone";
    const auto [northSouth, eastWest] = spanInMeters();
    EXPECT_GE(northSouth, 350 - 1);
    EXPECT_GE(eastWest, 450 - 1);
    // The view's shape lets just one direction fit tightly, hence the smaller ratio. In 360 by 240
    // points, 350 metres of height need about 1.46 metres a point and 450 of width need 1.25, so
    // height decides and the width shows about 525 metres.
    EXPECT_LT(std::min(northSouth / 350, eastWest / 450), 1.01) << "fitted to the view, not wider";
    EXPECT_TRUE(drag->handleImageView()->superview());
    EXPECT_NEAR(drag->handleImageView()->frame().midX(), drag->center().x + 100 / drag->metersPerPixel(), 1);
    EXPECT_FALSE(drag->isAnimating());
    EXPECT_EQ(drag->text()->stringValue(), "328 FEET");
}

TEST_F(Geofence, TheRadiusLabelStaysWholeInsideANarrowMapAndClearOfTheCircleAsItIsDragged)
{
    // Whether the label lies wholly outside the circle's outline, which is drawn 4 points wide, or wholly within it.
    const auto isClearOfTheOutline = [](UxRect label, UxPoint center, double reach) {
        // Clamping the centre into the label gives the label's nearest point, with both offsets
        // zero when the centre lies inside it. The far offsets lead to its most distant corner.
        const double nearX = std::clamp(center.x, label.x, label.maxX()) - center.x;
        const double nearY = std::clamp(center.y, label.y, label.maxY()) - center.y;
        const double farX = std::max(std::abs(label.x - center.x), std::abs(label.maxX() - center.x));
        const double farY = std::max(std::abs(label.y - center.y), std::abs(label.maxY() - center.y));
        // Half the outline lies on either side of the radius, hence the 2. With a reach of 60, the
        // nearest point must be at least 62 away or the farthest corner at most 58.
        return std::hypot(nearX, nearY) >= reach + 2 || std::hypot(farX, farY) <= reach - 2;
    };
    // The narrower sizes leave less room beside the circle, so the label cannot count on one fixed
    // place.
    for (const auto size : {UxSize{360, 240}, UxSize{205, 240}, UxSize{150, 240}, UxSize{188, 132}}) {
        show(400, 1, size.width, size.height);
        const auto drag = controller->dragView();
        const auto bounds = drag->bounds();
        const auto isWhole = [&](UxRect label) {
            return label.x >= bounds.x && label.maxX() <= bounds.maxX() && label.y >= bounds.y
                && label.maxY() <= bounds.maxY();
        };
        const auto label = drag->text()->frame();
        const double perPoint = drag->metersPerPixel();
        // 400 metres are 1,312.3 feet, and the label shows whole feet with the thousands grouped.
        EXPECT_EQ(drag->text()->stringValue(), "1,312 FEET");
        EXPECT_TRUE(isWhole(label)) << size.width;
        EXPECT_FALSE(label.intersects(drag->handleImageView()->frame())) << size.width;
        EXPECT_TRUE(isClearOfTheOutline(label, drag->center(), 400 / perPoint)) << size.width;

        user.mouseDown(drag->handleImageView());
        for (const double factor : {1.2, 1.5, 2.0, 3.0}) {
            // The scale was read before the drag and also gives the expected reach below, so this
            // holds only while the map keeps its region during the drag.
            user.moveMouse(drag, UxPoint{drag->center().x + factor * 400 / perPoint, drag->center().y});
            const auto during = drag->text()->frame();
            EXPECT_TRUE(isWhole(during)) << size.width << " by " << size.height << ", " << factor << " times";
            EXPECT_TRUE(isClearOfTheOutline(during, drag->center(), factor * 400 / perPoint))
                << size.width << " by " << size.height << ", " << factor << " times";
        }
        user.mouseUp();
        UxClock::advance(1);
    }
}

TEST_F(Geofence, TheHandleSlidesOutAndPopsWithEaseAndIsWholeWhenEitherIsCutShort)
{
    show(1000);
    const auto drag = controller->dragView();
    const auto handle = drag->handleImageView();
    const auto pin = drag->annotation();
    // A new object at the same coordinate. Handing over an annotation other than the present one
    // starts a slide, while handing over the present one again ends whatever is running.
    const auto another = [&] {
        auto copy = std::make_shared<TpPointAnnotation>();
        copy->setCoordinate(pin->coordinate());
        return copy;
    };
    const auto expectWholeAtTheEdge = [&](const char* when) {
        EXPECT_FALSE(drag->isAnimating()) << when;
        EXPECT_EQ(handle->frame().size(), (UxSize{20, 20})) << when;
        // The handle's middle belongs on the circle's edge, due east of the centre, at 1,000
        // metres converted to points.
        EXPECT_NEAR(handle->frame().midX(), drag->center().x + 1000 / drag->metersPerPixel(), 1e-6) << when;
    };

    // A region change halfway through the slide.
    drag->addHandleForAnnotation(another());
    UxClock::advance(0.5);
    ASSERT_TRUE(drag->isAnimating());
    // This is the copy added above, not the pin, so it counts as the same annotation and cuts the
    // slide short.
    drag->addHandleForAnnotation(drag->annotation());
    expectWholeAtTheEdge("after a slide cut short");

    // The pop eases out of its start: a quarter of the way in, it is well past half size.
    drag->addHandleForAnnotation(pin);
    // One second for the whole slide, then a quarter of the 0.35 second pop. The drag view no
    // longer calls itself animating here, so that flag covers the slide and not the pop.
    UxClock::advance(1 + 0.35 / 4);
    ASSERT_FALSE(drag->isAnimating());
    EXPECT_GT(handle->frame().width, 18.5) << "straight steps would give about 17";
    EXPECT_LT(handle->frame().width, 24);
    drag->addHandleForAnnotation(pin);
    expectWholeAtTheEdge("after a pop cut short");
    drag->addHandleForAnnotation(another());
    UxClock::advance(2);
    expectWholeAtTheEdge("after a whole slide and pop");
}

TEST_F(Geofence, DraggingTheHandleReportsOnceAtTheEndWithinItsLimits)
{
    show(1000);
    const auto drag = controller->dragView();
    const auto handle = drag->handleImageView();
    // Scale and centre are taken before the drag, because releasing the handle fits the map to the
    // new radius and changes the scale.
    const double perPoint = drag->metersPerPixel();
    const auto center = drag->center();
    user.mouseDown(handle);
    user.moveMouse(drag, UxPoint{center.x + 2000 / perPoint, center.y});
    // The pointer is already at 2,000 metres, but the delegate hears nothing until the button is
    // released.
    EXPECT_TRUE(owner->radii.empty());
    EXPECT_FALSE(handle->isHidden());
    user.mouseUp();
    ASSERT_EQ(owner->radii.size(), 1u);
    // The pointer can be off by a point, which is worth this many metres.
    EXPECT_NEAR(owner->radii[0], 2000, perPoint);
    EXPECT_NEAR(place->radius(), owner->radii[0], 1e-9);
    UxClock::advance(1);
    const auto [northSouth, eastWest] = spanInMeters();
    // About 2,000 metres of radius call for some 7,000 from north to south, so the region has
    // grown with the drag.
    EXPECT_GE(northSouth, 3.5 * owner->radii[0] - 1);

    user.mouseDown(controller->dragView()->handleImageView());
    // Left of the centre the radius falls to its lower limit rather than growing with the
    // distance. At the new scale of roughly 29 metres a point, 50 points taken as a plain distance
    // would give about 1,460 metres.
    user.moveMouse(drag, UxPoint{drag->center().x - 50, drag->center().y});
    user.mouseUp();
    EXPECT_EQ(owner->radii.back(), 100);
}

TEST_F(Geofence, LeavingShadesTheWorldOutsideTheCircleAndFeetAreUsedWhereTheLocaleDoes)
{
    show(500, 1);
    auto circle = std::ranges::find_if(
        controller->mapView()->overlays(), [](auto& overlay) { return as<PnUIProximityCircle>(overlay) != nullptr; });
    ASSERT_NE(circle, controller->mapView()->overlays().end());
    EXPECT_FALSE(as<PnUIReverseCircleRenderer>(controller->mapView()->rendererForOverlay(*circle)));
    EXPECT_LT((*circle)->boundingMapRect().width, 0.01);

    controller->setProximity(2);
    UxClock::advance(2);
    // Searched for again, since the earlier iterator need not survive a change to the map's
    // overlays.
    circle = std::ranges::find_if(
        controller->mapView()->overlays(), [](auto& overlay) { return as<PnUIProximityCircle>(overlay) != nullptr; });
    ASSERT_NE(circle, controller->mapView()->overlays().end());
    EXPECT_TRUE(as<PnUIReverseCircleRenderer>(controller->mapView()->rendererForOverlay(*circle)));
    // The shading reaches everywhere outside the circle, so the overlay has to claim the whole
    // world; with the circle's own small rectangle, the map could leave out the parts far from it.
    EXPECT_EQ((*circle)->boundingMapRect(), TpMapRectWorld);

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_US"));
    const auto drag = controller->dragView();
    drag->updateTextWithRadius(100);
    EXPECT_EQ(drag->text()->stringValue(), "328 FEET");
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    drag->updateTextWithRadius(1500.7);
    // The fraction is dropped, not rounded up to 1,501, and German groups thousands with a point.
    EXPECT_EQ(drag->text()->stringValue(), "1.500 METER");
    // Without texts in French the label is English, its number too, in the metres that France uses.
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("fr_FR"));
    drag->updateTextWithRadius(1500.7);
    EXPECT_EQ(drag->text()->stringValue(), "1,500 METERS");
}

TEST_F(Geofence, ALeavingAlarmShadesOnlyOutsideItsCircleOnAFlippedMapToo)
{
    // Lets the same checks run with the y axis pointing either way, as the hole must stay over the
    // centre in both.
    struct Map : TpMapView {
        bool isFlipped() const override { return flipped; }
        bool flipped = false;
    };
    // Paints the shading in a colour that a map is unlikely to have, so a single pixel tells
    // whether it is shaded.
    struct Shading : TpMapViewDelegate {
        Ref<TpOverlayRenderer> mapViewRendererForOverlay(TpMapView&, const Ref<TpOverlay>& overlay) override
        {
            const auto renderer = make<PnUIReverseCircleRenderer>(overlay);
            renderer->setFillColor(UxColor::withSRGB(1, 0, 1));
            return renderer;
        }
    };
    const auto shading = std::make_shared<Shading>();
    const auto magenta = UxColor::withSRGB(1, 0, 1);
    for (const bool flipped : {false, true}) {
        const auto map = make<Map>(UxRect{0, 0, 300, 200});
        map->flipped = flipped;
        map->setDelegate(shading);
        showLoose(map, {300, 200});
        const GvLocationCoordinate2D center{52.52, 13.405};
        // 4,000 metres over 200 points of height make about 20 metres a point, so the 500 metre
        // circle reaches some 25 points from the middle.
        map->setRegion(TpCoordinateRegionMakeWithDistance(center, 4000, 4000));
        const auto circle = PnUIProximityCircle::circleWithCenterCoordinate(center, 500);
        circle->setProximity(2);
        map->addOverlay(circle);
        // Draws now, so that the colours read below include the overlay.
        map->window()->displayIfNeeded();
        const auto middle = map->convertCoordinateToPointToView(center, map);
        EXPECT_FALSE(looksLike(colorAt(map, middle), magenta)) << "inside, flipped " << flipped;
        // Two points lie above the middle and two below, each about 121 points from it and so well
        // beyond the circle, which would expose a hole moved along the y axis.
        for (const UxPoint outside : {UxPoint{40, 50}, UxPoint{260, 150}, UxPoint{40, 150}, UxPoint{260, 50}})
            EXPECT_TRUE(looksLike(colorAt(map, outside), magenta)) << "outside, flipped " << flipped;
    }
}

}
}
