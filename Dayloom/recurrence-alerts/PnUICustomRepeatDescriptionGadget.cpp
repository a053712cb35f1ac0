/*
 * Shows a complex recurrence rule as a sentence and opens the custom recurrence picker when the
 * sentence is clicked. updateWithChanges rebuilds the text from the event's rule. The field passes
 * a click to its gadget through a weak reference, so the two do not keep each other alive.
 */
#include "Dayloom/recurrence-alerts/PnUICustomRepeatDescriptionGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"

namespace dayloom {

// Does not call the base class, so a press starts nothing and mouseUp alone decides.
void PnUICustomRepeatDescriptionField::mouseDown(const UxEvent&) {}

void PnUICustomRepeatDescriptionField::mouseUp(const UxEvent& event)
{
    // Letting go outside the field cancels the click.
    if (const auto gadget = controller(); gadget && bounds().contains(locationOf(event)))
        gadget->showCustomRecurrencePicker();
}

void PnUICustomRepeatDescriptionGadget::init(const Ref<PnViewController>& viewController)
{
    PnUIRepeatGadget::init(viewController);
    _repeatDescriptionField = make<PnUICustomRepeatDescriptionField>(viewController);
    _repeatDescriptionField->setController(refTo(this));
    _repeatDescriptionField->setEditable(false);
    _repeatDescriptionField->setSelectable(false);
    setFirstKeyView(_repeatDescriptionField);
    setLastKeyView(_repeatDescriptionField);
}

bool PnUICustomRepeatDescriptionGadget::shouldDisplay() const
{
    const auto event = this->event();
    return event && event->hasComplexRecurrence() && PnUIRepeatGadget::shouldDisplay();
}

bool PnUICustomRepeatDescriptionGadget::shouldDisplayWhenNotEditable() const
{
    const auto event = this->event();
    // The base class is not asked here, so the rule alone decides.
    return event && event->hasComplexRecurrence();
}

Ref<UxView> PnUICustomRepeatDescriptionGadget::control() const
{
    return _repeatDescriptionField;
}

void PnUICustomRepeatDescriptionGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = this->event();
    const auto rule = event ? event->singleRecurrenceRule() : nullptr;
    const auto start = event ? event->startDate() : std::nullopt;
    // Without a single rule or a start date the text is cleared, so no old description stays.
    _repeatDescriptionField->setStringValue(
        rule && start ? rule->humanReadableDescriptionWithStartDate(*start, event->recurrenceTimeZone()) : "");
    _repeatDescriptionField->setTextColor(
        isEditable() ? PnViewController::contentTextColor() : PnViewController::placeholderTextColor());
}

}
