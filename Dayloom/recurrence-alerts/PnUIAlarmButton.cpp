/*
 * Shows the button when it gains the keyboard and hides it when it loses it, asking the row to
 * update its constraints both times before the base class takes over. Because it is normally
 * hidden, its own visibility cannot decide whether the keyboard may reach it.
 */
#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"

#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"

namespace dayloom {

bool PnUIAlarmButton::canBecomeKeyView() const
{
    // Hidden until it has the keyboard, so only its row's visibility counts.
    const auto row = gadget();
    const auto parent = superview();
    return row && row->addButtonAvailible() && !row->isReadOnly() && acceptsFirstResponder()
        && !(parent && parent->isHiddenOrHasHiddenAncestor());
}

bool PnUIAlarmButton::becomeFirstResponder()
{
    setHidden(false);
    if (const auto row = gadget())
        row->updateConstraints();
    return UxButton::becomeFirstResponder();
}

bool PnUIAlarmButton::resignFirstResponder()
{
    setHidden(true);
    if (const auto row = gadget())
        row->updateConstraints();
    return UxButton::resignFirstResponder();
}

}
