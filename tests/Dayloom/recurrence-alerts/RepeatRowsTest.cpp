/*
 * Drives the repeat rows of the event and reminder inspectors through real menus, clicks and the
 * custom repeat window. A test stores an item with a rule, opens an inspector on it, finds a row
 * by its type and then reads the menu, the text or the rule. Edits are read from the inspector's
 * own object, not from the item passed in. Settings have to be changed before the inspector is
 * opened for these tests to see their effect.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "Dayloom/recurrence-alerts/PnUICustomRepeatDescriptionGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRecurrenceSummaryGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRepeatPickerGadget.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnRecurrenceRule.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;
using testing::ElementsAre;

struct RepeatRows : testing::Test, InspectorFixture {
    // Opens the event and unfolds its date and time section, then waits so the rows inside can be
    // used. Tests of the collapsed summary call showInspector directly.
    Ref<PnEventViewController> showExpanded(const Ref<PnEvent>& event)
    {
        const auto inspector = showInspector<PnEventViewController>(event);
        inspector->dateTimeContainer()->setExpanded(true);
        user.wait(1);
        return inspector;
    }

    // Walks all rows depth first and keeps the first one of the wanted type. The result is null
    // when there is none, and the callers here use it unchecked, so a missing row crashes the test
    // instead of failing an expectation.
    template<class Row>
    Ref<Row> row(const PnViewController& inspector)
    {
        Ref<Row> found;
        inspector.bodyContainer()->enumerateAllDescendantsDepthFirstUsingBlock(
            [&](const Ref<PnUILayoutItem>& item, bool&) {
                // The walk runs on after a match, so without the test on found a later row would
                // replace the first.
                if (auto wanted = as<Row>(item); wanted && !found)
                    found = wanted;
            });
        return found;
    }

    // Saves the event with its rule, so the inspector opens on an item the store already knows.
    Ref<PnEvent> repeating(PnRecurrencePattern pattern, std::optional<PnRecurrenceEnd> end = std::nullopt)
    {
        const auto event = newEvent("Review");
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(pattern, end));
        return stored(event);
    }

    // Works for reminders too, whose repeat row is also found under this type.
    Ref<PnUIPopUpButton> picker(const PnViewController& inspector)
    {
        return row<PnUIRepeatPickerGadget>(inspector)->repeatPicker();
    }
};

TEST_F(RepeatRows, APlainRuleIsAChoiceAndAComplexOneIsSpelledOut)
{
    // A weekly rule that names no days matches a menu choice, so the description row stays hidden.
    const auto weekly = showExpanded(repeating({.frequency = Weekly}));
    EXPECT_EQ(picker(*weekly)->selectedItem()->title(), "Every Week");
    EXPECT_FALSE(row<PnUICustomRepeatDescriptionGadget>(*weekly)->shouldDisplay());
    EXPECT_THAT(titlesOf(picker(*weekly)->menu()),
        ElementsAre("None", "Every Day", "Every Week", "Every Month", "Every Year", "-", "Custom…"));

    // Days are numbered from Sunday as 1, so 2 and 4 are Monday and Wednesday. No plain choice can
    // express two days, which makes the rule a custom one.
    const auto complex = showExpanded(repeating({.frequency = Weekly, .daysOfTheWeek = {{2}, {4}}}));
    EXPECT_EQ(picker(*complex)->selectedTag(), PnUIRepeatPickerGadget::customTag);
    EXPECT_NE(viewWithText(complex->view(), "Every week on Monday and Wednesday"), nullptr);

    settings->allowsCustomPickers = false;
    const auto plainMenu = showExpanded(repeating({.frequency = Weekly, .daysOfTheWeek = {{2}, {4}}}));
    EXPECT_THAT(titlesOf(picker(*plainMenu)->menu()),
        ElementsAre("None", "Every Day", "Every Week", "Every Month", "Every Year"));
    // With the Custom item gone no entry fits the rule, so nothing is selected. The description
    // still has to tell the user what the rule is.
    EXPECT_EQ(picker(*plainMenu)->selectedTag(), -1);
    EXPECT_NE(viewWithText(plainMenu->view(), "Every week on Monday and Wednesday"), nullptr);
}

TEST_F(RepeatRows, APlainChoiceKeepsTheEndAndNoneRemovesEveryRule)
{
    const auto end = PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2027-01-01"));
    const auto inspector = showExpanded(repeating({.frequency = Yearly}, end));
    const auto event = as<PnEvent>(inspector->object());
    choose(user, picker(*inspector), "Every Month");
    EXPECT_EQ(event->singleRecurrenceRule()->frequency(), Monthly);
    // The choice builds a monthly rule but carries over the end of the yearly one.
    EXPECT_EQ(event->singleRecurrenceRule()->recurrenceEnd(), end);

    // Two rules at once show that None clears the whole list and not just the first rule.
    event->setRecurrenceRules({make<PnRecurrenceRule>(Daily, 1), make<PnRecurrenceRule>(Weekly, 1)});
    choose(user, picker(*inspector), "None");
    EXPECT_FALSE(event->hasRecurrenceRules());

    const auto stored = storedReminder("Water the plants");
    stored->setDueDate(dateAt("2026-06-10 18:00"));
    // An interval of 3 is no plain choice either; picking Every Month must still keep the end.
    stored->setSingleRecurrenceRule(make<PnRecurrenceRule>(Daily, 3, end));
    const auto reminderInspector = showInspector<PnReminderViewController>(stored);
    const auto reminder = as<PnReminder>(reminderInspector->object());
    choose(user, picker(*reminderInspector), "Every Month");
    EXPECT_EQ(reminder->singleRecurrenceRule()->recurrenceEnd(), end);
}

TEST_F(RepeatRows, AnEventMovesToTheFirstDayItsRulePicksAndTheHostHearsFirst)
{
    const auto inspector = showExpanded(repeating({.frequency = Daily}));
    const auto event = as<PnEvent>(inspector->object());
    // Drops the calls made while opening, so the first entry below comes from the rule change.
    host->calls.clear();
    row<PnUIRepeatPickerGadget>(*inspector)
        ->updateItemWithRecurrenceRule(
            make<PnRecurrenceRule>(PnRecurrencePattern{.frequency = Weekly, .daysOfTheWeek = {{6}}}));
    // 10 June 2026 is a Wednesday; the Friday after is the 12th.
    EXPECT_EQ(event->startDate(), dateAt("2026-06-12 12:00"));
    // The end moves by the same two days as the start, so the event keeps its length of one hour.
    EXPECT_EQ(event->endDate(), dateAt("2026-06-12 13:00"));
    ASSERT_FALSE(host->calls.empty());
    // The host must hear of the new start before anything else this change reports.
    EXPECT_EQ(host->calls.front(), "startDateChangedTo");
    // The store's draft has to carry the new start as well, not only the inspector's object.
    EXPECT_EQ(
        store->draftOfEventWithOccurrenceID(event->occurrenceIdentifier())->startDate(), dateAt("2026-06-12 12:00"));
}

TEST_F(RepeatRows, CancellingTheWindowShowsTheRuleAgain)
{
    const auto inspector = showExpanded(repeating({.frequency = Weekly}));
    const auto event = as<PnEvent>(inspector->object());
    // Has to be set up before the choice, because choosing Custom… runs the window modally and
    // control returns only once it is closed.
    user.duringModalRun([&](const auto&) { UxApplication::abortModal(); });
    choose(user, picker(*inspector), "Custom…");
    // The menu was left on Custom… by the click, so cancelling has to put it back to what the
    // unchanged rule says.
    EXPECT_EQ(picker(*inspector)->selectedItem()->title(), "Every Week");
    EXPECT_EQ(event->singleRecurrenceRule()->pattern(), PnRecurrencePattern{.frequency = Weekly});
}

TEST_F(RepeatRows, TheCustomWindowWritesTheRuleItAnswers)
{
    // The pair is the weekday and its week in the month: {3, 2} is the second Tuesday.
    const auto inspector = showExpanded(repeating({.frequency = Monthly, .daysOfTheWeek = {{3, 2}}}));
    const auto event = as<PnEvent>(inspector->object());
    const auto description = row<PnUICustomRepeatDescriptionGadget>(*inspector)->repeatDescriptionField();
    user.duringModalRun([&](const auto&) {
        const auto window = DlmCustomRecurrenceWindowController::sharedInstance();
        // Changes only the weekday, to 5 for Thursday. The week stays at 2, so the rule becomes
        // {5, 2}, the second Thursday.
        window->monthlyDayNumber()->selectItemWithTag(5);
        user.click(viewWithText(window->window()->contentView(), "OK"));
    });
    // Clicking the description opens the same window as the Custom… item.
    user.click(description);
    EXPECT_EQ(event->singleRecurrenceRule()->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{5, 2}}));
    EXPECT_EQ(description->stringValue(), "Every month on the second Thursday");
}

TEST_F(RepeatRows, AReadOnlyInspectorShowsTheRuleButOpensNothing)
{
    settings->isReadOnly = true;
    const auto inspector = showExpanded(repeating({.frequency = Weekly, .daysOfTheWeek = {{2}, {4}}}));
    EXPECT_FALSE(picker(*inspector)->isEnabled());
    const auto description = row<PnUICustomRepeatDescriptionGadget>(*inspector)->repeatDescriptionField();
    EXPECT_EQ(description->textColor(), PnViewController::placeholderTextColor());
    // Set only if a modal window opens. Aborting it there keeps a failing test from hanging.
    bool ran = false;
    user.duringModalRun([&](const auto&) {
        ran = true;
        UxApplication::abortModal();
    });
    user.click(description);
    EXPECT_FALSE(ran);
    UxApplication::abortModal();
}

TEST_F(RepeatRows, DetachedOccurrencesCannotChangeTheRuleAndMovedOnesHideIt)
{
    const auto series = repeating({.frequency = Daily});
    const auto occurrence = store->eventsMatchingPredicate({dateAt("2026-06-12"), dateAt("2026-06-13")}).front();
    occurrence->setNotes("Bring slides");
    // Saving a change to one occurrence of the series detaches it, and the detached event is then
    // fetched again by its occurrence identifier.
    ASSERT_TRUE(store->saveObject(occurrence));
    const auto detached = store->eventWithIdentifier(occurrence->occurrenceIdentifier());
    // A detached occurrence still shows the repeat row, but the rule belongs to the series and
    // cannot be changed from here.
    EXPECT_FALSE(picker(*showExpanded(detached))->isEnabled());

    detached->setStartDate(dateAt("2026-06-12 15:00"));
    detached->setEndDate(dateAt("2026-06-12 16:00"));
    ASSERT_TRUE(store->saveObject(detached));
    // The identifier taken before the move still finds the occurrence at its new time.
    const auto moved = store->eventWithIdentifier(occurrence->occurrenceIdentifier());
    const auto inspector = showInspector<PnEventViewController>(moved);
    // Checked while the section is folded, since the summary belongs to that state; the picker is
    // checked after unfolding.
    EXPECT_FALSE(row<PnUIRecurrenceSummaryGadget>(*inspector)->shouldDisplay());
    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);
    EXPECT_FALSE(row<PnUIRepeatPickerGadget>(*inspector)->shouldDisplay());
}

TEST_F(RepeatRows, SummariesSpellTheRuleOut)
{
    const auto inspector = showInspector<PnEventViewController>(repeating({.frequency = Weekly}));
    // The rule names no day, so the weekday comes from the event's start, a Wednesday.
    EXPECT_NE(viewWithText(inspector->view(), "Repeats every week on Wednesday"), nullptr);

    const auto reminder = storedReminder("Water the plants");
    const auto reminderInspector = showInspector<PnReminderViewController>(reminder);
    // Without a due date there is nothing to repeat from, so the row is hidden.
    EXPECT_FALSE(row<PnUIReminderRepeatPickerGadget>(*reminderInspector)->shouldDisplay());
    reminder->setDueDate(dateAt("2026-06-10 18:00"));
    reminder->setSingleRecurrenceRule(make<PnRecurrenceRule>(Daily, 1));
    reminderInspector->saveCompleteChange();
    EXPECT_TRUE(row<PnUIReminderRepeatPickerGadget>(*reminderInspector)->shouldDisplay());
    // A plain daily rule is already told by the picker, so the summary would only repeat it. Every
    // 3 days fits no menu choice, and then the summary appears.
    EXPECT_FALSE(row<PnUIReminderRecurrenceSummaryGadget>(*reminderInspector)->shouldDisplay());
    reminder->setSingleRecurrenceRule(make<PnRecurrenceRule>(Daily, 3));
    reminderInspector->saveCompleteChange();
    EXPECT_NE(viewWithText(reminderInspector->view(), "Repeats every 3 days"), nullptr);
}

}
}
