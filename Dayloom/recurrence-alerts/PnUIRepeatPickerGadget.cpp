/*
 * Translates between the pop-up's items and recurrence rules by means of the items' tags. A choice
 * reaches repeatChanged, which makes a rule from the tag and lets the base class write and save
 * it; updateWithChanges selects the item that fits the stored rule. Both cast between tag and
 * PnRecurrenceFrequency, so the numbers given in init must equal that enum's values.
 */
#include "Dayloom/recurrence-alerts/PnUIRepeatPickerGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "basework/UxFormat.h"
#include "pendra/PnCalendarItem.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"

namespace dayloom {

void PnUIRepeatPickerGadget::init(const Ref<PnViewController>& viewController)
{
    PnUIRepeatGadget::init(viewController);
    _repeatPicker = make<PnUIPopUpButton>(viewController);
    _repeatPicker->setTranslatesAutoresizingMaskIntoConstraints(false);
    addMenuItemForRecurrenceFrequency(noneTag, localizedString("None repeat menu item", "None"));
    addMenuItemForRecurrenceFrequency(0, localizedString("Every Day"));
    addMenuItemForRecurrenceFrequency(1, localizedString("Every Week"));
    addMenuItemForRecurrenceFrequency(2, localizedString("Every Month"));
    addMenuItemForRecurrenceFrequency(3, localizedString("Every Year"));
    if (viewController && viewController->settings()->allowsCustomPickers) {
        _repeatPicker->menu()->addItem(UxMenuItem::separatorItem());
        // Has its own action, so the tag −2 does not reach repeatChanged, where it would be cast
        // to a frequency.
        _repeatPicker->addItemWithTitle(localizedString("Custom… repeat menu item", "Custom…"),
            weakly(this, &PnUIRepeatGadget::showCustomRecurrencePicker), customTag);
    }
    setFirstKeyView(_repeatPicker);
    setLastKeyView(_repeatPicker);
}

Ref<UxMenuItem> PnUIRepeatPickerGadget::addMenuItemForRecurrenceFrequency(long frequency, const std::string& title)
{
    return _repeatPicker->addItemWithTitle(title, weakly(this, &PnUIRepeatPickerGadget::repeatChanged), frequency);
}

void PnUIRepeatPickerGadget::repeatChanged(UxMenuItem& sender)
{
    const auto item = this->item();
    if (!item)
        return;
    const auto current = item->singleRecurrenceRule();
    // Taken from the old rule before it is replaced, so going from weekly to monthly keeps the
    // end.
    const auto end = current ? current->recurrenceEnd() : std::nullopt;
    // Tag 1 gives a weekly rule with interval 1, while −1 gives null, which removes the rules.
    updateItemWithRecurrenceRule(sender.tag() == noneTag
            ? nullptr
            : make<PnRecurrenceRule>(static_cast<PnRecurrenceFrequency>(sender.tag()), 1, end));
}

std::optional<std::string> PnUIRepeatPickerGadget::labelString() const
{
    return localizedString("repeat");
}

Ref<UxView> PnUIRepeatPickerGadget::control() const
{
    return _repeatPicker;
}

void PnUIRepeatPickerGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto item = this->item();
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    // No item and no rule both show as none. A plain weekly rule selects tag 1; one the item calls
    // complex selects the custom entry, whatever its frequency.
    if (!rule)
        _repeatPicker->selectItemWithTag(noneTag);
    else
        _repeatPicker->selectItemWithTag(
            item->hasComplexRecurrence() ? customTag : static_cast<long>(rule->frequency()));
    _repeatPicker->setEnabled(isEditable());
}

// The base class is not asked, so the due date alone decides.
bool PnUIReminderRepeatPickerGadget::shouldDisplay() const
{
    const auto reminder = this->reminder();
    return reminder && reminder->dueDate();
}

}
