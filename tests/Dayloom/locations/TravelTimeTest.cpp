/*
 * Exercises the travel time menu of an event, its route estimates and the window for a custom
 * time. The fixture stores events, shows one in an inspector and builds the gadget on it; opening
 * the menu makes the gadget ask a loopback server for routes from the place of the preceding
 * event. The server's address goes into the user defaults, so it has to be set before the menu
 * opens. Answers arrive through the run loop, which the tests turn until the menu titles or the
 * request count show the expected state.
 */
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/locations/PnUITravelTimeCustomViewController.h"
#include "Dayloom/locations/PnUITravelTimeGadget.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnStructuredLocation.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "support/network/LoopbackServer.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// A route service on loopback that answers every route with the same duration.
struct RouteServer {
    RouteServer()
    {
        // The server member is already constructed when this body runs, so its address is known. A
        // test creates the RouteServer before it opens a menu, or the gadget would not find this
        // address.
        UxUserDefaults::standardUserDefaults().setObjectForKey(server.url(), ZebTravelEstimates::serviceKey);
    }
    const std::vector<std::string>& requests() const { return server.targets(); }

    double duration = 45;
    // The duration is read when a request is answered, not when the server is built. It is
    // declared before the server, so it has its value before a request can come in.
    LoopbackServer server{[this](const LoopbackServer::Request&, LoopbackServer::Answer answer) {
        answer(200, "application/json", R"({"code":"Ok","routes":[{"duration":)" + std::to_string(duration) + "}]}");
    }};
};

// Coordinates are given here as latitude, then longitude, while the route requests carry them the
// other way round: {52.31, 0.23} is looked for as "0.230000,52.310000".
Ref<PnStructuredLocation> placeAt(const std::string& title, GvLocationCoordinate2D coordinate)
{
    const auto place = PnStructuredLocation::locationWithTitle(title);
    place->setGeoLocation(GvLocation{.coordinate = coordinate, .horizontalAccuracy = 10});
    return place;
}

struct TravelTime : testing::Test, InspectorFixture {
    // The inspector is made once and reused, but the gadget is new on each call, so no menu or
    // estimate carries over. Tests about leftovers from an earlier state therefore keep the
    // current gadget and do not call this again.
    Ref<PnUITravelTimeGadget> show(const Ref<PnEvent>& event)
    {
        settings->allowsCustomPickers = true;
        if (!inspector)
            inspector = showInspector<PnEventViewController>(event, {320, 700});
        else
            inspector->setObject(event);
        inspector->selectInspectorDateTime();
        UxRunLoop::runUntilIdle();
        gadget = make<PnUITravelTimeGadget>(inspector);
        gadget->setObject(event);
        gadget->updateWithChanges(nullptr);
        return gadget;
    }

    Ref<PnEvent> placedEvent(const std::string& title, std::string_view start = "2026-06-10 12:00")
    {
        const auto event = newEvent(title, start);
        // Every event made here lies at the same coordinate, which the server in a later test uses
        // to recognise the lunch as a destination.
        event->setStructuredLocation(placeAt(title + " place", {52.2, 0.12}));
        return stored(event);
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> titles;
        // An item that carries a view counts as the spinner whatever its title; an item without a
        // title comes out as an empty string.
        for (const auto& item : gadget->popUpButton()->menu()->items())
            titles.push_back(item->view() ? "[spinner]" : item->title());
        return titles;
    }

    /// Shows a lunch at noon, after a coffee at the café that morning, and opens its menu, which asks for routes from
    /// the café.
    Ref<PnEvent> openMenuOfLunchAfterCoffee()
    {
        const auto before = newEvent("Coffee", "2026-06-10 10:00");
        before->setStructuredLocation(placeAt("Café", {52.21, 0.13}));
        stored(before);
        const auto lunch = placedEvent("Lunch");
        show(lunch);
        gadget->popUpButtonClicked();
        return lunch;
    }

    /// Moves the event to 08:00, after a breakfast at the bakery, so that its trip starts there, and opens its menu
    /// again.
    void moveAfterBreakfastAtTheBakery(const Ref<PnEvent>& event)
    {
        const auto breakfast = newEvent("Breakfast", "2026-06-10 06:00");
        breakfast->setStructuredLocation(placeAt("Bakery", {52.31, 0.23}));
        stored(breakfast);
        event->setStartDate(dateAt("2026-06-10 08:00"));
        event->setEndDate(dateAt("2026-06-10 09:00"));
        // The summary names the changed dates, and the same gadget receives it, so whatever it
        // holds for the former start is still there to be replaced.
        const PnChangeSummary moved{PnChangedStartDate, PnChangedEndDate};
        gadget->updateWithChanges(&moved);
        gadget->popUpButtonClicked();
    }

    // Returns the first match, or null if there is none. Callers dereference the result directly,
    // so they ask only for titles that the menu is sure to have.
    Ref<UxMenuItem> itemWithTitle(const std::string& title) const
    {
        for (const auto& item : gadget->popUpButton()->menu()->items()) {
            if (item->title() == title)
                return item;
        }
        return nullptr;
    }

    Ref<PnEventViewController> inspector;
    Ref<PnUITravelTimeGadget> gadget;
};

TEST_F(TravelTime, StoredTimesMapToTheirItemsAndChoosingWritesThem)
{
    const auto event = placedEvent("Lunch");
    struct Case {
        double seconds;
        bool hasStart;
        long tag;
    };
    // Seconds are cut to whole minutes before they are matched: 930 is 15.5 minutes and selects
    // 15, 3659 still selects 60, but 960 and 3660 are 16 and 61 minutes, which have no item of
    // their own and give -1. Under a minute without a start counts as none; with a start, even 0
    // seconds is a custom value.
    const Case cases[] = {{930, false, 15}, {960, false, -1}, {3659, false, 60}, {3660, false, -1}, {30, false, 0},
        {30, true, -1}, {0, true, -1}};
    for (const auto& [seconds, hasStart, tag] : cases) {
        event->setTravelTime(seconds);
        event->setTravelStartLocation(hasStart ? placeAt("Home", {52.1, 0.1}) : nullptr);
        show(event);
        EXPECT_EQ(gadget->selectedDuration(), tag) << seconds;
    }
    // The menu is that of the last case, 0 seconds with a start. Its custom value has its own item
    // right after "None", and that item reads "1 minute", not zero.
    EXPECT_THAT(titles(),
        testing::ElementsAre("None", "1 minute", "5 minutes", "15 minutes", "30 minutes", "1 hour", "1.5 hours",
            "2 hours", "", "Custom\u2026"));

    // The custom value's own item changes nothing, not even the start's way of travel.
    event->setTravelTime(20 * 60);
    const auto walked = placeAt("Home", {52.1, 0.1});
    walked->setRouteType(ZebRouteType_Walking);
    event->setTravelStartLocation(walked);
    show(event);
    auto& own = *gadget->popUpButton()->menu()->items().at(1);
    own.action()(own);
    EXPECT_EQ(event->travelStartLocation()->routeType(), ZebRouteType_Walking);
    EXPECT_EQ(event->travelTime(), 1200);

    // Choosing a preset writes its seconds, 60 minutes as 3600, and choosing "None" clears the
    // start along with the time.
    auto& hour = *itemWithTitle("1 hour");
    hour.action()(hour);
    EXPECT_EQ(event->travelTime(), 3600);
    auto& none = *itemWithTitle("None");
    none.action()(none);
    EXPECT_EQ(event->travelTime(), 0);
    EXPECT_FALSE(event->travelStartLocation());
}

TEST_F(TravelTime, EstimatesFromThePreviousPlaceAreOfferedAndAShortOneWritesAMinute)
{
    RouteServer server;
    const auto event = openMenuOfLunchAfterCoffee();
    EXPECT_THAT(titles(), testing::Contains("[spinner]"));
    EXPECT_EQ(gadget->startLocation()->title, "Café");
    // Two ways of travel are asked for and both get 45 seconds, which the menu shows as a minute,
    // hence two items with the same title.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return std::ranges::count(titles(), "1 minute from Café") == 2; }, 10));
    EXPECT_THAT(titles(), testing::Not(testing::Contains("[spinner]")));
    EXPECT_EQ(server.requests().size(), 2u) << "no transit without a transit profile";

    // The two estimates have equal titles, so the driving one has to be found by its tag.
    const auto driving = std::ranges::find_if(gadget->popUpButton()->menu()->items(),
        [](auto& item) { return item->tag() == PnUITravelTimeGadget::Driving; });
    ASSERT_NE(driving, gadget->popUpButton()->menu()->items().end());
    (*driving)->action()(**driving);
    EXPECT_EQ(event->travelTime(), 60) << "a 45-second route is written as the minute its item says";
    EXPECT_EQ(event->travelStartLocation()->routeType(), ZebRouteType_Driving);
    EXPECT_EQ(event->travelStartLocation()->title(), "Café");
}

TEST_F(TravelTime, MovedToWhereItsTripStartsElsewhereTheMenuAsksForRoutesFromThere)
{
    RouteServer server;
    const auto event = openMenuOfLunchAfterCoffee();
    // The café's routes have to be in the menu before the event moves; otherwise the test would
    // not show that finished estimates are replaced.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return std::ranges::count(titles(), "1 minute from Café") == 2; }, 10));

    moveAfterBreakfastAtTheBakery(event);
    EXPECT_EQ(gadget->startLocation()->title, "Bakery");
    // Two requests came from the café and two more must come from the bakery. If the old estimates
    // were reused, the count would stay at 2 and the wait would run out.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return server.requests().size() == 4; }, 10))
        << "the café's routes were offered from the bakery";
    EXPECT_THAT(server.requests().back(), testing::HasSubstr("0.230000,52.310000"));
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return std::ranges::count(titles(), "1 minute from Bakery") == 2; }, 10));
}

TEST_F(TravelTime, RoutesFromTheFormerStartAreDroppedWhenTheyComeLate)
{
    // Every route waits for the test; neither the café nor the bakery has an address.
    std::vector<std::pair<std::string, LoopbackServer::Answer>> held;
    // Each answer is kept instead of sent, which leaves its request open. The list is declared
    // before the server because the handler writes to it and it must outlive the server.
    LoopbackServer server([&](const LoopbackServer::Request& request, LoopbackServer::Answer answer) {
        held.emplace_back(request.target, std::move(answer));
    });
    UxUserDefaults::standardUserDefaults().setObjectForKey(server.url(), ZebTravelEstimates::serviceKey);
    // Answers each held request whose target contains the coordinate, so one start's routes can be
    // released while the other's stay open. 1200 seconds appear in the menu as 20 minutes.
    const auto answerFrom = [&](const std::string& coordinate) {
        for (auto& [target, answer] : held) {
            if (target.find(coordinate) != std::string::npos)
                answer(200, "application/json", R"({"code":"Ok","routes":[{"duration":1200}]})");
        }
    };
    const auto event = openMenuOfLunchAfterCoffee();
    // Both café requests must be under way before the move, so that their answers really come
    // after the start has changed.
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return held.size() == 2; }, 10));

    moveAfterBreakfastAtTheBakery(event);
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return held.size() == 4; }, 10));

    answerFrom("0.130000,52.210000");
    // The condition is never true, so this simply turns the run loop for 0.3 seconds and gives the
    // late answers time to arrive and be handled.
    UxRunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_THAT(titles(), testing::Not(testing::Contains("20 minutes from Café")));
    // The spinner must remain, since the bakery's routes are still open and the café's answers
    // must not pass for them.
    EXPECT_THAT(titles(), testing::Contains("[spinner]"));
    EXPECT_EQ(gadget->startLocation()->location->coordinate, (GvLocationCoordinate2D{52.31, 0.23}));

    answerFrom("0.230000,52.310000");
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return std::ranges::count(titles(), "20 minutes from Bakery") == 2; }, 10));
}

TEST_F(TravelTime, AnAnswerForAnEventNoLongerShownIsDropped)
{
    const auto routeOf = [](int seconds) {
        return R"({"code":"Ok","routes":[{"duration":)" + std::to_string(seconds) + "}]}";
    };
    // The lunch's routes are held until the test says; every other route takes half an hour.
    std::vector<LoopbackServer::Answer> heldForLunch;
    LoopbackServer server([&](const LoopbackServer::Request& request, LoopbackServer::Answer answer) {
        // The coordinate after the semicolon is the destination. Both events start from the café,
        // so only the destination tells their routes apart.
        if (request.target.find(";0.120000,52.200000") != std::string::npos)
            heldForLunch.push_back(std::move(answer));
        else
            answer(200, "application/json", routeOf(1800));
    });
    auto defaults = UxUserDefaults::standardUserDefaults();
    defaults.setObjectForKey(server.url(), ZebTravelEstimates::serviceKey);
    const UxHandle restore([defaults]() mutable { defaults.setObjectForKey({}, ZebTravelEstimates::serviceKey); });

    openMenuOfLunchAfterCoffee();
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return heldForLunch.size() == 2; }, 10));
    // A meeting elsewhere at the same hour, after the same coffee: its trip starts where the lunch's does.
    const auto meeting = newEvent("Meeting", "2026-06-10 12:00");
    meeting->setStructuredLocation(placeAt("Office", {52.5, 0.5}));
    stored(meeting);
    // The gadget that asked for the lunch's routes is switched to the meeting; a new gadget would
    // have no open requests, and the test would prove nothing.
    inspector->setObject(meeting);
    gadget->setObject(meeting);
    gadget->updateWithChanges(nullptr);
    for (const auto& answer : heldForLunch)
        answer(200, "application/json", routeOf(45));
    // Filed, the lunch's routes would show at once; nothing else says that they were dropped.
    UxRunLoop::runUntil([&] { return std::ranges::count(titles(), "1 minute from Café") > 0; }, 1);

    // Opening the menu again makes the gadget ask for the meeting's routes, which are answered at
    // once with 1800 seconds, shown as 30 minutes.
    gadget->popUpButtonClicked();
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return std::ranges::count(titles(), "30 minutes from Café") == 2; }, 10))
        << "the meeting asks for its own routes";
    EXPECT_THAT(titles(), testing::Not(testing::Contains("1 minute from Café")));
    // Exactly two requests end at the office, one for each way of travel, so the meeting neither
    // borrowed the lunch's routes nor asked twice.
    EXPECT_EQ(std::ranges::count_if(server.targets(),
                  [](const std::string& target) { return target.find(";0.500000,52.500000") != std::string::npos; }),
        2);
}

TEST_F(TravelTime, ACustomTimeOfNothingLeavesNoStart)
{
    const auto event = placedEvent("Lunch");
    show(event);
    gadget->popUpButtonClicked();
    // Opening the menu has given the gadget a start. The cases below check that this start is not
    // written to the event when the custom time is zero.
    ASSERT_TRUE(gadget->startLocation());
    // The window opens over the row, which must be on screen.
    window->contentView()->addSubview(gadget->view());
    struct Case {
        const char* typed;
        double seconds;
        bool hasStart;
    };
    // "25" is taken as minutes and gives 1500 seconds with a start; "0" and an empty field both
    // give no time and no start. Each round first puts back 600 seconds and a start, so a zero
    // result must have been written by the window.
    for (const auto& [typed, seconds, hasStart] : {Case{"25", 1500, true}, Case{"0", 0, false}, Case{"", 0, false}}) {
        event->setTravelTime(600);
        event->setTravelStartLocation(placeAt("Home", {52.1, 0.1}));
        // The picker runs modally and does not return until it is answered, so the typing and the
        // click on OK have to be set up before it is opened.
        user.duringModalRun([&](const Ref<UxWindow>& popup) {
            for (const auto& field : findViews<UxTextField>(popup->contentView())) {
                if (field->isEditable())
                    field->setStringValue(typed);
            }
            as<UxButton>(viewWithText(popup->contentView(), "OK"))->performClick();
        });
        gadget->showCustomTravelTimePicker();
        EXPECT_EQ(event->travelTime(), seconds) << typed;
        EXPECT_EQ(bool(event->travelStartLocation()), hasStart) << typed;
    }
}

TEST_F(TravelTime, TheCustomWindowRefusesLessThanNoTime)
{
    const auto event = placedEvent("Lunch");
    event->setTravelTime(7200);
    const auto window = make<PnUITravelTimeCustomViewController>(event);
    // A negative entry only beeps and leaves the 7200 seconds alone. The same controller then
    // accepts 45 minutes, written as 2700 seconds, so a refusal does not block a later entry.
    window->customDuration()->setStringValue("-30");
    window->okClicked();
    EXPECT_EQ(workspace->beeps, 1);
    EXPECT_EQ(event->travelTime(), 7200);
    window->customDuration()->setStringValue("45");
    window->okClicked();
    EXPECT_EQ(event->travelTime(), 2700);
}

}
}
