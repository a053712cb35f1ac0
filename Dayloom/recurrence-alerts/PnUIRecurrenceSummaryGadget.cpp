/*
 * Puts a recurrence rule into words for two rows, one for events and one for reminders. Both go
 * through the same helper, which needs a single rule and a date to word it from, and gives nothing
 * when either is missing. The event row counts from the start date and the reminder row from the
 * due date.
 */
#include "Dayloom/recurrence-alerts/PnUIRecurrenceSummaryGadget.h"

#include "Dayloom/PnUIResizingTextField.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"

namespace dayloom {
namespace {

/// "Repeats" and the item's rule, spelled out from the date. The rule is worded to stand alone, so where the phrase
/// puts it after other words it goes on in lower case: "Repeats every 3 days".
std::optional<std::string> repeatsText(const Ref<PnCalendarItem>& item, std::optional<UxDate> from)
{
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    if (!rule || !from)
        return std::nullopt;
    const auto format = localizedString("Repeats %@");
    auto description = rule->humanReadableDescriptionWithStartDate(*from, item->recurrenceTimeZone());
    // A translation that opens with the rule keeps its capital. Otherwise only the first character
    // is lowered: "Every 3 days" becomes "every 3 days". The cut is a byte offset, since a first
    // letter may take more than one byte.
    if (!format.starts_with("%") && !description.empty()) {
        const auto first = byteOffset(description, 1);
        description = lowercased(description.substr(0, first)) + description.substr(first);
    }
    return stringWithFormat(format, description);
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

// The field only shows text, so it takes neither typing nor selection.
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

// A placeholder shows only while the field is empty, so the value is cleared and the words go into
// the placeholder. Without a rule or due date both end up empty.
void PnUIReminderRecurrenceSummaryGadget::updateWithChanges(const PnChangeSummary*)
{
    textField()->setStringValue("");
    textField()->setPlaceholderText(placeholderString().value_or(""));
}

}
