/*
 * Edits a reminder's due date through the shared date-time row, and reloads on alarm changes as
 * well because the alert's time decides whether the row is displayed.
 */
#include "Dayloom/gadgets/PnUIDueGadget.h"

#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "basework/UxFormat.h"
#include "pendra/PnReminder.h"

namespace dayloom {

std::optional<std::string> PnUIDueGadget::labelString() const
{
    return localizedString("due");
}

std::optional<PnChangeSummary> PnUIDueGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedDueDate, PnChangedAlarmsAdded, PnChangedAlarmsModified, PnChangedAlarmsRemoved};
}

bool PnUIDueGadget::shouldDisplay() const
{
    const auto reminder = this->reminder();
    const auto due = reminder ? reminder->dueDate() : std::nullopt;
    // A reminder with no due date gets no row, nor does one due at 9:00 whose alert is also at
    // 9:00.
    return due && due != alarmTime(*reminder);
}

void PnUIDueGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUIDateTimeGadget::updateWithChanges(changes);
    const auto reminder = this->reminder();
    if (!reminder)
        return;
    // The base update has to come first, as it sets the zone and fields in which this date
    // appears.
    updateDatePickerWithDate(reminder->isAllDay() ? allDayDueDate(*reminder) : reminder->dueDate());
}

void PnUIDueGadget::datePickerChangedToDate(UxDate date)
{
    const auto reminder = this->reminder();
    if (!reminder || !_allowsEditing())
        return;
    reminder->setDueDate(date);
    savePartialChange();
}

}
