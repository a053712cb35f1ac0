/*
 * Shows the text that stands for a collapsed section, and lets assistive technology open that
 * section by pressing the text. The gadget gives its text through PnUISummary, and the text button
 * finds the same gadget through a weak link to read the summary and reach the enclosing container.
 * Hover swaps the attributed text for the plain one so that one colour covers it all. The hint
 * gadgets add only a colour, a text and a condition for showing.
 */
#include "Dayloom/Pendraview/PnUISummaryGadget.h"

#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "basework/UxFormat.h"

namespace dayloom {

bool PnUISummaryTextButton::accessibilityIsIgnored() const
{
    const auto section = _section();
    // There is nothing to press once the section is open, or if it may not open or cannot be
    // found.
    return !section || section->isExpanded() || !section->isExpansionAllowed();
}

UxAccessibilityValue PnUISummaryTextButton::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Button;
    case UxAccessibilityAttribute::Description: return _plainSummary();
    case UxAccessibilityAttribute::Help: return localizedString("Press to show an expanded section");
    default: return PnUIResizingTextField::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> PnUISummaryTextButton::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool PnUISummaryTextButton::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action != UxAccessibilityAction::Press)
        return false;
    if (const auto section = _section())
        section->setExpanded(true, true);
    // A press counts as handled even when the row or its section has gone.
    return true;
}

Ref<PnUIGadgetContainer> PnUISummaryTextButton::_section() const
{
    const auto row = gadget();
    return row ? row->enclosingGadgetContainer() : nullptr;
}

std::string PnUISummaryTextButton::_plainSummary() const
{
    // The link is typed as a layout item, so the summary is reached by a cast; a row without that
    // interface gives an empty description.
    const auto summary = as<PnUISummary>(gadget());
    if (!summary)
        return {};
    const auto attributed = summary->attributedSummaryString();
    return attributed ? attributed->string() : summary->summaryString().value_or("");
}

void PnUISummaryGadget::init(const Ref<PnViewController>& viewController)
{
    // The ordinary init would make a plain resizing field, and this row needs the button instead.
    initWithNoTextField(viewController);
    const auto button = make<PnUISummaryTextButton>(viewController);
    button->setGadget(refTo(this));
    button->setEditable(false);
    button->setSelectable(false);
    adoptTextField(button);
}

void PnUISummaryGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto attributed = attributedSummaryString();
    // Attributed text wins over plain text except during a hover, when its characters are shown
    // without attributes. With neither text, the field is emptied.
    if (attributed && !_isHovered)
        textField()->setAttributedStringValue(*attributed);
    else
        textField()->setStringValue(attributed ? attributed->string() : summaryString().value_or(""));
}

void PnUISummaryGadget::setActiveKeyboardHover(bool hover)
{
    // The base swaps the colour first, so the text set below is drawn in the new one.
    PnUISingleTextFieldGadget::setActiveKeyboardHover(hover);
    // Without its attributes, all of the text takes the colour of the hover.
    _isHovered = hover;
    // The qualified call refreshes only the text and skips a subclass's update. A row that is not
    // displayed is left alone until its next update.
    if (shouldDisplay())
        PnUISummaryGadget::updateWithChanges(nullptr);
}

void PnUIHintSummaryGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISummaryGadget::init(viewController);
    // The field exists only after the base init. A hover saves this colour and puts it back
    // afterwards.
    textField()->setTextColor(PnViewController::placeholderTextColor());
}

bool PnUINewEventSummaryGadget::shouldDisplay() const
{
    // Once the section is expanded or the event is no longer new, the hint goes.
    return event() && event()->isNew() && !isExpanded() && !isReadOnly();
}

std::optional<std::string> PnUINewEventSummaryGadget::summaryString() const
{
    // Repeat is left out of the hint for an event whose repeat is suppressed.
    return shouldSuppressRepeat(event()) ? localizedString("Add Alert or Travel Time")
                                         : localizedString("Add Alert, Repeat, or Travel Time");
}

bool PnUIFamilySummaryGadget::shouldDisplay() const
{
    // The cast gives null for a controller that does not inspect calendars, and the row then stays
    // out of sight.
    const auto inspector = as<PnCalendarInspecting>(viewController());
    return inspector && inspector->isCalendarFamilyCalendar();
}

std::optional<std::string> PnUIFamilySummaryGadget::summaryString() const
{
    return localizedString("Add family members in the Skyvault pane of Controldeck.");
}

}
