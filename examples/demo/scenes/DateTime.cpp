/*
 * Builds two demo scenes of an event inspector's date section, each with the keyboard already in
 * one of its text pickers. A shared helper puts a sample event into an inspector, shows it, opens
 * the section and returns the row of the type asked for. The scene then moves focus into that row,
 * which is why the view must be on the stage's window first.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/PnUIDateTimeGadget.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnEvent.h"

namespace dayloom::demo {
namespace {

struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool timeZoneSupportEnabled() override { return true; }
};

template<class Row>
Ref<Row> openDateSection(Stage& stage, const std::string& title)
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto host = stage.keep(make<Host>());
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(sampleEvent(*stage.store(), title));
    stage.show(inspector->view(), {300, 420});
    const auto& section = inspector->dateTimeContainer();
    section->setExpanded(true);
    // Layout runs before a row is handed out, so the scene moves focus into a section that already
    // has its expanded shape.
    stage.window()->layoutIfNeeded();
    for (const auto& item : section->subItems()) {
        if (auto row = as<Row>(item))
            return row;
    }
    return nullptr;
}

// The month pops up over the start's date field as it takes the keyboard.
const Scene datePicker("date-picker", [](Stage& stage) {
    const auto start = openDateSection<PnUIStartTimeGadget>(stage, "Design review");
    stage.window()->makeFirstResponder(start->datePicker()->textDatePicker());
});

// Focus in the end's time field lists the end times of the first three hours.
const Scene endTimeSuggestions("end-time-suggestions", [](Stage& stage) {
    const auto end = openDateSection<PnUIEndTimeGadget>(stage, "Lunch with Sam");
    stage.window()->makeFirstResponder(end->datePicker()->textTimePicker());
});

}
}
