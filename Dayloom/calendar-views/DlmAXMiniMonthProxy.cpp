/*
 * Answers accessibility queries for a mini-month by passing them to a weakly held delegate, which
 * is locked anew for each query. Role, role description, row order and enabled state are constants
 * and need no delegate; the rest come from the delegate or from the same object seen as a UxView.
 * Equality and hash also rest on the delegate, so they change when it is replaced or goes away.
 */
#include "Dayloom/calendar-views/DlmAXMiniMonthProxy.h"

#include "paneforge/windows/UxWindow.h"
#include "zebcore/ZebDateLocalization.h"

namespace dayloom {

void DlmAXMiniMonthProxy::init(Weak<DlmAXMiniMonthProxyDelegate> delegate)
{
    _delegate = std::move(delegate);
}

bool DlmAXMiniMonthProxy::isEqual(const UxObject& other) const
{
    const auto* proxy = dynamic_cast<const DlmAXMiniMonthProxy*>(&other);
    // Proxies whose delegates are both gone compare equal, as null equals null, and hash() agrees
    // because it hashes the same reference.
    return proxy && proxy->delegate() == delegate();
}

std::size_t DlmAXMiniMonthProxy::hash() const
{
    return std::hash<Ref<DlmAXMiniMonthProxyDelegate>>()(delegate());
}

UxRect DlmAXMiniMonthProxy::axFrame() const
{
    const auto grid = delegate();
    return grid ? grid->axFrame() : UxRect{};
}

std::vector<UxAccessibilityAttribute> DlmAXMiniMonthProxy::accessibilityAttributeNames() const
{
    using enum UxAccessibilityAttribute;
    return {Role, RoleDescription, Parent, Children, Window, TopLevelUIElement, Position, Size, Description,
        ColumnCount, RowCount, OrderedByRow, Enabled, SelectedChildren};
}

UxAccessibilityValue DlmAXMiniMonthProxy::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    using enum UxAccessibilityAttribute;
    if (attribute == Role)
        return UxAccessibilityRole::Grid;
    if (attribute == RoleDescription)
        return UxAccessibilityRoleDescription(UxAccessibilityRole::Grid);
    if (attribute == OrderedByRow || attribute == Enabled)
        return true;

    const auto grid = delegate();
    const auto view = as<UxView>(grid);
    // Without a view, Position still answers a point, the origin, while the other attributes that
    // depend on the view answer an empty value.
    if (!view)
        return attribute == Position ? UxPoint{} : UxAccessibilityValue();
    switch (attribute) {
    case Parent: return UxAccessibilityUnignoredAncestor(view);
    case Children: return grid->axChildren();
    case SelectedChildren: return grid->axSelectedChildren();
    case Window:
    case TopLevelUIElement: return UxAccessibilityUnignoredAncestor(view->window());
    case Description: return grid->axFirstDate() ? localizedMonthShortened(*grid->axFirstDate(), false) : "";
    case Position: return view->convertRectToScreen(view->bounds()).origin();
    case Size: return grid->axSize();
    case ColumnCount: return grid->axColumnCount();
    case RowCount: return grid->axRowCount();
    default: return {};
    }
}

Ref<UxAccessibilityElement> DlmAXMiniMonthProxy::accessibilityHitTest(UxPoint)
{
    // The point is ignored: a hit answers the grid itself, not one of its days.
    return refTo(this);
}

}
