#pragma once

#include "Dayloom/PnUIResizingTextField.h"

namespace dayloom {

class PnViewController;

/// What the rows around one text field share: the end of an edit is saved, and Return either starts a new line or
/// commits the inspector.
class PnUITextFieldGadgetDelegate : public DlmResizingTextFieldDelegate {
public:
    const Ref<PnUIResizingTextField>& textField() const { return _textField; }
    void setTextField(Ref<PnUIResizingTextField> field) { _textField = std::move(field); }

    void controlTextDidEndEditing(const UxTextNotification&) override;
    bool controlTextViewDoCommand(UxControl&, UxTextView& textView, UxCommand command) override;

protected:
    /// The height of a row that shows this many lines. The half line at the end hints that there are more.
    static double heightOfLines(const Ref<PnViewController>& viewController, int lines);

private:
    Ref<PnUIResizingTextField> _textField;
};

}
