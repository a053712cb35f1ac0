/*
 * Finds views for points and for the keyboard, and holds what a view offers to the mouse, menus
 * and drags. Hit testing turns the point into each view's coordinates on the way down and tries
 * the last subview first. Key views form a chain of weak links in both directions, which the
 * search for a valid one follows. Rarely needed settings are written through extras() and read
 * through extrasOrDefaults().
 */
#include "basework/UxNotificationCenter.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/UxWindow.h"

#include <ranges>

namespace dayloom {
namespace {

Ref<UxView> firstValidKeyView(const UxView& start, Ref<UxView> (UxView::*step)() const)
{
    // The chain may run into a loop that does not lead back to the start.
    std::set<const UxView*> seen;
    // Ends at a missing link or at the first view met twice. The start is not marked beforehand,
    // so a loop that leads back to it may return the start itself.
    for (auto view = (start.*step)(); view && seen.insert(view.get()).second; view = (*view.*step)()) {
        // A view may stay reachable while hidden, to show itself when it gets the keyboard.
        if (view->canBecomeKeyView() && view->window() == start.window())
            return view;
    }
    return nullptr;
}

}

// Takes the point in the superview's coordinates, as frames are. A view outside whose frame the
// point lies hides its whole subtree from the search, even subviews that reach beyond it.
void UxView::Private::collectViewsAt(UxPoint pointInSuperview, std::vector<Ref<UxView>>& views)
{
    if (isHidden || !frame.contains(pointInSuperview))
        return;
    const auto point = fromSuperview(pointInSuperview);
    for (const auto& subview : subviews | std::views::reverse)
        subview->_private->collectViewsAt(point, views);
    // Added after its subviews, which puts the deepest views first.
    views.push_back(refTo(&view));
}

void UxView::Private::updateTrackingAreas(bool hasMoved)
{
    // The Tracking flag stays set while the view is hidden.
    if (isHidden)
        return;
    // An unmoved view without work of its own only passes the call on to subviews that have some.
    if (!hasMoved && !has(work, ViewWork::Tracking)) {
        forSubviewsWith(ViewWork::Tracking, [](Private& subview) { subview.updateTrackingAreas(); });
        return;
    }
    // Both flags are cleared before the call, so requests made during the update remain.
    work = work & ~ViewWork::Tracking;
    workBelow = workBelow & ~ViewWork::Tracking;
    view.updateTrackingAreas();
    // Every subview is updated, flagged or not, because its areas moved along with this view.
    for (std::size_t index = 0; index < subviews.size(); ++index)
        Ref(subviews[index])->_private->updateTrackingAreas(true);
}

Ref<UxView> UxView::hitTest(UxPoint point)
{
    if (isHidden() || !frame().contains(point))
        return nullptr;
    const auto inside = _private->fromSuperview(point);
    for (const auto& subview : subviews() | std::views::reverse) {
        if (auto hit = subview->hitTest(inside))
            return hit;
    }
    return refTo(this);
}

bool UxView::acceptsFirstMouse(const UxEvent&) const
{
    return true;
}

bool UxView::takesFocusOnClick() const
{
    return acceptsFirstResponder();
}

void UxView::addTrackingArea(const UxTrackingArea& area)
{
    _private->extras().trackingAreas.push_back(area);
}

void UxView::removeTrackingArea(const UxTrackingArea& area)
{
    // Removes every entry equal to the area, not just the first.
    std::erase(_private->extras().trackingAreas, area);
}

void UxView::updateTrackingAreas()
{
    UxNotificationCenter::defaultCenter().post(UxViewDidUpdateTrackingAreasNotification, this);
}

void UxView::addCursorRect(UxRect rect, UxCursor cursor)
{
    _private->extras().cursorRects.emplace_back(rect, cursor);
}

std::string UxView::toolTip() const
{
    return _private->extrasOrDefaults().toolTip;
}

void UxView::setToolTip(std::string text)
{
    _private->extras().toolTip = std::move(text);
}

const std::string& UxView::identifier() const
{
    return _private->identifier;
}

void UxView::setIdentifier(std::string identifier)
{
    _private->identifier = std::move(identifier);
}

Ref<UxMenu> UxView::menuForEvent(const UxEvent&)
{
    return nullptr;
}

Ref<UxMenuItem> UxView::enclosingMenuItem() const
{
    const auto item = _private->extrasOrDefaults().menuItem.lock();
    // The nearest item wins: the view's own, else that of the closest ancestor that has one.
    return item || !_private->superview ? item : _private->superview->enclosingMenuItem();
}

const std::vector<std::string>& UxView::registeredDraggedTypes() const
{
    return _private->extrasOrDefaults().draggedTypes;
}

void UxView::registerForDraggedTypes(std::vector<std::string> types)
{
    _private->extras().draggedTypes = std::move(types);
}

UxDragOperation UxView::draggingEntered(const UxDraggingInfo&)
{
    return UxDragOperation::None;
}

UxDragOperation UxView::draggingUpdated(const UxDraggingInfo& info)
{
    // By default each update repeats the answer to draggingEntered.
    return draggingEntered(info);
}

bool UxView::performDragOperation(const UxDraggingInfo&)
{
    return false;
}

bool UxView::performKeyEquivalent(const UxEvent& event)
{
    // Works on a copy, since handling the key may change the subviews. The first subview that
    // takes the event ends the search.
    return std::ranges::any_of(std::vector(subviews()),
        [&](const auto& subview) { return !subview->isHidden() && subview->performKeyEquivalent(event); });
}

bool UxView::canBecomeKeyView() const
{
    return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor();
}

Ref<UxView> UxView::nextKeyView() const
{
    return _private->extrasOrDefaults().nextKeyView.lock();
}

void UxView::setNextKeyView(Borrowed<UxView> view)
{
    // The old neighbour's back link is cleared only if it still points here. If A and then B chose
    // C as next, C points back to B, and must go on doing so when A chooses another.
    if (const auto old = nextKeyView(); old && old->previousKeyView().get() == this)
        old->_private->extras().previousKeyView.reset();
    // A null view just ends the chain here.
    _private->extras().nextKeyView = refTo(view.get());
    if (view)
        view->_private->extras().previousKeyView = refTo(this);
}

Ref<UxView> UxView::previousKeyView() const
{
    return _private->extrasOrDefaults().previousKeyView.lock();
}

Ref<UxView> UxView::nextValidKeyView() const
{
    return firstValidKeyView(*this, &UxView::nextKeyView);
}

Ref<UxView> UxView::previousValidKeyView() const
{
    return firstValidKeyView(*this, &UxView::previousKeyView);
}

bool UxView::isFirstResponder() const
{
    return _private->window && _private->window->firstResponder().get() == this;
}

}
