/*
 * Turns mouse, keyboard and accessibility input into clicks on a button. These paths meet in
 * performClick, which updates the on state where the type has one and then sends the action.
 * Appearance and state live in the cell, while the button tracks the press and keeps one tracking
 * area in step with the cell.
 */
#include "paneforge/controls/UxButton.h"

namespace dayloom {
namespace {

// Return and the keypad's Enter both give "\r", so a button with that key equivalent answers to
// either.
std::string keyOf(const UxEvent& event)
{
    switch (event.keyCode) {
    case UxKeyCode::Return:
    case UxKeyCode::Enter: return "\r";
    case UxKeyCode::Escape: return "\x1b";
    default: return event.charactersIgnoringModifiers;
    }
}

}

Ref<UxButton> UxButton::buttonWithTitle(std::string title, std::function<void()> action)
{
    auto button = make<UxButton>();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setTitle(std::move(title));
    button->setAction(std::move(action));
    return button;
}

Ref<UxButton> UxButton::checkboxWithTitle(std::string title, std::function<void()> action)
{
    auto button = buttonWithTitle(std::move(title), std::move(action));
    button->setButtonType(UxButtonType::Switch);
    return button;
}

void UxButton::setOn(bool on)
{
    cell()->setOn(on);
    if (!on || cell()->buttonType() != UxButtonType::Radio || !superview())
        return;
    // Radio buttons with the same superview form a group. Turning a sibling off returns at the
    // check above, so this goes no deeper than one level.
    for (const auto& sibling : superview()->subviews()) {
        const auto other = as<UxButton>(sibling);
        if (other && other.get() != this && other->cell()->buttonType() == UxButtonType::Radio)
            other->setOn(false);
    }
}

void UxButton::setKeyEquivalent(std::string key, UxEventModifierFlags modifiers)
{
    cell()->setKeyEquivalent(std::move(key));
    _keyEquivalentModifiers = modifiers;
}

void UxButton::performClick()
{
    if (!isEnabled())
        return;
    const auto type = cell()->buttonType();
    // A click turns a radio button on and never off, while the other two types flip. The state is
    // set before the action is sent, so its handler sees the new one.
    if (type == UxButtonType::Switch || type == UxButtonType::PushOnPushOff || type == UxButtonType::Radio)
        setOn(type == UxButtonType::Radio || !isOn());
    sendAction();
}

void UxButton::cellDidChange(UxCell::Change change)
{
    UxControl::cellDidChange(change);
    _followTrackingRect();
}

UxEdgeInsets UxButton::alignmentRectInsets() const
{
    return cell() ? cell()->bezelInsets() : UxEdgeInsets{};
}

UxBezierPath UxButton::focusRingMask() const
{
    return cell()->focusRingMaskForBounds(bounds());
}

void UxButton::updateTrackingAreas()
{
    _followTrackingRect();
    UxControl::updateTrackingAreas();
}

bool UxButton::acceptsFirstResponder() const
{
    return isEnabled() && !_refusesFirstResponder;
}

void UxButton::mouseDown(const UxEvent&)
{
    // The click happens at once and no press is tracked, so the mouse coming up does not click a
    // second time.
    if (_actionEventType == UxEventType::LeftMouseDown)
        return performClick();
    _isTrackingPress = isEnabled();
    if (_isTrackingPress)
        setHighlighted(true);
}

void UxButton::mouseDragged(const UxEvent& event)
{
    // Dragging out of the button removes the highlight and dragging back restores it, showing
    // whether letting go would click.
    if (_isTrackingPress)
        setHighlighted(bounds().contains(locationOf(event)));
}

void UxButton::mouseUp(const UxEvent& event)
{
    // The flag is cleared before the click, so the press is over by the time the action runs.
    if (!std::exchange(_isTrackingPress, false))
        return;
    setHighlighted(false);
    if (bounds().contains(locationOf(event)))
        performClick();
}

void UxButton::keyDown(const UxEvent& event)
{
    if (event.keyCode == UxKeyCode::Space && event.modifierFlags == UxEventModifierFlags::None)
        performClick();
    else
        UxControl::keyDown(event);
}

bool UxButton::performKeyEquivalent(const UxEvent& event)
{
    // The modifiers must match exactly: with none asked for, the same key with Shift held is not
    // taken.
    if (keyEquivalent().empty() || !isEnabled() || keyOf(event) != keyEquivalent()
        || event.modifierFlags != _keyEquivalentModifiers)
        return false;
    performClick();
    return true;
}

std::vector<UxAccessibilityAction> UxButton::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool UxButton::accessibilityPerformAction(UxAccessibilityAction action)
{
    // The list comes from a virtual method, so an override of it also decides which actions are
    // accepted here.
    const auto offered = accessibilityActionNames();
    if (!isEnabled() || std::ranges::find(offered, action) == offered.end())
        return false;
    performClick();
    return true;
}

Ref<UxCell> UxButton::makeCell() const
{
    return make<UxButtonCell>();
}

void UxButton::_followTrackingRect()
{
    std::optional<UxTrackingArea> wanted;
    if (cell()->showsBorderOnlyWhileMouseInside())
        wanted = UxTrackingArea{cell()->trackingRectForBounds(bounds())};
    if (wanted == _trackingArea)
        return;
    // The area is removed by its old value, so this must come before _trackingArea is overwritten.
    // An unchanged area has already returned above.
    if (_trackingArea)
        removeTrackingArea(*_trackingArea);
    if ((_trackingArea = wanted))
        addTrackingArea(*wanted);
}

}
