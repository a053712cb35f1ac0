#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxButton.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"

namespace dayloom::demo {
namespace {

using enum PnRecurrenceFrequency;

/// Opens the custom recurrence window for the event over a row, at once rather than with its animation, which a
/// picture would catch halfway.
void openCustomRecurrence(Stage& stage, const Ref<UxView>& anchor, const Ref<PnEvent>& event)
{
    const auto controller = DlmCustomRecurrenceWindowController::sharedInstance();
    controller->updateFirstDayOfWeek(0);
    controller->prepareToPopupOnView(anchor);
    controller->updateWithCalendarItem(event);
    stage.keep(event);
    const auto parent = controller->attach();
    controller->openWithAnimation(false);
    parent->addChildWindow(controller->window());
    UxQueue::main().async([controller] { UxApplication::runModalForWindow(controller->window()); });
}

void showWindowFor(Stage& stage, const std::optional<PnRecurrencePattern>& pattern)
{
    const auto event = sampleEvent(*stage.store(), "Design review");
    if (pattern)
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(*pattern));
    const auto anchor = UxButton::buttonWithTitle("Custom…");
    const auto room = make<UxView>();
    room->setContentHuggingPriority(1, UxLayoutOrientation::Horizontal);
    room->addConstraint(room->heightAnchor().constraintEqualToConstant(380));
    stage.showRows({{"Repeat", anchor}, {"", room}}, 300);
    openCustomRecurrence(stage, anchor, event);
}

const Scene customRecurrence("custom-recurrence", [](Stage& stage) {
    showWindowFor(stage, PnRecurrencePattern{.frequency = Monthly, .daysOfTheWeek = {{3, 2}}});
});
const Scene customRecurrenceDaily("custom-recurrence-daily", [](Stage& stage) {
    showWindowFor(stage, PnRecurrencePattern{.frequency = Daily, .interval = 3});
});
const Scene customRecurrenceWeekly("custom-recurrence-weekly", [](Stage& stage) {
    showWindowFor(stage, PnRecurrencePattern{.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{2}, {4}}});
});
const Scene customRecurrenceMonthlyDays("custom-recurrence-monthly-days", [](Stage& stage) {
    showWindowFor(stage, PnRecurrencePattern{.frequency = Monthly, .daysOfTheMonth = {1, 15}});
});
const Scene customRecurrenceYearly("custom-recurrence-yearly", [](Stage& stage) {
    showWindowFor(stage,
        PnRecurrencePattern{.frequency = Yearly, .daysOfTheWeek = {{2, 1}}, .monthsOfTheYear = {3, 9}});
});
const Scene customRecurrenceUnshown("custom-recurrence-unshown", [](Stage& stage) {
    showWindowFor(stage, PnRecurrencePattern{.frequency = Monthly, .daysOfTheWeek = {{2, 1}, {6, -1}}});
});

}
}
