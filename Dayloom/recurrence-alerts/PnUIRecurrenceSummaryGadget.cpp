#include "Dayloom/recurrence-alerts/PnUIRecurrenceSummaryGadget.h"

#include "Dayloom/PnUIResizingTextField.h"
#include "basework/UxFormat.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"

namespace dayloom {
namespace {

/// "Repeats" and the item's rule, spelled out from the date.
std::optional<std::string> repeatsText(const Ref<PnCalendarItem>& item, std::optional<UxDate> from)
{
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    if (!rule || !from)
        return std::nullopt;
    return stringWithFormat(
        localizedString("Repeats %@"), rule->humanReadableDescriptionWithStartDate(*from, item->recurrenceTimeZone()));
}

}

bool PnUIRecurrenceSummaryGadget::shouldDisplay() const
{
    const auto event = this->event();
    return event && !isExpanded() && event->hasRecurrenceRules()
        && !event->isSignificantlyDetachedIgnoringParticipation();
}

std::optional<std::string> PnUIRecurrenceSummaryGadget::summaryString() const
{
    const auto event = this->event();
    return repeatsText(event, event ? event->startDate() : std::nullopt);
}

void PnUIReminderRecurrenceSummaryGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabledTextFieldGadget::init(viewController);
    textField()->setEditable(false);
    textField()->setSelectable(false);
}

bool PnUIReminderRecurrenceSummaryGadget::shouldDisplay() const
{
    const auto reminder = this->reminder();
    return reminder && reminder->singleRecurrenceRule() && reminder->hasComplexRecurrence();
}

std::optional<std::string> PnUIReminderRecurrenceSummaryGadget::placeholderString() const
{
    const auto reminder = this->reminder();
    return repeatsText(reminder, reminder ? reminder->dueDate() : std::nullopt);
}

void PnUIReminderRecurrenceSummaryGadget::updateWithChanges(const PnChangeSummary*)
{
    textField()->setStringValue("");
    textField()->setPlaceholderText(placeholderString().value_or(""));
}

}
