/*
 * Passes the loss of the keyboard, and a Tab or Shift-Tab that would lead back to the same view,
 * to the panel's delegate; otherwise UxPanel moves the keyboard.
 */
#include "Dayloom/gadgets/VqDatePickerPanel.h"

namespace dayloom {

void VqDatePickerPanel::init()
{
    UxPanel::init();
}

void VqDatePickerPanel::resignKeyWindow()
{
    const auto self = refTo(this);
    // The base class finishes first, since the delegate may put the panel away or release it; self
    // keeps it alive meanwhile.
    UxPanel::resignKeyWindow();
    if (const auto delegate = _panelDelegate.lock())
        delegate->datePickerPanelDidResignKeyWindow(*this);
}

void VqDatePickerPanel::selectKeyViewFollowingView(UxView& view)
{
    const auto self = refTo(this);
    if (const auto delegate = _panelDelegate.lock(); delegate && view.nextKeyView().get() == &view)
        return delegate->selectNextKeyViewHidingPanel(*this);
    UxPanel::selectKeyViewFollowingView(view);
}

void VqDatePickerPanel::selectKeyViewPrecedingView(UxView& view)
{
    const auto self = refTo(this);
    if (const auto delegate = _panelDelegate.lock(); delegate && view.previousKeyView().get() == &view)
        return delegate->selectPreviousKeyViewHidingPanel(*this);
    UxPanel::selectKeyViewPrecedingView(view);
}

}
