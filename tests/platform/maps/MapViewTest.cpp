/*
 * Drives the map view with simulated clicks, drags and clock steps, and tests the layers beneath
 * it: the built-in base map, the tile store and the disk cache. A view paints what tiles it has
 * and asks the store for the others; when those arrive it paints again, until its delegate hears
 * that rendering has finished. Tests of painting therefore keep displaying the window while the
 * run loop turns. The tile store, disk cache, base map and user defaults are shared by the whole
 * process, so tests use tiles of their own or undo what they set.
 */
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "maps/TpBaseMapPrivate.h"
#include "maps/TpMapView.h"
#include "maps/TpTileDiskCache.h"
#include "maps/TpTileStorePrivate.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"
#include "support/Surroundings.h"
#include "support/network/LoopbackServer.h"
#include "support/ui/WindowFixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cmath>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

// Logs the callbacks in one list, so tests can check their order and that none came twice or late.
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
    // A degree of latitude is about 111 km, so 5000 metres span 0.045 degrees. At latitude 48.86 a
    // degree of longitude is shorter by the cosine, 0.658, which gives 0.068.
    const auto region = TpCoordinateRegionMakeWithDistance({48.8566, 2.3522}, 5000, 5000);
    EXPECT_NEAR(region.span.latitudeDelta, 0.045, 0.001);
    EXPECT_NEAR(region.span.longitudeDelta, 0.068, 0.002);
    map->setRegion(region);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("will", "did"));

    const auto shown = map->region();
    EXPECT_NEAR(shown.center.latitude, 48.8566, 1e-9);
    // The view isn't shaped like the region, so more may be shown than was asked for, but never
    // less, and the centre stays.
    EXPECT_GE(shown.span.latitudeDelta, region.span.latitudeDelta - 1e-9);
    EXPECT_GE(shown.span.longitudeDelta, region.span.longitudeDelta - 1e-9);
    // regionThatFits has to predict what setRegion ends up showing.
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
    // This longitude lies 0.2 degrees east of the centre. Without wrapping, it would land almost a
    // whole world to the west instead of in the right half of the view.
    const double east = map->convertCoordinateToPointToView({-17.7, -179.9}, map).x;
    EXPECT_GT(east, 200);
    EXPECT_LT(east, 400);
    // A span of 400 degrees is more than the world has, and a centre that is not a number can't be
    // placed.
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
    // Drops the calls that setRegion caused, so only those of the selection remain.
    delegate->calls.clear();
    const auto pinPoint = map->convertCoordinateToPointToView(pin->coordinate(), map);
    // The pin stands on its coordinate and y grows upwards, so 15 points more hit its body, not
    // its tip.
    user.click(map, UxPoint{pinPoint.x, pinPoint.y + 15});
    EXPECT_THAT(delegate->calls, testing::ElementsAre("select"));
    map->deselectAnnotation(pin);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("select", "deselect"));

    const double zoom = map->zoomLevel();
    map->setShowsZoomControls(true);
    // Zooming goes to the next whole level, from 10.3 to 11 for example, and is animated: the
    // clock has to move on before the final level can be read.
    map->zoomIn();
    UxClock::advance(1);
    EXPECT_NEAR(map->zoomLevel(), std::floor(zoom) + 1, 1e-9);
    // Switching zooming off has to stop zoomOut even though the controls were asked for.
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
    // Dragging to the right pulls the map along, so the centre moves west.
    EXPECT_LT(map->centerCoordinate().longitude, before.longitude);
}

TEST_F(MapView, AMoveMadeDuringAnAnimatedZoomStaysAndEndsTheZoom)
{
    showLoose(map);
    map->setRegion(TpCoordinateRegionMakeWithDistance({48.86, 2.35}, 20000, 20000));
    map->zoomIn();
    // Stops partway through the zoom, so the new region arrives while the animation still runs.
    UxClock::advance(0.1);
    map->setRegion(TpCoordinateRegionMakeWithDistance({41.9, 12.5}, 200000, 200000));
    const double zoom = map->zoomLevel();
    // Cleared after the move, so anything logged from here on could only come from the abandoned
    // zoom.
    delegate->calls.clear();
    UxClock::advance(1);
    EXPECT_NEAR(map->centerCoordinate().latitude, 41.9, 1e-6);
    EXPECT_NEAR(map->centerCoordinate().longitude, 12.5, 1e-6);
    // Compared exactly: even a tiny step of the old animation would change the level.
    EXPECT_EQ(map->zoomLevel(), zoom);
    EXPECT_TRUE(delegate->calls.empty()) << "the zoom that was cut short does not end later";

    // A pan cuts a zoom short in the same way.
    map->zoomIn();
    UxClock::advance(0.1);
    user.mouseDown(map, UxPoint{100, 100});
    user.moveMouse(map, UxPoint{150, 100});
    user.mouseUp();
    const auto panned = map->centerCoordinate();
    const double panZoom = map->zoomLevel();
    UxClock::advance(1);
    EXPECT_EQ(map->centerCoordinate(), panned);
    EXPECT_EQ(map->zoomLevel(), panZoom);
}

TEST_F(MapView, APanBegunWhileTheMapMovesFollowsThePointerFromWhereTheMapStands)
{
    showLoose(map);
    map->setRegion(TpCoordinateRegionMakeWithDistance({48.86, 2.35}, 20000, 20000));
    map->setRegion(TpCoordinateRegionMakeWithDistance({48.95, 2.5}, 20000, 20000), true);
    UxClock::advance(0.05);
    // The button goes down while the animated move is under way, and the map moves on a little
    // before the pointer does.
    user.mouseDown(map, UxPoint{100, 100});
    UxClock::advance(0.1);
    // Remembers the centre just before the first movement. The pan has to start from here, not
    // from where the map was at the press, or the map would jump by the distance covered in
    // between.
    const auto standing = map->centerCoordinate();
    const auto middle = map->convertCoordinateToPointToView(standing, map);
    user.moveMouse(map, UxPoint{101, 100});
    // The place that was in the middle when the pan began has moved by the pointer's one point.
    const auto moved = map->convertCoordinateToPointToView(standing, map);
    EXPECT_NEAR(std::hypot(moved.x - middle.x, moved.y - middle.y), 1, 0.5)
        << "the map jumped back to where it stood at the press";
    user.mouseUp();
}

// Builds one six-byte record: the code, then latitude and longitude in sixtieths of a degree, each
// a 16-bit number with its low byte first.
std::string record(int code, double latitude, double longitude)
{
    std::string bytes;
    for (const int value : {code, int(std::lround(latitude * 60)), int(std::lround(longitude * 60))}) {
        // Goes through the signed type to get the two's complement before splitting: latitude -16
        // becomes -960, or 0xFC40, and is stored as 40 FC.
        const auto number = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
        bytes += static_cast<char>(number & 0xff);
        bytes += static_cast<char>(number >> 8);
    }
    return bytes;
}

TEST(BaseMap, UnwrapsRingsAcrossTheDateLineAndClosesThoseAroundThePole)
{
    const auto path = scratchFolder() / "RINGS.PNT";
    // Holds two rings, then a record that belongs to neither and a single byte, too short for a
    // record. Neither of those may add a shape or spoil the ones before.
    writeToFileAtomically(record(1001, -16, 179) + record(3, -17, -179) + record(3, -18, 179) + record(2001, -70, -180)
            + record(5, -70, -90) + record(5, -70, 0) + record(5, -70, 90) + record(5, -70, 179.9) + record(7, 0, 0)
            + std::string("\x01", 1),
        path);
    const auto shapes = TpBaseMap::readFile(path, TpBaseMap::Kind::Land);
    ASSERT_EQ(shapes.size(), 2u);
    // x is a fraction of the world's width. Longitude -179 is carried on as 181, which gives 361 /
    // 360, just over 1; taken literally, it would be near 0 and the ring would stretch across the
    // whole map.
    EXPECT_GT(shapes[0].points[1].x, 1.0) << "carried on east of the date line";
    EXPECT_LT(shapes[0].bounds.width, 0.01);
    const auto& pole = shapes[1];
    // Five points were written. The ring goes once around the pole without closing, so two corners
    // on the map's lower edge, y = 1, are added to enclose the land.
    ASSERT_EQ(pole.points.size(), 7u);
    EXPECT_EQ(pole.points[5].y, 1.0);
    EXPECT_EQ(pole.points[6].y, 1.0);
    // A missing file gives no shapes instead of an error.
    EXPECT_TRUE(TpBaseMap::readFile((scratchFolder() / "missing").string(), TpBaseMap::Kind::Land).empty());
}

TEST(BaseMap, DrawsLandAndWaterAndPlainGroundWithoutItsFiles)
{
    const auto map = TpBaseMap::shared();
    ASSERT_TRUE(map->hasData());
    const auto world = map->renderTile(0, 0, 0, 256, 1, false);
    // The middle of the Atlantic and the middle of Africa.
    EXPECT_NE(world.pixel(100, 110), world.pixel(170, 60));
    // With a folder that doesn't exist there is neither land nor water to draw, so the two places
    // compared above come out alike.
    TpBaseMap::setFolder((scratchFolder() / "none").string());
    const auto plain = TpBaseMap::shared()->renderTile(0, 0, 0, 256, 1, false);
    EXPECT_EQ(plain.pixel(100, 110), plain.pixel(170, 60));
    // The names stay on the plain ground.
    const auto& first = TpBaseMap::shared()->labels(0).front();
    EXPECT_NE(plain.pixel(first.point.toPoint()), plain.pixel(100, 110)) << first.name;
    // The folder is static state, so the scratch folder must not stay set for the tests that
    // follow.
    TpBaseMap::setFolder({});
}

TEST(BaseMap, NamesTheLargestCitiesFirstAndNeverOneOverAnother)
{
    const auto map = TpBaseMap::shared();
    for (const int zoom : {0, 3, 6, 9}) {
        const auto& labels = map->labels(zoom);
        ASSERT_FALSE(labels.empty()) << zoom;
        // Compares every pair once for overlap, and each label with the one before it for size.
        // Equal populations may follow one another.
        for (std::size_t one = 0; one < labels.size(); ++one) {
            for (std::size_t other = one + 1; other < labels.size(); ++other)
                ASSERT_FALSE(labels[one].extent.intersects(labels[other].extent))
                    << labels[one].name << " and " << labels[other].name << " at " << zoom;
            if (one > 0) {
                ASSERT_GE(labels[one - 1].population, labels[one].population);
            }
        }
    }
    EXPECT_EQ(map->labels(0).front().name, "Shanghai");
    EXPECT_LT(map->labels(0).size(), map->labels(6).size()) << "more names as the map comes nearer";
    const auto named = [&](int zoom, const std::string& name) {
        return std::ranges::any_of(map->labels(zoom), [&](const auto& label) { return label.name == name; });
    };
    // The same city is left out from afar and named once the map is near enough.
    EXPECT_FALSE(named(2, "Bern"));
    EXPECT_TRUE(named(9, "Bern"));
}

/// Serves tiles on loopback: a plain square of one colour, or for the zero column something that is no picture.
struct TileServerFixture : testing::Test, WindowFixture {
    // Draws the picture that is served and points the shared defaults at this server. The server
    // is already listening, since members are built before this body runs, and no tile is asked
    // for until a test does so.
    TileServerFixture()
    {
        QImage square(256, 256, QImage::Format_RGB32);
        square.fill(QColor(255, 0, 255));
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        square.save(&buffer, "PNG");
        // The key contains an escaped "&" that has to reach the server as written, without being
        // decoded or escaped again.
        urlTemplate = server.url() + "/tiles/{z}/{x}/{y}.png?key=a%26b";
        UxUserDefaults::standardUserDefaults().setObjectForKey(urlTemplate, TpTileServer::templateKey);
        UxUserDefaults::standardUserDefaults().setObjectForKey("Tiles by Example", TpTileServer::attributionKey);
    }
    ~TileServerFixture() override
    {
        // The defaults outlive the fixture, so a template left there would send later maps to a
        // server that is gone.
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpTileServer::templateKey);
    }

    QByteArray png;
    std::string urlTemplate;
    /// While set, the server is down for every tile.
    std::atomic<bool> isDown = false;
    // Row 0 at any zoom and column 0 at zoom 2 are answered with status 200 and a picture's
    // content type but with HTML inside, so only decoding the bytes reveals that they are no tile.
    LoopbackServer server{[this](const LoopbackServer::Request& request, LoopbackServer::Answer answer) {
        if (isDown)
            answer(503, "text/plain", "down for maintenance");
        else if (request.target.find("/0.png") != std::string::npos
            || request.target.find("/tiles/2/0/") != std::string::npos)
            answer(200, "image/png", "<html>no picture</html>");
        else
            answer(200, "image/png", png.toStdString());
    }};
};

TEST_F(TileServerFixture, TheServersTilesReplaceTheBaseMapAndAreKeptOnDisk)
{
    const auto map = make<TpMapView>(UxRect{0, 0, 400, 300});
    showLoose(map);
    // Half the world across 400 points makes it 800 points wide, and log2(800 / 256) is 1.64, so
    // tiles of zoom 2 are used. Each is 200 points wide here: x = 300 falls in column 1, which is
    // served, and x = 50 in column 0, which is no picture.
    map->setVisibleMapRect({{0.0, 0.25}, 0.5, 0.375});
    ASSERT_EQ(int(std::round(map->zoomLevel())), 2);
    bool isComplete = false;
    struct Finished : TpMapViewDelegate {
        void mapViewDidFinishRenderingMap(TpMapView&, bool) override { *done = true; }
        bool* done;
    };
    const auto finished = std::make_shared<Finished>();
    finished->done = &isComplete;
    map->setDelegate(finished);
    // Tiles are asked for and shown while painting, so the window has to be displayed at each
    // turn, or the map would never finish.
    ASSERT_TRUE(UxRunLoop::runUntil(
        [&] {
            map->window()->displayIfNeeded();
            return isComplete;
        },
        20));
    EXPECT_TRUE(looksLike(colorAt(map, {300, 150}), UxColor::withSRGB(1, 0, 1))) << "a served tile";
    EXPECT_FALSE(looksLike(colorAt(map, {50, 150}), UxColor::withSRGB(1, 0, 1))) << "no picture: the base map instead";
    ASSERT_FALSE(server.targets().empty());
    EXPECT_THAT(server.targets(), testing::Contains("/tiles/2/1/1.png?key=a%26b"));

    auto& disk = TpTileDiskCache::shared();
    EXPECT_EQ(disk.tile(urlTemplate, 2, 1, 1), png.toStdString());
    EXPECT_FALSE(disk.tile(urlTemplate, 2, 0, 1)) << "what is no picture is not kept";
    EXPECT_FALSE(disk.tile(urlTemplate + "&other", 2, 1, 1)) << "kept by the template and the numbers";

    // Counts the requests before a second map shows the same place. A tile that was refused must
    // not be asked for again either.
    const auto asked = server.targets().size();
    const auto again = make<TpMapView>(UxRect{0, 0, 400, 300});
    showLoose(again);
    again->setVisibleMapRect({{0.0, 0.25}, 0.5, 0.375});
    again->window()->displayIfNeeded();
    EXPECT_EQ(server.targets().size(), asked) << "every tile is answered from what was kept or refused before";
    EXPECT_THAT(TpMapView::attribution(), testing::Contains("Tiles by Example"));
}

TEST_F(TileServerFixture, ATileWhoseServerFailedIsAskedForAgainOnlyAfterAPause)
{
    auto& store = TpTileStore::shared();
    // A tile that nothing else in this run asks for.
    const TpTileKey key{7, 21, 42, 0, false, TpTileServer::sourceFor(urlTemplate)};
    // Stands for whoever wants the tile; the store takes it along with the callback.
    const auto asker = std::make_shared<int>();
    int calls = 0;
    // Asks once, as a view would while painting, and returns the state the store reports for the
    // tile.
    const auto ask = [&] {
        TpTileStore::State state;
        store.tile(
            key, asker, [&] { ++calls; }, &state);
        return state;
    };
    isDown = true;
    EXPECT_EQ(ask(), TpTileStore::State::Waiting);
    // The callback comes after a failure too, so that the asker learns it need not go on waiting.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return calls == 1; }, 20));
    EXPECT_EQ(ask(), TpTileStore::State::Failed);
    isDown = false;
    // Goes only halfway into the pause; together with the other half below, the clock has moved by
    // exactly the pause, when asking is allowed again.
    UxClock::advance(TpTileStore::retryAfterFailure / 2);
    EXPECT_EQ(ask(), TpTileStore::State::Failed) << "a failing server is not asked at every frame";
    EXPECT_EQ(server.targets().size(), 1u);

    UxClock::advance(TpTileStore::retryAfterFailure / 2);
    EXPECT_EQ(ask(), TpTileStore::State::Waiting) << "back up, the server is asked again";
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return calls == 2; }, 20));
    EXPECT_EQ(ask(), TpTileStore::State::Ready);
    EXPECT_EQ(server.targets().size(), 2u);
}

TEST(TileDiskCache, KeepsWhatFitsAndLetsTheLeastRecentlyUsedGoFirst)
{
    const auto folder = (scratchFolder() / "tiles").string();
    const std::string kilobyte(1000, 'k');
    {
        // Three tiles of 1000 bytes fill the cache to the brim, so the five bytes of "other" push
        // out the oldest. It has the same numbers as the first tile, but under another template it
        // is a different one.
        TpTileDiskCache cache(folder, 3000);
        for (const int x : {1, 2, 3})
            cache.store("https://a/{z}/{x}/{y}", 5, x, 7, kilobyte);
        cache.store("https://b/{z}/{x}/{y}", 5, 1, 7, "other");
        EXPECT_FALSE(cache.tile("https://a/{z}/{x}/{y}", 5, 1, 7)) << "the oldest made room";
        EXPECT_EQ(cache.tile("https://b/{z}/{x}/{y}", 5, 1, 7), "other");
        // Reading is a use: it puts tile 2 ahead of tile 3, which then has to go when tile 4
        // arrives, as 2005 + 1000 would exceed 3000.
        EXPECT_TRUE(cache.tile("https://a/{z}/{x}/{y}", 5, 2, 7));
        cache.store("https://a/{z}/{x}/{y}", 5, 4, 7, kilobyte);
        EXPECT_FALSE(cache.tile("https://a/{z}/{x}/{y}", 5, 3, 7)) << "the one used least recently went";
        EXPECT_TRUE(cache.tile("https://a/{z}/{x}/{y}", 5, 2, 7));
        EXPECT_LE(cache.sizeInBytes(), 3000u);
    }
    TpTileDiskCache later(folder, 3000);
    // Two tiles of 1000 bytes and the five of "other".
    EXPECT_EQ(later.sizeInBytes(), 2005u) << "the next run finds what this one kept";
    // This read also makes tile 4 the latest used, so it is the one that stays when the capacity
    // shrinks to 1000.
    EXPECT_EQ(later.tile("https://a/{z}/{x}/{y}", 5, 4, 7), kilobyte);
    later.setCapacity(1000);
    EXPECT_FALSE(later.tile("https://b/{z}/{x}/{y}", 5, 1, 7));
    EXPECT_TRUE(later.tile("https://a/{z}/{x}/{y}", 5, 4, 7));
}

TEST(TileStore, TellsEachAskerOnceHoweverOftenItAskedWhileTheTileWasPending)
{
    auto& store = TpTileStore::shared();
    // A tile that nothing else in this run draws: the base map at a scale of its own.
    const TpTileKey key{3, 5, 2, 137, false};
    const auto first = std::make_shared<int>();
    const auto second = std::make_shared<int>();
    // Unlike the others this one isn't const, because it is given up while the tile is still
    // pending.
    auto gone = std::make_shared<int>();
    std::map<std::string, int> calls;
    // Asks four times over, as a view does when it paints again before the tile is in. The run
    // loop doesn't turn in between, so no answer can come yet.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_FALSE(store.tile(key, first, [&] { ++calls["first"]; }));
        EXPECT_FALSE(store.tile(key, second, [&] { ++calls["second"]; }));
        EXPECT_FALSE(store.tile(key, gone, [&] { ++calls["gone"]; }));
    }
    gone.reset();
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return store.cachedTile(key) != nullptr; }, 20));
    // Gives surplus calls the chance to arrive before they are counted.
    UxRunLoop::runUntilIdle();
    EXPECT_THAT(calls, testing::ElementsAre(testing::Pair("first", 1), testing::Pair("second", 1)))
        << "one call for each asker that still lives";
    calls.clear();
    // A tile already in the cache is returned at once, and its callback isn't used.
    EXPECT_TRUE(store.tile(key, first, [&] { ++calls["first"]; })) << "kept";
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapView, APanMovesWhatIsPaintedAndDrawsOnlyWhatItUncovers)
{
    // Notes each rectangle the map is told to draw, then draws as usual.
    struct RecordingMap : TpMapView {
        void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override
        {
            drawn.push_back(dirtyRect);
            TpMapView::drawRect(context, dirtyRect);
        }
        std::vector<UxRect> drawn;
    };
    const auto panning = make<RecordingMap>(UxRect{0, 0, 400, 300});
    showLoose(panning);
    panning->setRegion(TpCoordinateRegionMakeWithDistance({47, 8}, 800'000, 600'000));
    struct Finished : TpMapViewDelegate {
        void mapViewDidFinishRenderingMap(TpMapView&, bool) override { done = true; }
        bool done = false;
    };
    const auto finished = std::make_shared<Finished>();
    // Until every tile is in; `repaints` paints the whole map at each turn.
    const auto settle = [&](const Ref<TpMapView>& view, bool repaints) {
        EXPECT_TRUE(UxRunLoop::runUntil(
            [&] {
                if (repaints)
                    view->setNeedsDisplay();
                view->window()->displayIfNeeded();
                return finished->done;
            },
            20));
        finished->done = false;
    };
    panning->setDelegate(finished);
    settle(panning, true);
    // Forgets the first full paintings, which would break the limit on the area below.
    panning->drawn.clear();
    // The pan goes 50 points to the left and 30 up in all, uncovering strips of 50 by 300 and 400
    // by 30. Both are far below the limit of 60,000 square points, half the view, which a full
    // repaint would exceed.
    user.mouseDown(panning, UxPoint{200, 150});
    user.moveMouse(panning, UxPoint{163, 171});
    user.moveMouse(panning, UxPoint{150, 180});
    user.mouseUp();
    // Doesn't mark the whole map for display here, so only what the pan uncovers or arriving tiles
    // touch is drawn.
    settle(panning, false);
    for (const auto& rect : panning->drawn)
        EXPECT_LT(rect.width * rect.height, 400 * 300 / 2) << "drew " << rect.width << " by " << rect.height;
    const auto panned = shownPixels(panning->window());

    // A map that was never panned, showing the same place.
    const auto fresh = make<TpMapView>(UxRect{0, 0, 400, 300});
    showLoose(fresh);
    // Takes over the exact rectangle, so that the two pictures can be compared pixel by pixel.
    fresh->setVisibleMapRect(panning->visibleMapRect());
    fresh->setDelegate(finished);
    settle(fresh, true);
    const auto whole = shownPixels(fresh->window());
    ASSERT_EQ(panned.size(), whole.size());
    // Scaled tiles may round a channel the other way where their places differ in the last bits.
    const auto isAlike = [](QColor one, QColor other) {
        return std::abs(one.red() - other.red()) <= 2 && std::abs(one.green() - other.green()) <= 2
            && std::abs(one.blue() - other.blue()) <= 2;
    };
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x)
            differing += !isAlike(panned.pixelColor(x, y), whole.pixelColor(x, y));
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(MapView, TilesMeetWithoutASeamAtEitherScaleAtRestAndAfterAPan)
{
    // Open sea at street zoom, at no whole zoom level, on a map that lies between the window's pixels: plain ground
    // that tile edges cross both ways.
    const auto content = make<UxView>(UxRect{0, 0, 400, 300});
    // The origin lies at fractions of a point, so the map's edges fall between pixels at scale 1.
    const auto sea = make<TpMapView>(UxRect{10.5, 12.25, 300, 220});
    content->addSubview(sea);
    showInWindow(content, {400, 300});
    sea->setRegion(TpCoordinateRegionMakeWithDistance({-35.3, -124.7}, 1234, 987));
    // Makes sure the set-up still holds: near enough for street tiles, and at a level where tiles
    // are drawn scaled, which is where seams would show.
    ASSERT_GT(sea->zoomLevel(), 12);
    ASSERT_NE(sea->zoomLevel(), std::round(sea->zoomLevel()));
    struct Finished : TpMapViewDelegate {
        void mapViewDidFinishRenderingMap(TpMapView&, bool) override { done = true; }
        bool done = false;
    };
    const auto finished = std::make_shared<Finished>();
    sea->setDelegate(finished);
    auto& widget = window->privateData().widget();
    // The window painted whole at the scale, until a painting finds every tile in.
    const auto painted = [&](double scale) {
        // The image has more pixels at a larger scale, while its device pixel ratio keeps the
        // painter's coordinates in points.
        QImage image(widget.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        EXPECT_TRUE(UxRunLoop::runUntil(
            [&] {
                // Reset before every painting, so the loop ends only with an image in which that
                // very painting found all tiles.
                finished->done = false;
                QPainter painter(&image);
                window->privateData().draw(painter, widget.rect());
                return finished->done;
            },
            20));
        return image;
    };
    const auto shown = [&] {
        finished->done = false;
        EXPECT_TRUE(UxRunLoop::runUntil(
            [&] {
                window->displayIfNeeded();
                return finished->done;
            },
            20));
        return shownPixels(window);
    };
    // The pixels wholly inside the map that differ from the one in its middle.
    const auto seams = [&](const QImage& image, const std::string& when) {
        const double scale = image.devicePixelRatio();
        // Image rows count downwards and the view's y upwards, so the map's top is 300 - 12.25 -
        // 220 = 67.75. Rounding inwards at scale 1 gives a left edge of 11 and a top of 68, with
        // 299 by 219 pixels, leaving out edge pixels that the map covers only in part.
        const QRect inside(int(std::ceil(10.5 * scale)), int(std::ceil((300 - 12.25 - 220) * scale)),
            int(std::floor(300 * scale)) - 1, int(std::floor(220 * scale)) - 1);
        // The sea is plain here, so any pixel unlike the middle one must be a seam.
        const auto ground = image.pixel(inside.center());
        int differing = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                differing += image.pixel(x, y) != ground;
        }
        EXPECT_EQ(differing, 0) << when << " at scale " << scale;
    };
    seams(shown(), "at rest");
    seams(painted(2), "at rest");
    // A fractional distance, so the pan can't simply shift the painted picture by whole pixels.
    sea->scrollWheel(
        {.type = UxEventType::ScrollWheel, .window = Weak<UxWindow>(window), .scrollingDelta = {37, -23.4}});
    // Looks first at what the pan left on screen, because the full paintings that follow would no
    // longer show a seam made by moving old pixels.
    seams(shown(), "moved by the pan");
    seams(painted(1), "painted again after the pan");
    seams(painted(2), "painted again after the pan");
}

}
}
