/*
 * Turns the end of an edit into a complete save, and Return into either a line break or a commit.
 * The controller is looked up through the field each time, so the field must be set before these
 * callbacks arrive.
 */
#include "Dayloom/Pendraview/PnUITextFieldGadgetDelegate.h"

#include "Dayloom/Pendraview/PnViewController.h"

namespace dayloom {

void PnUITextFieldGadgetDelegate::controlTextDidEndEditing(const UxTextNotification&)
{
    if (const auto controller = as<PnViewController>(_textField->viewController()))
        controller->saveCompleteChange();
}

bool PnUITextFieldGadgetDelegate::controlTextViewDoCommand(UxControl&, UxTextView& textView, UxCommand command)
{
    if (command != UxCommand::InsertNewline)
        return false;
    // The field has the first say; if it takes the press, the inspector stays open.
    if (_textField->consumeEnterPress()) {
        textView.performCommand(UxCommand::InsertNewlineIgnoringFieldEditor);
        return true;
    }
    if (const auto controller = as<PnViewController>(_textField->viewController()))
        controller->closeAndCommit();
    return false;
}

double PnUITextFieldGadgetDelegate::heightOfLines(const Ref<PnViewController>& viewController, int lines)
{
    const auto font = viewController ? viewController->gadgetFont() : UxFont();
    // With a line height of 15 and 2 lines this gives 16 * 2.5 + 2 = 42.
    return (font.defaultLineHeight() + 1) * (lines + 0.5) + 2;
}

}
