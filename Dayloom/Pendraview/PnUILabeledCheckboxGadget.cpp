/*
 * Keeps a check box and its item in step: a toggle goes from the box to the item and is then
 * saved, while an update sets the box from the item.
 */
#include "Dayloom/Pendraview/PnUILabeledCheckboxGadget.h"

#include "paneforge/controls/UxButton.h"

namespace dayloom {

void PnUILabeledCheckboxGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _checkbox = UxButton::checkboxWithTitle("", weakly(this, &PnUILabeledCheckboxGadget::checkboxToggled));
    _checkbox->setImagePosition(UxImagePosition::ImageOnly);
    _checkbox->setControlSize(UxControlSize::Small);
    setFirstKeyView(_checkbox);
    setLastKeyView(_checkbox);
}

void PnUILabeledCheckboxGadget::checkboxToggled()
{
    // The item must have the new state before it is saved.
    updateEvent();
    saveCompleteChange();
}

Ref<UxView> PnUILabeledCheckboxGadget::control() const
{
    return _checkbox;
}

// The change summary is not consulted; the state is read again on each update.
void PnUILabeledCheckboxGadget::updateWithChanges(const PnChangeSummary*)
{
    _checkbox->setOn(isChecked());
    _checkbox->setEnabled(canBeChecked() && !isReadOnly());
}

}
