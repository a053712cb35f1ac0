/*
 * Fills a pop-up with the availabilities that the event's calendar supports and writes the chosen
 * one back to the event. Each menu item carries its PnEventAvailability value as its tag; that
 * number links the menu, the action and the selection, so titles and order do not matter.
 * setObject decides whether "Working Elsewhere" is offered, and has to run before
 * updateWithChanges builds the menu.
 */
#include "Dayloom/gadgets/PnUIAvailabilityGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "basework/UxFormat.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"

namespace dayloom {

void PnUIAvailabilityGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _availabilityPicker = make<PnUIPopUpButton>(viewController);
    setFirstKeyView(_availabilityPicker);
    setLastKeyView(_availabilityPicker);
}

// Only appends, so the caller must empty the picker first. Without an event or calendar the mask
// is None and none of the four regular choices is added.
void PnUIAvailabilityGadget::buildAvailabilityListForCalendar()
{
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    const auto supported = calendar ? calendar->supportedEventAvailabilities() : PnAvailabilityMask::None;
    using Availability = PnEventAvailability;
    // Pairs the calendar's capability bit with the event's value, as the two are separate
    // enumerations. A mask of Free and Busy gives two items, in the order of this table.
    const struct {
        PnAvailabilityMask bit;
        Availability availability;
        const char* title;
    } choices[] = {
        {PnAvailabilityMask::Free, Availability::Free, textKey("Free")},
        {PnAvailabilityMask::Busy, Availability::Busy, textKey("Busy")},
        {PnAvailabilityMask::Tentative, Availability::Tentative, textKey("Tentative")},
        {PnAvailabilityMask::OutOfOffice, Availability::OutOfOffice, textKey("Out of Office")},
    };
    for (const auto& choice : choices) {
        if (has(supported, choice.bit))
            _addNewMenuItemToButtonForAvailability(
                static_cast<long>(choice.availability), localizedString(choice.title));
    }
    // Not covered by the calendar's mask: it depends on the flag alone, so it survives a change of
    // calendar.
    if (_showWorkingElsewhere) {
        _addNewMenuItemToButtonForAvailability(
            static_cast<long>(Availability::WorkingElsewhere), localizedString("Working Elsewhere"));
    }
}

void PnUIAvailabilityGadget::availabilityChanged(UxMenuItem& sender)
{
    const auto event = this->event();
    if (!event)
        return;
    // The tag is the enumeration value that was given to the item when it was added.
    event->setAvailability(static_cast<PnEventAvailability>(sender.tag()));
    saveCompleteChange();
}

std::optional<std::string> PnUIAvailabilityGadget::labelString() const
{
    return localizedString("show as");
}

// The calendar matters as well as the availability, because it determines which choices exist.
std::optional<PnChangeSummary> PnUIAvailabilityGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAvailability, PnChangedCalendar};
}

Ref<UxView> PnUIAvailabilityGadget::control() const
{
    return _availabilityPicker;
}

void PnUIAvailabilityGadget::setObject(const Ref<PnObject>& object)
{
    PnUILabeledGadget::setObject(object);
    const auto event = as<PnEvent>(object);
    // Taken once per object rather than on each update, so that after choosing "Busy" the user can
    // still go back to "Working Elsewhere".
    _showWorkingElsewhere = event && event->availability() == PnEventAvailability::WorkingElsewhere;
}

bool PnUIAvailabilityGadget::isEditable() const
{
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    // A source exists only if the event does, so testing the source below also guards the use of
    // the event.
    const auto source = calendar ? calendar->source() : nullptr;
    // Availability is the user's own, like alarms: an invitee may set it on an event that they cannot change.
    return source && source->supportsFreebusy() && event->allowsAlarmModifications();
}

// Hidden if the calendar does not count towards availability. A read-only inspector is not ruled
// out by isEditable, which ignores isReadOnly; that state disables the picker instead.
bool PnUIAvailabilityGadget::shouldDisplay() const
{
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    return PnUILabeledGadget::shouldDisplay() && isEditable() && calendar && calendar->isAffectingAvailability();
}

void PnUIAvailabilityGadget::updateWithChanges(const PnChangeSummary* changes)
{
    const auto event = this->event();
    if (!event)
        return;
    // Null changes mean a full refresh. The menu is rebuilt only then or when the calendar
    // changed; a mere change of availability just moves the selection.
    if (!changes || changes->contains(PnChangedCalendar)) {
        _availabilityPicker->removeAllItems();
        buildAvailabilityListForCalendar();
    }
    _availabilityPicker->setEnabled(isEditable() && !isReadOnly());
    // Has to follow the rebuild, which discards the items and the selection with them.
    _availabilityPicker->selectItemWithTag(static_cast<long>(event->availability()));
}

void PnUIAvailabilityGadget::_addNewMenuItemToButtonForAvailability(long availability, const std::string& title)
{
    _availabilityPicker->addItemWithTitle(
        title, weakly(this, &PnUIAvailabilityGadget::availabilityChanged), availability);
}

}
