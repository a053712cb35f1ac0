/*
 * Puts one line of text in a fixed-height row and treats the whole row as a button. Mouse, Space
 * and accessibility presses all end in `_tellDelegate()`, which hands the row to a weakly held
 * delegate. The waiting flag only chooses the text, so the delegate is told of presses during the
 * search too.
 */
#include "Dayloom/people/PnUIShowMoreOptionView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/people/PnUINewTimeOptionView.h"
#include "jvkit/JvkAvailabilityDescriptionGenerator.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {

void PnUIShowMoreOptionView::init(
    const Ref<PnUIInspectorContext>& viewController, Weak<PnUIShowMoreOptionViewDelegate> delegate)
{
    DlmControlView::init();
    _delegate = std::move(delegate);
    _showMoreTextField = make<PnUIResizingTextField>(viewController);
    _showMoreTextField->setEditable(false);
    _showMoreTextField->setSelectable(false);
    _showMoreTextField->setTextColor(PnUIInspectorContext::contentTextColor());
    // The row has the height of one line.
    _showMoreTextField->cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);
    _showMoreTextField->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(_showMoreTextField);
    // The field is inset 16 points on both sides. Its baseline sits 14 points above the bottom
    // edge, so in a row of 36 it lies 22 points below the top.
    UxLayoutConstraint::activateConstraints({
        _showMoreTextField->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        trailingAnchor().constraintEqualTo(_showMoreTextField->trailingAnchor(), 16),
        bottomAnchor().constraintEqualTo(_showMoreTextField->lastBaselineAnchor(), 14),
    });
    DlmAutoLayout::setHeight(rowHeight, refTo(this));
    // Has to follow the creation of the text field, since the setter writes the waiting text into
    // it.
    setIsWaitingForResults(true);
}

void PnUIShowMoreOptionView::setIsWaitingForResults(bool waiting)
{
    _isWaitingForResults = waiting;
    using Texts = JvkAvailabilityDescriptionGenerator;
    _showMoreTextField->setStringValue(waiting ? Texts::waitingForAvailabilityQueryString() : Texts::showMoreString());
}

std::string PnUIShowMoreOptionView::accessibilityLabel() const
{
    return _showMoreTextField->stringValue();
}

void PnUIShowMoreOptionView::setHighlighted(bool highlighted)
{
    DlmControlView::setHighlighted(highlighted);
    layer()->setBackgroundColor(highlighted ? PnUINewTimeOptionHighlightColor() : UxColor::clearColor());
    setNeedsDisplay();
}

void PnUIShowMoreOptionView::mouseUp(const UxEvent& event)
{
    // The base class finishes with the event first, because the delegate may change or remove the
    // row.
    DlmControlView::mouseUp(event);
    _tellDelegate();
}

void PnUIShowMoreOptionView::keyDown(const UxEvent& event)
{
    // Space is used up here; other keys go on to the base class.
    if (event.keyCode == UxKeyCode::Space)
        _tellDelegate();
    else
        DlmControlView::keyDown(event);
}

UxAccessibilityValue PnUIShowMoreOptionView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Button;
    case UxAccessibilityAttribute::Description: return accessibilityLabel();
    default: return DlmControlView::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> PnUIShowMoreOptionView::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool PnUIShowMoreOptionView::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action != UxAccessibilityAction::Press)
        return false;
    _tellDelegate();
    return true;
}

void PnUIShowMoreOptionView::_tellDelegate()
{
    // The delegate may drop the last other reference to this row during the call, so a strong one
    // is held until it returns. If the delegate itself is gone, the press does nothing.
    const auto keepAlive = refTo(this);
    if (const auto delegate = _delegate.lock())
        delegate->showMoreOptionsForView(keepAlive);
}

}
