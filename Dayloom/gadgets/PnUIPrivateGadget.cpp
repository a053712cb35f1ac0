/*
 * Ties a checkbox to the event's privacy: isChecked reads it, updateEvent writes it, and
 * isEditable asks the event whether it may change. Without an event the queries answer false and
 * nothing is written.
 */
#include "Dayloom/gadgets/PnUIPrivateGadget.h"

#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"

namespace dayloom {

std::optional<std::string> PnUIPrivateGadget::labelString() const
{
    return localizedString("private");
}

std::optional<PnChangeSummary> PnUIPrivateGadget::interestedChangeKeys() const
{
    return PnChangeSummary{
        PnChangedPrivacy, PnChangedAttendeesAdded, PnChangedAttendeesRemoved, PnChangedAttendeesModified};
}

bool PnUIPrivateGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsPrivateModifications();
}

bool PnUIPrivateGadget::isChecked() const
{
    const auto event = this->event();
    return event && event->isPrivacySet();
}

bool PnUIPrivateGadget::shouldDisplayWhenNotEditable() const
{
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    return calendar && calendar->type() == PnCalendarType::Exchange;
}

bool PnUIPrivateGadget::shouldDisplay() const
{
    // A locked event that is private still passes this second test, while a locked one that is not
    // private drops out.
    return PnUILabeledCheckboxGadget::shouldDisplay() && (isEditable() || isChecked());
}

void PnUIPrivateGadget::updateEvent()
{
    // Only two levels are written, so clearing the box replaces whatever level was set with None.
    if (const auto event = this->event())
        event->setPrivacyLevel(checkbox()->isOn() ? PnPrivacyLevel::Private : PnPrivacyLevel::None);
}

}
