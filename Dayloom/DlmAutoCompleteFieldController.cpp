#include "Dayloom/DlmAutoCompleteFieldController.h"

#include "Dayloom/DlmAutoCompleteField.h"
#include "basework/UxStringComparison.h"
#include "contacts/KqAutocompleteResultWindow.h"

namespace dayloom {

Ref<DlmAutoCompleteField> DlmAutoCompleteFieldController::autocompleteField() const
{
    return std::static_pointer_cast<DlmAutoCompleteField>(suggestionsField());
}

bool DlmAutoCompleteFieldController::readPasteboard(UxPasteboard& pasteboard)
{
    const auto field = autocompleteField();
    const auto delegate = field ? field->autoCompleteDelegate() : nullptr;
    return delegate && delegate->readPasteboard(pasteboard);
}

bool DlmAutoCompleteFieldController::controlTextViewDoCommand(
    UxControl& control, UxTextView& textView, UxCommand command)
{
    const auto field = autocompleteField();
    if (!field)
        return false;
    const auto delegate = field->autoCompleteDelegate();
    const bool isAtStart = textView.selectedRange() == UxRange();
    const bool isOpen = field->isSuggestionWindowVisible();
    const bool isReturn = command == UxCommand::InsertNewline || command == UxCommand::InsertNewlineIgnoringFieldEditor;

    if (!isOpen && command == UxCommand::MoveUp && delegate && delegate->moveUp())
        return true;
    if (!isOpen && isAtStart) {
        if (isDeletion(command) && delegate && delegate->deleteInEmptyField())
            return true;
        if (command == UxCommand::SelectAll && delegate && delegate->selectAllInEmptyField())
            return true;
        if (isReturn)
            return false;
    } else if (!isOpen && (isReturn || command == UxCommand::InsertTab)) {
        field->autocompleteWindow()->selectAutocompleteResultForString(std::string(field->stringValue()));
        return true;
    } else if (isOpen && isDeletion(command)) {
        if (const auto handled = _doDeletionInOpenList(*field, textView))
            return *handled;
    }
    return DlmSuggestionsFieldController::controlTextViewDoCommand(control, textView, command);
}

std::optional<bool> DlmAutoCompleteFieldController::_doDeletionInOpenList(
    DlmAutoCompleteField& field, UxTextView& textView)
{
    const auto selection = textView.selectedRange();
    if (selection == UxRange()) {
        field.hideSuggestionsWindow();
        return std::nullopt;
    }
    if (selection.length == 0) {
        const auto& text = textView.string();
        if (rangeOfComposedCharacterSequenceAtIndex(text, 0).length == utf16Length(text)) {
            _textDidChange(field, textView);
            field.hideSuggestionsWindow();
        }
        return std::nullopt;
    }

    // The completion goes, and with it the whole character that was typed last.
    const auto start = selection.location > 0
        ? rangeOfComposedCharacterSequenceAtIndex(textView.string(), selection.location - 1).location
        : 0;
    textView.replaceCharactersInRange({start, selection.end() - start}, {});
    textView.setSelectedRange({start, 0});
    _textDidChange(field, textView);
    if (start == 0)
        field.hideSuggestionsWindow();
    return true;
}

void DlmAutoCompleteFieldController::_textDidChange(DlmAutoCompleteField& field, UxTextView& textView)
{
    field.cellDidChange(UxCell::Change::Size);
    controlTextDidChange({refTo(&textView)});
}

}
