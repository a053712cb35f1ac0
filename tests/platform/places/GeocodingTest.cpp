/*
 * Checks how addresses and coordinates become placemarks, by running the geocoding code against a
 * loopback server whose answers the tests set. The fixture puts the server's URL into the user
 * defaults and shortens the time-out, and undoes both at the end, since they are shared by the
 * whole process. Answers come through the main queue, so the helpers turn the run loop until a
 * callback has come, and searches that wait are sent to a background queue, except where the main
 * thread itself is tested. Other tests cover which answers are kept, how many requests may be out
 * at once, and how the completer joins cities with the service's places.
 */
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "places/TpGeocodingService.h"
#include "places/TpLocalSearchCompleter.h"
#include "places/VgoCityDatabase.h"
#include "places/ZebGeocoder.h"
#include "places/ZebLocationManager.h"
#include "support/network/LoopbackServer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace dayloom {
namespace {

// The bounding box runs south, north, west, east. From 51.5033 to 51.5035 is 0.0002 degrees, about
// 22 metres, which is why the first test can expect an accuracy finer than 50.
constexpr const char* downingStreet = R"([{"lat":"51.5034","lon":"-0.1276","name":"Prime Minister's Office",
    "display_name":"10, Downing Street, London","boundingbox":["51.5033","51.5035","-0.1277","-0.1275"],
    "address":{"house_number":"10","road":"Downing Street","city":"London","state":"England",
    "postcode":"SW1A 2AA","country":"United Kingdom","country_code":"gb"}}])";

/// A geocoding service on loopback whose answer the test sets.
struct Geocoding : testing::Test {
    Geocoding()
    {
        // A few hundred cities, which read quickly under the race checker, are enough to fall back on.
        VgoCityDatabase::setCityTableFolder(DAYLOOM_SMALL_CITY_TABLE);
        // Members are built before the constructor's body runs, so the server already exists and
        // can give its URL.
        UxUserDefaults::standardUserDefaults().setObjectForKey(server.url(), TpGeocodingService::serviceKey);
        // A change of time-out also forgets the answers the service has kept, so those of an
        // earlier test cannot serve this one.
        TpGeocodingService::setTimeout(0.5);
    }
    ~Geocoding() override
    {
        // The destructor's body runs before the members are destroyed, so the setting is cleared
        // while the server it names still exists.
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpGeocodingService::serviceKey);
        TpGeocodingService::setTimeout(5);
        VgoCityDatabase::setCityTableFolder({});
    }

    static std::optional<GvPlacemark> placeOf(const std::string& address)
    {
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // a place. Both "no place" and "no callback in 20 seconds" return nothing, but the second
        // also fails the test.
        std::optional<std::optional<GvPlacemark>> answer;
        ZebLocationManager::placemarkForAddress(address, [&](auto placemark, auto) { answer = placemark; });
        EXPECT_TRUE(UxRunLoop::runUntil([&] { return answer.has_value(); }, 20));
        return answer.value_or(std::nullopt);
    }

    static std::optional<GvPlacemark> placeAt(GvLocationCoordinate2D coordinate)
    {
        // Nested for the same reason as in placeOf: an answer without a place must still end the
        // wait.
        std::optional<std::optional<GvPlacemark>> answer;
        ZebLocationManager::placemarkForLocation(
            GvLocation{.coordinate = coordinate}, [&](auto placemark, auto) { answer = placemark; });
        EXPECT_TRUE(UxRunLoop::runUntil([&] { return answer.has_value(); }, 20));
        return answer.value_or(std::nullopt);
    }

    std::string body = downingStreet;
    int status = 200;
    bool stalls = false;
    // The handler reads the fields at each request, so a test can change them between two
    // questions. While stalls is set no answer is given, and the request has to run into its
    // time-out. The server is declared last so that it is destroyed before the fields its handler
    // uses.
    LoopbackServer server{[this](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        if (!stalls)
            answer(status, "application/json", body);
    }};
};

TEST_F(Geocoding, AnAddressIsPlacedByTheServiceAskedOnceWithItsTextEscaped)
{
    const auto place = placeOf("10 Downing St & Co, London #2");
    ASSERT_TRUE(place && place->location);
    EXPECT_NEAR(place->location->coordinate.latitude, 51.5034, 1e-9);
    EXPECT_LT(place->location->horizontalAccuracy, 50) << "known to the house, finer than its town";
    EXPECT_EQ(place->thoroughfare, "Downing Street");
    EXPECT_EQ(place->locality, "London");
    // The service writes the code as "gb"; the placemark holds it in capitals.
    EXPECT_EQ(place->ISOcountryCode, "GB");
    EXPECT_THAT(place->formattedAddressLines,
        testing::ElementsAre("10 Downing Street", "London", "England", "SW1A 2AA", "United Kingdom"));
    ASSERT_EQ(server.targets().size(), 1u);
    // An unescaped "&" would begin another parameter and a "#" would cut off the rest of the
    // query, so they must arrive as %26 and %23.
    EXPECT_THAT(server.targets()[0], testing::StartsWith("/search?q=10%20Downing%20St%20%26%20Co%2C%20London%20%232&"));
    EXPECT_THAT(server.targets()[0], testing::HasSubstr("format=jsonv2"));

    EXPECT_EQ(placeOf("10 Downing St & Co, London #2"), place);
    EXPECT_EQ(server.targets().size(), 1u) << "the same text is answered from what was kept";
}

TEST_F(Geocoding, AnAddressIsWrittenAsItsCountrysPostWritesIt)
{
    struct Case {
        const char* address;
        const char* answer;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"1600 Pennsylvania Ave", R"("house_number":"1600","road":"Pennsylvania Avenue NW","city":"Washington",
            "state":"District of Columbia","postcode":"20500","country":"United States","country_code":"us")",
            {"1600 Pennsylvania Avenue NW", "Washington, District of Columbia 20500", "United States"}},
        // The country is named in the user's language; its code still says how its post writes an address.
        {"12 rue de Rivoli", R"("house_number":"12","road":"Rue de Rivoli","city":"Paris","postcode":"75001",
            "country":"Frankreich","country_code":"fr")",
            {"12 Rue de Rivoli", "75001 Paris", "Frankreich"}},
        {"Unter den Linden", R"("road":"Unter den Linden","city":"Berlin","postcode":"10117",
            "country":"Germany","country_code":"de")",
            {"Unter den Linden", "10117 Berlin", "Germany"}},
    };
    for (const auto& [address, answer, lines] : cases) {
        // Each case gives only the inside of the address. The coordinate is the same for all of
        // them, so the layout must come from the address itself: "us" puts the postcode after the
        // state, "fr" and "de" put it before the city.
        body = std::string(R"([{"lat":"48.8","lon":"2.3","name":"Here","address":{)") + answer + "}}]";
        // The addresses differ from case to case, because a repeated text could be answered from
        // what was kept and miss the new body.
        const auto place = placeOf(address);
        ASSERT_TRUE(place) << address;
        EXPECT_EQ(place->formattedAddressLines, lines) << address;
    }
}

TEST_F(Geocoding, DirectionMarksInTheServicesTextsAreClosedWithinEachText)
{
    // An override or isolate left open would turn round what is written after the name: the country, the weather.
    // Pairs that close stay, as a name mixing directions needs them; a closing mark that closes nothing goes.
    body = R"([{"lat":"32.8","lon":"35.0","name":"\u05e9\u05dc\u05d5\u05dd \u2066A-12\u2069\u202e",
        "address":{"road":"\u2067Derech\u202bHa\u2069 Atzmaut","suburb":"\u2067Carmel\u202c",
        "city":"Haifa\u202c\u2069","state":"\u2069\u202bNorth","county":"\u202e \u2066",
        "country":"\u2066\u202eIsrael","country_code":"il"}}])";
    const auto place = placeOf("Shalom, Haifa");
    ASSERT_TRUE(place);
    // In the raw string above, the escapes are left for the JSON parser to decode, whereas here
    // the C++ compiler decodes them. The pair 2066 and 2069 is kept; the override 202e after it is
    // open, so 202c is added to close it.
    EXPECT_EQ(place->name, "\u05e9\u05dc\u05d5\u05dd \u2066A-12\u2069\u202e\u202c") << "the isolate stays";
    // Nothing is added here: 2069 ends the isolate and, with it, the embedding 202b still open
    // inside.
    EXPECT_EQ(place->thoroughfare, "\u2067Derech\u202bHa\u2069 Atzmaut") << "the isolate's end closes what it holds";
    // 202c closes embeddings and overrides, not isolates. It is dropped, and the open isolate gets
    // its own closing mark, 2069.
    EXPECT_EQ(place->subLocality, "\u2067Carmel\u2069") << "no embedding is closed from outside its isolate";
    EXPECT_EQ(place->locality, "Haifa");
    // The leading 2069 closes nothing and goes, while the embedding after it is closed at the end.
    EXPECT_EQ(place->administrativeArea, "\u202bNorth\u202c");
    EXPECT_EQ(place->subAdministrativeArea, "") << "marks alone are no name";
    // Two open marks are closed in reverse order: first the inner override with 202c, then the
    // outer isolate with 2069.
    EXPECT_EQ(place->country, "\u2066\u202eIsrael\u202c\u2069");
    EXPECT_THAT(place->formattedAddressLines, testing::Contains(place->thoroughfare));

    // A name taken from the first part of the whole address is closed at its own end.
    body = R"([{"lat":"32.8","lon":"35.0","display_name":"\u2067Haifa, Israel\u2069"}])";
    // Cutting the text at the comma leaves behind the mark that stood after "Israel", so the
    // shortened name needs a new one.
    EXPECT_EQ(placeOf("Haifa").value_or(GvPlacemark{}).name, "\u2067Haifa\u2069");
}

TEST_F(Geocoding, ACoordinateIsNamedByTheServiceAtThePlaceAsked)
{
    body =
        R"({"lat":"48.8584","lon":"2.2945","display_name":"Tour Eiffel, Paris","address":{"road":"Avenue Anatole France",
        "city":"Paris","state":"Île-de-France","country":"France","country_code":"fr"}})";
    const auto place = placeAt({48.85837, 2.29448});
    ASSERT_TRUE(place);
    EXPECT_EQ(place->locality, "Paris");
    EXPECT_EQ(place->administrativeArea, "Île-de-France");
    EXPECT_EQ(place->location->coordinate.longitude, 2.29448) << "the place asked, not the one found";
    // The coordinate is sent with six decimals, so 48.85837 goes out as 48.858370.
    EXPECT_THAT(server.targets().back(), testing::StartsWith("/reverse?lat=48.858370&lon=2.294480&"));

    // This failure comes with status 200, so it can be told only from the body.
    body = R"({"error":"Unable to geocode"})";
    const auto sea = placeAt({0, -30});
    EXPECT_TRUE(!sea || sea->thoroughfare.empty()) << "the service knows nothing there; the nearest city may answer";
}

TEST_F(Geocoding, BadAnswersFallBackToTheCityOrToNothing)
{
    // In turn: JSON cut short, an object where a list belongs, 600,000 blanks, a latitude beyond
    // 90, coordinates that are no numbers, and a usable position whose name is far too long and
    // holds a line break and an open override.
    const std::string garbage[] = {"[{\"lat\":", "{\"a\":1}", std::string(600'000, ' '),
        R"([{"lat":"91","lon":"0","name":"Off the globe"}])", R"([{"lat":"north","lon":[],"name":"Nowhere"}])",
        "[{\"lat\":\"48.8\",\"lon\":\"2.3\",\"name\":\"" + std::string(10'000, 'x') + "\\n<b>\\u202e\"}]"};
    for (const auto& answer : garbage) {
        body = answer;
        const auto place = placeOf("Paris, France");
        ASSERT_TRUE(place) << answer.substr(0, 30);
        EXPECT_LE(place->name.size(), 256u);
        EXPECT_EQ(place->name.find('\n'), std::string::npos);
        // The tolerance takes in both the city's own position and the 48.8 of the last answer,
        // whose place may be used once its name is cut to size.
        EXPECT_NEAR(place->location->coordinate.latitude, 48.85, 0.1) << answer.substr(0, 30);
    }
    body = downingStreet;
    status = 503;
    EXPECT_FALSE(placeOf("Atlantis Road 3")) << "no city, and the service failed: no place is made up";
    status = 200;
    // With no answer coming, the half-second time-out ends the request well within the 20 seconds
    // that placeOf waits.
    stalls = true;
    EXPECT_FALSE(placeOf("Atlantis Road 4"));

    UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpGeocodingService::serviceKey);
    // Counted after all the earlier requests, so that any increase must come from the next
    // question.
    const auto asked = server.targets().size();
    EXPECT_FALSE(placeOf("Atlantis Road 5"));
    EXPECT_EQ(server.targets().size(), asked) << "nothing is asked without a service";
}

TEST_F(Geocoding, TheMainThreadNeverWaitsForARequestOut)
{
    // The request out waits for its answer, which comes through the main queue; a main thread that waited for it
    // could never deliver it.
    stalls = true;
    TpGeocodingService::setTimeout(2);
    std::optional<std::optional<GvPlacemark>> answer;
    ZebLocationManager::placemarkForAddress("Atlantis Road 9", [&](auto placemark, auto) { answer = placemark; });
    // The first request must have reached the server before the main thread asks again; otherwise
    // there would be no request out to wait for.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return !server.targets().empty(); }, 20));

    std::atomic<bool> returned = false;
    // A blocked main thread cannot fail its own test, so another thread ends the process after 200
    // ticks of 50 ms, about ten seconds.
    std::thread watchdog([&] {
        for (int tick = 0; tick < 200 && !returned; ++tick)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!returned) {
            std::fputs("The main thread waits for the geocoding service.\n", stderr);
            std::_Exit(1);
        }
    });
    TpGeocodingService::setTimeout(0.5);
    // Both calls must come back with nothing while the other request is out. The count at the end
    // shows that neither sent a request of its own.
    EXPECT_FALSE(TpGeocodingService::searchWaiting("Atlantis Road 10", 1));
    EXPECT_FALSE(TpGeocodingService::reverseWaiting(GvLocation{.coordinate = {10, 10}}));
    // This has to come before the join; otherwise the watchdog would run out its time and end the
    // program.
    returned = true;
    watchdog.join();
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return answer.has_value(); }, 20));
    EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(Geocoding, AnAnswerToARequestOutWhileTheTimeOutChangesIsNotKept)
{
    // Changing the time-out forgets what was kept; an answer asked for before the change is not kept after it.
    std::vector<LoopbackServer::Answer> waiting;
    // The answers are stored instead of given, so that the test decides when a request ends.
    LoopbackServer held(
        [&](const LoopbackServer::Request&, LoopbackServer::Answer answer) { waiting.push_back(std::move(answer)); });
    UxUserDefaults::standardUserDefaults().setObjectForKey(held.url(), TpGeocodingService::serviceKey);
    // The places are written on the background queue before done is set, and the main thread reads
    // them only once done is true. The object is shared, so it outlives a test that gives up
    // early.
    struct Search {
        std::optional<std::vector<GvPlacemark>> places;
        std::atomic<bool> done = false;
    };
    const auto search = [] {
        const auto asked = std::make_shared<Search>();
        // The waiting call has to leave the main thread, which is needed to deliver the answer.
        UxQueue::global().async([asked] {
            asked->places = TpGeocodingService::searchWaiting("Downing Street", 1);
            asked->done = true;
        });
        return asked;
    };
    const auto answerAll = [&] {
        // The list is emptied before the answers are given, so a request that arrives meanwhile
        // goes into a fresh list and does not disturb the loop.
        for (auto& answer : std::exchange(waiting, {}))
            answer(200, "application/json", downingStreet);
    };

    const auto first = search();
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return !waiting.empty(); }, 20));
    // The change falls between the arrival of the request and its answer, which is the moment
    // under test.
    TpGeocodingService::setTimeout(2);
    answerAll();
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return first->done.load(); }, 20));
    ASSERT_TRUE(first->places) << "the request out still answers its caller";
    EXPECT_EQ(first->places->size(), 1u);

    const auto second = search();
    // Waiting for either outcome lets a wrongly kept answer show up in the count below, instead of
    // as a wait that runs out.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return !waiting.empty() || second->done; }, 20));
    EXPECT_EQ(held.targets().size(), 2u) << "asked again, not answered from before the change";
    answerAll();
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return second->done.load(); }, 20));

    // Nothing answers a request this time, so the search can succeed only from what was kept. If
    // it asked again, the count would rise to three.
    const auto third = search();
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return third->done.load(); }, 20));
    EXPECT_EQ(held.targets().size(), 2u) << "an answer asked for after the change is kept";
}

TEST_F(Geocoding, TheOldestAnswerIsForgottenFirst)
{
    // The first text asked sorts last, so forgetting by order of the texts would keep it.
    std::vector<std::string> texts = {"Zermatt"};
    // Avenue 1000 to Avenue 1511 are 512 texts, 513 with Zermatt. The last of them must push out
    // an answer, and the oldest is Zermatt's.
    for (int index = 0; index < 512; ++index)
        texts.push_back("Avenue " + std::to_string(1000 + index));
    const auto askAll = [&](const std::vector<std::string>& asked) {
        // The flag is shared because the background work may still set it after the wait has given
        // up and this function has returned.
        const auto done = std::make_shared<std::atomic<bool>>(false);
        UxQueue::global().async([asked, done] {
            // Each search waits for its answer before the next begins, so the answers are kept in
            // the order of the texts.
            for (const auto& text : asked)
                TpGeocodingService::searchWaiting(text, 1);
            *done = true;
        });
        ASSERT_TRUE(UxRunLoop::runUntil([&] { return done->load(); }, 60));
    };
    askAll(texts);
    ASSERT_EQ(server.targets().size(), 513u);
    // These are the oldest and the newest of the answers that should remain, so dropping one too
    // many or dropping from the wrong end raises the count.
    askAll({"Avenue 1000", "Avenue 1511"});
    EXPECT_EQ(server.targets().size(), 513u) << "a newer answer was forgotten";
    askAll({"Zermatt"});
    EXPECT_EQ(server.targets().size(), 514u) << "the oldest answer was kept";
}

struct Listener : TpLocalSearchCompleterDelegate {
    void completerDidUpdateResults(TpLocalSearchCompleter& completer, bool) override { results = completer.results(); }
    void completerDidFail(TpLocalSearchCompleter&, const UxError&) override {}
    // Empty until the first report, which tells "nothing reported yet" from "reported no results".
    // Each later report replaces the one before.
    std::optional<std::vector<TpSearchCompletion>> results;
};

TEST_F(Geocoding, WithoutTheCityTableNoTownIsPlaced)
{
    // The zones' cities that stand in for the table have no position; none of them may place an address at 0, 0.
    VgoCityDatabase::setCityTableFolder(testing::TempDir() + "no-cities");
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpGeocodingService::serviceKey);
    ASSERT_FALSE(VgoCityDatabase::hasCityTable());
    for (const auto* address : {"12 rue de Rivoli\n75001 Paris", "Paris, France", "Paris"}) {
        EXPECT_FALSE(ZebGeocoder::placemarkForAddressOffline(address)) << address;
        EXPECT_FALSE(placeOf(address)) << address;
    }
    const auto listener = std::make_shared<Listener>();
    const auto completer = make<TpLocalSearchCompleter>();
    completer->setDelegate(listener);
    completer->setFragment("Paris");
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return listener->results.has_value(); }, 20));
    // The zone Europe/Paris supplies a city that fits the fragment, so an empty list shows that a
    // city without a position is left out.
    EXPECT_THAT(*listener->results, testing::IsEmpty());
}

TEST_F(Geocoding, NearTheDeviceTheNearerOfCitiesCalledAlikeComeFirst)
{
    UxUserDefaults::standardUserDefaults().setObjectForKey({}, TpGeocodingService::serviceKey);
    const auto listener = std::make_shared<Listener>();
    const auto completer = make<TpLocalSearchCompleter>();
    completer->setDelegate(listener);
    // Near Cleveland, Ohio: each name keeps the places its cities held, the largest first, and the nearer takes the
    // first of them.
    completer->setDeviceLocation(GvLocation{.coordinate = {41.5, -81.7}});
    completer->setFragment("Par");
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return listener->results.has_value(); }, 20));
    std::vector<std::string> found;
    for (const auto& completion : *listener->results) {
        const auto& placemark = completion.mapItem->placemark;
        // Other names beginning with "Par" may be listed too and are passed over, so that just the
        // order of these two is compared.
        if (placemark.name == "Paris" || placemark.name == "Parma")
            found.push_back(placemark.name + ' ' + placemark.ISOcountryCode);
    }
    // Largest first, the names stand as Paris, Parma, Parma, Paris. Each name keeps those places,
    // and the nearer city takes the earlier one: the American Paris gets the first and the French
    // one the last, while Parma in Ohio goes before Parma in Italy.
    EXPECT_THAT(found, testing::ElementsAre("Paris US", "Parma US", "Parma IT", "Paris FR"));
}

TEST_F(Geocoding, TheCompleterAddsTheServicesPlacesAfterTheCitiesOneRequestAtATime)
{
    // The service answers its requests only when the test says, so that a second one would be seen to overtake.
    std::vector<LoopbackServer::Answer> waiting;
    int mostAtOnce = 0;
    LoopbackServer held([&](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        waiting.push_back(std::move(answer));
        // The peak is recorded as requests arrive, so an overlap is noticed even if it is over
        // before the test looks.
        mostAtOnce = std::max(mostAtOnce, int(waiting.size()));
    });
    UxUserDefaults::standardUserDefaults().setObjectForKey(held.url(), TpGeocodingService::serviceKey);
    const auto listener = std::make_shared<Listener>();
    const auto completer = make<TpLocalSearchCompleter>();
    completer->setDelegate(listener);
    completer->setFragment("London");
    std::optional<GvPlacemark> placed;
    // A second asker beside the completer: the limit of one request at a time must hold across
    // both.
    ZebLocationManager::placemarkForAddress(
        "Downing Street, London", [&](auto placemark, auto) { placed = placemark; });

    for (int answered = 0; answered < 2; ++answered) {
        ASSERT_TRUE(UxRunLoop::runUntil([&] { return !waiting.empty(); }, 20));
        // The condition is never true, so this simply runs the loop for 50 ms and gives a second
        // request time to arrive if one were sent too early.
        UxRunLoop::runUntil([] { return false; }, 0.05);
        EXPECT_EQ(waiting.size(), 1u);
        // The list is emptied before the answer is given, so the request that follows is not
        // counted together with the finished one.
        std::exchange(waiting, {}).front()(200, "application/json", downingStreet);
    }
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return listener->results && placed; }, 20));
    EXPECT_EQ(mostAtOnce, 1);
    std::vector<std::string> titles;
    for (const auto& completion : *listener->results)
        titles.push_back(completion.displayLines.front());
    // Two titles are the fewest that can show a city ahead of the service's place, and back()
    // needs a list that is not empty.
    ASSERT_GE(titles.size(), 2u);
    EXPECT_THAT(titles, testing::Contains("London"));
    EXPECT_EQ(titles.back(), "Prime Minister's Office");
    EXPECT_EQ(placed->thoroughfare, "Downing Street");
}

}
}
