#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// Where a view sits along the axis of a stack whose distribution is by gravity areas.
enum class UxStackViewGravity { Top = 1, Leading = 1, Center = 2, Bottom = 3, Trailing = 3 };

enum class UxStackViewDistribution {
    /// Each gravity packs its views at its own place: the start, the middle, the end.
    GravityAreas = -1,
    /// The views fill the stack, one after the other; their hugging decides which one grows.
    Fill = 0,
    /// As `Fill`, with all views the same size along the axis.
    FillEqually = 1,
    /// The views keep their size and the room between them is shared out evenly.
    EqualSpacing = 3,
};

using UxStackViewVisibilityPriority = float;
inline constexpr UxStackViewVisibilityPriority UxStackViewVisibilityPriorityMustHold = 1000;
inline constexpr UxStackViewVisibilityPriority UxStackViewVisibilityPriorityNotVisible = 0;

/// Lays out its views in a row or a column with constraints of its own, which it makes again whenever a view comes,
/// goes, is hidden or shown. A view that is hidden or not visible is detached: it stays in the stack's lists, but takes
/// no room. A view that is not visible is hidden by the stack as well, so that it is neither drawn nor reached where it
/// was last laid out, and is shown again when its priority is raised; its owner cannot show it meanwhile.
class UxStackView : public UxView {
public:
    static Ref<UxStackView> stackViewWithViews(const std::vector<Ref<UxView>>& views);

    void init(UxRect frame = {});

    UxLayoutOrientation orientation() const { return _orientation; }
    void setOrientation(UxLayoutOrientation orientation);
    /// The attribute across the axis on which the views line up: leading, centre, trailing, or width or height to
    /// fill the stack; in a row also first or last baseline.
    UxLayoutAttribute alignment() const { return _alignment; }
    void setAlignment(UxLayoutAttribute alignment);
    UxStackViewDistribution distribution() const { return _distribution; }
    void setDistribution(UxStackViewDistribution distribution);
    double spacing() const { return _spacing; }
    void setSpacing(double spacing);
    UxEdgeInsets edgeInsets() const { return _edgeInsets; }
    void setEdgeInsets(UxEdgeInsets insets);
    bool detachesHiddenViews() const { return _detachesHiddenViews; }
    void setDetachesHiddenViews(bool detaches);

    /// The room after the view in place of the spacing.
    void setCustomSpacing(double spacing, Borrowed<UxView> afterView);
    double customSpacingAfterView(Borrowed<UxView> view) const;
    void setVisibilityPriority(UxStackViewVisibilityPriority priority, Borrowed<UxView> view);
    UxStackViewVisibilityPriority visibilityPriorityForView(Borrowed<UxView> view) const;

    /// How strongly the stack keeps to the size of its views, along and across the axis.
    UxLayoutPriority huggingPriorityForOrientation(UxLayoutOrientation orientation) const;
    void setHuggingPriority(UxLayoutPriority priority, UxLayoutOrientation orientation);

    /// All views of the stack in the order of the gravities, detached ones included.
    std::vector<Ref<UxView>> arrangedSubviews() const;
    /// Adds the view at the end of the last gravity.
    void addArrangedSubview(Ref<UxView> view);
    void insertArrangedSubview(Ref<UxView> view, std::size_t index);
    /// The view stays a subview, shown if the stack had hidden it.
    void removeArrangedSubview(Borrowed<UxView> view);

    std::vector<Ref<UxView>> viewsInGravity(UxStackViewGravity gravity) const;
    void addView(Ref<UxView> view, UxStackViewGravity gravity);
    void insertView(Ref<UxView> view, std::size_t index, UxStackViewGravity gravity);
    void setViews(const std::vector<Ref<UxView>>& views, UxStackViewGravity gravity);
    /// Removes the view from the stack and from its subviews.
    void removeView(Borrowed<UxView> view);
    /// The views of the stack that take no room now.
    std::vector<Ref<UxView>> detachedViews() const;

    /// A row whose views line up by their first baselines, or at their tops, has the first baseline of its views.
    double firstBaselineOffsetFromTop() const override;
    void updateConstraints() override;

protected:
    void willRemoveSubview(UxView& subview) override;
    void subviewDidChangeHidden(UxView& subview) override;

private:
    struct Entry {
        Ref<UxView> view;
        UxStackViewGravity gravity;
        std::optional<double> customSpacing;
        UxStackViewVisibilityPriority visibility = UxStackViewVisibilityPriorityMustHold;
        bool isHiddenByStack = false;
    };

    Entry* _entryFor(const UxView* view);
    const Entry* _entryFor(const UxView* view) const;
    bool _isAttached(const Entry& entry) const;
    void _insert(Ref<UxView> view, std::size_t index, UxStackViewGravity gravity);
    void _hideOrShowForVisibility(Entry& entry);
    void _setHiddenByStack(Entry& entry, bool hidden);
    double _spacingAfter(const Entry& entry) const { return entry.customSpacing.value_or(_spacing); }
    void _changed();
    void _arrangeAlong(const std::vector<const Entry*>& views, UxLayoutConstraints& constraints);
    void _arrangeAcross(const std::vector<const Entry*>& views, UxLayoutConstraints& constraints);
    Ref<UxView> _guide(std::size_t index);

    std::vector<Entry> _entries;
    UxLayoutConstraints _constraints;
    std::vector<Ref<UxView>> _guides;
    UxLayoutOrientation _orientation = UxLayoutOrientation::Horizontal;
    UxLayoutAttribute _alignment = UxLayoutAttribute::CenterY;
    UxStackViewDistribution _distribution = UxStackViewDistribution::GravityAreas;
    double _spacing = 8;
    UxEdgeInsets _edgeInsets;
    std::array<UxLayoutPriority, 2> _hugging{UxLayoutPriorityDefaultLow, UxLayoutPriorityDefaultLow};
    bool _detachesHiddenViews = true;
    bool _isHidingView = false;
};

}
