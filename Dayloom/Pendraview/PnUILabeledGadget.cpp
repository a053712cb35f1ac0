/*
 * Builds a row from a trailing-aligned label and a control that the subclass supplies. Each row
 * reports its label text to the view controller, and the column width comes from the longest one,
 * so that controls line up across rows. Subviews and constraints are added on demand, and the
 * constraints just once. Labels should therefore be reported before the first constraint pass,
 * since a longer one that comes later does not move a row already laid out.
 */
#include "Dayloom/Pendraview/PnUILabeledGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxFormat.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxScrollView.h"

#include <cmath>

namespace dayloom {
namespace {

constexpr double leastRowHeight = 23;
constexpr double labelBaseline = 16;

}

void PnUILabeledGadget::init(const Ref<PnViewController>& viewController)
{
    PnUIGadget::init(viewController);
    const auto name = labelString();
    // A row without a name still gets an empty label, because the layout code relies on _label.
    const auto text =
        name && viewController->labelWithColons() ? stringWithFormat(localizedString("%@:"), *name) : name.value_or("");
    _label = UxTextField::labelWithString(text, viewController->labelFont(), UxColor::secondaryLabelColor());
    _label->setAlignment(UxTextAlignment::Trailing);
    _label->cell()->setLineBreakMode(UxLineBreakMode::Clipping);
    ZebAutoLayoutBeIntrinsicWidth(*_label);
    // The text is reported with its colon, as the column has to fit what is drawn.
    viewController->updateLongestLabel(text);
}

const Ref<UxView>& PnUILabeledGadget::controlView()
{
    // A null control is not remembered as final; the next call asks the subclass again.
    if (!_controlView && (_controlView = control())) {
        _controlView->setContentCompressionResistancePriority(
            UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Horizontal);
        // A control with a natural width keeps it instead of being stretched to the row's right
        // edge.
        _controlView->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
        ZebAutoLayoutBeIntrinsicHeight(*_controlView);
        // A screen reader names the control by its row.
        if (_controlView->accessibilityText(UxAccessibilityAttribute::Description).empty()
            && as<UxControl>(_controlView))
            _controlView->setAccessibilityLabel(labelString().value_or(""));
    }
    return _controlView;
}

// Can be called repeatedly, since a view that already has a superview is left alone.
void PnUILabeledGadget::addSubviewsIfNeeded()
{
    if (controlView() && !controlView()->superview())
        gadgetView()->addSubview(controlView());
    if (_label->superview())
        return;
    // A floating label stays in place while the row's content scrolls.
    if (scrollView())
        scrollView()->addFloatingSubview(_label);
    else
        gadgetView()->addSubview(_label, UxWindowOrderingMode::Below);
}

double PnUILabeledGadget::rightLabelAlignmentOffset() const
{
    const auto controller = viewController();
    return controller ? std::max(_longestLabelWidth(), controller->defaultLabelWidth()) : 0;
}

Ref<UxView> PnUILabeledGadget::getAlignmentLabelAndAddToSubviewsIfNeeded()
{
    addSubviewsIfNeeded();
    return _label;
}

void PnUILabeledGadget::updateConstraints()
{
    addSubviewsIfNeeded();
    const auto& row = gadgetView();
    const auto& control = controlView();
    // The flag is set only after a control is found, so a pass without one does not block a later
    // pass. Without the flag, each pass would add the whole set again.
    if (!control || std::exchange(_hasAddedControlViewConstraints, true))
        return;
    constexpr auto high = UxLayoutPriorityDefaultHigh;
    // Required inequalities set the limits, and weaker equalities pull toward them. With a column
    // of 80 and a check box gap of 11, the control starts at 91 or further right. Its top is
    // pulled to 0 but held at 6 by centerlineOffset. The label's baseline must follow the
    // control's, and 16 below the row's top is just the preferred place, so a control with a lower
    // baseline takes the label along.
    UxLayoutConstraint::activateConstraints({
        _label->leadingAnchor().constraintEqualTo(row->leadingAnchor(), 0, high),
        _label->leadingAnchor().constraintGreaterThanOrEqualTo(row->leadingAnchor()),
        _label->trailingAnchor().constraintGreaterThanOrEqualTo(row->leadingAnchor(), rightLabelAlignmentOffset()),
        _label->trailingAnchor().constraintEqualTo(control->leadingAnchor(), -pixelsBetweenLabelAndControl()),
        control->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor()),
        control->trailingAnchor().constraintEqualTo(row->trailingAnchor(), 0, PnUIPriorityBelowWindow),
        control->topAnchor().constraintGreaterThanOrEqualTo(row->topAnchor(), centerlineOffset()),
        control->topAnchor().constraintEqualTo(row->topAnchor(), 0, high),
        control->bottomAnchor().constraintLessThanOrEqualTo(row->bottomAnchor()),
        control->bottomAnchor().constraintEqualTo(row->bottomAnchor(), 0, high),
        row->heightAnchor().constraintGreaterThanOrEqualToConstant(leastRowHeight),
        _label->lastBaselineAnchor().constraintEqualTo(
            viewForBaselineAlignment()->lastBaselineAnchor(), baselineOffset()),
        _label->lastBaselineAnchor().constraintEqualTo(row->topAnchor(), labelBaseline, high),
    });
}

// A longest label of 61.2 rounds up to 62 and becomes 70 with padding. If the default width is 80,
// that wins, and a gap of 11 with no control width gives 91.
double PnUILabeledGadget::preferredWidth() const
{
    constexpr double labelPadding = 8;
    const auto controller = viewController();
    const double label = std::ceil(_longestLabelWidth()) + labelPadding;
    return std::max(label, controller ? controller->defaultLabelWidth() : 0) + pixelsBetweenLabelAndControl()
        + preferredControlWidth();
}

bool PnUILabeledGadget::shouldDisplay() const
{
    // Both checks name the base class, so a subclass that overrides isEditable does not change the
    // result here.
    return PnUIGadget::shouldDisplay() && (PnUIGadget::isEditable() || shouldDisplayWhenNotEditable());
}

double PnUILabeledGadget::_longestLabelWidth() const
{
    const auto controller = viewController();
    return controller ? UxTextWidth(controller->longestLabel().value_or(""), controller->labelFont()) : 0;
}

}
