#include "Dayloom/DlmAutoLayout.h"

namespace dayloom {

using Constraint = DlmAutoLayout::Constraint;

Constraint DlmAutoLayout::alignView(View view, Attribute attribute, UxLayoutRelation relation, View other,
    Attribute otherAttribute, double constant, UxLayoutPriority priority)
{
    if (!view)
        return nullptr;
    enableAutoLayoutForViews({view, other});
    auto constraint = make<UxLayoutConstraint>(view, attribute, relation, other, otherAttribute, 1, constant, priority);
    constraint->setActive(true);
    return constraint;
}

Constraint DlmAutoLayout::alignView(
    View view, Attribute attribute, View other, Attribute otherAttribute, double constant)
{
    return alignView(view, attribute, UxLayoutRelation::Equal, other, otherAttribute, constant);
}

Constraint DlmAutoLayout::alignView(View view, View other, Attribute attribute, double constant)
{
    return alignView(view, attribute, other, attribute, constant);
}

Constraint DlmAutoLayout::alignViewWithPriority(View view, View other, Attribute attribute, UxLayoutPriority priority)
{
    return alignView(view, attribute, UxLayoutRelation::Equal, other, attribute, 0, priority);
}

Constraint DlmAutoLayout::alignView(View view, Attribute attribute, double constant)
{
    return alignView(view, attribute, nullptr, Attribute::NotAnAttribute, constant);
}

void DlmAutoLayout::alignViews(const std::vector<Ref<UxView>>& views, Attribute attribute)
{
    for (const auto& view : views) {
        if (view != views.front())
            alignView(view, views.front(), attribute);
    }
}

Constraint DlmAutoLayout::alignLeadingView(View leadingView, View trailingView, double spacing, bool minimum)
{
    const auto liesInside = [](View view, View other) { return view && view->isDescendantOf(other.get()); };
    return alignView(trailingView, liesInside(leadingView, trailingView) ? Attribute::Trailing : Attribute::Leading,
        minimum ? UxLayoutRelation::GreaterThanOrEqual : UxLayoutRelation::Equal, leadingView,
        liesInside(trailingView, leadingView) ? Attribute::Leading : Attribute::Trailing, spacing);
}

void DlmAutoLayout::setWidth(double width, View view)
{
    alignView(view, Attribute::Width, width);
}

void DlmAutoLayout::setHeight(double height, View view)
{
    alignView(view, Attribute::Height, height);
}

void DlmAutoLayout::setSize(UxSize size, View view)
{
    setWidth(size.width, view);
    setHeight(size.height, view);
}

void DlmAutoLayout::installConstraintsWithVisualFormat(
    std::string_view format, const UxLayoutViews& views, const UxLayoutMetrics& metrics, UxLayoutFormatOptions options)
{
    for (const auto& [name, view] : views)
        enableAutoLayoutForViews({view});
    UxLayoutConstraint::activateConstraints(
        UxLayoutConstraint::constraintsWithVisualFormat(format, options, metrics, views));
}

void DlmAutoLayout::spanContainerWidthForView(View view)
{
    installConstraintsWithVisualFormat("H:|[view]|", {{"view", view}});
}

void DlmAutoLayout::spanContainerHeightForView(View view)
{
    installConstraintsWithVisualFormat("V:|[view]|", {{"view", view}});
}

void DlmAutoLayout::fillContainerWithView(View view)
{
    spanContainerWidthForView(view);
    spanContainerHeightForView(view);
}

void DlmAutoLayout::spanWidthOfView(View view, View spanningView, double inset)
{
    UxLayoutConstraint::activateConstraints(
        {spanningView->leadingAnchor().constraintEqualTo(view->leadingAnchor(), inset),
            spanningView->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -inset)});
}

void DlmAutoLayout::spanHeightOfView(View view, View spanningView, double inset)
{
    UxLayoutConstraint::activateConstraints({spanningView->topAnchor().constraintEqualTo(view->topAnchor(), inset),
        spanningView->bottomAnchor().constraintEqualTo(view->bottomAnchor(), -inset)});
}

void DlmAutoLayout::fillView(View view, View fillingView)
{
    spanWidthOfView(view, fillingView);
    spanHeightOfView(view, fillingView);
}

void DlmAutoLayout::centerView(View view, View inView)
{
    UxLayoutConstraint::activateConstraints({view->centerXAnchor().constraintEqualTo(inView->centerXAnchor()),
        view->centerYAnchor().constraintEqualTo(inView->centerYAnchor())});
}

void DlmAutoLayout::requireIntrinsicSizeForView(View view)
{
    for (const auto orientation : {UxLayoutOrientation::Horizontal, UxLayoutOrientation::Vertical}) {
        view->setContentCompressionResistancePriority(UxLayoutPriorityRequired, orientation);
        view->setContentHuggingPriority(UxLayoutPriorityRequired, orientation);
    }
}

void DlmAutoLayout::enableAutoLayoutForViews(const std::vector<View>& views)
{
    for (const auto view : views) {
        if (view)
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
}

}
