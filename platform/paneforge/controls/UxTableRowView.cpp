/*
 * Draws a row's selection and keeps the background style of its column views in step with it. The
 * setters store their state and restyle only when the look can change; restyling hands the
 * interior style to each column view and asks for a redraw. The table supplies the column views
 * and the state.
 */
#include "paneforge/controls/UxTableRowView.h"

#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/controls/UxTableView.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void UxTableRowView::setSelected(bool selected)
{
    if (std::exchange(_isSelected, selected) != selected)
        _restyle();
}

void UxTableRowView::setPreviousRowSelected(bool selected)
{
    // Only stored, as the drawing here does not depend on it; a subclass may override this to
    // redraw.
    _isPreviousRowSelected = selected;
}

void UxTableRowView::setEmphasized(bool emphasized)
{
    // An unselected row looks the same either way, so the value is kept for when it is selected.
    if (std::exchange(_isEmphasized, emphasized) != emphasized && _isSelected)
        _restyle();
}

void UxTableRowView::setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle style)
{
    if (std::exchange(_highlightStyle, style) != style && _isSelected)
        _restyle();
}

UxBackgroundStyle UxTableRowView::interiorBackgroundStyle() const
{
    // With no highlight drawn, the content sits on the plain background even in a selected row.
    const bool isOnAccent = _isSelected && _isEmphasized && _highlightStyle != UxTableViewSelectionHighlightStyle::None;
    return isOnAccent ? UxBackgroundStyle::Emphasized : UxBackgroundStyle::Normal;
}

Ref<UxView> UxTableRowView::viewAtColumn(int column) const
{
    return column >= 0 && column < std::ssize(_columnViews) ? _columnViews[column] : nullptr;
}

void UxTableRowView::drawRect(UxGraphicsContext& context, UxRect)
{
    if (!_isSelected || _highlightStyle == UxTableViewSelectionHighlightStyle::None)
        return;
    const double radius = _highlightStyle == UxTableViewSelectionHighlightStyle::SourceList ? UxControlCornerRadius : 0;
    context.fill(UxBezierPath::withRoundedRect(bounds(), radius),
        _isEmphasized ? UxColor::accentColor() : UxColor::secondarySelectedControlColor());
}

UxAccessibilityValue UxTableRowView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Row;
    case UxAccessibilityAttribute::Selected: return _isSelected;
    default: return UxView::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> UxTableRowView::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool UxTableRowView::accessibilityPerformAction(UxAccessibilityAction action)
{
    // A press works only while the row is a direct subview of a table, which then finds the row's
    // index from the view.
    const auto table = as<UxTableView>(superview());
    return action == UxAccessibilityAction::Press && table && table->performClickOnRow(table->rowForView(*this));
}

void UxTableRowView::_setColumnViews(std::vector<Ref<UxView>> views)
{
    _columnViews = std::move(views);
    // Null entries stay in the list, so that an index in it is still the column's index.
    for (const auto& view : _columnViews) {
        if (!view)
            continue;
        // The table places these views by setting their frames, so constraints must follow the
        // frame.
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        addSubview(view, UxWindowOrderingMode::Below);
    }
    // The views may be new to a row that is already selected, so they need the current style now.
    _restyle();
}

void UxTableRowView::_restyle()
{
    for (const auto& view : _columnViews) {
        // The style is asked of a virtual method, so a subclass can choose what its content is
        // drawn on.
        if (view)
            UxTableCellView::applyBackgroundStyle(interiorBackgroundStyle(), *view);
    }
    setNeedsDisplay();
}

}
