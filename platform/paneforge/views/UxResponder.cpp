/*
 * Supplies the default behaviour of the responder chain: input events and untargeted actions go to
 * nextResponder(), and the chain ends where that is null. The event handlers share _passOn(),
 * which also records when the first touch of a press finds nobody to take it, and keeps pointer
 * tracking from spreading to superviews. An override that does not call its base version stops the
 * event there.
 */
#include "paneforge/views/UxResponder.h"

#include "paneforge/views/UxView.h"
#include "paneforge/views/ViewPrivate.h"

namespace dayloom {

Ref<UxResponder> UxResponder::nextResponder() const
{
    return nullptr;
}

bool UxResponder::acceptsFirstResponder() const
{
    return false;
}

bool UxResponder::becomeFirstResponder()
{
    return true;
}

bool UxResponder::resignFirstResponder()
{
    return true;
}

void UxResponder::mouseDown(const UxEvent& event)
{
    _passOn(&UxResponder::mouseDown, event);
}

void UxResponder::mouseDragged(const UxEvent& event)
{
    _passOn(&UxResponder::mouseDragged, event);
}

void UxResponder::mouseUp(const UxEvent& event)
{
    _passOn(&UxResponder::mouseUp, event);
}

void UxResponder::rightMouseDown(const UxEvent& event)
{
    _passOn(&UxResponder::rightMouseDown, event);
}

void UxResponder::scrollWheel(const UxEvent& event)
{
    _passOn(&UxResponder::scrollWheel, event);
}

void UxResponder::mouseEntered(const UxEvent& event)
{
    _passOn(&UxResponder::mouseEntered, event);
}

void UxResponder::mouseMoved(const UxEvent& event)
{
    _passOn(&UxResponder::mouseMoved, event);
}

void UxResponder::mouseExited(const UxEvent& event)
{
    _passOn(&UxResponder::mouseExited, event);
}

void UxResponder::touchesBeganWithEvent(const UxEvent& event)
{
    _passOn(&UxResponder::touchesBeganWithEvent, event);
}

void UxResponder::touchesMovedWithEvent(const UxEvent& event)
{
    _passOn(&UxResponder::touchesMovedWithEvent, event);
}

void UxResponder::touchesEndedWithEvent(const UxEvent& event)
{
    _passOn(&UxResponder::touchesEndedWithEvent, event);
}

void UxResponder::touchesCancelledWithEvent(const UxEvent& event)
{
    _passOn(&UxResponder::touchesCancelledWithEvent, event);
}

void UxResponder::keyDown(const UxEvent& event)
{
    _passOn(&UxResponder::keyDown, event);
}

void UxResponder::keyUp(const UxEvent& event)
{
    _passOn(&UxResponder::keyUp, event);
}

// The base class takes no action itself, so the answer is false once the chain runs out.
bool UxResponder::tryToPerform(std::string_view action, UxObject* sender)
{
    const auto next = nextResponder();
    return next && next->tryToPerform(action, sender);
}

Ref<UxKeystrip> UxResponder::keystrip()
{
    if (!_keystrip)
        _keystrip = makeKeystrip();
    return _keystrip;
}

Ref<UxKeystrip> UxResponder::makeKeystrip()
{
    return nullptr;
}

// Setting null makes the next keystrip() call ask makeKeystrip() again.
void UxResponder::setKeystrip(Ref<UxKeystrip> keystrip)
{
    _keystrip = std::move(keystrip);
}

// One flag for each thread, handed out by reference. _passOn() sets it but does not clear it, so
// its reader must do that before the press it asks about.
bool& touchReachedEndOfChain()
{
    thread_local bool reached = false;
    return reached;
}

void UxResponder::_passOn(void (UxResponder::*handler)(const UxEvent&), const UxEvent& event)
{
    if (handler == &UxResponder::touchesBeganWithEvent && !nextResponder())
        touchReachedEndOfChain() = true;
    // Entering and leaving concern one view's own area; a superview that tracks the pointer hears of its own.
    const auto next = nextResponder();
    // From a view these events can reach its controller, but do not go on from there to the
    // superview.
    const bool isTracking = handler == &UxResponder::mouseEntered || handler == &UxResponder::mouseMoved
        || handler == &UxResponder::mouseExited;
    // Calling through a pointer to a virtual member runs the next responder's own override, which
    // decides whether the event travels on.
    if (next && !(isTracking && as<UxView>(next)))
        (*next.*handler)(event);
}

}
