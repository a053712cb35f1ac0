#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "maps/TpBaseMapPrivate.h"
#include "maps/TpMapView.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"

#include <cmath>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct RecordingDelegate : TpMapViewDelegate {
    void mapViewRegionWillChangeAnimated(TpMapView&, bool animated) override
    {
        calls.push_back(animated ? "will animated" : "will");
    }
    void mapViewRegionDidChangeAnimated(TpMapView&, bool animated) override
    {
        calls.push_back(animated ? "did animated" : "did");
    }
    void mapViewDidSelectAnnotationView(TpMapView&, TpAnnotationView&) override { calls.push_back("select"); }
    void mapViewDidDeselectAnnotationView(TpMapView&, TpAnnotationView&) override { calls.push_back("deselect"); }

    std::vector<std::string> calls;
};

struct MapView : testing::Test, WindowFixture {
    Ref<TpMapView> map = make<TpMapView>(UxRect{0, 0, 400, 300});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    MapView() { map->setDelegate(delegate); }
};

TEST_F(MapView, ConvertsBetweenPointsAndCoordinatesBothWays)
{
    showLoose(map);
    const auto region = TpCoordinateRegionMakeWithDistance({48.8566, 2.3522}, 5000, 5000);
    EXPECT_NEAR(region.span.latitudeDelta, 0.045, 0.001);
    EXPECT_NEAR(region.span.longitudeDelta, 0.068, 0.002);
    map->setRegion(region);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("will", "did"));

    const auto shown = map->region();
    EXPECT_NEAR(shown.center.latitude, 48.8566, 1e-9);
    EXPECT_GE(shown.span.latitudeDelta, region.span.latitudeDelta - 1e-9);
    EXPECT_GE(shown.span.longitudeDelta, region.span.longitudeDelta - 1e-9);
    EXPECT_NEAR(map->regionThatFits(region).span.longitudeDelta, shown.span.longitudeDelta, 1e-6);

    for (const UxPoint point : {UxPoint{10, 20}, UxPoint{200, 150}, UxPoint{390, 290}}) {
        const auto coordinate = map->convertPointToCoordinateFromView(point, map);
        const auto back = map->convertCoordinateToPointToView(coordinate, map);
        EXPECT_NEAR(back.x, point.x, 1e-6);
        EXPECT_NEAR(back.y, point.y, 1e-6);
    }
    // North is up: y grows towards the top.
    EXPECT_GT(map->convertPointToCoordinateFromView({200, 290}, map).latitude,
        map->convertPointToCoordinateFromView({200, 10}, map).latitude);

    // Across the 180th meridian the nearer copy of the world is used.
    map->setRegion(TpCoordinateRegionMakeWithDistance({-17.7, 179.9}, 50000, 50000));
    const double east = map->convertCoordinateToPointToView({-17.7, -179.9}, map).x;
    EXPECT_GT(east, 200);
    EXPECT_LT(east, 400);
    EXPECT_FALSE(TpCoordinateRegionIsValid({{0, 0}, {10, 400}}));
    EXPECT_FALSE(TpCoordinateRegionIsValid({{std::nan(""), 0}, {1, 1}}));
}

TEST_F(MapView, PinsAreSelectedByClicksAndTheControlsZoomOnlyWhenZoomingIsOn)
{
    showLoose(map);
    map->setRegion(TpCoordinateRegionMakeWithDistance({51.5, -0.12}, 20000, 20000));
    const auto pin = std::make_shared<TpPointAnnotation>();
    pin->setCoordinate({51.5, -0.12});
    map->addAnnotation(pin);
    delegate->calls.clear();
    const auto pinPoint = map->convertCoordinateToPointToView(pin->coordinate(), map);
    user.click(map, UxPoint{pinPoint.x, pinPoint.y + 15});
    EXPECT_THAT(delegate->calls, testing::ElementsAre("select"));
    map->deselectAnnotation(pin);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("select", "deselect"));

    const double zoom = map->zoomLevel();
    map->setShowsZoomControls(true);
    map->zoomIn();
    UxClock::advance(1);
    EXPECT_NEAR(map->zoomLevel(), std::floor(zoom) + 1, 1e-9);
    map->setZoomEnabled(false);
    map->zoomOut();
    UxClock::advance(1);
    EXPECT_NEAR(map->zoomLevel(), std::floor(zoom) + 1, 1e-9);

    // Dragging pans only while scrolling is on.
    const auto before = map->centerCoordinate();
    map->setScrollEnabled(false);
    user.mouseDown(map, UxPoint{100, 100});
    user.moveMouse(map, UxPoint{200, 100});
    user.mouseUp();
    EXPECT_EQ(map->centerCoordinate(), before);
    map->setScrollEnabled(true);
    user.mouseDown(map, UxPoint{100, 100});
    user.moveMouse(map, UxPoint{200, 100});
    user.mouseUp();
    EXPECT_LT(map->centerCoordinate().longitude, before.longitude);
}

std::string record(int code, double latitude, double longitude)
{
    std::string bytes;
    for (const int value : {code, int(std::lround(latitude * 60)), int(std::lround(longitude * 60))}) {
        const auto number = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes += static_cast<char>(number & 0xff);
        bytes += static_cast<char>(number >> 8);
    }
    return bytes;
}

TEST(BaseMap, UnwrapsRingsAcrossTheDateLineAndClosesThoseAroundThePole)
{
    const auto path = scratchFolder() / "RINGS.PNT";
    writeToFileAtomically(record(1001, -16, 179) + record(3, -17, -179) + record(3, -18, 179) + record(2001, -70, -180)
            + record(5, -70, -90) + record(5, -70, 0) + record(5, -70, 90) + record(5, -70, 179.9) + record(7, 0, 0)
            + std::string("\x01", 1),
        path);
    const auto shapes = TpBaseMap::readFile(path, TpBaseMap::Kind::Land);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_GT(shapes[0].points[1].x, 1.0) << "carried on east of the date line";
    EXPECT_LT(shapes[0].bounds.width, 0.01);
    const auto& pole = shapes[1];
    ASSERT_EQ(pole.points.size(), 7u);
    EXPECT_EQ(pole.points[5].y, 1.0);
    EXPECT_EQ(pole.points[6].y, 1.0);
    EXPECT_TRUE(TpBaseMap::readFile((scratchFolder() / "missing").string(), TpBaseMap::Kind::Land).empty());
}

TEST(BaseMap, DrawsLandAndWaterAndPlainGroundWithoutItsFiles)
{
    const auto map = TpBaseMap::shared();
    ASSERT_TRUE(map->hasData());
    const auto world = map->renderTile(0, 0, 0, 256, 1, false);
    // The middle of the Atlantic and the middle of Africa.
    EXPECT_NE(world.pixel(100, 110), world.pixel(145, 125));
    TpBaseMap::setFolder((scratchFolder() / "none").string());
    const auto plain = TpBaseMap::shared()->renderTile(0, 0, 0, 256, 1, false);
    EXPECT_EQ(plain.pixel(100, 110), plain.pixel(145, 125));
    TpBaseMap::setFolder({});
}

}
}
