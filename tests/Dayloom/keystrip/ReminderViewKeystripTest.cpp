/*
 * Checks the reminder strip against a host that merely answers and records, with no inspector
 * behind it. The strip asks the host about its state, picks its items and enables its buttons from
 * the answers, and passes clicks back as requests. Titles and tint come from the reminder it was
 * given. Since the host's fields change silently, a test calls updateKeystrip after changing one,
 * and setReminder after changing the reminder.
 */
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmReminderViewKeystrip.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/drawing/UxAppearance.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// A host without an inspector, which answers as its fields say and writes down what it is asked to do.
struct Host : UxObject, DlmReminderViewKeystripDelegate {
    bool canCreateNewReminder() override { return canCreate; }
    bool isReminderNew() override { return isNew; }
    bool isReminderSelected() override { return isSelected; }
    bool isInspectorOpen() override { return isOpen; }
    void createNewReminder() override { calls.push_back("createNewReminder"); }
    void toggleReminderCompletion() override { calls.push_back("toggleReminderCompletion"); }
    void toggleReminderInspector() override { calls.push_back("toggleReminderInspector"); }
    void focusInspectorDateTime() override { calls.push_back("focusInspectorDateTime"); }
    void focusInspectorLocation() override { calls.push_back("focusInspectorLocation"); }
    void removeInspectorDateTime() override
    {
        // Adds to the record whether a popover was still open at the moment of the call, which
        // shows the order of the two steps and not just their outcome.
        calls.push_back(std::string("removeInspectorDateTime") + (popoverShown() ? " with a popover" : ""));
    }
    void removeInspectorLocation() override { calls.push_back("removeInspectorLocation"); }
    bool savePartialChange() override
    {
        calls.push_back("savePartialChange");
        return true;
    }
    bool saveCompleteChange() override
    {
        calls.push_back("saveCompleteChange");
        return true;
    }

    // Answers no until a test puts in a look at a real popover item.
    std::function<bool()> popoverShown = [] { return false; };
    std::vector<std::string> calls;
    bool canCreate = true;
    bool isNew = false;
    // The defaults describe an open inspector with an existing reminder selected. The strip is
    // made under them, so a test of another state changes a field first.
    bool isSelected = true;
    bool isOpen = true;
};

struct ReminderViewKeystrip : testing::Test, StoreFixture, WindowFixture {
    Ref<DlmReminderViewKeystrip> makeStrip()
    {
        // The host's answers at this moment decide whether the time and location fields get
        // popovers.
        auto made = make<DlmReminderViewKeystrip>(host);
        made->setReminder(reminder);
        return made;
    }

    std::vector<std::string> identifiers() const { return strip->keystrip()->defaultItemIdentifiers(); }

    // The order of these three matters: the strip's initializer calls makeStrip, which reads the
    // host and the reminder, so both must be built before it.
    Ref<Host> host = make<Host>();
    Ref<PnReminder> reminder = storedReminder("Water the plants");
    Ref<DlmReminderViewKeystrip> strip = makeStrip();
};

TEST_F(ReminderViewKeystrip, TheFieldsSayWhetherTheReminderHasATimeAndAPlace)
{
    EXPECT_EQ(strip->timeButton()->title(), "Add Time");
    EXPECT_EQ(strip->locationButton()->title(), "Add Location");

    setAlarmTime(*reminder, dateAt("2026-06-11 16:00"));
    setLocation(*reminder, GvLocation{.coordinate = {53.74, -0.33}}, "12 Quay Street", "Photo lab", 100);
    // Handing over the same reminder again makes the strip read its time and place anew.
    strip->setReminder(reminder);
    EXPECT_EQ(strip->timeButton()->title(), "Edit Time");
    EXPECT_EQ(strip->locationButton()->title(), "Edit Location");
    EXPECT_EQ(strip->timeButton()->accessibilityText(UxAccessibilityAttribute::Description), "Edit Time");
    EXPECT_EQ(strip->datePickerKeystrip()->reminderDate(), dateAt("2026-06-11 16:00"));

    // Without a reminder both titles go back to Add. The items stay as they were, because they
    // depend on the host, which still says that the inspector is open.
    strip->setReminder(nullptr);
    EXPECT_EQ(strip->timeButton()->title(), "Add Time");
    EXPECT_EQ(strip->locationButton()->title(), "Add Location");
    EXPECT_THAT(identifiers(),
        ElementsAre(keystripIdentifierReminderViewInspectorFields, UxKeystripItemIdentifierOtherItemsProxy));
}

TEST_F(ReminderViewKeystrip, OpenItShowsTheFieldsAfterDoneAndClosedTheButtonsForTheSelectedReminder)
{
    EXPECT_THAT(identifiers(),
        ElementsAre(keystripIdentifierReminderViewInspectorFields, UxKeystripItemIdentifierOtherItemsProxy));
    EXPECT_TRUE(strip->keystrip()->suppressesLessFocusedBars());
    const auto done = strip->keystrip()->escapeKeyReplacementItem();
    // Done takes the place of the escape key and is not in the item list, so it is looked for
    // separately. The Return key presses it too, and a press asks the host to toggle the
    // inspector.
    ASSERT_EQ(done, strip->doneButtonKeystripItem());
    EXPECT_EQ(done->identifier(), keystripIdentifierDoneButton);
    const auto doneButton = as<UxButton>(done->view());
    EXPECT_EQ(doneButton->keyEquivalent(), "\r");
    doneButton->performClick();
    EXPECT_THAT(host->calls, ElementsAre("toggleReminderInspector"));
    EXPECT_EQ(strip->keystrip()->principalItemIdentifier(), keystripIdentifierReminderViewInspectorFields);

    // With the inspector closed, the buttons to add, complete and inspect come before the fields,
    // and the escape key gets its usual place back. With no reminder selected, only the add button
    // remains beside the proxy.
    host->isOpen = false;
    strip->updateKeystrip();
    EXPECT_THAT(identifiers(),
        ElementsAre(keystripIdentifierReminderViewAddButton, keystripIdentifierReminderViewCompleteToggle,
            keystripIdentifierReminderViewInspectorToggle, keystripIdentifierReminderViewInspectorFields,
            UxKeystripItemIdentifierOtherItemsProxy));
    EXPECT_FALSE(strip->keystrip()->suppressesLessFocusedBars());
    EXPECT_EQ(strip->keystrip()->escapeKeyReplacementItem(), nullptr);

    host->isSelected = false;
    strip->updateKeystrip();
    EXPECT_THAT(
        identifiers(), ElementsAre(keystripIdentifierReminderViewAddButton, UxKeystripItemIdentifierOtherItemsProxy));
}

TEST_F(ReminderViewKeystrip, ANewReminderCanBeNeitherCompletedNorGivenATimeOrAPlace)
{
    EXPECT_TRUE(strip->reminderNewButton()->isEnabled());
    // A selected reminder that is still new disables all five buttons, the one for another new
    // reminder included.
    host->isNew = true;
    strip->updateKeystrip();
    for (const auto& button : {strip->reminderCompleteButton(), strip->reminderInspectorButton(), strip->timeButton(),
             strip->locationButton(), strip->reminderNewButton()})
        EXPECT_FALSE(button->isEnabled());

    // The host still says new, but without a selection that no longer counts, and another reminder
    // can be created. After that canCreate alone decides.
    host->isSelected = false;
    strip->updateKeystrip();
    EXPECT_TRUE(strip->reminderNewButton()->isEnabled());
    host->canCreate = false;
    strip->updateKeystrip();
    EXPECT_FALSE(strip->reminderNewButton()->isEnabled());
}

TEST_F(ReminderViewKeystrip, ACompletedReminderIsTintedWithItsListsColour)
{
    const RwColor red{0.9, 0.1, 0.1, 1};
    // The tint comes from the colour of the reminder's calendar and is gone, not merely changed,
    // once the reminder is no longer completed.
    reminder->calendar()->setColor(red);
    reminder->setCompleted(true);
    strip->setReminder(reminder);
    EXPECT_TRUE(strip->reminderCompleteButton()->isOn());
    EXPECT_EQ(strip->reminderCompleteButton()->appearance()->tintColor(), UxColor(red));

    reminder->setCompleted(false);
    strip->setReminder(reminder);
    EXPECT_FALSE(strip->reminderCompleteButton()->isOn());
    EXPECT_EQ(strip->reminderCompleteButton()->appearance()->tintColor(), std::nullopt);
}

TEST_F(ReminderViewKeystrip, TheFieldsAskTheHostFirstAndRemoveSilencesTheWheelAndClosesThePopovers)
{
    const auto& time = strip->reminderTimePopoverKeystripItem();
    ASSERT_NE(time, nullptr);
    ASSERT_NE(strip->locationPopoverKeystripItem(), nullptr);
    // The click only asks the host to move the keyboard. With this host nothing answers by opening
    // a popover, so the test has to do that itself below.
    strip->timeButton()->performClick();
    EXPECT_FALSE(time->isPopoverShown()) << "the inspector opens it once its field has the keyboard";
    EXPECT_THAT(host->calls, ElementsAre("focusInspectorDateTime"));

    strip->showDateTimePopover();
    EXPECT_TRUE(time->isPopoverShown());
    // Opening one popover closes the other, so the two are not shown together.
    strip->showLocationPopover();
    EXPECT_FALSE(time->isPopoverShown());
    EXPECT_TRUE(strip->locationPopoverKeystripItem()->isPopoverShown());

    strip->showDateTimePopover();
    // Begins a scroll, so that the removal comes while the wheel is turning. The flag checked
    // below keeps its further dates from being taken over after the time has been removed.
    strip->datePickerKeystrip()->timeWheelWillBeginScroll(*strip->datePickerKeystrip()->timeWheel());
    host->popoverShown = [&] { return time->isPopoverShown(); };
    host->calls.clear();
    strip->datePickerGadgetViewKeystrip()->removeFieldSelected();
    EXPECT_TRUE(strip->datePickerKeystrip()->suppressScrollingDateChangeUpdates());
    // The plain entry, without the words about a popover, shows that the popover was closed before
    // the host was asked to remove the time.
    EXPECT_THAT(host->calls, ElementsAre("removeInspectorDateTime"));
    EXPECT_FALSE(strip->locationPopoverKeystripItem()->isPopoverShown());
}

TEST_F(ReminderViewKeystrip, ClosedTheFieldsArePlainButtons)
{
    host->isOpen = false;
    // The fixture's strip was made while the inspector was open, so a second one is made now that
    // it is closed. It has no popover items.
    strip = makeStrip();
    EXPECT_EQ(strip->reminderTimePopoverKeystripItem(), nullptr);
    EXPECT_EQ(strip->locationPopoverKeystripItem(), nullptr);
    // Neither call has a popover to work on, and both must simply return. The location button
    // still asks the host for the keyboard.
    strip->showDateTimePopover();
    strip->dismissAllPopovers();
    strip->locationButton()->performClick();
    EXPECT_THAT(host->calls, ElementsAre("focusInspectorLocation"));
}

TEST_F(ReminderViewKeystrip, TheWheelsDatesBecomeTheAlarmTime)
{
    const auto& picker = strip->datePickerKeystrip();
    auto& wheel = *picker->timeWheel();
    picker->timeWheelWillBeginScroll(*picker->timeWheel());
    // A date that is not finalized goes into the reminder at once and asks the host for a partial
    // save. The end of the scroll then asks for the complete one.
    picker->timeWheelDidSelectDate(*picker->timeWheel(), dateAt("2026-06-11 16:15"), false);
    EXPECT_EQ(alarmTime(*reminder), dateAt("2026-06-11 16:15"));
    picker->timeWheelDidEndScroll(*picker->timeWheel());
    // The wheel was not really turned here, so this compares with the date it holds itself and not
    // with the one passed in above.
    EXPECT_EQ(alarmTime(*reminder), wheel.selectionDate());
    EXPECT_THAT(host->calls, ElementsAre("savePartialChange", "saveCompleteChange"));
}

TEST_F(ReminderViewKeystrip, ReleasingTheHostLeavesAStripThatDoesNothing)
{
    // The strip does not keep its host alive. From here on clicks and removals reach nobody, and
    // questions to the host count as no: the button for a new reminder is disabled, although this
    // host allowed creating one.
    host = nullptr;
    strip->updateKeystrip();
    strip->timeButton()->performClick();
    strip->datePickerGadgetViewKeystrip()->removeFieldSelected();
    EXPECT_FALSE(strip->reminderNewButton()->isEnabled());
}

}
}
