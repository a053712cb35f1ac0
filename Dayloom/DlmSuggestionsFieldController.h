#pragma once

#include "Dayloom/DlmResizingTextField.h"

namespace dayloom {

class DlmSuggestionsField;

/// Turns the typing and the keys in a suggestions field into queries and moves in its list.
class DlmSuggestionsFieldController : public UxObject, public DlmResizingTextFieldDelegate {
public:
    void init(const Ref<DlmSuggestionsField>& field) { _field = field; }

    Ref<DlmSuggestionsField> suggestionsField() const { return _field.lock(); }

    void controlTextDidChange(const UxTextNotification& notification) override;
    void controlTextDidEndEditing(const UxTextNotification& notification) override;
    bool controlTextViewDoCommand(UxControl& control, UxTextView& textView, UxCommand command) override;

protected:
    static bool isDeletion(UxCommand command);

private:
    bool _doCommandWithoutList(DlmSuggestionsField& field, const UxTextView& textView, UxCommand command);

    Weak<DlmSuggestionsField> _field;
};

}
