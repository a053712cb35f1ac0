#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// Makes constraints and activates them. Unless it says otherwise, an operation also switches the views it is given
/// to constraint-based layout.
class DlmAutoLayout {
public:
    using View = Borrowed<UxView>;
    using Constraint = Ref<UxLayoutConstraint>;
    using Attribute = UxLayoutAttribute;

    DlmAutoLayout() = delete;

    /// view.attribute (relation) other.otherAttribute + constant. Null without a view; the other may be null.
    static Constraint alignView(View view, Attribute attribute, UxLayoutRelation relation, View other,
        Attribute otherAttribute, double constant, UxLayoutPriority priority = UxLayoutPriorityRequired);
    static Constraint alignView(
        View view, Attribute attribute, View other, Attribute otherAttribute, double constant = 0);
    static Constraint alignView(View view, View other, Attribute attribute, double constant = 0);
    static Constraint alignViewWithPriority(View view, View other, Attribute attribute, UxLayoutPriority priority);
    static Constraint alignView(View view, Attribute attribute, double constant);
    /// Aligns all the others with the first.
    static void alignViews(const std::vector<Ref<UxView>>& views, Attribute attribute);
    /// Puts the spacing between two siblings, or between the facing edges of a view and one inside it.
    static Constraint alignLeadingView(View leadingView, View trailingView, double spacing = 0, bool minimum = false);

    static void setWidth(double width, View view);
    static void setHeight(double height, View view);
    static void setSize(UxSize size, View view);

    static void installConstraintsWithVisualFormat(std::string_view format, const UxLayoutViews& views,
        const UxLayoutMetrics& metrics = {}, UxLayoutFormatOptions options = {});
    static void spanContainerWidthForView(View view);
    static void spanContainerHeightForView(View view);
    static void fillContainerWithView(View view);

    /// These four leave it to their caller to switch the views over.
    static void spanWidthOfView(View view, View spanningView, double inset = 0);
    static void spanHeightOfView(View view, View spanningView, double inset = 0);
    static void fillView(View view, View fillingView);
    static void centerView(View view, View inView);

    static void requireIntrinsicSizeForView(View view);
    static void enableAutoLayoutForViews(const std::vector<View>& views);
};

}
