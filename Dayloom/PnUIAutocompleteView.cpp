/*
 * Builds a suggestion row around one borderless, read-only label and recolours it with the row's
 * background style. init has to run first, since setBackgroundStyle uses the label without a test.
 */
#include "Dayloom/PnUIAutocompleteView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmLabel.h"
#include "Dayloom/PnUIInspectorContext.h"

namespace dayloom {

void PnUIAutocompleteView::init(const Ref<PnUIInspectorContext>& controller)
{
    UxTableCellView::init();
    _label = make<DlmLabel>();
    _label->setBezeled(false);
    _label->setDrawsBackground(false);
    _label->setEditable(false);
    _label->setTextColor(_originalTextColor);
    if (controller)
        _label->setFont(controller->gadgetFont());
    _label->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    // The bars in the formats stand for the superview, so the label has to be added before its
    // constraints.
    addSubview(_label);
    const UxLayoutViews views{{"_label", _label}};
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "H:|-(5)-[_label]|", views, {}, UxLayoutFormatOptions::AlignAllLastBaseline);
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(2)-[_label]-(2)-|", views);
}

void PnUIAutocompleteView::setBackgroundStyle(UxBackgroundStyle style)
{
    // Any style but the emphasized one restores the stored colour.
    _label->setTextColor(style == UxBackgroundStyle::Emphasized ? UxColor::whiteColor() : _originalTextColor);
    UxTableCellView::setBackgroundStyle(style);
}

}
