/*
 * Opens and closes sections, keeps at most the wanted one open, and ties this to the pointer and
 * the keyboard. A change of state runs through setExpandedWithCompletionBlock, which rebuilds the
 * section and queues its animation, then hands over to the parent, which closes the others and
 * starts the run. Focus changes arrive at the same place by way of collapseAllSubitemsExceptItem.
 * The order matters, because the animator measures the section between the change of its
 * constraints and its layout.
 */
#include "Dayloom/Pendraview/PnUIGadget.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIGadgetContainerAnimator.h"
#include "Dayloom/Pendraview/PnUIGadgetContainerView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

void PnUIGadgetContainer::setExpanded(bool expanded, bool updateFirstResponder)
{
    setExpandedWithCompletionBlock(expanded, weakly(this, [this, updateFirstResponder] {
        if (_isExpanded && updateFirstResponder)
            makeFirstValidKeyViewFirstResponder();
        if (const auto controller = viewController()) {
            controller->calculateKeyViewLoop();
            if (controller->scrollView())
                controller->scrollView()->updateScrollState();
        }
    }));
}

void PnUIGadgetContainer::setExpandedWithCompletionBlock(bool expanded, const Completion& completion)
{
    const auto controller = viewController();
    // Asking for the present state ends here, so closing a whole ring costs nothing for sections
    // that are already closed, and the calls between parent and section come to an end.
    if (expanded == _isExpanded || _ignoresMouseEvents || !controller)
        return;
    _isExpanded = expanded;
    // A ground with a colour of its own stays as it is; the faint one follows the state.
    if (!_backgroundColor)
        _backgroundView->setHidden(!expanded);
    if (!_doNotPassdownExpandedState) {
        for (const auto& item : subItems())
            item->setExpanded(expanded);
    }
    updateWithDiff(nullptr);
    // What displays can depend on the state just set, so this is asked after the update. A section
    // with nothing to show closes again, and the same completion goes with it.
    if (expanded && !shouldDisplay())
        return setExpandedWithCompletionBlock(false, completion);

    // Visibility comes first because the constraints are made for the displayed items. The layout
    // below must wait until the animator has compared the old frame with the new fitting size;
    // after it the two would no longer differ.
    updateGadgetVisibility();
    updateConstraintsIncludingSubtree();
    const bool isAnimated = !wantsAnimationSuppression()
        && controller->animator()->addExpandCollapseAnimationForGadgetContainer(*this, expanded);
    _containerView->layoutSubtreeIfNeeded();
    if (const auto parent = enclosingGadgetContainer()) {
        for (const auto& sibling : parent->_subitems)
            sibling->view()->setNeedsDisplay();
        parent->_subItemDidSetExpandedState(*this, isAnimated, completion);
    }
}

// Runs in the parent. When A opens while B is open, A is queued first, then closing B comes
// through here again, queues B and starts the run for both. Back in A's call the animator is
// already running, so A's completion is not called. A section whose height stays the same has its
// completion called at once.
void PnUIGadgetContainer::_subItemDidSetExpandedState(
    const PnUIGadgetContainer& subItem, bool isAnimated, const Completion& completion)
{
    if (subItem.isExpanded())
        collapseAllSubitemsExceptItem(&subItem);
    updateGadgetVisibility();
    updateConstraintsIncludingSubtree();
    if (const auto controller = viewController(); controller && isAnimated)
        controller->animator()->runAnimationsWithCompletionBlock(completion);
    else if (completion)
        completion();
}

void PnUIGadgetContainer::collapseAllSubitemsExceptItem(const PnUILayoutItem* spared)
{
    auto container = refTo(this);
    // The ring is left on returning to the start. A container without a next one handles just its
    // own items, and one linked to itself goes round once.
    do {
        for (const auto& item : container->subItems()) {
            if (item.get() != spared)
                item->setExpanded(false);
        }
        container = container->_nextContainer.lock();
    } while (container && container.get() != this);
}

bool PnUIGadgetContainer::isExpansionAllowed() const
{
    const auto parent = enclosingGadgetContainer();
    // While a sibling is moving, no other section may open, so a second click during the run does
    // not start a new change.
    return !(parent && parent->subItemsAreAnimating()) && !_ignoresMouseEvents && !isAnimating() && needsExpansion();
}

bool PnUIGadgetContainer::isAnimating() const
{
    const auto controller = viewController();
    return controller && controller->animator()->containsAnimationForGadgetContainer(*this);
}

bool PnUIGadgetContainer::subItemsAreAnimating() const
{
    return std::ranges::any_of(_subitems, [](const auto& item) {
        const auto container = as<PnUIGadgetContainer>(item);
        return container && container->isAnimating();
    });
}

void PnUIGadgetContainer::animationDidFinish(const PnUIGadgetContainerAnimation& animation)
{
    // Nested containers receive the call too, but stop here because they are not the target. The
    // news therefore reaches the direct items of the target and goes no deeper.
    if (animation.targetContainer.lock().get() != this)
        return;
    for (const auto& item : subItems())
        item->animationDidFinish(animation);
}

void PnUIGadgetContainer::mouseUpInContainerView(const UxEvent* event)
{
    const auto controller = viewController();
    const auto parent = enclosingGadgetContainer();
    const auto window = _containerView->window();
    // Kept from before the click, since opening changes the state that the last step asks about.
    const bool wasExpanded = _isExpanded;
    // Three cases: a closed section that may open does so; a top-level container that needs
    // expansion closes the sections in its ring; an item of a parent that needs no expansion
    // closes its parent's sections. A click on an open section that has a parent and needs
    // expansion closes nothing.
    if (isExpansionAllowed() && !wasExpanded) {
        // The old first responder gives up the keyboard before the section opens and closes its
        // siblings.
        if (window)
            window->makeFirstResponder(nullptr);
        setExpanded(true);
        if (const auto gadget = _firstGadget.lock(); window)
            window->makeFirstResponder(gadget ? gadget->view() : nullptr);
    } else if (needsExpansion() && !parent) {
        collapseAllSubitemsExceptItem(nullptr);
    } else if (!needsExpansion() && parent) {
        parent->collapseAllSubitemsExceptItem(nullptr);
    }
    if (controller)
        controller->gadgetContainerDidMouseUp(*this, event);
    if (!wasExpanded && _selectsFirstKeyViewOnClick)
        makeFirstValidKeyViewFirstResponder();
}

bool PnUIGadgetContainer::containerViewDidReceiveOpenEvent()
{
    // Decided before opening, which changes both answers. Unlike a click, the key lets the
    // completion move the keyboard to the first valid key view.
    const bool opens = isExpansionAllowed() && !_isExpanded;
    if (opens)
        setExpanded(true, true);
    return opens;
}

void PnUIGadgetContainer::containerViewBecameFirstResponder()
{
    // The highlight belongs to a collapsed container that is itself a stop for Tab.
    setActiveKeyboardHover(!_isExpanded && _canBecomeKey);
    if (const auto parent = enclosingGadgetContainer())
        parent->collapseAllSubitemsExceptItem(nullptr);
}

void PnUIGadgetContainer::containerViewResignedFirstResponder()
{
    setActiveKeyboardHover(false);
}

void PnUIGadgetContainer::setActiveKeyboardHover(bool hover)
{
    if (std::exchange(_activeKeyboardHover, hover) == hover)
        return;
    for (const auto& item : subItems())
        item->setActiveKeyboardHover(hover);
}

void PnUIGadgetContainer::firstResponderChanged(const Ref<UxResponder>& responder)
{
    const auto focused = as<UxView>(responder);
    // Looks for the direct item that is a container and holds the focused view. A responder that
    // is no view, or lies outside these sections, leaves all of them as they are.
    const auto section = std::ranges::find_if(_subitems,
        [&](const auto& item) { return focused && item->isContainer() && focused->isDescendantOf(item->view()); });
    if (section != _subitems.end())
        collapseAllSubitemsExceptItem(section->get());
}

void PnUIGadgetContainer::subitemDidBecomeFirstResponder()
{
    if (const auto parent = enclosingGadgetContainer())
        parent->collapseAllSubitemsExceptItem(this);
}

void PnUIGadgetContainer::subitemWantsFirstResponder()
{
    // Skipped while animations are queued or running, so that a request for focus does not close
    // sections in the middle of a change.
    if (const auto controller = viewController(); controller && !controller->animator()->hasAnimations())
        subitemDidBecomeFirstResponder();
}

}
