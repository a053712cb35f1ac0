/*
 * Ties the look and the focus of a token field to the section and gadget around it. Setters that
 * change how tokens are drawn refresh them through `updateCellInside`. The gadget is held weakly,
 * so once it is gone the row counts as not editable.
 */
#include "Dayloom/PnUITokenField.h"

#include "Dayloom/PnUIInspectorContext.h"

namespace dayloom {

void PnUITokenField::setTokenTextColor(const UxColor& color)
{
    _tokenTextColor = color;
    updateCellInside(nullptr);
}

void PnUITokenField::setIntrinsicContentSize(UxSize size)
{
    if (std::exchange(_intrinsicContentSize, size) != size)
        invalidateIntrinsicContentSize();
}

void PnUITokenField::setIsExpanded(bool expanded)
{
    if (std::exchange(_isExpanded, expanded) != expanded)
        updateCellInside(nullptr);
}

bool PnUITokenField::isGadgetEditable() const
{
    const auto gadget = this->gadget();
    return gadget && gadget->isEditable();
}

Ref<UxView> PnUITokenField::hitTest(UxPoint point)
{
    // With no hit here the click goes to a view behind or around the field; a row that cannot be
    // edited keeps its clicks even while closed.
    if (_isInsideExpandableContainer && !_isExpanded && isGadgetEditable())
        return nullptr;
    return UxTokenField::hitTest(point);
}

bool PnUITokenField::canBecomeKeyView() const
{
    return numberOfTokens() > 0 && UxTokenField::canBecomeKeyView();
}

bool PnUITokenField::acceptsFirstResponder() const
{
    return numberOfTokens() > 0 && UxTokenField::acceptsFirstResponder();
}

bool PnUITokenField::becomeFirstResponder()
{
    // The section is asked to open before the base class takes the focus.
    if (const auto gadget = this->gadget(); _isInsideExpandableContainer && gadget && gadget->isEditable())
        gadget->expandEnclosingGadgetContainer();
    return UxTokenField::becomeFirstResponder();
}

}
