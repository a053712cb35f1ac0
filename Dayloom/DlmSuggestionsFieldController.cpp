/*
 * Steers a suggestions field from its text events. A change of text goes to the suggestions
 * delegate first, then may hide the list, then may start a query. Commands part by whether the
 * list is open: an open list takes up, down, Tab and cancel, while a closed one offers a few
 * commands to the autocomplete delegate.
 */
#include "Dayloom/DlmSuggestionsFieldController.h"

#include "Dayloom/DlmSuggestionsField.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void DlmSuggestionsFieldController::controlTextDidChange(const UxTextNotification& notification)
{
    const auto field = suggestionsField();
    const auto delegate = field ? field->suggestionsDelegate() : nullptr;
    if (!delegate)
        return;
    delegate->controlTextDidChange(notification);
    // Measured after the delegate has run, so a text it has replaced counts as it now stands. With
    // a minimum of 3, "ab" hides the list and "abc" does not.
    if (utf16Length(field->stringValue()) < field->minimumQueryLength())
        field->hideSuggestionsWindow();
    field->initiateQueryIfNeeded();
}

void DlmSuggestionsFieldController::controlTextDidEndEditing(const UxTextNotification&)
{
    if (const auto field = suggestionsField())
        field->_endEditingSpan();
}

bool DlmSuggestionsFieldController::controlTextViewDoCommand(UxControl&, UxTextView& textView, UxCommand command)
{
    const auto field = suggestionsField();
    if (!field)
        return false;
    if (!field->isSuggestionWindowVisible())
        return _doCommandWithoutList(*field, textView, command);

    switch (command) {
    case UxCommand::MoveUp: field->suggestionWindow()->moveUp(); return true;
    case UxCommand::MoveDown: field->suggestionWindow()->moveDown(); return true;
    // Tab counts as handled even when no row was highlighted, as the answer of `chooseSelected` is
    // dropped.
    case UxCommand::InsertTab: field->chooseSelected(); [[fallthrough]];
    case UxCommand::CancelOperation: field->clearSuggestions(); return true;
    default: return false;
    }
}

bool DlmSuggestionsFieldController::isDeletion(UxCommand command)
{
    return command == UxCommand::DeleteBackward || command == UxCommand::DeleteForward;
}

bool DlmSuggestionsFieldController::_doCommandWithoutList(
    DlmSuggestionsField& field, const UxTextView& textView, UxCommand command)
{
    if (textView.selectedRange() == UxRange()) {
        const auto delegate = field.autoCompleteDelegate();
        if (delegate && isDeletion(command))
            return delegate->deleteInEmptyField();
        return delegate && command == UxCommand::SelectAll && delegate->selectAllInEmptyField();
    }
    // The answer stays false after the action is sent, so Return is still reported as unhandled.
    if (command == UxCommand::InsertNewline)
        UxApplication::sendAction(DlmHidePopoverAction, this);
    return false;
}

}
