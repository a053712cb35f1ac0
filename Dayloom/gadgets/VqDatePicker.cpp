#include "Dayloom/gadgets/VqDatePicker.h"

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

void VqDatePicker::init(UxRect frame)
{
    UxDatePicker::init(frame);
    setBezeled(false);
    setDatePickerStyle(UxDatePickerStyle::TextField);
}

void VqDatePicker::setUsesAutoLayout(bool uses)
{
    _usesAutoLayout = uses;
    invalidateIntrinsicContentSize();
}

Ref<VqDatePickerDelegate> VqDatePicker::_delegate() const
{
    return std::dynamic_pointer_cast<VqDatePickerDelegate>(delegate().lock());
}

bool VqDatePicker::becomeFirstResponder()
{
    const auto self = refTo(this);
    if (const auto delegate = _delegate(); delegate && isEnabled())
        delegate->datePickerCellDidBecomeFirstResponder(*cell());
    UxDatePicker::becomeFirstResponder();
    return true;
}

bool VqDatePicker::resignFirstResponder()
{
    const auto self = refTo(this);
    // What was typed is the last edit, and it comes before the report that the editing is over.
    cell()->endTyping();
    if (const auto delegate = _delegate())
        delegate->datePickerCellDidResignFirstResponder(*cell());
    return UxDatePicker::resignFirstResponder();
}

void VqDatePicker::mouseDown(const UxEvent& event)
{
    const auto self = refTo(this);
    // The click takes the keyboard before anything else, so that the field that had it ends its edit first.
    const auto window = this->window();
    if (window && acceptsFirstResponder())
        window->makeFirstResponder(self);
    if (const auto delegate = _delegate(); delegate && isEnabled()) {
        if (delegate->datePickerCellReceivedMouseDown(*cell(), event))
            return;
    }
    // A click that another window forwards arrives in that window's terms.
    UxDatePicker::mouseDown(window && event.window.lock() != window ? event.relativeToWindow(window) : event);
}

void VqDatePicker::keyDown(const UxEvent& event)
{
    const auto self = refTo(this);
    if (const auto delegate = _delegate(); delegate && delegate->datePickerCellReceivedKeyDown(*cell(), event))
        return;
    UxDatePicker::keyDown(event);
}

bool VqDatePicker::takesFocusOnClick() const
{
    // The field takes the keyboard in `mouseDown`, where a click that another window forwards arrives too.
    return false;
}

bool VqDatePicker::acceptsFirstMouse(const UxEvent&) const
{
    return true;
}

bool VqDatePicker::performKeyEquivalent(const UxEvent& event)
{
    // Cutting, copying and pasting a date field would only take part of the date; they are refused, not passed on.
    if (isFirstResponder() && has(event.modifierFlags, UxEventModifierFlags::Command)) {
        const auto& key = event.charactersIgnoringModifiers;
        if (key == "x" || key == "c" || key == "v" || key == "X" || key == "C" || key == "V")
            return true;
    }
    return UxDatePicker::performKeyEquivalent(event);
}

UxSize VqDatePicker::intrinsicContentSize() const
{
    auto size = UxDatePicker::intrinsicContentSize();
    if (_usesAutoLayout)
        size.height += 5;
    return size;
}

void VqDatePickerForPanel::setDrawsBackground(bool)
{
    VqDatePicker::setDrawsBackground(false);
}

}
