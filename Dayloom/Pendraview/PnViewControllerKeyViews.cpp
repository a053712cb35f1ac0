/*
 * Ties the inspector's key views to those of its host and handles the commands that leave the
 * inspector. The ends of the ring are looked up in the containers on each call, so they follow the
 * gadgets as these change.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/windows/UxWindow.h"

#include <ranges>

namespace dayloom {

void PnViewController::setHostKeyViews(Weak<UxView> previous, Weak<UxView> next, PnKeyViewRing ring)
{
    _hostPreviousKeyView = std::move(previous);
    _hostNextKeyView = std::move(next);
    _keyViewRing = ring;
    calculateKeyViewLoop();
}

Ref<UxView> PnViewController::firstKeyView() const
{
    for (const auto& container : _containers()) {
        if (auto view = container->firstKeyView())
            return view;
    }
    return nullptr;
}

Ref<UxView> PnViewController::lastKeyView() const
{
    for (const auto& container : _containers() | std::views::reverse) {
        if (auto view = container->lastKeyView())
            return view;
    }
    return nullptr;
}

void PnViewController::_linkRingToHost()
{
    const auto previous = _hostPreviousKeyView.lock();
    const auto next = _hostNextKeyView.lock();
    const auto first = firstKeyView();
    const auto last = lastKeyView();
    // All four ends are needed: with only one link made, Tab could enter the inspector without
    // leading out, or the reverse.
    if (_keyViewRing != PnKeyViewRing::LinkedToHost || !previous || !next || !first || !last)
        return;
    last->setNextKeyView(next);
    previous->setNextKeyView(first);
}

bool PnViewController::_leaveRing(bool forward)
{
    auto target = (forward ? _hostNextKeyView : _hostPreviousKeyView).lock();
    const auto window = this->window();
    // The substitute found here may lie inside the inspector again, so the checks below have to
    // follow it.
    if (target && !target->canBecomeKeyView())
        target = forward ? target->nextValidKeyView() : target->previousValidKeyView();
    // A host view that has gone, or that leads back inside, is no way out.
    if (!target || !window || target->window() != window || target->isDescendantOf(_viewContainer.get()))
        return false;
    if (!window->makeFirstResponder(target))
        return false;
    // The host's view may be scrolled out of sight.
    target->scrollRectToVisible(target->bounds());
    return true;
}

void PnViewController::keyDown(const UxEvent& event)
{
    const bool forward = event.command == UxCommand::SelectNextKeyView;
    // `forward` is false for any other command too, so the second test keeps those from leaving
    // backwards. When there is no way out, the event goes on to the base class.
    if ((forward || event.command == UxCommand::SelectPreviousKeyView) && _leaveRing(forward))
        return;
    UxViewController::keyDown(event);
}

}
