#pragma once

#include "Dayloom/DlmSuggestionsFieldController.h"

namespace dayloom {

class DlmAutoCompleteField;

/// Adds the keys that a list of addresses needs: Backspace over a completion, Return and Tab turning typed text
/// into a person, and Up leaving the field.
class DlmAutoCompleteFieldController : public DlmSuggestionsFieldController {
public:
    Ref<DlmAutoCompleteField> autocompleteField() const;

    bool readPasteboard(UxPasteboard& pasteboard) override;
    bool controlTextViewDoCommand(UxControl& control, UxTextView& textView, UxCommand command) override;

private:
    /// Answers none where the suggestions field's own handling is to decide.
    std::optional<bool> _doDeletionInOpenList(DlmAutoCompleteField& field, UxTextView& textView);
    void _textDidChange(DlmAutoCompleteField& field, UxTextView& textView);
};

}
