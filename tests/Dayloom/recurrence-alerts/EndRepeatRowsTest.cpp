/*
 * Shows an event or a reminder in its inspector, finds the row that sets when a repeat ends, and
 * checks what the row displays and what it writes to the item. Each test builds the item, calls
 * endRow() to show it, and then acts through the row; endOfShown() reads the result back from the
 * inspector's object, so it needs endRow() to have run first. The recorded host calls tell whether
 * an action saved anything, and are cleared just before the action in question.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/recurrence-alerts/PnUIEndRepeatGadget.h"
#include "basework/dates/UxLocale.h"
#include "paneforge/controls/UxMenu.h"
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

struct EndRepeatRows : testing::Test, InspectorFixture {
    template<class Row = PnUIEndRepeatGadget>
    Ref<Row> endRow(const Ref<PnCalendarItem>& item)
    {
        if (item->entityType() == PnEntityType::Event) {
            const auto event = showInspector<PnEventViewController>(item);
            // The event inspector needs its date and time section expanded before the row is
            // looked up; the reminder branch has no such step.
            event->dateTimeContainer()->setExpanded(true);
            inspector = event;
        } else {
            inspector = showInspector<PnReminderViewController>(item);
        }
        user.wait(1);
        Ref<Row> found;
        inspector->bodyContainer()->enumerateAllDescendantsDepthFirstUsingBlock(
            [&](const Ref<PnUILayoutItem>& layoutItem, bool&) {
                // Keeps the first match in depth-first order. The walk is not stopped, so the
                // check on found is what prevents a later match from replacing it. Without a match
                // the result is null.
                if (auto wanted = as<Row>(layoutItem); wanted && !found)
                    found = wanted;
            });
        return found;
    }

    Ref<PnEvent> repeating(std::optional<PnRecurrenceEnd> end = std::nullopt)
    {
        const auto event = newEvent("Course", "2026-06-10 18:00");
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(Weekly, 1, end));
        return stored(event);
    }

    std::optional<PnRecurrenceEnd> endOfShown() const
    {
        return as<PnCalendarItem>(inspector->object())->singleRecurrenceRule()->recurrenceEnd();
    }

    // Held by the fixture so that the inspector outlives endRow() and its object can be read
    // afterwards.
    Ref<PnViewController> inspector;
};

TEST_F(EndRepeatRows, TheTypeDecidesWhatShowsBesideThePopUp)
{
    const auto row = endRow(repeating());
    const auto picker = row->endRepeatTypePicker();
    EXPECT_THAT(titlesOf(picker->menu()), ElementsAre("Never", "After", "On Date"));
    EXPECT_EQ(picker->selectedItem()->title(), "Never");
    EXPECT_TRUE(row->numberOfTimesField()->isHidden());
    EXPECT_TRUE(row->datePicker()->isHidden());

    choose(user, picker, "After");
    EXPECT_EQ(endOfShown(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(10));
    EXPECT_EQ(row->numberOfTimesField()->stringValue(), "10");
    EXPECT_EQ(row->numberOfTimesLabel()->stringValue(), "times");
    EXPECT_FALSE(row->numberOfTimesField()->isHidden());
    EXPECT_EQ(picker->nextKeyView(), row->numberOfTimesField());

    choose(user, picker, "On Date");
    // The date offered is that of the tenth weekly occurrence, matching the count of 10 before it:
    // 10 June plus nine weeks is 12 August, at the same time of day.
    EXPECT_EQ(endOfShown()->endDate, dateAt("2026-08-12 18:00"));
    EXPECT_FALSE(row->datePicker()->isHidden());
    EXPECT_TRUE(row->numberOfTimesField()->isHidden());
    // The Tab order has to follow the visible control, or Tab would lead to a hidden field.
    EXPECT_EQ(picker->nextKeyView(), row->datePicker()->textDatePicker());

    host->calls.clear();
    choose(user, picker, "On Date");
    EXPECT_THAT(host->calls, testing::IsEmpty()) << "the type in effect saves nothing";
    choose(user, picker, "Never");
    EXPECT_EQ(endOfShown(), std::nullopt);
}

TEST_F(EndRepeatRows, ThePopUpShowsEachTypeWholeInEveryLanguage)
{
    for (const auto* locale : {"en_US", "de_DE", "ja_JP"}) {
        // Set before the row is built, since its titles and widths come from the locale in force.
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(locale));
        const auto row = endRow(repeating());
        const auto picker = row->endRepeatTypePicker();
        // Iterates over a copy, so the loop stays valid even if a choice alters the menu.
        for (const auto& item : std::vector(picker->menu()->items())) {
            choose(user, picker, item->title());
            // Forces the pending layout, as the frame could otherwise still have the width for the
            // previous title.
            inspector->view()->window()->layoutIfNeeded();
            EXPECT_GE(picker->frame().width, picker->cell()->cellSize().width) << locale << " " << item->title();
        }
    }
    // The locale is global to the process and would carry over into later tests.
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_US"));
}

TEST_F(EndRepeatRows, TypingACountSetsTheEndAtEachDigitAndRefusesWhatIsNotOne)
{
    const auto row = endRow(repeating(PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(3)));
    const auto field = row->numberOfTimesField();
    user.click(field);
    // Selecting the old 3 makes the first digit replace it; typing would otherwise add to it.
    field->currentEditor()->selectAll();
    user.type("1");
    EXPECT_EQ(endOfShown(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(1));
    user.type("2");
    EXPECT_EQ(endOfShown(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(12));
    user.type("345");
    EXPECT_EQ(field->stringValue(), "1234") << "a fifth digit cannot be typed";
    // Four deletions empty the field again, by way of 123, 12 and 1. The end follows down to 1 and
    // stays there, since neither an empty field nor the 0 typed next is a valid count. The field
    // may thus show 0 while the rule still ends after 1.
    user.press(Key::Backspace);
    user.press(Key::Backspace);
    user.press(Key::Backspace);
    user.press(Key::Backspace);
    user.type("-");
    user.type("0");
    EXPECT_EQ(endOfShown(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(1)) << "0 and a minus change nothing";
    EXPECT_EQ(field->stringValue(), "0");

    host->calls.clear();
    user.press(Key::Tab);
    EXPECT_THAT(host->calls, testing::Contains("didSaveItem"));
}

TEST_F(EndRepeatRows, ADateBeforeTheStartBeepsAndTheSameDateDoesNothing)
{
    const auto end = PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2026-07-01 18:00"));
    const auto row = endRow(repeating(end));
    // 1 June lies before the start on 10 June, so the row beeps, leaves the rule alone and sets
    // the picker back to 1 July. Without that reset the picker would show a date that was never
    // stored.
    row->datePickerChangedToDate(dateAt("2026-06-01 18:00"));
    EXPECT_EQ(workspace->beeps, 1);
    EXPECT_EQ(endOfShown(), end);
    EXPECT_EQ(row->datePicker()->dateValue(), dateAt("2026-07-01 18:00"));

    host->calls.clear();
    row->datePickerChangedToDate(dateAt("2026-07-01 18:00"));
    EXPECT_THAT(host->calls, testing::IsEmpty());
    row->datePickerChangedToDate(dateAt("2026-07-08 18:00"));
    EXPECT_EQ(endOfShown()->endDate, dateAt("2026-07-08 18:00"));
}

TEST_F(EndRepeatRows, AReminderEndsNeverOrOnADateAWeekAhead)
{
    const auto reminder = storedReminder("Water the plants");
    reminder->setDueDate(dateAt("2026-06-10 18:00"));
    reminder->setSingleRecurrenceRule(make<PnRecurrenceRule>(Daily, 1));
    // Reminders have a row type of their own, which offers no count.
    const auto row = endRow<PnUIReminderEndRepeatGadget>(reminder);
    ASSERT_TRUE(row);
    EXPECT_THAT(titlesOf(row->endRepeatTypePicker()->menu()), ElementsAre("Never", "On Date"));
    choose(user, row->endRepeatTypePicker(), "On Date");
    // The proposal is seven days after the due date, moved to the last minute of that day. It does
    // not come from counting occurrences as for events: this rule repeats daily.
    EXPECT_EQ(clockText(*endOfShown()->endDate), "2026-06-17 23:59");
    row->datePickerChangedToDate(dateAt("2026-05-01 12:00"));
    EXPECT_EQ(endOfShown()->endDate, dateAt("2026-05-01 12:00")) << "a reminder takes any date";
}

TEST_F(EndRepeatRows, AReadOnlyInspectorShowsOnlyAnEndThatIsThere)
{
    // Must precede endRow(), which builds the inspector from these settings.
    settings->isReadOnly = true;
    EXPECT_FALSE(endRow(repeating())->shouldDisplay());
    // A count of 1 also covers the singular label, "time" instead of "times".
    const auto row = endRow(repeating(PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(1)));
    EXPECT_TRUE(row->shouldDisplay());
    EXPECT_FALSE(row->endRepeatTypePicker()->isEnabled());
    EXPECT_FALSE(row->numberOfTimesField()->isEnabled());
    EXPECT_EQ(row->numberOfTimesField()->textColor(), PnViewController::placeholderTextColor());
    EXPECT_EQ(row->numberOfTimesLabel()->stringValue(), "time");
}

}
}
