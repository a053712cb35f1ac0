/*
 * Runs a row around one text field, from typing or a drop through to a save. A keystroke goes
 * through updateEvent and then a partial save, while a drop replaces the text, calls updateEvent
 * and makes a complete save. The base updateEvent does nothing, so a subclass supplies the write.
 * Setting an object only empties the field, and the update that follows settles whether it can be
 * edited.
 */
#include "Dayloom/Pendraview/PnUISingleTextFieldGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/windows/UxPasteboard.h"

namespace dayloom {

void PnUISingleTextFieldGadget::init(const Ref<PnViewController>& viewController)
{
    initWithNoTextField(viewController);
    adoptTextField(make<PnUIResizingTextField>(viewController));
    // The row becomes the delegate only of the field made here; a subclass that adopts its own
    // field sets up any delegate itself.
    textField()->setUnownedZebDelegate(refTo(this));
}

void PnUISingleTextFieldGadget::initWithNoTextField(const Ref<PnViewController>& viewController)
{
    PnUIIsolateableSingleViewGadget::init(viewController);
}

void PnUISingleTextFieldGadget::adoptTextField(const Ref<PnUIResizingTextField>& field)
{
    setTextField(field);
    field->setPlaceholderText(placeholderText());
    setFirstKeyView(field);
    setLastKeyView(field);
}

void PnUISingleTextFieldGadget::setObject(const Ref<PnObject>&)
{
    textField()->setAttributedStringValue({});
}

void PnUISingleTextFieldGadget::updateWithChanges(const PnChangeSummary*)
{
    // The qualified call passes over a subclass's isEditable, whereas takeDroppedText asks the
    // overridden one.
    const bool canEdit = event() && PnUIGadget::isEditable();
    textField()->setEditable(canEdit);
    textField()->setSelectable(canEdit);
}

void PnUISingleTextFieldGadget::setActiveKeyboardHover(bool hover)
{
    // A stored colour doubles as the sign that the hover is on. A second call with true would
    // otherwise store the link blue as the previous colour, and the real one could not be
    // restored.
    if (hover == _previousFontColor.has_value())
        return;
    // Read before the store is overwritten: on entry it is empty and gives blue, on exit it gives
    // the saved colour.
    const auto color = _previousFontColor.value_or(PnViewController::hyperlinkBlue());
    _previousFontColor = hover ? std::optional(textField()->textColor()) : std::nullopt;
    textField()->setTextColor(color);
}

bool PnUISingleTextFieldGadget::performDragOperation(const UxDraggingInfo& info)
{
    return takeDroppedText(info.draggingPasteboard->string().value_or(""))
        || PnUIIsolateableSingleViewGadget::performDragOperation(info);
}

void PnUISingleTextFieldGadget::controlTextDidChange(const UxTextNotification&)
{
    updateEvent();
    savePartialChange();
}

void PnUISingleTextFieldGadget::replaceText(std::string text)
{
    textField()->setAttributedStringValue({});
    textField()->setStringValue(std::move(text));
}

bool PnUISingleTextFieldGadget::takeDroppedText(std::string text)
{
    if (text.empty() || !isEditable())
        return false;
    replaceText(std::move(text));
    // The event must hold the new text before it is saved.
    updateEvent();
    saveCompleteChange();
    return true;
}

}
