/*
 * Decides when the repeat rows show and can be edited, and writes recurrence rules to the item. A
 * rule from the custom window goes through updateItemWithRecurrenceRule, which may also move the
 * event before it saves. The event can be null, and the tests on it then do not count against the
 * row.
 */
#include "Dayloom/recurrence-alerts/PnUIRepeatGadget.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"
#include "zebcore/ZebChronometry.h"

namespace dayloom {

bool PnUIRepeatGadget::shouldDisplay() const
{
    const auto event = this->event();
    if (event && event->isSignificantlyDetachedIgnoringParticipation())
        return false;
    return PnUILabeledGadget::shouldDisplay() && !(event && shouldSuppressRepeat(event));
}

bool PnUIRepeatGadget::shouldDisplayWhenNotEditable() const
{
    const auto item = this->item();
    // A row that cannot be edited is worth showing only if the item repeats.
    return item && item->hasRecurrenceRules();
}

bool PnUIRepeatGadget::isEditable() const
{
    const auto event = this->event();
    return PnUILabeledGadget::isEditable() && !(event && event->isDetached());
}

void PnUIRepeatGadget::updateItemWithRecurrenceRule(const Ref<PnRecurrenceRule>& rule)
{
    const auto item = this->item();
    if (!item)
        return;
    if (rule)
        item->setSingleRecurrenceRule(rule);
    else
        item->setRecurrenceRules({});

    const auto event = this->event();
    // Asked after the new rule is set, because the answer depends on it.
    const auto suggested = item->suggestedStartDateForCurrentRecurrenceRule();
    const auto start = item->startDate();
    // Days are compared, not times. An event on Monday from 9:00 to 10:30, given a rule whose
    // first day is Wednesday, moves to Wednesday and still lasts 90 minutes.
    if (event && suggested && start && !isSameDayAsDate(*suggested, *start)) {
        // Worked out before the start moves; an event without an end counts as having no length.
        const auto duration = event->endDate().value_or(*start) - *start;
        if (const auto controller = viewController(); controller && controller->windowController())
            controller->windowController()->startDateChangedTo(*suggested);
        event->setStartDate(*suggested);
        event->setEndDate(*suggested + duration);
    }
    saveCompleteChange();
}

void PnUIRepeatGadget::showCustomRecurrencePicker()
{
    if (!isEditable())
        return;
    // Holds the gadget until the window has answered, in case it is released meanwhile.
    const auto self = refTo(this);
    const auto controller = viewController();
    const auto delegate = controller ? controller->applicationDelegate() : nullptr;
    const auto asked = delegate ? delegate->firstDayOfWeek() : std::nullopt;
    // The calendar's weekday is lowered by one to fit the delegate's scale, so 2 becomes 1.
    const int firstDayOfWeek = asked ? *asked : ZebChronometry::activeCalendar().firstWeekday() - 1;

    // The window is shared, so day, anchor and item are set anew before each showing.
    const auto window = DlmCustomRecurrenceWindowController::sharedInstance();
    window->updateFirstDayOfWeek(firstDayOfWeek);
    window->prepareToPopupOnView(control());
    window->updateWithCalendarItem(item());
    if (const auto rule = window->recurrenceRuleFromShowingPopup())
        updateItemWithRecurrenceRule(rule);
    else
        updateWithChanges(nullptr);
}

}
