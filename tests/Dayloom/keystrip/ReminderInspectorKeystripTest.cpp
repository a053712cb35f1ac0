/*
 * Clicks the buttons on a reminder inspector's strip and checks what the inspector, the reminder
 * and its stored form hold afterwards. The fixture shows one stored reminder in an inspector, has
 * it make its keystrip and then drives that strip. A click on the time or location button turns on
 * the matching alert in the inspector, and the popover follows the keyboard into that alert's
 * field. Because the popover comes after the click, the tests let the run loop go idle before they
 * look for it.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "Dayloom/keystrip/DlmReminderViewKeystrip.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"
#include "Dayloom/recurrence-alerts/RemindMeCheckbox.h"
#include "Dayloom/recurrence-alerts/RemindMeView.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/drawing/UxAppearance.h"
#include "pendra/PnReminder.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct ReminderInspectorKeystrip : testing::Test, InspectorFixture {
    ReminderInspectorKeystrip()
    {
        // The clock stops before the inspector is made, so whatever takes the current time during
        // setup gets the same one in each run.
        UxClock::stopAt(dateAt("2026-06-10 14:20"));
        inspector = showInspector<PnReminderViewController>(reminder, {320, 420});
        window->layoutIfNeeded();
        // The inspector makes its keystrip first; the strip behind it is read afterwards and lives
        // on in the fixture for the tests to drive.
        keystrip = inspector->makeKeystrip();
        strip = inspector->reminderViewKeystrip();
    }

    bool hasKeyboardIn(const Ref<UxView>& part) const
    {
        // The first responder need not be a view, and then the answer is false. Descendants count
        // because a text field that is being edited hands the keyboard to an editor inside it.
        const auto view = as<UxView>(window->firstResponder());
        return view && view->isDescendantOf(part.get());
    }

    // Both helpers need popover items to exist. They do here, since the strip was made for an open
    // inspector.
    bool timeShown() const { return strip->reminderTimePopoverKeystripItem()->isPopoverShown(); }
    bool locationShown() const { return strip->locationPopoverKeystripItem()->isPopoverShown(); }

    Ref<PnReminder> reminder = storedReminder("Call the bank");
    Ref<PnReminderViewController> inspector;
    Ref<UxKeystrip> keystrip;
    Ref<DlmReminderViewKeystrip> strip;
};

TEST_F(ReminderInspectorKeystrip, TheStripFollowsTheReminderShownAndItsChanges)
{
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(keystrip, strip->keystrip());
    EXPECT_EQ(strip->reminder(), reminder);
    EXPECT_EQ(strip->timeButton()->title(), "Add Time");
    ASSERT_NE(strip->reminderTimePopoverKeystripItem(), nullptr) << "an inspector is always open";

    const auto other = storedReminder("Ferry");
    setAlarmTime(*other, dateAt("2026-06-11 09:00"));
    inspector->setObject(stored(other));
    EXPECT_EQ(strip->reminder(), other);
    EXPECT_EQ(strip->timeButton()->title(), "Edit Time");
    EXPECT_EQ(strip->datePickerKeystrip()->reminderDate(), dateAt("2026-06-11 09:00"));

    // The shown reminder loses its time without a new setObject, so it is updateAllContainers that
    // has to carry the change to the button's title.
    setAlarmTime(*other, std::nullopt);
    inspector->updateAllContainers();
    EXPECT_EQ(strip->timeButton()->title(), "Add Time");
}

TEST_F(ReminderInspectorKeystrip, TimeTurnsTheAlertOnAndItsPopoverFollowsTheKeyboard)
{
    strip->timeButton()->performClick();
    EXPECT_TRUE(inspector->remindGadget()->onADay()->checkbox()->isOn());
    // The checkbox is on as soon as the click returns, but the popover opens only once the date
    // field has the keyboard, which takes a turn of the run loop.
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(timeShown());
    EXPECT_TRUE(hasKeyboardIn(inspector->remindGadget()->datePickerView()));

    // The keyboard moves on to the title: the popover closes.
    window->makeFirstResponder(inspector->titleGadget()->textField());
    UxRunLoop::runUntilIdle();
    EXPECT_FALSE(timeShown());
    EXPECT_FALSE(locationShown());
}

TEST_F(ReminderInspectorKeystrip, LocationTurnsThePlaceAlertOnAndRemoveTurnsItOffWithTheKeyboardBackHome)
{
    strip->locationButton()->performClick();
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(inspector->remindGadget()->atALocation()->checkbox()->isOn());
    EXPECT_TRUE(locationShown());
    EXPECT_FALSE(timeShown());

    // Removal takes effect within the call: the checkbox, the popover and the keyboard are checked
    // without running the loop again.
    strip->locationGadgetViewKeystrip()->removeFieldSelected();
    EXPECT_FALSE(inspector->remindGadget()->atALocation()->checkbox()->isOn());
    EXPECT_FALSE(locationShown());
    EXPECT_FALSE(hasKeyboardIn(inspector->remindGadget()->locationView()));
}

TEST_F(ReminderInspectorKeystrip, TheWheelSetsTheAlarmTimeAndRemoveTakesTheTimeAway)
{
    strip->timeButton()->performClick();
    UxRunLoop::runUntilIdle();
    auto& picker = *strip->datePickerKeystrip();
    // Calls the picker as the wheel's delegate with a finalized date, so no scrolling or coasting
    // is needed. The time must reach both the shown reminder and the stored one.
    picker.timeWheelDidSelectDate(*picker.timeWheel(), dateAt("2026-06-11 16:00"), true);
    EXPECT_EQ(alarmTime(*reminder), dateAt("2026-06-11 16:00"));
    EXPECT_EQ(alarmTime(*stored(reminder)), dateAt("2026-06-11 16:00"));
    EXPECT_EQ(strip->timeButton()->title(), "Edit Time");

    strip->datePickerGadgetViewKeystrip()->removeFieldSelected();
    EXPECT_EQ(alarmTime(*reminder), std::nullopt);
    EXPECT_FALSE(timeShown());
    EXPECT_EQ(strip->timeButton()->title(), "Add Time");
}

TEST_F(ReminderInspectorKeystrip, CompleteSavesAndTintsTheToggle)
{
    strip->reminderCompleteButton()->performClick();
    EXPECT_TRUE(reminder->isCompleted());
    EXPECT_TRUE(stored(reminder)->isCompleted());
    EXPECT_TRUE(strip->reminderCompleteButton()->isOn());
    // Any tint will do here; the strip's own tests check that it is the colour of the reminder's
    // list.
    EXPECT_NE(strip->reminderCompleteButton()->appearance()->tintColor(), std::nullopt);
}

}
}
