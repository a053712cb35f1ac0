/*
 * Presents one segment of a segmented control to assistive technology as a radio button, holding
 * only a weak link and the segment's index. Queries and presses ask the control afresh, so the
 * answers follow its current titles, layout and selection.
 */
#include "paneforge/controls/SegmentElementPrivate.h"

#include "paneforge/controls/UxSegmentedControl.h"

namespace dayloom {

void SegmentElement::init(const Ref<UxSegmentedControl>& control, int segment)
{
    _control = control;
    _segment = segment;
}

std::vector<UxAccessibilityAttribute> SegmentElement::accessibilityAttributeNames() const
{
    auto names = UxAccessibilityElement::accessibilityAttributeNames();
    names.insert(names.end(),
        {UxAccessibilityAttribute::Title, UxAccessibilityAttribute::Value, UxAccessibilityAttribute::Selected});
    return names;
}

UxAccessibilityValue SegmentElement::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto control = _control.lock();
    // The control may have gone or may now have fewer segments; the base element answers then.
    if (!control || _segment >= control->segmentCount())
        return UxAccessibilityElement::accessibilityAttributeValue(attribute);
    const bool isSelected = control->selectedSegment() == _segment;
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::RadioButton;
    case UxAccessibilityAttribute::Title: return control->titleForSegment(_segment);
    // A radio button's value is whether it is chosen, so this equals Selected: with segment 1
    // selected, element 1 answers true and element 0 false.
    case UxAccessibilityAttribute::Value: return isSelected;
    case UxAccessibilityAttribute::Selected: return isSelected;
    case UxAccessibilityAttribute::Enabled: return control->isEnabled();
    case UxAccessibilityAttribute::Position:
        // The segment's rectangle is in the control's coordinates, while the position is given on
        // the screen.
        return control->convertRectToScreen(control->rectForSegment(_segment)).origin();
    case UxAccessibilityAttribute::Size: return control->rectForSegment(_segment).size();
    case UxAccessibilityAttribute::Parent: return UxAccessibilityUnignoredAncestor(control);
    default: return UxAccessibilityElement::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> SegmentElement::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool SegmentElement::accessibilityPerformAction(UxAccessibilityAction action)
{
    const auto control = _control.lock();
    if (action != UxAccessibilityAction::Press || !control || !control->isEnabled()
        || _segment >= control->segmentCount())
        return false;
    // The selection changes before the action goes out, so its receiver reads the new segment.
    // Pressing the selected segment sends the action again.
    control->setSelectedSegment(_segment);
    control->sendAction();
    return true;
}

}
