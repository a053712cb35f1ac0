/*
 * Shows a reminder's notes in a labeled text field and writes them back with a partial save at
 * every text change.
 */
#include "Dayloom/gadgets/PnUILabeledNoteGadget.h"

#include "basework/UxFormat.h"
#include "pendra/PnReminder.h"

namespace dayloom {

std::optional<std::string> PnUILabeledNoteGadget::labelString() const
{
    return localizedString("note");
}

std::optional<std::string> PnUILabeledNoteGadget::placeholderString() const
{
    return localizedString("None");
}

void PnUILabeledNoteGadget::updateWithChanges(const PnChangeSummary*)
{
    textField()->setSelectable(true);
    textField()->setEditable(isEditable());
    textField()->setStringValue(reminder() ? reminder()->notes().value_or("") : "");
}

void PnUILabeledNoteGadget::controlTextDidChange(const UxTextNotification&)
{
    if (const auto reminder = this->reminder()) {
        const auto text = textField()->stringValue();
        // Clearing the field removes the notes rather than storing an empty string, and
        // updateWithChanges turns absent notes back into empty text.
        reminder->setNotes(text.empty() ? std::nullopt : std::optional(text));
        savePartialChange();
    }
}

}
