/*
 * Shows a reminder's strip in two states. The open scene lets an inspector supply the strip: it
 * gives the inspector the keyboard, drains the run loop and has the shared bar update, then does
 * the same for the date field. The closed scene has no inspector, so it makes a strip with
 * `ReminderList` as its delegate and sets it on the window itself. Both take their reminder from
 * `reminderDueTomorrow`.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/Pendraview/PnViewControllerSettings.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/keystrip/DlmReminderViewKeystrip.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxClock.h"
#include "basework/UxFormat.h"
#include "basework/UxRunLoop.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

/// A reminder list of the host's own, which shows the strip with its inspector closed, as an inspector never does.
struct ReminderList : UxObject, DlmReminderViewKeystripDelegate {
    bool canCreateNewReminder() override { return true; }
    bool isReminderNew() override { return false; }
    bool isReminderSelected() override { return true; }
    bool isInspectorOpen() override { return false; }
    void createNewReminder() override {}
    void toggleReminderCompletion() override
    {
        // The strip is handed the same reminder again after the change, so that it can show the
        // new state.
        reminder->setCompleted(!reminder->isCompleted());
        strip.lock()->setReminder(reminder);
    }
    void toggleReminderInspector() override {}
    bool savePartialChange() override { return true; }
    bool saveCompleteChange() override { return true; }

    Ref<PnReminder> reminder;
    // Weak, because the strip is made with this list as its delegate, and the list should not in
    // turn keep the strip alive. It must be set before a toggle, which uses the locked pointer
    // without a check.
    Weak<DlmReminderViewKeystrip> strip;
};

Ref<PnReminder> reminderDueTomorrow(Stage& stage)
{
    const auto reminder = sampleReminder(*stage.store(), "Renew passport");
    // Counts from the start of today: 86400 seconds reach tomorrow and 16 * 3600 = 57600 more
    // reach 16:00, so 144000 seconds in all.
    setAlarmTime(*reminder, dateRemovingTimeComponentsInCalendar(UxClock::now(), {}) + 86400 + 16 * 3600);
    return reminder;
}

const Scene openStrip("keystrip-reminder", [](Stage& stage) {
    UxKeystripBar::shared()->setEnabled(true);
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto inspector = stage.keep(make<PnReminderViewController>(settings));
    inspector->setObject(reminderDueTomorrow(stage));
    const auto view = inspector->view();
    view->addConstraint(view->widthAnchor().constraintEqualToConstant(720));
    stage.show(view);
    // The bar asks for the inspector's strip once the keyboard is in the inspector.
    inspector->makeFirstResponder();
    // The change of focus is worked off before the bar updates; the second round below keeps the
    // same order of focus, run loop and update.
    UxRunLoop::runUntilIdle();
    UxKeystripBar::shared()->update();
    // As if the user had pressed Time: the inspector gives its date the keyboard, and the strip opens its popover.
    inspector->focusInspectorDateTime();
    UxRunLoop::runUntilIdle();
    UxKeystripBar::shared()->update();
});

const Scene closedStrip("keystrip-reminder-closed", [](Stage& stage) {
    UxKeystripBar::shared()->setEnabled(true);
    const auto list = stage.keep(make<ReminderList>());
    list->reminder = reminderDueTomorrow(stage);
    list->reminder->calendar()->setColor({0.90, 0.22, 0.23, 1});
    // Completed before the strip gets the reminder, so the strip starts out in the completed
    // state.
    list->reminder->setCompleted(true);
    const auto strip = stage.keep(make<DlmReminderViewKeystrip>(list));
    // The list had to exist before the strip could be made with it, so the link back is filled in
    // only now.
    list->strip = strip;
    strip->setReminder(list->reminder);

    const auto content = make<UxView>();
    const auto title = UxTextField::labelWithString(list->reminder->title().value_or(""), UxFont::systemFontOfSize(13));
    content->addSubview(title);
    UxLayoutConstraint::activateConstraints({
        title->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 20),
        title->topAnchor().constraintEqualTo(content->topAnchor(), 20),
    });
    stage.show(content, {720, 80});
    stage.window()->setKeystrip(strip->keystrip());
    UxKeystripBar::shared()->update();
});

}
}
