/*
 * Opens events in the inspector and checks the row that shows their place on a map, with the
 * weather and the city name laid over it. Forecasts and place names come from loopback servers
 * whose addresses are written to the user defaults, so a test decides what is answered and, by
 * keeping an answer back, when. Answers arrive through the run loop, so a test turns it until a
 * request or a text appears before it checks anything. The last test needs neither window nor
 * server and checks the static text functions.
 */
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/locations/PnUIMapGadget.h"
#include "Dayloom/locations/PnUIMapView.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "basework/dates/UxLocale.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnStructuredLocation.h"
#include "places/TpGeocodingService.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "support/network/LoopbackServer.h"

#include <gmock/gmock.h>
#include <map>

namespace dayloom {
namespace {

Ref<PnStructuredLocation> placeAt(const std::string& title, GvLocationCoordinate2D coordinate, double radius = 0)
{
    const auto place = PnStructuredLocation::locationWithTitle(title);
    place->setGeoLocation(coordinate);
    place->setRadius(radius);
    return place;
}

struct MapRow : testing::Test, InspectorFixture {
    // Looks through the visible views for a map whose delegate is a row of the wanted kind. The
    // row for the end of a journey also passes the cast to the general type, so that cast alone
    // cannot tell the two apart; the second cast does. Returns null when no such row is visible.
    Ref<PnUIMapGadget> gadgetOf(bool end) const
    {
        Ref<PnUIMapGadget> found;
        for (const auto& view : visibleViewsIn(window->contentView())) {
            if (const auto map = as<PnUIMapView>(view)) {
                const auto gadget = map->delegate();
                found = std::dynamic_pointer_cast<PnUIMapGadget>(gadget);
                if (found && bool(std::dynamic_pointer_cast<PnUIEndLocationMapGadget>(gadget)) == end)
                    return found;
            }
        }
        return nullptr;
    }

    Ref<PnEventViewController> show(const Ref<PnEvent>& event)
    {
        // The row's views exist only after the inspector has been laid out, so the loop runs until
        // idle before a test looks for them.
        inspector = showInspector<PnEventViewController>(event, {320, 700});
        UxRunLoop::runUntilIdle();
        return inspector;
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(MapRow, ShowsThePlaceOrTheEndOfTheJourneyNeverBoth)
{
    const auto event = newEvent("Lunch");
    event->setStructuredLocation(placeAt("Café", {52.2, 0.12}, 50));
    show(stored(event));
    const auto map = gadgetOf(false);
    ASSERT_TRUE(map);
    EXPECT_FALSE(gadgetOf(true));
    const auto region = map->mapView()->region();
    // The small allowance absorbs rounding in the floating-point span. A span of 0.0055 degrees of
    // latitude is roughly 600 m, far more than a circle of 50 m needs.
    EXPECT_GE(region.span.latitudeDelta, 0.0055 - 1e-9) << "50 m is widened to the smallest span";

    const auto trip = newEvent("Flight");
    trip->setStructuredLocation(placeAt("Home", {52.2, 0.12}));
    trip->setEndLocation(placeAt("Rome", {41.9, 12.5}));
    show(stored(trip));
    EXPECT_TRUE(gadgetOf(true));
    EXPECT_FALSE(gadgetOf(false));
}

TEST_F(MapRow, MovingOnlyTheEndToAnotherDayAsksForTheForecastOfThatDay)
{
    LoopbackServer forecasts([](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        answer(200, "application/json",
            R"({"daily":{"temperature_2m_max":[20],"temperature_2m_min":[5],"weather_code":[0]}})");
    });
    auto defaults = UxUserDefaults::standardUserDefaults();
    defaults.setObjectForKey(forecasts.url(), FyWeatherStore::serviceKey);
    // A failing ASSERT leaves the test body at once, so the reset is tied to a handle instead of
    // standing as a last statement. Being declared after the server, the handle is destroyed
    // before it.
    const UxHandle restore([defaults]() mutable { defaults.setObjectForKey({}, FyWeatherStore::serviceKey); });
    // Counts the requests whose forecast starts on the given day. The tests compare with exactly
    // 1, so a repeated request is noticed as well as a missing one.
    const auto askedFor = [&](const std::string& day) {
        return std::ranges::count_if(forecasts.targets(),
            [&](const std::string& target) { return target.find("start_date=" + day) != std::string::npos; });
    };

    const auto trip = newEvent("Flight", "2026-06-10 09:00", "2026-06-10 12:00");
    trip->setStructuredLocation(placeAt("Home", {52.2, 0.12}));
    trip->setEndLocation(placeAt("Rome", {41.9, 12.5}));
    show(stored(trip));
    ASSERT_TRUE(gadgetOf(true));
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return askedFor("2026-06-10") == 1; }, 20));

    // Saved through another connection, so that the row hears of the end date alone.
    const auto other = anotherConnection();
    const auto copy = other->eventWithIdentifier(inspector->event()->occurrenceIdentifier());
    ASSERT_TRUE(copy);
    // The start stays on 10 June and only the end moves to the 12th. The row shows the end of the
    // journey, so its forecast belongs to the day of arrival.
    copy->setEndDate(dateAt("2026-06-12 12:00"));
    ASSERT_TRUE(other->saveObject(copy));
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return askedFor("2026-06-12") == 1; }, 20));
    // The move asks for the new day without asking for the old one again.
    EXPECT_EQ(askedFor("2026-06-10"), 1);
}

TEST_F(MapRow, AClickOpensThePlaceOrTheWayThereThroughTheUsersTemplate)
{
    const auto event = newEvent("Lunch");
    event->setStructuredLocation(placeAt("Café", {52.2, 0.12}));
    show(stored(event));
    const auto map = gadgetOf(false)->mapView();
    user.click(map);
    ASSERT_EQ(workspace->openedURLs.size(), 1u);
    // Without a template the click opens a geo URI, with the coordinate written to six decimals.
    EXPECT_EQ(workspace->openedURLs[0], "geo:52.200000,0.120000");
    user.click(2, map);
    EXPECT_EQ(workspace->openedURLs.size(), 2u) << "only the first click of a double click opens";

    // Set only now, because the clicks above expect the plain geo form. The names in braces are
    // replaced by values from the map: "from" by the start location given below, "to" by the place
    // shown.
    UxUserDefaults::standardUserDefaults().setObjectForKey(
        "https://maps.example.org/dir?from={fromLatitude},{fromLongitude}&to={toLatitude},{toLongitude}&mode={mode}",
        PnUIMapView::directionsTemplateKey);
    const auto start = placeAt("Office <&>", {52.1, 0.1});
    start->setRouteType(ZebRouteType_Walking);
    // A start location turns the link from a place into a way there. Its title holds characters
    // that are special in markup and URLs; the template asks for coordinates alone, so the title
    // does not show up in the link.
    map->setStartLocation(TpMapItem{.placemark = {.location = start->geoLocation()}, .name = start->title()});
    map->setDirectionsAreWalking(true);
    EXPECT_EQ(map->urlToOpen()->absoluteString(),
        "https://maps.example.org/dir?from=52.100000,0.100000&to=52.200000,0.120000&mode=walking");
}

TEST_F(MapRow, AForecastThatComesAfterTheRowMovedOnIsNotShown)
{
    // The same number serves as the day's maximum and as the temperature at 12:00, when both
    // events start. With 30 for Paris and 10 for Rome, the text in the row tells whose forecast it
    // is.
    const auto forecastOf = [](const char* temperature) {
        return std::string(R"({"daily":{"temperature_2m_max":[)") + temperature
            + R"(],"temperature_2m_min":[5],"weather_code":[0]},"hourly":{"time":["2026-06-10T12:00"],)"
            + R"("temperature_2m":[)" + temperature + R"(],"weather_code":[0]}})";
    };
    // Paris's forecast is answered when the test says, Rome's at once.
    LoopbackServer::Answer parisForecast;
    // The handler moves the answer into a variable of the test, which calls it later. That
    // variable is declared before the server and so outlives the handler that refers to it.
    LoopbackServer forecasts([&](const LoopbackServer::Request& request, LoopbackServer::Answer answer) {
        if (request.target.find("latitude=48.8") != std::string::npos)
            parisForecast = std::move(answer);
        else
            answer(200, "application/json", forecastOf("10"));
    });
    // The place's name is looked up once its forecast has come; the test holds each lookup until it says.
    std::map<std::string, LoopbackServer::Answer> heldNames;
    LoopbackServer names([&](const LoopbackServer::Request& request, LoopbackServer::Answer answer) {
        heldNames[request.target.find("lat=48.8") != std::string::npos ? "Paris" : "Rome"] = std::move(answer);
    });
    const auto nameOf = [](const char* city, const char* region) {
        return std::string(R"({"lat":"0","lon":"0","address":{"city":")") + city + R"(","state":")" + region
            + R"(","country_code":"xx"}})";
    };
    auto defaults = UxUserDefaults::standardUserDefaults();
    defaults.setObjectForKey(forecasts.url(), FyWeatherStore::serviceKey);
    defaults.setObjectForKey(names.url(), TpGeocodingService::serviceKey);
    // Both service addresses are put back by one handle, which is destroyed before the two servers
    // declared above it.
    const UxHandle restore([defaults]() mutable {
        defaults.setObjectForKey({}, FyWeatherStore::serviceKey);
        defaults.setObjectForKey({}, TpGeocodingService::serviceKey);
    });

    const auto paris = newEvent("In Paris", "2026-06-10 12:00");
    paris->setStructuredLocation(placeAt("Louvre", {48.86, 2.34}));
    show(stored(paris));
    const auto map = gadgetOf(false);
    ASSERT_TRUE(map);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return bool(parisForecast); }, 20));
    // From here the row has the temperature for Paris but still waits for the name, which leaves a
    // lookup open while the event is exchanged.
    parisForecast(200, "application/json", forecastOf("30"));
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return heldNames.contains("Paris"); }, 20))
        << "Paris's forecast has come while Paris is shown, and its name is being looked up";

    const auto rome = newEvent("In Rome", "2026-06-10 12:00");
    rome->setStructuredLocation(placeAt("Forum", {41.89, 12.49}));
    // Gives the open inspector another event instead of opening a new one. The row has to be the
    // same object, or the late answer would go to a row that is no longer there and the test would
    // prove nothing.
    inspector->setObject(stored(rome));
    ASSERT_EQ(gadgetOf(false), map) << "the same row shows the next event";

    heldNames["Paris"](200, "application/json", nameOf("Paris", "Île-de-France"));
    // The lookups are answered in turn, so Rome's is asked only once Paris's answer is on its way to the row.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return heldNames.contains("Rome"); }, 20));
    // Runs what is already queued for the row. Without this the fields could be empty merely
    // because the answer for Paris had not been handled yet.
    UxRunLoop::runPending();
    EXPECT_EQ(map->temperatureField()->stringValue(), "") << "Paris's weather is not shown over Rome";
    EXPECT_EQ(map->cityNameField()->stringValue(), "");
    EXPECT_EQ(map->weatherview()->alphaValue(), 0.0);

    // The row must not have become deaf by dropping the late answer: its own forecast and name
    // still appear.
    heldNames["Rome"](200, "application/json", nameOf("Rome", "Lazio"));
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return map->cityNameField()->stringValue() == "Rome, Lazio \u2014"; }, 20));
    EXPECT_EQ(map->temperatureField()->stringValue(), "10°");
}

TEST_F(MapRow, AStripTooNarrowForItsTextIsDrawnOnceAndNotAskedForAgain)
{
    LoopbackServer server([](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        answer(200, "application/json",
            R"({"daily":{"temperature_2m_max":[21],"temperature_2m_min":[12],"weather_code":[61]},)"
            R"("hourly":{"time":["2026-06-10T10:00"],"temperature_2m":[17],"weather_code":[3]}})");
    });
    UxUserDefaults::standardUserDefaults().setObjectForKey(server.url(), FyWeatherStore::serviceKey);
    // The name of the nearest city, with its region, is wider than the narrowest row's map.
    const auto event = newEvent("Harvest fair", "2026-06-09 10:00");
    event->setStructuredLocation(placeAt("Fairground", {19.45, -70.69}));
    // Opened at a width of 200 instead of the 320 that show uses, so that the strip has to shrink
    // its text.
    inspector = showInspector<PnEventViewController>(stored(event), {200, 700});
    const auto row = gadgetOf(false);
    ASSERT_TRUE(row);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return !row->temperatureField()->stringValue().empty(); }, 20));
    // The strip fades in; from here on only the window's own passes run, which a strip that asked to be drawn again
    // from its drawing would keep busy for ever.
    UxClock::advance(1);
    // A transparent probe laid over the whole strip: when the strip is drawn, its subviews are
    // drawn with it, so the count follows the strip's own drawing.
    struct CountingView : UxView {
        void drawRect(UxGraphicsContext&, UxRect) override { ++draws; }
        int draws = 0;
    };
    const auto strip = row->weatherview();
    const auto counter = make<CountingView>(strip->bounds());
    strip->addSubview(counter);
    // The first passes may still draw, as layout and text settle. The count taken after them is
    // the mark that five further passes must not exceed.
    for (int pass = 0; pass < 3; ++pass)
        window->displayIfNeeded();
    const int settled = counter->draws;
    for (int pass = 0; pass < 5; ++pass)
        window->displayIfNeeded();
    const int later = counter->draws;
    // The measurements are copied before the window's content is replaced, since the expectations
    // below run after the row has left the window.
    const auto city = row->cityNameField()->frame();
    const auto temperature = row->temperatureField()->frame();
    const double width = row->mapView()->frame().width;
    const double smaller = inspector->gadgetFont().pointSize - 2;
    const auto fontSize = row->cityNameField()->font().pointSize;
    window->setContentView(make<UxView>());
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, FyWeatherStore::serviceKey);

    EXPECT_GE(settled, 1) << "the strip shows";
    EXPECT_EQ(later, settled) << "nothing changed, so nothing is drawn again";
    EXPECT_EQ(fontSize, smaller);
    // A margin of 4 is kept on both sides: on a map 180 wide, the city would start at 4 or later
    // and the temperature end at 176 or earlier.
    EXPECT_GE(city.x, 4 - 1e-9);
    EXPECT_LE(temperature.maxX(), width - 4 + 1e-9) << "the name gives way so that all fits";
    EXPECT_EQ(row->cityNameField()->cell()->lineBreakMode(), UxLineBreakMode::TruncatingMiddle);
}

TEST(WeatherTexts, RoundTemperaturesAndNamePlacesAsTheLocaleDoes)
{
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    struct Case {
        double now, high, low;
        std::optional<std::string> text;
    };
    constexpr double none = FyWeatherData::missing;
    // Halves are rounded away from zero: 21.5 gives 22 and -2.5 gives -3. A value that rounds to
    // zero loses its minus sign, so -0.4 reads "0°". The current temperature stands alone; without
    // it both high and low are needed, and a high by itself gives no text.
    const Case cases[] = {{21.5, none, none, "22°"}, {-0.4, none, none, "0°"}, {-2.5, none, none, "-3°"},
        {none, 25.4, 12.6, "H:25° L:13°"}, {none, 25.4, none, std::nullopt}};
    for (const auto& [now, high, low, text] : cases) {
        FyWeatherData data;
        data.temperatureBasedOnLocale = now;
        data.temperatureHighBasedOnLocale = high;
        data.temperatureLowBasedOnLocale = low;
        EXPECT_EQ(PnUIMapGadget::weatherStringForWeatherData(data), text) << now;
    }
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("zh_CN"));
    EXPECT_EQ(PnUIMapGadget::localizedStringWithUnitSymbolsUsingTemperatureString("18"), "18°C");

    // City and region are joined by a comma. When the city is missing, a district or the country
    // stands in for it, and a placemark with none of these gives no text instead of an empty one.
    EXPECT_EQ(PnUIMapGadget::cityAndStateFromPlacemark(
                  GvPlacemark{.locality = "Paris", .administrativeArea = "Île-de-France"}),
        "Paris, Île-de-France");
    EXPECT_EQ(PnUIMapGadget::cityAndStateFromPlacemark(GvPlacemark{.country = "France"}), "France");
    EXPECT_EQ(PnUIMapGadget::cityAndStateFromPlacemark(GvPlacemark{.subLocality = "Soho"}), "Soho");
    EXPECT_EQ(PnUIMapGadget::cityAndStateFromPlacemark(GvPlacemark{}), std::nullopt);
}

}
}
