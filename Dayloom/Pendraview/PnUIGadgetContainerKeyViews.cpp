/*
 * Builds the order in which Tab goes through an inspector and finds the view that gets the
 * keyboard when a section opens. Each container answers with a first and a last key view, and
 * calculateKeyViewLoop joins the last of one item to the first of the next, from the inside out.
 * The top-level containers then join up through the ring made by linkTopLevelContainers. Since the
 * answers depend on the displayed items and the expanded state, the loop has to be computed again
 * when these change.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadget.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIGadgetContainerView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxClassName.h"
#include "paneforge/controls/UxControl.h"
#include "paneforge/windows/UxWindow.h"

#include <ranges>

namespace dayloom {
namespace {

/// Rows without key views are stepped over, so that they do not break the loop.
Ref<UxView> firstKeyViewAmong(auto&& items, Ref<UxView> (PnUILayoutItem::*keyView)() const)
{
    for (const auto& item : items) {
        // The call through the member pointer is still virtual, so gadgets and nested containers
        // answer in their own way.
        if (auto view = (*item.*keyView)())
            return view;
    }
    return nullptr;
}

std::string address(const void* object)
{
    return stringWithFormat("0x%llx", reinterpret_cast<std::uintptr_t>(object));
}

std::string padded(std::string text, std::size_t length)
{
    // Pads but never cuts: a text longer than the length is kept whole.
    text.resize(std::max(text.size(), length), ' ');
    return text;
}

std::string gadgetAround(Ref<UxView> view)
{
    while (view && !as<PnUIGadgetView>(view))
        view = view->superview();
    const auto gadget = view ? as<PnUIGadgetView>(view)->gadget() : nullptr;
    return gadget ? UxClassName(*gadget) : "(null)";
}

}

bool PnUIGadgetContainer::_isOneKeyView() const
{
    // In this state the container's own view is both its first and its last key view, and its
    // items are passed over.
    return _subitems.empty() || (_canBecomeKey && !_isExpanded);
}

void PnUIGadgetContainer::setCanBecomeKey(bool canBecomeKey)
{
    if (std::exchange(_canBecomeKey, canBecomeKey) == canBecomeKey)
        return;
    if (const auto controller = viewController())
        controller->calculateKeyViewLoop();
}

void PnUIGadgetContainer::linkTopLevelContainers(const std::vector<Ref<PnUIGadgetContainer>>& containers)
{
    for (std::size_t index = 0; index < containers.size(); ++index) {
        // For three containers the next ones are 1, 2, 0 and the previous ones null, 0, 1: the
        // ring closes downwards only. A single container becomes its own next.
        containers[index]->_nextContainer = containers[(index + 1) % containers.size()];
        containers[index]->_previousContainer = index > 0 ? containers[index - 1] : nullptr;
    }
}

Ref<UxView> PnUIGadgetContainer::firstKeyView() const
{
    return _isOneKeyView() ? view() : firstKeyViewAmong(_displayedItems, &PnUILayoutItem::firstKeyView);
}

Ref<UxView> PnUIGadgetContainer::lastKeyView() const
{
    return _isOneKeyView() ? view()
                           : firstKeyViewAmong(_displayedItems | std::views::reverse, &PnUILayoutItem::lastKeyView);
}

Ref<UxView> PnUIGadgetContainer::firstValidKeyView() const
{
    const auto gadget = _firstGadget.lock();
    // A first gadget that has been set decides alone: if it has no key view, the other items are
    // not tried.
    auto keyView = gadget ? gadget->firstKeyView() : firstKeyViewAmong(_displayedItems, &PnUILayoutItem::firstKeyView);
    if (keyView && !keyView->canBecomeKeyView())
        keyView = keyView->nextValidKeyView();
    // The search for a valid view follows the loop and may leave this container, in which case
    // there is no answer.
    return keyView && keyView->isDescendantOf(_containerView) ? keyView : nullptr;
}

bool PnUIGadgetContainer::makeFirstValidKeyViewFirstResponder()
{
    const auto keyView = firstValidKeyView();
    const auto window = _containerView->window();
    const auto control = as<UxControl>(keyView);
    // A view that already has the keyboard is not asked again, and the answer is false.
    if (!keyView || !window || keyView->isFirstResponder() || (control && hasFocus(*control)))
        return false;
    return window->makeFirstResponder(keyView);
}

void PnUIGadgetContainer::calculateKeyViewLoop()
{
    Ref<UxView> previous;
    for (const auto& item : _displayedItems) {
        if (const auto container = as<PnUIGadgetContainer>(item))
            container->calculateKeyViewLoop();
        if (const auto first = item->firstKeyView(); first && previous)
            previous->setNextKeyView(first);
        // An item without key views leaves the previous one standing. With A ending in a2, B
        // having none and C starting with c1, a2 is joined to c1.
        if (const auto last = item->lastKeyView())
            previous = last;
    }
    const auto last = lastKeyView();
    // A nested container stops here, because its parent joins it to its neighbours.
    if (enclosingGadgetContainer() || !last)
        return;
    auto next = _nextContainer.lock();
    // Steps over containers without key views. If no other has one, the walk comes back to this
    // container and its last view leads to its own first.
    while (next && next.get() != this && !next->firstKeyView())
        next = next->_nextContainer.lock();
    if (next)
        last->setNextKeyView(next->firstKeyView());
}

void PnUIGadgetContainer::printKeyViewLoop() const
{
    constexpr auto level = ZebLogLevel::Warning;
    const auto window = _containerView->window();
    const auto responder = window ? window->firstResponder() : nullptr;
    ZebLog(DlmSharedUx_Log, level, "printKeyViewLoop: %@ %@", UxClassName(*this), address(this));
    ZebLog(DlmSharedUx_Log, level, "Current First Responder: %@ %@", responder ? UxClassName(*responder) : "(null)",
        address(responder.get()));

    std::vector<Ref<UxView>> listed;
    // Stops at the first view already listed, so a closed loop ends even when it returns to a view
    // other than the first.
    for (auto view = as<UxView>(responder); view && std::ranges::count(listed, view) == 0; view = view->nextKeyView()) {
        const auto depth =
            std::ranges::count_if(listed, [&](const auto& other) { return view->isDescendantOf(other); });
        // The indent grows by two for each listed view that contains this one. With names of up to
        // 30 characters the gadget column stays aligned down to a depth of 5, where 10 + 30 fills
        // the 40.
        ZebLog(DlmSharedUx_Log, level, "%@%@ %@ %@ %@", view->acceptsFirstResponder() ? "+ " : "- ", "  ",
            padded(std::string(2 * depth, ' ') + padded(UxClassName(*view), 30), 40), gadgetAround(view),
            address(view.get()));
        listed.push_back(view);
    }
}

}
