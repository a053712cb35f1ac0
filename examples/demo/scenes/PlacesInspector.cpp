/*
 * Shows event inspectors and the custom travel-time window in states that depend on services or on
 * prepared events. Scenes that need a forecast or a route call RecordedServices::use before the
 * inspector appears, so that the service settings are already there when it looks for them. The
 * others set up their event first and then show it. None of the changes made to events here are
 * saved to the store.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/locations/PnUITravelTimeCustomViewController.h"
#include "Dayloom/locations/PnUITravelTimeGadget.h"
#include "RecordedServices.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxMenu.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom::demo {
namespace {

/// Lets a service on loopback answer, and what it answers fade in.
void waitForServices()
{
    // The condition stays false, so the whole 1.5 seconds pass.
    UxRunLoop::runUntil([] { return false; }, 1.5);
    UxRunLoop::runUntilIdle();
}

// Looks through the direct sub-items of the date and time container, not deeper ones. Returns null
// when none is a travel-time row, which callers must check.
Ref<PnUITravelTimeGadget> travelTimeRow(const PnEventViewController& inspector)
{
    for (const auto& item : inspector.dateTimeContainer()->subItems()) {
        if (auto row = as<PnUITravelTimeGadget>(item))
            return row;
    }
    return nullptr;
}

/// The lunch after the design review, which has the review's studio to start from.
Ref<PnUITravelTimeGadget> lunchWithItsTravelTime(Stage& stage)
{
    RecordedServices::use();
    const auto inspector = showEventInspector(stage, sampleEvent(*stage.store(), "Lunch with Sam"));
    // The container is expanded and the run loop drained before the search, so the row is looked
    // for in the expanded inspector.
    inspector->dateTimeContainer()->setExpanded(true);
    UxRunLoop::runUntilIdle();
    return travelTimeRow(*inspector);
}

Ref<PnAttendee> room(const std::string& name, const std::string& address)
{
    const auto room = PnAttendee::attendeeWithNameEmailAddress(name, address);
    room->setParticipantType(PnParticipantType::Room);
    return room;
}

const Scene weather("weather", [](Stage& stage) {
    RecordedServices::use();
    showEventInspector(stage, sampleEvent(*stage.store(), "Design review"));
    waitForServices();
});

const Scene travelTimeMenu("travel-time-menu", [](Stage& stage) {
    const auto row = lunchWithItsTravelTime(stage);
    // With no such row the scene ends here and shows the inspector without a menu.
    if (!row)
        return;
    // The menu opens with a spinner in place of the estimates, which take its place as they come.
    row->popUpButtonClicked();
    // Nothing waits between the click and the popup: the route answers take 400 milliseconds, so
    // the menu is up before they arrive.
    const auto button = row->popUpButton();
    row->popUpButton()->menu()->popUpBelow(button->bounds(), *button);
});

/// What the custom travel-time window shows for an event with this travel time.
Ref<UxView> customTravelTime(Stage& stage, UxTimeInterval seconds)
{
    // A new event rather than a sample one. The travel time has to be set before
    // updateControlsFromEvent, which fills the window from the event; 0 stands for no travel time.
    const auto event = PnEvent::eventWithEventStore(stage.store());
    event->setTravelTime(seconds);
    const auto window = stage.keep(make<PnUITravelTimeCustomViewController>(stage.keep(event)));
    window->updateControlsFromEvent();
    return window->view();
}

const Scene travelTimeCustom("travel-time-custom", [](Stage& stage) {
    stage.showRows({{"20 minutes", customTravelTime(stage, 20 * 60)}, {"2 hours", customTravelTime(stage, 7200)},
                       {"None yet", customTravelTime(stage, 0)}},
        240);
});

const Scene locationTokens("location-tokens", [](Stage& stage) {
    const auto event = sampleEvent(*stage.store(), "Design review");
    // The rooms are added before the inspector is shown, so it starts with both of them.
    event->addConferenceRooms(
        {room("Boardroom", "boardroom@rooms.example.org"), room("Studio 2", "studio-2@rooms.example.org")});
    const auto inspector = showEventInspector(stage, event);
    inspector->selectInspectorLocation();
    UxRunLoop::runUntilIdle();
});

}
}
