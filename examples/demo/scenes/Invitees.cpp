#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom::demo {
namespace {

struct AvailabilityHost : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool displayApplyButton() override { return true; }
    bool canOpenAvailabilityPanel() override { return true; }
};

Ref<PnAttendee> guest(const std::string& name, const std::string& address, PnParticipantStatus reply)
{
    const auto attendee = PnAttendee::attendeeWithNameEmailAddress(name, address);
    attendee->setParticipantStatus(reply);
    attendee->setParticipantScheduleStatus(PnParticipantScheduleStatus::Delivered);
    return attendee;
}

/// The design review with someone in every state: each reply, busy, unavailable, free, unknown to the server, and
/// one who need not come.
Ref<PnEventViewController> showEveryState(Stage& stage)
{
    const auto event = sampleEvent(*stage.store(), "Design review");
    using enum PnParticipantStatus;
    for (const auto& attendee :
        {guest("Tomas Silva", "tomas@example.org", Declined), guest("Priya Nair", "priya@example.org", Pending),
            guest("Ada Brennan", "ada.brennan@example.org", Pending),
            guest("Quinn Ford", "quinn@nowhere.example", Pending),
            guest("Sam Rivera", "sam.rivera@example.net", Accepted)})
        event->addAttendee(attendee);
    event->attendees().back()->setParticipantRole(PnParticipantRole::Optional);
    event->calendar()->freeBusyCache()->setPrincipalConnected(true);

    const auto host = stage.keep(make<AvailabilityHost>());
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(event);
    stage.show(inspector->view(), {300, 0});
    inspector->selectInspectorInvitees();
    // The directory answers on a thread of its own.
    UxRunLoop::runUntilIdle();
    return inspector;
}

const Scene invitees("invitees", [](Stage& stage) {
    HjRecentContactsLibrary::defaultInstance()->recordContactEvents(
        {{"alex.kim@example.net", "Alex Kim", HjAddressKind::Email, UxClock::now()}}, HjRecentsDomainCalendar, {});
    const auto inspector = showEveryState(stage);
    const auto field = inspector->attendeesGadget()->editingField();
    stage.window()->makeFirstResponder(field);
    field->setStringValue("a");
    field->initiateQuery();
    UxRunLoop::runUntil([&] { return !inspector->attendeesGadget()->acOperation()->isRunning(); }, 2);
});

}
}
