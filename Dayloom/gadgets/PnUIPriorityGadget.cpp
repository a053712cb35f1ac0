/*
 * Shows a reminder's priority in a pop-up menu of four choices and writes the chosen one back. The
 * item tags carry the data both ways: tagForPriority folds a stored number into one of the four
 * tags for display, and priorityChanged stores the tag of the clicked item as it is.
 */
#include "Dayloom/gadgets/PnUIPriorityGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxFormat.h"
#include "pendra/PnReminder.h"

#include <limits>

namespace dayloom {
namespace {

// These are both menu tags and the values that get stored, so changing one changes what is written
// to reminders.
constexpr long high = 1;
constexpr long medium = 5;
constexpr long low = 9;
constexpr long none = 0;

}

void PnUIPriorityGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    // The picker has to exist before the first item is added, and the items appear in the order of
    // these calls.
    _priorityPicker = make<PnUIPopUpButton>(viewController);
    _addMenuItemForPriority(low, localizedString("Low"));
    _addMenuItemForPriority(medium, localizedString("Medium"));
    _addMenuItemForPriority(high, localizedString("High"));
    auto separator = UxMenuItem::separatorItem();
    // The platform's marker for "not found", so that no priority selects it.
    separator->setTag(std::numeric_limits<long>::max());
    _priorityPicker->menu()->addItem(std::move(separator));
    _addMenuItemForPriority(none, localizedString("No Priority", "None"));
    setFirstKeyView(_priorityPicker);
    setLastKeyView(_priorityPicker);
}

// Lossy on purpose of display only: a stored 3 shows as high and stays 3 until the user picks an
// item, which then stores 1.
long PnUIPriorityGadget::tagForPriority(int priority)
{
    if (priority >= 1 && priority <= 4)
        return high;
    if (priority == 5)
        return medium;
    if (priority >= 6 && priority <= 9)
        return low;
    return none;
}

void PnUIPriorityGadget::priorityChanged(UxMenuItem& sender)
{
    const auto reminder = this->reminder();
    if (!reminder || isReadOnly() || !reminder->isEditable())
        return;
    // The tag is one of 0, 1, 5 and 9, so narrowing it to int loses nothing.
    reminder->setPriority(static_cast<int>(sender.tag()));
    saveCompleteChange();
}

std::optional<std::string> PnUIPriorityGadget::labelString() const
{
    return localizedString("priority");
}

std::optional<PnChangeSummary> PnUIPriorityGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedPriority};
}

Ref<UxView> PnUIPriorityGadget::control() const
{
    return _priorityPicker;
}

double PnUIPriorityGadget::pixelsBetweenLabelAndControl() const
{
    return ZebTextDirectionIsLeftToRight() ? 5 : 11;
}

void PnUIPriorityGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto reminder = this->reminder();
    // Without a reminder the picker keeps its last selection and enabled state.
    if (!reminder)
        return;
    _priorityPicker->selectItemWithTag(tagForPriority(reminder->priority()));
    // A read-only inspector shows the priority but does not let it change.
    _priorityPicker->setEnabled(reminder->isEditable() && !isReadOnly());
}

void PnUIPriorityGadget::_addMenuItemForPriority(long priority, const std::string& title)
{
    _priorityPicker->addItemWithTitle(title, weakly(this, &PnUIPriorityGadget::priorityChanged), priority);
}

}
