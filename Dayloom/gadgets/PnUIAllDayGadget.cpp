/*
 * Ties a checkbox to whether an event lasts whole days. The state is read from the event, and a
 * click writes it back through a helper that also adjusts time zone and availability.
 */
#include "Dayloom/gadgets/PnUIAllDayGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "pendra/PnEvent.h"

namespace dayloom {

std::optional<std::string> PnUIAllDayGadget::labelString() const
{
    return localizedString("all-day checkbox label", "all-day");
}

bool PnUIAllDayGadget::isChecked() const
{
    const auto event = this->event();
    return event && event->isAllDay();
}

bool PnUIAllDayGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsAllDayModifications();
}

// The row can also be suppressed for the event at hand, whatever the base class says.
bool PnUIAllDayGadget::shouldDisplay() const
{
    return PnUILabeledCheckboxGadget::shouldDisplay() && !shouldSuppressAllDay(event());
}

// On an event that can't be edited, the row only appears when it has something to tell, that is,
// when it is checked.
bool PnUIAllDayGadget::shouldDisplayWhenNotEditable() const
{
    return isChecked();
}

void PnUIAllDayGadget::updateEvent()
{
    const auto event = this->event();
    if (!event || isReadOnly())
        return;
    changeAllDayAndUpdateTimeZoneAndAvailability(event, checkbox()->isOn());
    // The host is told after the change, so it receives the start date as it stands then. Without
    // a host or a start date this is skipped.
    const auto controller = viewController();
    if (const auto host = controller ? controller->windowController() : nullptr; host && event->startDate())
        host->startDateChangedTo(*event->startDate());
}

}
