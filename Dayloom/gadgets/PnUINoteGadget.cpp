/*
 * Shows an event's notes in a text field and, through updateEvent, copies the field's text back
 * into the event.
 */
#include "Dayloom/gadgets/PnUINoteGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void PnUINoteGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleTextFieldGadget::init(viewController);
    textField()->setConsumeEnterPress(true);
    // Link detection is turned on once, here, so a later change of this setting does not affect an
    // existing row. The controller must not be null.
    if (!viewController->settings()->showLinksAsText)
        textField()->enableAutomaticLinkDetection();
}

std::vector<std::string> PnUINoteGadget::claimedPboardTypes() const
{
    return {std::string(UxStringPboardType)};
}

std::string PnUINoteGadget::placeholderText() const
{
    return localizedString("Placeholder for Add Notes", "Add Notes");
}

bool PnUINoteGadget::hasData() const
{
    return event() && event()->notes();
}

void PnUINoteGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUISingleTextFieldGadget::updateWithChanges(changes);
    // Set after the base update, so the text stays selectable for copying whatever state the base
    // left.
    textField()->setSelectable(true);
    textField()->setStringValue(event() ? event()->notes().value_or("") : "");
}

void PnUINoteGadget::updateEvent()
{
    if (const auto event = this->event())
        event->setNotes(textField()->stringValue());
}

}
