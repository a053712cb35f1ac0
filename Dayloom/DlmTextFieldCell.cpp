/*
 * Gives a text field an editor of its own, which offers pasting and selecting all to the field
 * before acting itself. The cell makes that editor on first use and then hands out the same one,
 * so its font and colours last between edits.
 */
#include "Dayloom/DlmTextFieldCell.h"

#include "Dayloom/DlmResizingTextField.h"

namespace dayloom {

bool DlmTextFieldEditor::readSelectionFromPasteboard(UxPasteboard& pasteboard)
{
    const auto field = as<DlmResizingTextField>(delegate());
    return (field && field->readPasteboard(pasteboard)) || UxTextView::readSelectionFromPasteboard(pasteboard);
}

void DlmTextFieldEditor::selectAll()
{
    // The usual selection happens only if there is no delegate or it declines; an answer of true
    // leaves the selection to the delegate.
    if (const auto field = delegate(); !field || !field->textViewDoCommand(*this, UxCommand::SelectAll))
        UxTextView::selectAll();
}

void DlmTextFieldEditor::keyDown(const UxEvent& event)
{
    // As an ordinary command it would be offered to the field twice.
    if (event.command == UxCommand::SelectAll)
        selectAll();
    else
        UxTextView::keyDown(event);
}

void DlmTextFieldEditor::mouseDown(const UxEvent& event)
{
    // A triple click takes the same path as the command, so the delegate can claim it too.
    if (event.clickCount == 3)
        selectAll();
    else
        UxTextView::mouseDown(event);
}

void DlmTextFieldCell::init()
{
    UxTextFieldCell::init();
}

void DlmTextFieldCell::configureWithFont(const UxFont& font, const UxColor& textColor, const UxColor& linkColor)
{
    fieldEditor()->setFont(font);
    fieldEditor()->setTextColor(textColor);
    fieldEditor()->setLinkColor(linkColor);
}

Ref<UxTextView> DlmTextFieldCell::fieldEditorForView(UxView&)
{
    // The view is ignored, as the editor belongs to the cell.
    return fieldEditor();
}

const Ref<UxTextView>& DlmTextFieldCell::fieldEditor()
{
    if (!_fieldEditor) {
        const auto editor = make<DlmTextFieldEditor>();
        editor->setFieldEditor(true);
        editor->setShouldAllowVibrancy(true);
        _fieldEditor = editor;
    }
    return _fieldEditor;
}

}
