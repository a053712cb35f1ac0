/*
 * Shows inspectors of fixed size in captioned rows, for states that are easier to judge next to
 * each other: a time zone picker, conference details and junk, published and subscribed calendars.
 * One helper builds each inspector with its host and pins its width and height. The scenes change
 * the sample object before they hand it over, and the stage then lays out the views.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/DlmTimeZoneCityPickerController.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"

namespace dayloom::demo {
namespace {

constexpr double inspectorWidth = 300;

struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool timeZoneSupportEnabled() override { return true; }
};

Ref<PnReminderViewControllerSettings> fixedSettings()
{
    const auto settings = settingsWithMargins();
    settings->showCalendarPopUp = true;
    settings->hideButtons = true;
    return settings;
}

// The host goes in before the object, so the inspector can already ask it, for example about time
// zone support, when the object arrives. The stage keeps both, as a caller may take no more than
// the view.
template<class Inspector = PnEventViewController>
Ref<Inspector> inspect(Stage& stage, const Ref<PnObject>& object, double height)
{
    const auto host = stage.keep(make<Host>());
    const auto inspector = stage.keep(make<Inspector>(fixedSettings()));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(object);
    inspector->view()->widthAnchor().constraintEqualToConstant(inspectorWidth)->setActive(true);
    inspector->view()->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    return inspector;
}

const Scene timeZonePicker("time-zone-picker", [](Stage& stage) {
    const auto event = sampleEvent(*stage.store(), "Lunch with Sam");
    event->setTimeZone(UxTimeZone::withName("America/Sao_Paulo"));
    const auto inspector = inspect(stage, event, 150);
    inspector->dateTimeContainer()->setExpanded(true);

    // The popup of "Other…", as it stands once the user has typed.
    const auto picker = DlmTimeZoneCityPickerController::sharedInstance();
    const auto panel = picker->tzPanel();
    // Drops the constraints that come from autoresizing and pins the panel to its present size, so
    // that the row layout can move it but not resize it.
    panel->setTranslatesAutoresizingMaskIntoConstraints(false);
    panel->widthAnchor().constraintEqualToConstant(panel->frame().width)->setActive(true);
    panel->heightAnchor().constraintEqualToConstant(panel->frame().height)->setActive(true);
    picker->tzView()->comboBox()->setStringValue("sao");
    // Text set in code does not pass for typing, so the change handler is called by hand to bring
    // the picker up to date with the new string.
    picker->tzView()->controlTextDidChange({});
    stage.showRows({{"Time zone", inspector->view()}, {"Other\u2026", panel}}, inspectorWidth);
});

const Scene conferenceAndJunk("conference-and-junk", [](Stage& stage) {
    const auto call = sampleEvent(*stage.store(), "Call with the printer");
    const auto invitation = sampleEvent(*stage.store(), "Roadmap workshop");
    invitation->setJunkStatus(PnJunkStatus::CouldBeJunk);
    const auto meeting = sampleEvent(*stage.store(), "Design review");
    meeting->setConferenceURL(UxURL::withString("https://meet.example.org/a-very-long-room-name/design-review-weekly"));
    stage.showRows({{"Telephone", inspect(stage, call, 195)->view()}, {"Web", inspect(stage, meeting, 235)->view()},
                       {"Junk", inspect(stage, invitation, 190)->view()}},
        inspectorWidth);
});

const Scene calendarPublished("calendar-published", [](Stage& stage) {
    const auto work = sampleCalendar(*stage.store(), "Work");
    const auto address = UxURL::withString("https://calendars.example.org/published/2/work-team.ics");
    // Both addresses are in place before the inspector is built below, so its first display
    // already has them.
    work->setPrePublishURL(address);
    work->setPublishURL(address);
    const auto concerts = sampleCalendar(*stage.store(), "Concert Hall");
    stage.showRows({{"Published", inspect<PnCalendarViewController>(stage, work, 180)->view()},
                       {"Subscribed", inspect<PnCalendarViewController>(stage, concerts, 125)->view()}},
        inspectorWidth);
});

}
}
