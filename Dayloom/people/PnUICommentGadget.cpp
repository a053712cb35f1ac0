/*
 * Shows the reply comment of an event in a text field and writes it back at each change of the
 * text. Data goes from the event to the field in updateWithChanges and from the field to the event
 * in controlTextDidChange. The two are not mirror images: the field holds the displayable part,
 * while the event may also hold an automatic part.
 */
#include "Dayloom/people/PnUICommentGadget.h"

#include "basework/UxFormat.h"
#include "jvkit/JvkNotificationDescriptionGenerator.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void PnUICommentGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabledTextFieldGadget::init(viewController);
    textField()->setConsumeEnterPress(false);
}

std::optional<std::string> PnUICommentGadget::labelString() const
{
    return localizedString("comments", "", "InlineInspector");
}

std::optional<std::string> PnUICommentGadget::placeholderString() const
{
    return localizedString("Add Comments", "", "InlineInspector");
}

bool PnUICommentGadget::isEditable() const
{
    // The store may refuse comment changes although a comment is there to show.
    const auto event = this->event();
    return event && event->allowsResponseCommentModifications() && !isReadOnly()
        && event->status() != PnEventStatus::Canceled;
}

bool PnUICommentGadget::shouldDisplay() const
{
    const auto event = this->event();
    if (!event)
        return false;
    // A comment that can't be edited is still shown for reading; without one, the row disappears.
    return isEditable() || event->responseCommentForDisplay().has_value();
}

void PnUICommentGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUILabledTextFieldGadget::updateWithChanges(changes);
    const auto event = this->event();
    const auto shown = event ? event->responseCommentForDisplay().value_or("") : std::string();
    // Each keystroke comes back from the store, and must not move the caret.
    if (!textField()->currentEditor() || textField()->stringValue() != shown)
        textField()->setStringValue(shown);
    textField()->setEditable(isEditable());
    textField()->setSelectable(true);
}

void PnUICommentGadget::controlTextDidChange(const UxTextNotification&)
{
    const auto event = this->event();
    if (!event || !isEditable())
        return;
    // The automatic part is taken from the stored comment, since the field doesn't contain it.
    const auto automatic =
        JvkNotificationDescriptionGenerator::stringWithOnlyAutoComment(event->responseComment().value_or(""));
    const auto typed = textField()->stringValue();
    // With an automatic part "A" and "late" typed, "Alate" is stored; emptying the field then
    // leaves "A". Without an automatic part, an emptied field removes the comment altogether.
    if (automatic)
        event->setResponseComment(*automatic + typed);
    else
        event->setResponseComment(typed.empty() ? std::nullopt : std::optional(typed));
    savePartialChange();
}

}
