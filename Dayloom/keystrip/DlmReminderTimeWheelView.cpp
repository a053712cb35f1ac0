/*
 * Builds the wheel from a scrolling ruler with a marker, a plate and a time label laid over its
 * centre, and offers it to assistive technology as a slider. It neither follows the scrolling nor
 * writes the label's text; the view controller does both. The one change of selection that starts
 * here is an accessibility step, which moves the ruler's selection and then tells the delegate.
 */
#include "Dayloom/keystrip/DlmReminderTimeWheelView.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmReminderTimeWheelSelectorView.h"
#include "basework/UxFormat.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxKineticScrollView.h"

namespace dayloom {
namespace {

constexpr int stepMinutes = 15;
constexpr double labelSpacing = 3;

}

// The ruler has to exist before the scroll view that takes it as its document, and all parts must
// be subviews before the constraints between them are activated.
void DlmReminderTimeWheelView::init(UxRect frame)
{
    UxView::init(frame);
    _makeSelectorView();
    _makeSelectorLabel();
    _makeSelectorLabelMask();
    _timeTrackView = make<DlmReminderTimeTrackView>();
    _makeTimeTrackScrollView();
    // Later subviews lie above earlier ones, so the order matters: the ruler at the bottom, then
    // the marker, then the plate, with the text on top.
    for (const auto& part :
        std::initializer_list<Ref<UxView>>{_timeTrackScrollView, _selectorView, _selectorLabelMask, _selectorLabel}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(part);
    }
    _installConstraints();
}

void DlmReminderTimeWheelView::_makeSelectorView()
{
    _selectorView = make<DlmReminderTimeWheelSelectorView>();
}

void DlmReminderTimeWheelView::_makeSelectorLabel()
{
    _selectorLabel = make<DlmReminderTimeWheelSelectorLabel>();
    _selectorLabel->setEditable(false);
    _selectorLabel->setSelectable(false);
    _selectorLabel->setBezeled(false);
    _selectorLabel->setDrawsBackground(false);
    auto font = UxFont::systemFontOfSize(12, UxFontWeight::Bold);
    // Digits of equal width keep the label from changing size with each minute that passes under
    // the marker.
    font.hasMonospacedDigits = true;
    _selectorLabel->setFont(font);
    _selectorLabel->setStringValue("");
}

void DlmReminderTimeWheelView::_makeSelectorLabelMask()
{
    _selectorLabelMask = make<DlmReminderTimeWheelSelectorLabelMask>();
}

void DlmReminderTimeWheelView::_makeTimeTrackScrollView()
{
    _timeTrackScrollView = make<UxKineticScrollView>();
    _timeTrackScrollView->layer()->setCornerRadius(6);
    _timeTrackScrollView->setHasHorizontalScroller(false);
    _timeTrackScrollView->setHasVerticalScroller(false);
    // The ruler moves sideways alone, so it gives no bounce up or down.
    _timeTrackScrollView->setVerticalScrollElasticity(UxScrollElasticity::None);
    _timeTrackScrollView->setHorizontalScrollElasticity(UxScrollElasticity::Allowed);
    _timeTrackScrollView->layer()->setBackgroundColor(UxColor::controlColor());
    _timeTrackScrollView->setDocumentView(_timeTrackView);
}

void DlmReminderTimeWheelView::_installConstraints()
{
    DlmAutoLayout::fillView(refTo(this), _timeTrackScrollView);
    // The plate takes its size from the label, so it follows the text as that grows or shrinks.
    DlmAutoLayout::spanWidthOfView(_selectorLabelMask, _selectorLabel, 1);
    DlmAutoLayout::spanHeightOfView(_selectorLabelMask, _selectorLabel, 1);
    UxLayoutConstraint::activateConstraints({
        centerXAnchor().constraintEqualTo(_selectorView->centerXAnchor()),
        centerYAnchor().constraintEqualTo(_selectorView->centerYAnchor()),
        centerYAnchor().constraintEqualTo(_selectorLabel->centerYAnchor()),
        _selectorLabel->leadingAnchor().constraintEqualTo(_selectorView->trailingAnchor(), labelSpacing),
        _timeTrackScrollView->heightAnchor().constraintEqualToConstant(keystripButtonHeight),
    });
}

UxAccessibilityValue DlmReminderTimeWheelView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Slider;
    case UxAccessibilityAttribute::Description: return localizedString("Time Picker");
    // The text that the controller last wrote to the label, so what is spoken matches what is
    // shown.
    case UxAccessibilityAttribute::Value: return _selectorLabel->stringValue();
    case UxAccessibilityAttribute::Children:
        // The ruler's hour labels say nothing that the value does not.
        return UxAccessibilityElements{};
    default: return UxView::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> DlmReminderTimeWheelView::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Increment, UxAccessibilityAction::Decrement};
}

bool DlmReminderTimeWheelView::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action == UxAccessibilityAction::Increment)
        _step(stepMinutes);
    else if (action == UxAccessibilityAction::Decrement)
        _step(-stepMinutes);
    else
        return UxView::accessibilityPerformAction(action);
    // Tells the caller that the step was handled, even when the selection was already at the end
    // of its range.
    return true;
}

void DlmReminderTimeWheelView::_step(int minutes)
{
    // Keeps the view alive should the delegate let go of it during the call.
    const auto self = refTo(this);
    // Steps from the present time without rounding, so 9:07 goes to 9:22 and not to 9:15.
    _timeTrackView->setSelectionDate(dateByAddingMinutes(_timeTrackView->selectionDate(), minutes, _calendar));
    // The date is read back from the ruler, which may have clamped it to the offered range.
    if (const auto delegate = this->delegate())
        delegate->timeWheelViewDidSelectDate(*this, _timeTrackView->selectionDate());
}

}
