/*
 * Shows an event's dates as read-only text while the date section is collapsed. The layout is
 * chosen once, in init: one text button, or with wide spacing a second field to its right. The
 * existence of that second field then tells updateWithChanges how to divide the text and
 * setActiveKeyboardHover what to colour. The text comes from _summary, which formats the event in
 * the zone that the rows display.
 */
#include "Dayloom/gadgets/PnUIDateTimeSummaryGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "jvkit/JvkDateStrings.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void PnUIDateTimeSummaryGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _container = make<UxView>();
    _leftTextField = make<PnUISummaryTextButton>(viewController);
    _leftTextField->setGadget(refTo(this));
    _leftTextField->setEditable(false);
    _leftTextField->setSelectable(false);
    _leftTextField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _container->addSubview(_leftTextField);
    setFirstKeyView(_leftTextField);
    setLastKeyView(_leftTextField);

    UxLayoutViews views{{"_leftTextField", _leftTextField.get()}};
    std::string horizontal = "H:|[_leftTextField]|";
    // Without wide spacing the right field stays null, and the later methods test for that instead
    // of asking the controller again.
    if (viewController && viewController->useWideSpacing()) {
        _rightTextField = make<UxTextField>();
        _rightTextField->setTranslatesAutoresizingMaskIntoConstraints(false);
        _rightTextField->setEditable(false);
        _rightTextField->setSelectable(false);
        _rightTextField->setAlignment(UxTextAlignment::Right);
        // The right field hugs its text at required priority, so spare width goes to the left
        // field and the right text stays at the trailing edge.
        for (const auto orientation : {UxLayoutOrientation::Horizontal, UxLayoutOrientation::Vertical})
            _rightTextField->setContentHuggingPriority(UxLayoutPriorityRequired, orientation);
        _rightTextField->setFocusRingType(UxFocusRingType::None);
        _rightTextField->setFont(viewController->gadgetFont());
        _rightTextField->setBezeled(false);
        _rightTextField->setDrawsBackground(false);
        _rightTextField->setTextColor(PnViewController::contentTextColor());
        _rightTextField->cell()->setWraps(true);
        _container->addSubview(_rightTextField);
        views.emplace("_rightTextField", _rightTextField.get());
        horizontal = "H:|[_leftTextField]-(0)-[_rightTextField]|";
        // The right field may be shorter than the container. Its height is bounded here, and its
        // position comes from the baseline shared with the left field.
        _container->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
            "V:|-(>=0)-[_rightTextField]-(>=0)-|", UxLayoutFormatOptions::None, {}, views));
    }
    _container->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
        horizontal, UxLayoutFormatOptions::AlignAllLastBaseline, {}, views));
    _container->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
        "V:|[_leftTextField]|", UxLayoutFormatOptions::None, {}, views));
}

std::optional<PnChangeSummary> PnUIDateTimeSummaryGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAllDay, PnChangedStartDate, PnChangedEndDate, PnChangedTimeZone};
}

// Expanding the section hides this row, since the editable rows then show the same dates.
bool PnUIDateTimeSummaryGadget::shouldDisplay() const
{
    const auto event = this->event();
    return event && !isExpanded() && !shouldSuppressTimeModification(event) && !isInProposedEventController();
}

std::string PnUIDateTimeSummaryGadget::_summary(int options) const
{
    const auto event = this->event();
    const auto controller = viewController();
    // Without an event or a controller the summary is an empty string, which clears the fields.
    if (!event || !controller)
        return {};
    return JvkDateStrings::summaryStringForEventDateWithOptions(
        JvkDateSummaryOptions(options), *event, controller->useWideSpacing(), timeZoneToDisplayIn());
}

std::optional<std::string> PnUIDateTimeSummaryGadget::summaryString() const
{
    return _summary(0);
}

// Option 0 is used when one field carries the whole summary; 1 and 2 are used for the left and
// right fields when there are two.
void PnUIDateTimeSummaryGadget::updateWithChanges(const PnChangeSummary*)
{
    if (_rightTextField) {
        _leftTextField->setStringValue(_summary(1));
        _rightTextField->setStringValue(_summary(2));
    } else {
        _leftTextField->setStringValue(_summary(0));
    }
}

// Both fields change colour together, so the summary reads as one link under keyboard hover.
void PnUIDateTimeSummaryGadget::setActiveKeyboardHover(bool hover)
{
    const auto color = hover ? PnViewController::hyperlinkBlue() : PnViewController::contentTextColor();
    _leftTextField->setTextColor(color);
    if (_rightTextField)
        _rightTextField->setTextColor(color);
}

}
