#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/gadgets/PnUIDateTimeGadget.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "Dayloom/keystrip/DlmEventViewKeystrip.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "paneforge/windows/UxWindow.h"

// The inspector's side of its touch-control strip: making it, keeping it on the shown event, and opening the popover
// of the field that has the keyboard.

namespace dayloom {

Ref<UxKeystrip> PnEventViewController::makeKeystrip()
{
    if (settings()->miniInspector || settings()->hideButtons)
        return nullptr;
    _eventViewKeystrip = make<DlmEventViewKeystrip>(Weak<DlmEventViewKeystripDelegate>(refTo(this)));
    // The start's date picker shows the same strip while it has the keyboard.
    if (_startTimeGadget && _startTimeGadget->datePicker())
        _startTimeGadget->datePicker()->setKeystrip(_eventViewKeystrip->keystrip());
    _eventViewKeystrip->setEvent(event());
    if (const auto window = view()->window())
        _updateKeystripFirstResponder(window->firstResponder());
    return _eventViewKeystrip->keystrip();
}

void PnEventViewController::firstResponderChanged(const Ref<UxResponder>& responder)
{
    PnViewController::firstResponderChanged(responder);
    _updateKeystripFirstResponder(responder);
}

void PnEventViewController::_updateKeystripFirstResponder(const Ref<UxResponder>& responder)
{
    const auto view = as<UxView>(responder);
    if (!_eventViewKeystrip || !view)
        return;
    const auto isInside = [&](const auto& item) {
        const auto area = item ? item->view() : nullptr;
        return area && view->isDescendantOf(area);
    };
    if (isInside(_locationGadget))
        _eventViewKeystrip->showLocationPopover();
    else if (isInside(_dateTimeContainer))
        _eventViewKeystrip->showDateTimePopover();
    else if (isInside(_attendeesGadget))
        _eventViewKeystrip->showInviteesPopover();
    else
        _eventViewKeystrip->dismissAllPopovers();
}

void PnEventViewController::dateTimeFormatChanged()
{
    PnViewController::dateTimeFormatChanged();
    if (_eventViewKeystrip)
        _eventViewKeystrip->dateTimeFormatChanged();
}

Ref<UxKeystrip> PnEventViewController::inviteesCandidateKeystrip()
{
    return _attendeesGadget ? _attendeesGadget->textField()->makeKeystrip() : nullptr;
}

Ref<UxKeystrip> PnEventViewController::locationCandidateKeystrip()
{
    return _locationGadget ? _locationGadget->textField()->makeKeystrip() : nullptr;
}

void PnEventViewController::selectInspectorLocation()
{
    if (!_locationGadget)
        return;
    if (const auto window = view()->window())
        window->makeFirstResponder(_locationGadget->textField());
    if (_eventViewKeystrip)
        _eventViewKeystrip->showLocationPopover();
}

void PnEventViewController::selectInspectorDateTime()
{
    if (_dateTimeContainer) {
        _dateTimeContainer->setExpanded(true, true);
        // The expansion may hand the keyboard on only once it has run, and the focus step would then see the
        // responder from before the tap and close the popover again: the fields take the keyboard now. The strip
        // edits the dates itself, so the start's month stays closed and the keyboard stays in this window.
        const auto window = view()->window();
        const auto current = window ? as<UxView>(window->firstResponder()) : nullptr;
        if (window && !(current && current->isDescendantOf(_dateTimeContainer->view()))) {
            if (_startTimeGadget)
                _startTimeGadget->setShouldSuppressMiniVoz(true);
            _dateTimeContainer->makeFirstValidKeyViewFirstResponder();
        }
    }
    if (_eventViewKeystrip)
        _eventViewKeystrip->showDateTimePopover();
}

void PnEventViewController::selectInspectorInvitees()
{
    if (_inviteesContainer)
        _inviteesContainer->setExpanded(true, true);
    if (_eventViewKeystrip)
        _eventViewKeystrip->showInviteesPopover();
}

}
