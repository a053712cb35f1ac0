/*
 * Ties an autocompleting field to the row around it, which decides whether the field can be
 * reached by keyboard.
 */
#include "Dayloom/PnUIEditingField.h"

#include "Dayloom/PnUIInspectorContext.h"

namespace dayloom {

void PnUIEditingField::init(const Ref<PnUIGadgetContext>& gadget)
{
    DlmAutoCompleteField::init(false);
    _gadget = gadget;
    setDrawsBackground(false);
}

bool PnUIEditingField::canBecomeKeyView() const
{
    const auto gadget = this->gadget();
    return gadget && gadget->isEditable() && DlmAutoCompleteField::canBecomeKeyView();
}

bool PnUIEditingField::becomeFirstResponder()
{
    // Comes before the base class takes the focus, so the section is opened first and then
    // scrolled.
    if (const auto gadget = this->gadget()) {
        gadget->expandParentItem();
        gadget->scrollToBottom();
    }
    return DlmAutoCompleteField::becomeFirstResponder();
}

void PnUIEditingField::configureText()
{
    cell()->setWraps(false);
    cell()->setScrollable(true);
    cell()->setLineBreakMode(UxLineBreakMode::Clipping);
}

}
