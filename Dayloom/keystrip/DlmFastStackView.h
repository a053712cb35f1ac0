#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// A row or a column of views for lists that grow and shrink at their ends many times a second. Each view is tied
/// only to its neighbours and, at the ends, to the stack, so a change at an end touches the constraints next to it
/// and leaves the rest alone. The orientation, distribution, spacing and insets are read as constraints are made.
class DlmFastStackView : public UxView {
public:
    enum class Orientation { Row = 0, Column = 1 };
    enum class Distribution { Natural = 0, EqualSizes = 1 };

    void init();

    /// In order: leading to trailing, or top to bottom.
    const std::vector<Ref<UxView>>& views() const { return _views; }
    /// Takes the place of the views now arranged.
    void setViews(std::vector<Ref<UxView>> views);

    Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation) { _orientation = orientation; }
    /// With equal sizes, each view is as long along the axis as its neighbour.
    Distribution distribution() const { return _distribution; }
    void setDistribution(Distribution distribution) { _distribution = distribution; }
    double spacing() const { return _spacing; }
    void setSpacing(double spacing) { _spacing = spacing; }
    /// A positive trailing or bottom inset moves the last view outward, as the leading or top one moves the first
    /// inward.
    UxEdgeInsets edgeInsets() const { return _edgeInsets; }
    void setEdgeInsets(UxEdgeInsets insets) { _edgeInsets = insets; }

    /// Each adds the view at an end and lays out the stack at once, so that the view has its frame on return.
    void prependView(const Ref<UxView>& view);
    void appendView(const Ref<UxView>& view);
    /// Nothing for an empty stack.
    void removeFirstView();
    void removeLastView();
    /// Links the neighbours of a view from the middle to each other; nothing for a view that is not arranged.
    void removeView(const Ref<UxView>& view);
    void removeAllSubviews();

    const Ref<UxLayoutConstraint>& firstConstraint() const { return _firstConstraint; }
    const Ref<UxLayoutConstraint>& lastConstraint() const { return _lastConstraint; }

private:
    bool _isRow() const { return _orientation == Orientation::Row; }
    void _constrainFirstView();
    void _constrainLastView();
    void _constrainViewLeftRight(const Ref<UxView>& earlier, const Ref<UxView>& later);
    void _constrainNonOrientationEdges(const Ref<UxView>& view);

    std::vector<Ref<UxView>> _views;
    Orientation _orientation = Orientation::Row;
    Distribution _distribution = Distribution::Natural;
    double _spacing = 0;
    UxEdgeInsets _edgeInsets;
    Ref<UxLayoutConstraint> _firstConstraint;
    Ref<UxLayoutConstraint> _lastConstraint;
};

}
