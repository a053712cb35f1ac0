/*
 * Registers four scenes that show an event inspector in a window together with the shared keystrip
 * bar. Each takes a sample event by its title from the stage's store and hands it to one helper,
 * which builds the inspector, shows it and refreshes the bar. Junk and cancelled states are put on
 * the event before the helper runs, so the inspector gets it in its final state. The first scene
 * goes on to act on the inspector, and so refreshes the bar a second time.
 */
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/keystrip/DlmEventViewKeystrip.h"
#include "SampleData.h"
#include "Scene.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "pendra/PnEvent.h"

namespace dayloom::demo {
namespace {

constexpr UxSize windowSize{720, 520};

struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool displayApplyButton() override { return true; }
    bool timeZoneSupportEnabled() override { return true; }
};

/// The inspector in a window with the bar below it, showing the inspector's strip.
Ref<PnEventViewController> inspectWithBar(Stage& stage, const Ref<PnEvent>& event)
{
    UxKeystripBar::shared()->setEnabled(true);
    const auto host = stage.keep(make<Host>());
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(event);
    stage.show(inspector->view(), windowSize);
    // Focus can only move to the inspector once its view is in a window, and the bar is refreshed
    // after that, so the update finds the inspector as first responder.
    inspector->makeFirstResponder();
    UxKeystripBar::shared()->update();
    return inspector;
}

const Scene keystripEvent("keystrip-event", [](Stage& stage) {
    const auto inspector = inspectWithBar(stage, sampleEvent(*stage.store(), "Design review"));
    // As if the user had tapped Time.
    inspector->selectInspectorDateTime();
    UxKeystripBar::shared()->update();
});

const Scene keystripInvitation("keystrip-invitation",
    [](Stage& stage) { inspectWithBar(stage, sampleEvent(*stage.store(), "Roadmap workshop")); });

const Scene keystripInvitationJunk("keystrip-invitation-junk", [](Stage& stage) {
    const auto event = sampleEvent(*stage.store(), "Roadmap workshop");
    event->setJunkStatus(PnJunkStatus::CouldBeJunk);
    inspectWithBar(stage, event);
});

const Scene keystripInvitationCancelled("keystrip-invitation-cancelled", [](Stage& stage) {
    const auto event = sampleEvent(*stage.store(), "Roadmap workshop");
    event->setStatus(PnEventStatus::Canceled);
    inspectWithBar(stage, event);
});

}
}
