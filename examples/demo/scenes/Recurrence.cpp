/*
 * Shows how repeating items look in the inspector and in the custom recurrence window. The first
 * scene sets five inspectors side by side; the others each give a sample event a different rule
 * and open the window over its repeat row. Both ways go through inspect, which builds an inspector
 * and keeps it on the stage with its host. The window runs modally from the main queue, and its
 * outcome goes back to the row it was opened from.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "Dayloom/recurrence-alerts/PnUIRepeatPickerGadget.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxQueue.h"
#include "basework/dates/UxCalendar.h"
#include "paneforge/views/UxStackView.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

using enum PnRecurrenceFrequency;

constexpr double inspectorWidth = 300;

// One object plays both window controller and application delegate for an inspector, and reports
// time zone support as on.
struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool timeZoneSupportEnabled() override { return true; }
};

// Makes a new settings object for each inspector, so a read-only one does not affect its
// neighbours.
Ref<PnReminderViewControllerSettings> settings(bool isReadOnly = false)
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    settings->allowsCustomPickers = true;
    settings->isReadOnly = isReadOnly;
    return settings;
}

// The host is connected before setObject, so the inspector can already reach it when the item
// arrives. Item and inspector type must match: a reminder needs PnReminderViewController as the
// template argument.
template<class Inspector = PnEventViewController>
Ref<Inspector> inspect(Stage& stage, const Ref<PnCalendarItem>& item, bool isReadOnly = false)
{
    const auto host = stage.keep(make<Host>());
    const auto inspector = stage.keep(make<Inspector>(settings(isReadOnly)));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(item);
    // Decided at compile time: for other inspector types the line is dropped, so they need no
    // dateTimeContainer.
    if constexpr (std::is_same_v<Inspector, PnEventViewController>)
        inspector->dateTimeContainer()->setExpanded(true);
    return inspector;
}

// Searches the header before the body and returns the first repeat picker row, or null if there is
// none.
Ref<PnUIRepeatGadget> repeatRow(const PnViewController& inspector)
{
    Ref<PnUIRepeatGadget> found;
    for (const auto& container : {inspector.headerContainer(), inspector.bodyContainer()}) {
        container->enumerateAllDescendantsDepthFirstUsingBlock([&](const Ref<PnUILayoutItem>& item, bool& stop) {
            // Stop ends the walk through one container only, and the outer loop still visits the
            // next. The test of found keeps a later match from replacing the first.
            if (auto row = as<PnUIRepeatPickerGadget>(item); row && !found) {
                found = row;
                stop = true;
            }
        });
    }
    return found;
}

// Replaces whatever rule the sample event had. The change stays on the event object and is not
// saved here.
Ref<PnEvent> repeatingEvent(Stage& stage, const std::string& title, const PnRecurrencePattern& pattern)
{
    const auto event = sampleEvent(*stage.store(), title);
    event->setSingleRecurrenceRule(make<PnRecurrenceRule>(pattern));
    return event;
}

/// Side by side: a plain rule, a complex one, one in a read-only inspector, and an occurrence changed on its own.
const Scene repeat("repeat", [](Stage& stage) {
    const auto plain = sampleEvent(*stage.store(), "Climbing");
    const auto complex = sampleEvent(*stage.store(), "Morning run");
    const auto readOnly = sampleEvent(*stage.store(), "Stand-up");
    // These samples must already have a rule and a start date, as both are used without a check.
    // The three ends differ: after 10 occurrences, 60 days after the start, and after a single
    // occurrence.
    plain->singleRecurrenceRule()->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(10));
    complex->singleRecurrenceRule()->setRecurrenceEnd(
        PnRecurrenceEnd::recurrenceEndWithEndDate(*complex->startDate() + 60 * 86400));
    readOnly->singleRecurrenceRule()->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(1));
    // The range runs from one day to eight days after the start, which leaves out the first
    // occurrence. In a weekly series the next one falls on day 7, inside it.
    const auto series = stage.store()->eventsMatchingPredicate(
        stage.store()->predicateForEvents(*plain->startDate() + 86400, *plain->startDate() + 8 * 86400));
    // If no occurrence matches, the fourth column falls back to the plain event.
    Ref<PnEvent> detached = plain;
    for (const auto& occurrence : series) {
        if (occurrence->title() == plain->title()) {
            occurrence->setNotes("Bring the new rope.");
            // The changed occurrence is saved before it is fetched again by identifier, so the
            // column shows what the store now holds. Only the first match is changed.
            stage.store()->saveObject(occurrence);
            detached = stage.store()->eventWithIdentifier(occurrence->occurrenceIdentifier());
            break;
        }
    }
    const auto stack = make<UxStackView>();
    stack->setAlignment(UxLayoutAttribute::Top);
    stack->setSpacing(1);
    for (const auto& [item, isReadOnly] : std::vector<std::pair<Ref<PnCalendarItem>, bool>>{
             {plain, false}, {complex, false}, {readOnly, true}, {detached, false}}) {
        const auto view = inspect(stage, item, isReadOnly)->view();
        view->addConstraint(view->widthAnchor().constraintEqualToConstant(inspectorWidth));
        stack->addArrangedSubview(view);
    }
    const auto reminder = sampleReminder(*stage.store(), "Water the plants");
    // A reminder makes the fifth column, through its own type of inspector.
    const auto reminderView = inspect<PnReminderViewController>(stage, reminder)->view();
    reminderView->addConstraint(reminderView->widthAnchor().constraintEqualToConstant(inspectorWidth));
    stack->addArrangedSubview(reminderView);
    // Five columns of 300 and the four gaps of 1 between them make 1504.
    stage.show(stack, {5 * inspectorWidth + 4, 0});
});

/// The window for the event, opened over its repeat row at once rather than with its animation, which a picture
/// would catch halfway. It closes on OK or Cancel as it does from the row, which takes the rule on OK.
void openCustomRecurrence(Stage& stage, const Ref<PnEvent>& event)
{
    const auto inspector = inspect(stage, event);
    stage.show(inspector->view(), {inspectorWidth, 560});
    // Layout is brought up to date first, because the window is placed by the row's control. The
    // event's inspector must have a repeat row, as row is used without a check.
    inspector->view()->window()->layoutIfNeeded();
    const auto row = repeatRow(*inspector);
    // The controller is shared, so the first weekday and the event are set anew on each opening.
    const auto controller = DlmCustomRecurrenceWindowController::sharedInstance();
    // As a host would: the week begins where the locale begins it.
    controller->updateFirstDayOfWeek(UxCalendar::currentCalendar().firstWeekday() - 1);
    controller->prepareToPopupOnView(row->control());
    controller->updateWithCalendarItem(event);
    const auto parent = controller->attach();
    controller->openWithAnimation(false);
    parent->addChildWindow(controller->window());
    // The modal call blocks until the window is dismissed, so it is queued to let the scene
    // function return first. The captures are copies, which keep controller and row alive until
    // then.
    UxQueue::main().async([controller, row] {
        const auto response = UxApplication::runModalForWindow(controller->window());
        controller->window()->orderOut();
        // Only Stop takes the rule from the window. Any other response passes null, so no new rule
        // reaches the row.
        if (response == UxModalResponse::Stop)
            row->updateItemWithRecurrenceRule(controller->recurrenceRuleFromWindow());
        else
            row->updateWithChanges(nullptr);
    });
}

// Pattern fields that are not named, here and in the scenes below, keep their defaults.
const Scene customRecurrence("custom-recurrence", [](Stage& stage) {
    openCustomRecurrence(
        stage, repeatingEvent(stage, "Design review", {.frequency = Monthly, .daysOfTheWeek = {{3, 2}}}));
});
// An interval of 3 with a daily frequency repeats every third day.
const Scene customRecurrenceDaily("custom-recurrence-daily", [](Stage& stage) {
    openCustomRecurrence(stage, repeatingEvent(stage, "Design review", {.frequency = Daily, .interval = 3}));
});
// Every second week, on two weekdays.
const Scene customRecurrenceWeekly("custom-recurrence-weekly", [](Stage& stage) {
    openCustomRecurrence(stage,
        repeatingEvent(stage, "Design review", {.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{2}, {4}}}));
});
// Picks days by their date, the 1st and the 15th, where customRecurrence picks by weekday.
const Scene customRecurrenceMonthlyDays("custom-recurrence-monthly-days", [](Stage& stage) {
    openCustomRecurrence(
        stage, repeatingEvent(stage, "Design review", {.frequency = Monthly, .daysOfTheMonth = {1, 15}}));
});
// Combines a weekday entry with two months, March and September.
const Scene customRecurrenceYearly("custom-recurrence-yearly", [](Stage& stage) {
    openCustomRecurrence(stage,
        repeatingEvent(
            stage, "Design review", {.frequency = Yearly, .daysOfTheWeek = {{2, 1}}, .monthsOfTheYear = {3, 9}}));
});
// Two weekday entries that differ in both numbers, where customRecurrence has a single one.
const Scene customRecurrenceUnshown("custom-recurrence-unshown", [](Stage& stage) {
    openCustomRecurrence(
        stage, repeatingEvent(stage, "Design review", {.frequency = Monthly, .daysOfTheWeek = {{2, 1}, {6, -1}}}));
});

}
}
