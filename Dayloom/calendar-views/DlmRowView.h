#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// Small views side by side, ordered by a sort value that each is given, and centred on the row's middle. The row
/// is as large as its views with their spacing and padding need, and empty it takes no room at all.
class DlmRowView : public UxView {
public:
    void init();

    /// A view that is in the row already moves to the place of its new value; among equal values the newest is first.
    void insertView(const Ref<UxView>& view, int sortValue);
    /// A view that is not in the row is ignored.
    void removeView(const Ref<UxView>& view);
    void removeViewAtIndex(std::size_t index);
    /// Leading to trailing.
    const std::vector<Ref<UxView>>& views() const { return _views; }
    const std::vector<int>& sortValues() const { return _sortValues; }

    /// Between neighbours.
    double spacing() const { return _spacing; }
    void setSpacing(double spacing);
    /// Before the first view and after the last.
    double padding() const { return _padding; }
    void setPadding(double padding);

    /// One fewer than there are views.
    const UxLayoutConstraints& spacingConstraints() const { return _spacingConstraints; }
    const Ref<UxLayoutConstraint>& leadingConstraint() const { return _leadingConstraint; }
    const Ref<UxLayoutConstraint>& trailingConstraint() const { return _trailingConstraint; }

    UxSize intrinsicContentSize() const override;

private:
    // Slot k holds the constraint before view k: the leading one for the first, the trailing one after the last.
    void _addConstraintAtIndex(std::size_t slot);
    void _removeConstraintAtIndex(std::size_t slot);

    double _spacing = 0;
    double _padding = 0;
    std::vector<Ref<UxView>> _views;
    std::vector<int> _sortValues;
    UxLayoutConstraints _spacingConstraints;
    Ref<UxLayoutConstraint> _leadingConstraint;
    Ref<UxLayoutConstraint> _trailingConstraint;
};

}
