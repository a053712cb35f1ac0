/*
 * Groups layout items into a tree and tracks which of them are displayed. `_subitems` holds all
 * children in order, while `_displayedItems` holds those that the last `updateGadgetVisibility`
 * found willing to display; a difference between passes makes the container view renew its
 * constraints. Objects, updates and saves travel down through the children, and questions such as
 * `isEditable` are true if one child says so. Questions about neighbours read the displayed list
 * and, at its edges, the linked previous and next containers.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"

#include "Dayloom/Pendraview/PnUIGadgetContainerView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/windows/UxPasteboard.h"

#include <ranges>

namespace dayloom {
namespace {

bool isExpandedContainer(const Ref<PnUILayoutItem>& item)
{
    return item && item->isContainer() && item->isExpanded();
}

}

void PnUIGadgetContainer::init(const Ref<PnViewController>& viewController, bool isTopLevel)
{
    PnUILayoutItem::init(viewController);
    _isTopLevelContainer = isTopLevel;
    _containerView = make<PnUIGadgetContainerView>(refTo(this));
    _containerView->setContentHuggingPriority(verticalHuggingPriority(), UxLayoutOrientation::Vertical);

    _topDivider = make<PnUIGadgetContainerDividerView>();
    _bottomDivider = make<PnUIGadgetContainerDividerView>();
    _backgroundView = make<PnUIVibrantView>();
    // Added before any subitem, so the decorations lie beneath the rows' views. They stay hidden
    // until something shows them.
    for (const auto& decoration : {_topDivider, _bottomDivider, _backgroundView}) {
        decoration->setHidden(true);
        _containerView->addSubview(decoration);
    }
}

Ref<PnUIGadgetContainer> PnUIGadgetContainer::fixedContainer(const Ref<PnViewController>& viewController)
{
    auto container = make<PnUIGadgetContainer>(viewController);
    // Set before any item is added, because `addSubitem` reads this flag when deciding whether to
    // pass the expanded state on.
    container->_doNotPassdownExpandedState = true;
    container->_ignoresMouseEvents = true;
    return container;
}

void PnUIGadgetContainer::addSubitem(const Ref<PnUILayoutItem>& item)
{
    // Adding an item again keeps its place and makes no second entry, but the steps below still
    // run.
    if (std::ranges::count(_subitems, item) == 0)
        _subitems.push_back(item);
    if (!_doNotPassdownExpandedState)
        item->setExpanded(_isExpanded);
    item->setParentItem(refTo(this));
    // Until a pass finds that it displays, the view is out of the layout and costs nothing.
    item->view()->setHidden(std::ranges::count(_displayedItems, item) == 0);
    _containerView->addSubview(item->view());
    if (const auto controller = viewController())
        controller->updateDragTypes();
}

void PnUIGadgetContainer::addSubitems(const Items& items)
{
    for (const auto& item : items)
        addSubitem(item);
}

void PnUIGadgetContainer::removeSubitem(const Ref<PnUILayoutItem>& item)
{
    // The argument may refer to an element of `_subitems` itself; this copy keeps the item alive
    // and the reference valid through the erasing below.
    const auto removed = item;
    if (std::erase(_subitems, removed) == 0)
        return;
    if (std::erase(_displayedItems, removed) > 0)
        _containerView->setNeedsUpdateConstraints();
    removed->view()->removeFromSuperview();
    removed->setParentItem(nullptr);
    if (const auto controller = viewController())
        controller->updateDragTypes();
}

void PnUIGadgetContainer::removeSubitems(const Items& items)
{
    // Works on a copy, since the caller may pass the container's own list, which shrinks with each
    // removal.
    for (const auto& item : Items(items))
        removeSubitem(item);
}

Ref<PnUIGadgetContainer> PnUIGadgetContainer::enclosingGadgetContainerForLayoutItem(const PnUILayoutItem& item)
{
    const auto parent = item.parentItem();
    // An item that is its own parent would recurse forever.
    if (!parent || parent.get() == &item)
        return nullptr;
    // A parent that is no container, such as a composite, is asked for its own container. The cast
    // is unchecked, so `isContainer()` must be true only for this class and its subclasses.
    return parent->isContainer() ? std::static_pointer_cast<PnUIGadgetContainer>(parent)
                                 : parent->enclosingGadgetContainer();
}

void PnUIGadgetContainer::enumerateSubitemsUsingBlock(const SubitemBlock& block) const
{
    bool stop = false;
    // The block gets its own reference, so the item outlives the call even if the block removes
    // it. The size is read anew on each turn for the same reason.
    for (std::size_t index = 0; index < _subitems.size() && !stop; ++index)
        block(Ref(_subitems[index]), index, stop);
}

void PnUIGadgetContainer::enumerateSubcontainersUsingBlock(const SubitemBlock& block) const
{
    // The index counts all subitems: in a list of a gadget and then a container, the container is
    // reported with index 1.
    enumerateSubitemsUsingBlock([&](const auto& item, std::size_t index, bool& stop) {
        if (item->isContainer())
            block(item, index, stop);
    });
}

void PnUIGadgetContainer::enumerateAllDescendantsDepthFirstUsingBlock(const DescendantBlock& block) const
{
    // Descendants come before the container that holds them: for a container with one gadget,
    // followed by a second gadget, the order is inner gadget, container, second gadget.
    enumerateSubitemsUsingBlock([&](const Ref<PnUILayoutItem>& item, std::size_t, bool& stop) {
        if (item->isContainer())
            static_cast<PnUIGadgetContainer&>(*item).enumerateAllDescendantsDepthFirstUsingBlock(block);
        block(item, stop);
    });
}

void PnUIGadgetContainer::enumerateAllDescendantsBreadthFirstUsingBlock(const DescendantBlock& block) const
{
    auto queue = _subitems;
    bool stop = false;
    // The queue grows while it is walked, so this goes by index and copies each item; an added
    // item may move the storage. Items already queued are skipped, which keeps the walk finite
    // even if an item were reachable twice.
    for (std::size_t index = 0; index < queue.size() && !stop; ++index) {
        const auto item = queue[index];
        block(item, stop);
        item->enumerateSubitemsUsingBlock([&](const auto& subItem, std::size_t, bool&) {
            if (subItem.get() != this && std::ranges::count(queue, subItem) == 0)
                queue.push_back(subItem);
        });
    }
}

void PnUIGadgetContainer::enumerateCurrentlyDisplayedItemsWithNeighborsUsingBlock(
    const std::function<void(const Ref<PnUILayoutItem>&, const Ref<PnUILayoutItem>&, const Ref<PnUILayoutItem>&)>&
        block) const
{
    // A copy keeps the neighbours consistent if the block causes a visibility pass.
    const auto items = _displayedItems;
    for (std::size_t index = 0; index < items.size(); ++index)
        block(items[index], index > 0 ? items[index - 1] : nullptr,
            index + 1 < items.size() ? items[index + 1] : nullptr);
}

void PnUIGadgetContainer::updateGadgetVisibility()
{
    Items displayed;
    for (const auto& item : _subitems) {
        if (!item->shouldDisplay())
            continue;
        displayed.push_back(item);
        // Only displayed containers are descended into; a container that is not displayed keeps
        // its former list until it displays again.
        if (const auto container = as<PnUIGadgetContainer>(item))
            container->updateGadgetVisibility();
    }
    // The lists are compared in order, so a mere change of order also renews the constraints,
    // while an equal result costs no layout.
    if (std::exchange(_displayedItems, displayed) != displayed)
        _containerView->setNeedsUpdateConstraints();
}

Ref<PnUILayoutItem> PnUIGadgetContainer::lastVisibleGadget() const
{
    for (const auto& item : _displayedItems | std::views::reverse) {
        const auto container = as<PnUIGadgetContainer>(item);
        // A collapsed container is searched in turn. If it displays nothing the result is null,
        // and the loop moves on to the item above it.
        if (auto last = container && !container->isExpanded() ? container->lastVisibleGadget() : item)
            return last;
    }
    return nullptr;
}

Ref<PnUIGadgetContainer> PnUIGadgetContainer::_containerAbove(const PnUILayoutItem& item) const
{
    const auto position = std::ranges::find(_displayedItems, &item, &Ref<PnUILayoutItem>::get);
    if (position == _displayedItems.end())
        return nullptr;
    // Within the list, only the direct neighbour counts; if that is a plain gadget, the cast
    // yields null.
    if (position != _displayedItems.begin())
        return as<PnUIGadgetContainer>(position[-1]);
    // The first item looks to the containers before this one, passing over those that display
    // nothing. The walk ends if the links lead back here.
    for (auto other = _previousContainer.lock(); other && other.get() != this;
         other = other->_previousContainer.lock()) {
        if (!other->_displayedItems.empty())
            return as<PnUIGadgetContainer>(other->_displayedItems.back());
    }
    return nullptr;
}

bool PnUIGadgetContainer::itemIsAdjacentlyBelowExpandedContainer(const PnUILayoutItem& item) const
{
    return isExpandedContainer(_containerAbove(item));
}

bool PnUIGadgetContainer::itemIsAdjacentlyBelowVisibleDividerLine(const PnUILayoutItem& item) const
{
    const auto above = _containerAbove(item);
    return above && above->shouldDrawBottomDivider();
}

bool PnUIGadgetContainer::itemIsAdjacentToExpandedContainer(const PnUILayoutItem& item) const
{
    const auto edgeOf = [](const Weak<PnUIGadgetContainer>& neighbor, bool first) {
        const auto container = neighbor.lock();
        if (!container || container->_displayedItems.empty())
            return Ref<PnUILayoutItem>();
        return first ? container->_displayedItems.front() : container->_displayedItems.back();
    };
    bool isAdjacent = false;
    enumerateCurrentlyDisplayedItemsWithNeighborsUsingBlock(
        [&](const auto& displayed, const auto& above, const auto& below) {
            if (displayed.get() == &item) {
                // A missing neighbour inside this container is replaced by the nearest item of the
                // adjoining one: the last of the previous or the first of the next. Unlike
                // `_containerAbove`, this looks just one container away. An item that isn't
                // displayed never matches and gives false.
                isAdjacent = isExpandedContainer(above ? above : edgeOf(_previousContainer, false))
                    || isExpandedContainer(below ? below : edgeOf(_nextContainer, true));
            }
        });
    return isAdjacent;
}

Ref<UxView> PnUIGadgetContainer::view() const
{
    return _containerView;
}

bool PnUIGadgetContainer::shouldDisplay() const
{
    return std::ranges::any_of(_subitems, &PnUILayoutItem::shouldDisplay);
}

void PnUIGadgetContainer::setObject(const Ref<PnObject>& object)
{
    // Collapses first, so the new object reaches the items in the collapsed state.
    setExpanded(false, false);
    for (const auto& item : subItems())
        item->setObject(object);
}

bool PnUIGadgetContainer::updateWithDiff(const PnChangeSummary* changes)
{
    bool hasVisibilityChanged = false;
    for (const auto& item : subItems())
        hasVisibilityChanged |= item->updateWithDiff(changes);
    return hasVisibilityChanged;
}

bool PnUIGadgetContainer::isEditable() const
{
    return std::ranges::any_of(_subitems, &PnUILayoutItem::isEditable);
}

bool PnUIGadgetContainer::needsExpansion() const
{
    return std::ranges::any_of(_subitems, &PnUILayoutItem::needsExpansion);
}

bool PnUIGadgetContainer::wantsAnimationSuppression() const
{
    return std::ranges::any_of(_subitems, &PnUILayoutItem::wantsAnimationSuppression);
}

void PnUIGadgetContainer::updateScrollState()
{
    _containerView->setNeedsDisplay();
    for (const auto& item : subItems())
        item->updateScrollState();
}

double PnUIGadgetContainer::preferredWidth() const
{
    // Never below 0, which is also the result without subitems; widths of 200 and 260 give 260.
    double widest = 0;
    for (const auto& item : _subitems)
        widest = std::max(widest, item->preferredWidth());
    return widest;
}

void PnUIGadgetContainer::setNeedsUpdateConstraints(bool needs)
{
    // Reaches nested containers through their own override, so the whole subtree is marked.
    for (const auto& item : _subitems)
        item->setNeedsUpdateConstraints(needs);
    _containerView->setNeedsUpdateConstraints(needs);
}

std::vector<std::string> PnUIGadgetContainer::claimedPboardTypes() const
{
    std::vector<std::string> types;
    enumerateAllDescendantsDepthFirstUsingBlock(
        [&](const auto& item, bool&) { std::ranges::move(item->claimedPboardTypes(), std::back_inserter(types)); });
    return types;
}

bool PnUIGadgetContainer::performDragOperation(const UxDraggingInfo& info)
{
    bool isAccepted = false;
    enumerateAllDescendantsBreadthFirstUsingBlock([&](const auto& item, bool& stop) {
        // Only items that claim a type on the pasteboard are asked, and the first to accept ends
        // the search; a refusal lets it go on. A nested container comes up before its contents and
        // claims their types, so it searches them itself.
        if (info.draggingPasteboard->availableTypeFromArray(item->claimedPboardTypes()))
            stop = isAccepted = item->performDragOperation(info);
    });
    return isAccepted;
}

void PnUIGadgetContainer::savePendingChanges()
{
    // Nested containers pass this on in turn, so edits still held by deeper rows are saved too.
    for (const auto& item : subItems())
        item->savePendingChanges();
}

}
