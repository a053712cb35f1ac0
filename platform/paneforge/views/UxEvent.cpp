/*
 * Moves events between the coordinates of windows and views, and tells typed text from shortcuts
 * and control keys.
 */
#include "paneforge/views/UxEvent.h"

#include "paneforge/views/UxView.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

UxEvent UxEvent::relativeToWindow(const Ref<UxWindow>& other) const
{
    auto event = *this;
    event.window = other;
    // Windows at x 100 and 300 give a shift of -200, so x 250 becomes 50. If either window is
    // gone, the event still changes windows but keeps its coordinates.
    if (const auto own = window.lock(); own && other) {
        const auto shift = own->frame().origin() - other->frame().origin();
        event.locationInWindow = locationInWindow + shift;
        for (auto& touch : event.touches)
            touch.locationInWindow = touch.locationInWindow + shift;
    }
    return event;
}

UxPoint UxTouch::locationInView(const UxView& view) const
{
    return view.convertPointFromView(locationInWindow, nullptr);
}

bool UxEvent::isText() const
{
    if (characters.empty() || (keyCode != UxKeyCode::Other && keyCode != UxKeyCode::Space))
        return false;
    // Some keyboards report their third level as both modifiers at once.
    const bool isShortcut =
        has(modifierFlags, UxEventModifierFlags::Command) != has(modifierFlags, UxEventModifierFlags::Option);
    // Unsigned, so that the lead byte of a multibyte UTF-8 character counts as 0x80 or more and
    // passes as text.
    const auto first = static_cast<unsigned char>(characters.front());
    return !isShortcut && first >= 0x20 && first != 0x7f;
}

}
