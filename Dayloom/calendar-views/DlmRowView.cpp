/*
 * Lays views out in a row through a chain of constraints: leading edge, one gap between each two
 * neighbours, trailing edge. Views, sort values and gaps are parallel lists, so inserting or
 * removing a view first takes out the constraints around the place, then changes the lists, then
 * closes the chain again. The slot helpers read the current number of views, which makes that
 * order essential.
 */
#include "Dayloom/calendar-views/DlmRowView.h"

#include <algorithm>

namespace dayloom {

void DlmRowView::init()
{
    UxView::init();
    // Both sizes are pulled to 0 at a priority just below required, so the required constraints of
    // the views win and the row shrinks to fit them.
    const UxLayoutViews self{{"self", this}};
    addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:[self(0@999)]", {}, {}, self));
    addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("V:[self(0@999)]", {}, {}, self));
}

void DlmRowView::insertView(const Ref<UxView>& view, int sortValue)
{
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto orientation : {UxLayoutOrientation::Horizontal, UxLayoutOrientation::Vertical}) {
        view->setContentCompressionResistancePriority(UxLayoutPriorityRequired, orientation);
        view->setContentHuggingPriority(UxLayoutPriorityRequired, orientation);
    }
    // Removal comes before the search for the index, since it shifts the positions that follow.
    if (std::ranges::find(_views, view) != _views.end())
        removeView(view);

    // The first position whose value is not smaller: with values 1, 3, 3, a new 3 goes to index 1.
    const auto index = std::size_t(std::ranges::lower_bound(_sortValues, sortValue) - _sortValues.begin());
    // Opens the chain where the view goes in. This must happen while the old count holds, or the
    // slot at the end would not be recognised as the trailing one.
    _removeConstraintAtIndex(index);
    _views.insert(_views.begin() + std::ptrdiff_t(index), view);
    _sortValues.insert(_sortValues.begin() + std::ptrdiff_t(index), sortValue);
    addSubview(view);
    // Ascending order matters: each gap is inserted at position slot - 1, which for the second
    // slot may exist only once the first is filled.
    _addConstraintAtIndex(index);
    _addConstraintAtIndex(index + 1);

    addConstraints(
        UxLayoutConstraint::constraintsWithVisualFormat("V:|-(>=0)-[view]-(>=0)-|", {}, {}, {{"view", view.get()}}));
    addConstraint(centerYAnchor().constraintEqualTo(view->centerYAnchor()));
}

void DlmRowView::removeView(const Ref<UxView>& view)
{
    if (const auto found = std::ranges::find(_views, view); found != _views.end())
        removeViewAtIndex(std::size_t(found - _views.begin()));
}

void DlmRowView::removeViewAtIndex(std::size_t index)
{
    if (index >= _views.size())
        return;
    // A copy of the reference, because the list's own entry is erased before the view is last
    // used.
    const auto view = _views[index];
    // The higher slot goes first, as erasing the lower gap would shift the higher one.
    _removeConstraintAtIndex(index + 1);
    _removeConstraintAtIndex(index);
    _views.erase(_views.begin() + std::ptrdiff_t(index));
    _sortValues.erase(_sortValues.begin() + std::ptrdiff_t(index));
    // Joins the two neighbours, or ties the new first or last view to the edge. In an emptied row
    // it does nothing.
    _addConstraintAtIndex(index);
    view->removeFromSuperview();
}

void DlmRowView::setSpacing(double spacing)
{
    _spacing = spacing;
    for (const auto& constraint : _spacingConstraints)
        constraint->setConstant(spacing);
}

void DlmRowView::setPadding(double padding)
{
    _padding = padding;
    if (_leadingConstraint)
        _leadingConstraint->setConstant(padding);
    if (_trailingConstraint)
        _trailingConstraint->setConstant(-padding);
}

UxSize DlmRowView::intrinsicContentSize() const
{
    UxSize size{2 * _padding, 0};
    for (const auto& view : _views) {
        const auto own = view->intrinsicContentSize();
        size.width += std::max(own.width, 0.0);
        size.height = std::max(size.height, own.height);
    }
    // The count is unsigned, so subtracting 1 from 0 would wrap. Widths 10 and 20 with spacing 4
    // and padding 2 give 4 + 30 + 4 = 38.
    if (!_views.empty())
        size.width += double(_views.size() - 1) * _spacing;
    return size;
}

void DlmRowView::_addConstraintAtIndex(std::size_t slot)
{
    const std::size_t count = _views.size();
    if (count == 0)
        return;
    if (slot == 0) {
        _leadingConstraint = _views.front()->leadingAnchor().constraintEqualTo(leadingAnchor(), _padding);
        addConstraint(_leadingConstraint);
    } else if (slot == count) {
        _trailingConstraint = _views.back()->trailingAnchor().constraintEqualTo(trailingAnchor(), -_padding);
        addConstraint(_trailingConstraint);
    } else {
        const auto constraint =
            _views[slot]->leadingAnchor().constraintEqualTo(_views[slot - 1]->trailingAnchor(), _spacing);
        _spacingConstraints.insert(_spacingConstraints.begin() + std::ptrdiff_t(slot - 1), constraint);
        addConstraint(constraint);
    }
}

void DlmRowView::_removeConstraintAtIndex(std::size_t slot)
{
    const std::size_t count = _views.size();
    if (count == 0)
        return;
    if (slot == 0) {
        // The member is cleared as well, so that setPadding skips an edge that has no constraint.
        removeConstraint(std::exchange(_leadingConstraint, nullptr));
    } else if (slot == count) {
        removeConstraint(std::exchange(_trailingConstraint, nullptr));
    } else {
        removeConstraint(_spacingConstraints[slot - 1]);
        _spacingConstraints.erase(_spacingConstraints.begin() + std::ptrdiff_t(slot - 1));
    }
}

}
