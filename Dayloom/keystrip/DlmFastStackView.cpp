/*
 * Arranges views in a row or column by adding and removing only the constraints a change affects,
 * instead of rebuilding the arrangement. _views keeps the order, and two stored constraints pin
 * the first and last view to the stack's edges. The links between neighbours are not stored; they
 * go when either view leaves the hierarchy. Each change therefore updates _views first and then
 * pins or links whatever has become an end or a new pair.
 */
#include "Dayloom/keystrip/DlmFastStackView.h"

#include "Dayloom/keystrip/DlmKeystripLayout.h"

namespace dayloom {
namespace {

// Switches a constraint on and hands it back, so it can be stored in the same expression.
Ref<UxLayoutConstraint> activated(Ref<UxLayoutConstraint> constraint)
{
    constraint->setActive(true);
    return constraint;
}

}

void DlmFastStackView::init()
{
    UxView::init();
}

// Starts over: the old views leave, then the new ones are appended in the given order.
void DlmFastStackView::setViews(std::vector<Ref<UxView>> views)
{
    removeAllSubviews();
    for (const auto& view : views)
        appendView(view);
}

// Puts a view before the present first one, which is noted before the list changes. In an empty
// stack there is no such view, and the null passed to _constrainViewLeftRight makes it pin the new
// view's far end as well.
void DlmFastStackView::prependView(const Ref<UxView>& view)
{
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(view, UxWindowOrderingMode::Below);
    const auto former = _views.empty() ? nullptr : _views.front();
    _views.insert(_views.begin(), view);
    _constrainNonOrientationEdges(view);
    _constrainFirstView();
    _constrainViewLeftRight(view, former);
    layoutSubtreeIfNeeded();
}

// The mirror image of prependView: the new view takes over the end pin and is linked to the former
// last view, or pinned at the start too if it is alone.
void DlmFastStackView::appendView(const Ref<UxView>& view)
{
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(view);
    const auto former = _views.empty() ? nullptr : _views.back();
    _views.push_back(view);
    _constrainNonOrientationEdges(view);
    _constrainLastView();
    _constrainViewLeftRight(former, view);
    layoutSubtreeIfNeeded();
}

void DlmFastStackView::removeFirstView()
{
    if (_views.empty())
        return;
    const auto view = _views.front();
    _views.erase(_views.begin());
    // Leaving the stack takes the view's own constraints with it, its pin and its link among them.
    view->removeFromSuperview();
    // With no view left the pins are dropped; otherwise the next view has become first and needs
    // its own pin. If just one view remains, its end pin is still in force.
    if (_views.empty())
        _firstConstraint = _lastConstraint = nullptr;
    else
        _constrainFirstView();
}

void DlmFastStackView::removeLastView()
{
    if (_views.empty())
        return;
    const auto view = _views.back();
    _views.pop_back();
    view->removeFromSuperview();
    if (_views.empty())
        _firstConstraint = _lastConstraint = nullptr;
    else
        _constrainLastView();
}

// A view at either end goes through the methods that renew the edge pin. One in the middle leaves
// a gap to be closed, and one not in the stack is ignored.
void DlmFastStackView::removeView(const Ref<UxView>& view)
{
    if (_views.empty())
        return;
    if (view == _views.front())
        return removeFirstView();
    if (view == _views.back())
        return removeLastView();
    const auto found = std::find(_views.begin(), _views.end(), view);
    if (found == _views.end())
        return;
    // After the erase this index refers to the view that followed. Removing B from A, B, C gives
    // index 1, so A at 0 is linked to C at 1. Both exist because the ends were handled above.
    const auto index = found - _views.begin();
    _views.erase(found);
    view->removeFromSuperview();
    _constrainViewLeftRight(_views[index - 1], _views[index]);
}

void DlmFastStackView::removeAllSubviews()
{
    // Walks over a copy, since each removal alters the list of subviews. Every subview goes, not
    // only those recorded in _views.
    for (const auto& subview : std::vector(subviews()))
        subview->removeFromSuperview();
    _views.clear();
    _firstConstraint = _lastConstraint = nullptr;
}

// Moves the start pin to the current first view; the list must not be empty. The old pin is
// released first, or the former first view would stay tied to the same edge.
void DlmFastStackView::_constrainFirstView()
{
    DlmDeactivate(_firstConstraint);
    auto& first = *_views.front();
    _firstConstraint = activated(_isRow() ? first.leadingAnchor().constraintEqualTo(leadingAnchor(), _edgeInsets.left)
                                          : first.topAnchor().constraintEqualTo(topAnchor(), _edgeInsets.top));
}

// The counterpart for the last view, with the same need for a non-empty list.
void DlmFastStackView::_constrainLastView()
{
    DlmDeactivate(_lastConstraint);
    auto& last = *_views.back();
    _lastConstraint = activated(_isRow() ? last.trailingAnchor().constraintEqualTo(trailingAnchor(), _edgeInsets.right)
                                         : last.bottomAnchor().constraintEqualTo(bottomAnchor(), _edgeInsets.bottom));
}

// Links two neighbours; a null on one side means there is no neighbour, so the other view is
// pinned to that edge instead. With a spacing of 4, a view ending at 50 puts the next one's start
// at 54.
void DlmFastStackView::_constrainViewLeftRight(const Ref<UxView>& earlier, const Ref<UxView>& later)
{
    if (!earlier)
        return _constrainFirstView();
    if (!later)
        return _constrainLastView();
    // Equal sizes are set pair by pair, which makes the whole chain equal. Closing a gap must
    // therefore restore this link too, as removeView does by coming through here.
    const bool equalSizes = _distribution == Distribution::EqualSizes;
    if (_isRow()) {
        later->leadingAnchor().constraintEqualTo(earlier->trailingAnchor(), _spacing)->setActive(true);
        if (equalSizes)
            earlier->widthAnchor().constraintEqualTo(later->widthAnchor())->setActive(true);
    } else {
        later->topAnchor().constraintEqualTo(earlier->bottomAnchor(), _spacing)->setActive(true);
        if (equalSizes)
            earlier->heightAnchor().constraintEqualTo(later->heightAnchor())->setActive(true);
    }
}

// Ties both sides of a view across the stack's direction, top and bottom in a row, leading and
// trailing in a column. These do not depend on the neighbours, so they are set once, when the view
// is added.
void DlmFastStackView::_constrainNonOrientationEdges(const Ref<UxView>& view)
{
    if (_isRow()) {
        UxLayoutConstraint::activateConstraints({view->topAnchor().constraintEqualTo(topAnchor(), _edgeInsets.top),
            view->bottomAnchor().constraintEqualTo(bottomAnchor(), _edgeInsets.bottom)});
    } else {
        UxLayoutConstraint::activateConstraints(
            {view->leadingAnchor().constraintEqualTo(leadingAnchor(), _edgeInsets.left),
                view->trailingAnchor().constraintEqualTo(trailingAnchor(), _edgeInsets.right)});
    }
}

}
