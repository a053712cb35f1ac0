/*
 * Drives the date and time rows of the event and reminder inspectors with simulated clicks and
 * keys, then compares the model object, the text on screen, the beeps and the calls made to the
 * host. An edit passes from a text field or the pop-up month into the event or reminder object
 * first, and reaches the store at a later commit, so tests read the object directly and ask
 * committed() for the stored state. In the event tests showEvent has to run before startControl or
 * endControl, because both look their row up in the inspector it leaves behind. Settings, locale
 * and a replacement host are put in place before the inspector is shown. The last test calls the
 * reminder date functions without any window.
 */
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/gadgets/PnUIAllDayGadget.h"
#include "Dayloom/gadgets/PnUIDateTimeGadget.h"
#include "Dayloom/gadgets/PnUIDateTimeSummaryGadget.h"
#include "Dayloom/gadgets/PnUIDueGadget.h"
#include "Dayloom/gadgets/VqClosableDatePicker.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnAlarm.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// Holds the pop-up calendar back until the test lets it go.
struct WaitingHost : RecordingHost {
    // Returning true while keeping the block tells the control that the host will say when to go
    // on. The month stays hidden until a test runs the stored block.
    bool viewControllerWillShowDatePicker(PnViewController&, std::function<void()> ready) override
    {
        readyBlocks.push_back(std::move(ready));
        return true;
    }
    void viewControllerDidShowDatePicker(PnViewController&) override { calls.push_back("didShowDatePicker"); }

    // One entry for each request to open the month, so its size shows whether a second opening was
    // let through. Blocks stay here after they run, which lets a test run one twice.
    std::vector<std::function<void()>> readyBlocks;
};

class DateRows : public testing::Test, public InspectorFixture {
protected:
    // Shows the event in a fresh inspector and keeps it in the fixture for the row lookups. With
    // expanded set to false the section is left as the inspector opens it, which the summary tests
    // need.
    Ref<PnEventViewController> showEvent(const Ref<PnEvent>& event, bool expanded = true, UxSize size = {320, 520})
    {
        inspector = showInspector<PnEventViewController>(event, size);
        if (expanded)
            inspector->dateTimeContainer()->setExpanded(true);
        // Lets the section finish opening.
        user.wait(1);
        // Clicks are aimed at view frames, so the layout has to be settled before a test uses the
        // mouse.
        window->layoutIfNeeded();
        return inspector;
    }

    // Finds a row by its type and returns the first match in the section's order, or null if there
    // is none. startControl and endControl use the result without a check, so they need a section
    // that holds both rows.
    template<class Row>
    Ref<Row> row(const Ref<PnUIGadgetContainer>& section) const
    {
        for (const auto& item : section->subItems()) {
            if (auto found = as<Row>(item))
                return found;
        }
        return nullptr;
    }
    Ref<VqDatePickerWithMiniVoz> startControl() const
    {
        return row<PnUIStartTimeGadget>(inspector->dateTimeContainer())->datePicker();
    }
    Ref<VqDatePickerWithMiniVoz> endControl() const
    {
        return row<PnUIEndTimeGadget>(inspector->dateTimeContainer())->datePicker();
    }
    // The end is the midnight after the last day: "2026-06-10" to "2026-06-12" covers the 10th and
    // the 11th. The flag is set before the event is stored, so the stored copy is an all-day one
    // as well.
    Ref<PnEvent> allDayEvent(std::string_view start, std::string_view end) const
    {
        const auto event = newEvent("Holiday", start, end);
        event->setAllDay(true);
        return stored(event);
    }

    /// Clicks the day of the month that is shown, counting rows and columns from the top left.
    void clickDay(const Ref<VqDatePickerWithMiniVoz>& control, int row, int column)
    {
        // The point is worked out from the month's own geometry, so the month has to be open and
        // laid out. Adding 0.5 aims at the middle of a cell, and rows are subtracted from maxY
        // because y grows upwards.
        const auto& month = control->vozDatePicker();
        const auto geometry = month->cell()->monthGeometry();
        user.click(month,
            UxPoint{geometry.days.x + (column + 0.5) * geometry.cell.width,
                geometry.days.maxY() - (row + 0.5) * geometry.cell.height});
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(DateRows, MovingTheStartTakesTheEndAlongAndTellsTheHostOfANewDay)
{
    const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:30");
    showEvent(event);
    const auto start = startControl();
    // A click this close to the left edge lands on the first element, here the hour. The other
    // tests use the same point to begin at the hour or at the first part of the date.
    user.click(start->textTimePicker(), UxPoint{4, 8});
    for (int step = 0; step < 4; ++step)
        user.press(Key::Up);
    // Four steps take the hour from 10 to 14, and the end moves by the same four hours, so the 90
    // minutes are kept.
    EXPECT_EQ(clockText(*event->startDate()), "2026-06-10 14:00");
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 15:30");
    // The day is still the 10th, so the host has heard nothing, and the store still holds the old
    // end because nothing has been committed.
    EXPECT_EQ(std::ranges::count(host->calls, "startDateChangedTo"), 0);
    EXPECT_EQ(committed(event)->endDate(), dateAt("2026-06-10 11:30"));

    user.click(start->textDatePicker(), UxPoint{4, 8});
    ASSERT_TRUE(start->calendarDatePickerShown());
    // Right goes from the month to the day, and Up turns the 10th into the 11th. This is the first
    // change of day, hence the single call to the host below.
    user.press(Key::Right);
    user.press(Key::Up);
    EXPECT_EQ(clockText(*event->startDate()), "2026-06-11 14:00");
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-11 15:30");
    EXPECT_EQ(std::ranges::count(host->calls, "startDateChangedTo"), 1);
    // The keys went to the open month, so the row's own field has to be checked separately for the
    // new date.
    EXPECT_EQ(clockText(*start->textDatePicker()->dateValue()), "2026-06-11 14:00");
}

TEST_F(DateRows, DigitsTypedIntoARowSurviveTheStoresReport)
{
    const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00");
    showEvent(event);
    user.click(startControl()->textTimePicker(), UxPoint{4, 8});
    // Both digits must land in one edit. If the field were refreshed between them, the second 1
    // would start a new hour and the result would not be 11:00.
    user.type("11");
    EXPECT_EQ(clockText(*event->startDate()), "2026-06-10 11:00");
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 12:00");
}

TEST_F(DateRows, TheAllDayBoxTurnsTheRowsIntoDaysAndTellsTheHost)
{
    const auto event = storedEvent("Offsite", "2026-06-10 10:00", "2026-06-10 11:00");
    showEvent(event);
    user.click(row<PnUIAllDayGadget>(inspector->dateTimeContainer())->checkbox());
    EXPECT_TRUE(event->isAllDay());
    EXPECT_EQ(event->availability(), PnEventAvailability::Free);
    // The host is told even though the start is still on the 10th: turning a timed event into an
    // all-day one counts as a change of the start.
    EXPECT_EQ(std::ranges::count(host->calls, "startDateChangedTo"), 1);
    EXPECT_TRUE(startControl()->textTimePicker()->isHidden());
    // The end row names the last day covered, the 10th, and not the midnight that closes it.
    EXPECT_EQ(endControl()->textDatePicker()->cell()->displayedString(), "06/10/2026");
}

// An end that falls before the start moves on by a whole day on a 24-hour clock and by twelve
// hours on a 12-hour one. With a 14:00 start, "09" over 15:00 becomes 09:00 the next day. On the
// 12-hour clock "12" keeps the PM and reads as noon, which is too early, so it becomes midnight.
TEST_F(DateRows, ATypedTimeIsTakenWholeAndOnlyThenMovedPastTheStart)
{
    enum class Row { Start, End };
    struct Case {
        bool is24Hour;
        Row row;
        bool inDateField;
        // Number of right arrows pressed before typing: 0 edits the hour or month, 1 the minute or
        // day.
        int rights;
        std::string_view keys;
        // Set where the digit could still be the first of two. A 1 may become 10 to 12, so it
        // waits for Tab, while a 3 cannot begin a two-digit hour and is taken at once.
        bool thenTab;
        std::string_view start;
        std::string_view end;
        std::string_view expectedStart;
        std::string_view expectedEnd;
    };
    // Elements: the time reads "HH:mm" or "h:mm a", the date "MM/dd/yyyy"; a right arrow moves one element on.
    const Case cases[] = {
        {true, Row::End, false, 0, "16", false, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-10 16:00"},
        {true, Row::End, false, 0, "09", false, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-11 09:00"},
        {true, Row::End, false, 0, "3", false, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-11 03:00"},
        {true, Row::End, false, 0, "1", true, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-11 01:00"},
        {true, Row::End, false, 1, "50", false, "06-10 14:30", "06-10 14:45", "06-10 14:30", "06-10 14:50"},
        {true, Row::End, false, 1, "15", false, "06-10 14:30", "06-10 14:45", "06-10 14:30", "06-11 14:15"},
        {false, Row::End, false, 0, "3", false, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-10 15:00"},
        {false, Row::End, false, 0, "11", false, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-10 23:00"},
        {false, Row::End, false, 0, "12", false, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-11 00:00"},
        {false, Row::End, false, 0, "1", true, "06-10 14:00", "06-10 15:00", "06-10 14:00", "06-11 01:00"},
        {false, Row::End, true, 1, "15", false, "06-14 10:00", "06-14 11:00", "06-14 10:00", "06-15 11:00"},
        {true, Row::Start, false, 0, "16", false, "06-10 14:00", "06-10 15:00", "06-10 16:00", "06-10 17:00"},
    };
    // The table leaves the year out, so every date in it is in 2026.
    const auto at = [](std::string_view monthDayTime) { return "2026-" + std::string(monthDayTime); };
    for (const auto& c : cases) {
        // The locale decides the order of the elements and the clock, so it is set before the rows
        // are built.
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(c.is24Hour ? "en_US@hours=h23" : "en_US"));
        const auto event = storedEvent("Late shift", at(c.start), at(c.end));
        showEvent(event);
        const auto control = c.row == Row::Start ? startControl() : endControl();
        user.click(c.inDateField ? control->textDatePicker() : control->textTimePicker(), UxPoint{4, 8});
        for (int step = 0; step < c.rights; ++step)
            user.press(Key::Right);
        user.type(c.keys);
        const std::string label = std::string(c.keys) + (c.thenTab ? " and Tab" : "") + " over " + std::string(c.end)
            + (c.is24Hour ? " (24-hour)" : " (12-hour)");
        if (c.thenTab) {
            // A lone 1 means 01:00 or 13:00, both before the 14:00 start. Storing it now would
            // push the end to the next day before a second digit could arrive. Both Tab cases edit
            // the end, so the end is the date compared here.
            EXPECT_EQ(event->endDate(), dateAt(at(c.end))) << label << ": stored half typed";
            user.press(Key::Tab);
        }
        EXPECT_EQ(clockText(*event->startDate()), at(c.expectedStart)) << label;
        EXPECT_EQ(clockText(*event->endDate()), at(c.expectedEnd)) << label;
        // The control has to show the moved date as well, not the one that was typed.
        EXPECT_EQ(control->dateValue(), c.row == Row::Start ? event->startDate() : event->endDate()) << label;
    }
    // No case may beep, since an early end is moved here and not refused.
    EXPECT_EQ(workspace->beeps, 0);
}

TEST_F(DateRows, ADateTypedAsTheLocaleWritesItIsStoredWithItsYear)
{
    struct Case {
        std::string_view locale;
        std::string_view date;
        /// Typed into the start's time after a Tab, when not empty.
        std::string_view time;
        std::string_view expectedStart;
        std::string_view expectedEnd;
    };
    // The first element is the month in en_US, the day in de_DE and the year in ja_JP. A separator typed after an
    // element that filled up by itself is the move already made; after one that has room for more, it moves on.
    const Case cases[] = {
        {"en_US", "06/12/2026", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"en_US", "6/12/2026", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"en_US", "06122026", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"en_US", "1/3/2027", "", "2027-01-03 10:00", "2027-01-03 11:30"},
        {"en_US", "7/4/27", "", "2027-07-04 10:00", "2027-07-04 11:30"},
        {"en_US", "06/12/2026", "2:30p", "2026-06-12 14:30", "2026-06-12 16:00"},
        {"de_DE", "12.6.2026", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"de_DE", "12.06.2026", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"de_DE", "12062026", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"de_DE", "3.1.27", "", "2027-01-03 10:00", "2027-01-03 11:30"},
        {"de_DE", "12.6.2026", "9:05", "2026-06-12 09:05", "2026-06-12 10:35"},
        {"ja_JP", "2026/06/12", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"ja_JP", "2026/6/12", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"ja_JP", "20260612", "", "2026-06-12 10:00", "2026-06-12 11:30"},
        {"ja_JP", "27/1/3", "", "2027-01-03 10:00", "2027-01-03 11:30"},
        {"ja_JP", "2026/6/12", "14:30", "2026-06-12 14:30", "2026-06-12 16:00"},
    };
    for (const auto& c : cases) {
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(c.locale));
        const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:30");
        showEvent(event);
        user.click(startControl()->textDatePicker(), UxPoint{4, 8});
        // In "6/12/2026" no month begins with 6 and has two digits, so the 6 fills the element and
        // the slash adds no second move. In "1/3/2027" the 1 could still become 10 to 12, so there
        // the slash does the moving.
        user.type(c.date);
        user.press(Key::Tab);
        if (!c.time.empty()) {
            // Tab has moved from the date to the start's time. For "2:30p" the start becomes 14:30
            // and the end 16:00, since the 90 minutes are kept.
            user.type(c.time);
            user.press(Key::Tab);
        }
        // The expectations read the store, which sees the edit once the inspector commits.
        inspector->commitObject();
        const auto label = std::string(c.locale) + " " + std::string(c.date) + " " + std::string(c.time);
        const auto stored = committed(event);
        EXPECT_EQ(clockText(*stored->startDate()), c.expectedStart) << label;
        EXPECT_EQ(clockText(*stored->endDate()), c.expectedEnd) << label;
        EXPECT_EQ(clockText(*startControl()->dateValue()), c.expectedStart) << label;
    }
    EXPECT_EQ(workspace->beeps, 0);
}

TEST_F(DateRows, AYearStillBeingTypedIsPartOfWhatTheRowsHandOverBeforeACommit)
{
    // In the month's own field, and in the row's field once Escape has put the month away.
    for (const bool inTheMonth : {true, false}) {
        const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:30");
        showEvent(event);
        user.click(startControl()->textDatePicker(), UxPoint{4, 8});
        if (!inTheMonth)
            user.press(Key::Escape);
        // The first 9 fills the month, the second fills the day, and the last two stay in the
        // year, which has room for four digits. The edit is therefore still open when the next
        // line asks for it, and 99 has to be read as 2099.
        user.type("9999");
        inspector->savePendingChanges();
        // Taken before the commit, so that the comparison below shows the commit storing just
        // these dates and adding nothing late.
        const auto handedOver = std::pair{event->startDate(), event->endDate()};

        // Showing another event is what commits the first one here; the test makes no commit call
        // of its own.
        inspector->setEvent(storedEvent("Lunch"));
        const auto stored = committed(event);
        EXPECT_EQ(clockText(*stored->startDate()), "2099-09-09 10:00") << inTheMonth;
        EXPECT_EQ(std::pair(stored->startDate(), stored->endDate()), handedOver) << inTheMonth;
    }
}

TEST_F(DateRows, AClickOnTheEndsDateEndsTheEditOfTheStartsTime)
{
    const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00");
    showEvent(event);
    const auto& startTime = startControl()->textTimePicker();
    user.click(startTime, UxPoint{4, 8});
    user.type("1");
    // Without an open edit the click below would have nothing to finish, and the test would prove
    // little.
    ASSERT_TRUE(startControl()->isValueHalfTyped());
    user.click(endControl()->textDatePicker(), UxPoint{4, 8});
    EXPECT_TRUE(endControl()->calendarDatePickerShown());
    EXPECT_FALSE(startTime->isFirstResponder());
    EXPECT_FALSE(startControl()->isValueHalfTyped());
    // The 1 is taken as 1 AM because the start was in the morning, and the end follows one hour
    // behind it.
    EXPECT_EQ(clockText(*event->startDate()), "2026-06-10 01:00");
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 02:00");
}

TEST_F(DateRows, WithATwelveHourClockAnEarlyEndMovesToTheAfternoon)
{
    const auto event = storedEvent("Long lunch", "2026-06-10 14:00", "2026-06-11 13:00");
    showEvent(event);
    const auto end = endControl();
    user.click(end->textDatePicker(), UxPoint{4, 8});
    // Right selects the day, and Down makes the end 13:00 on the 10th, an hour before the start.
    // Twelve hours later is 01:00 on the 11th.
    user.press(Key::Right);
    user.press(Key::Down);
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-11 01:00");
}

TEST_F(DateRows, AnEndThatStaysBeforeTheStartOrComesBackUnchangedBeeps)
{
    const auto event = storedEvent("Review", "2026-06-10 14:00", "2026-06-10 17:00");
    showEvent(event);
    const auto& time = endControl()->textTimePicker();
    user.click(time, UxPoint{4, 8});
    // Separators count as elements too, so in "h:mm a" index 4 is the AM/PM part.
    time->cell()->selectElement(4);
    // The a turns 17:00 into 05:00, which is before the 14:00 start. Moving it by twelve hours
    // gives 17:00 again, so the key has changed nothing and the control beeps.
    user.type("a");
    EXPECT_EQ(workspace->beeps, 1);
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 17:00");
    EXPECT_EQ(clockText(*time->dateValue()), "2026-06-10 17:00");
}

TEST_F(DateRows, AnAllDayEndShowsItsLastDayAndIsStoredAsTheMidnightAfterIt)
{
    const auto event = allDayEvent("2026-06-10", "2026-06-12");
    showEvent(event);
    const auto end = endControl();
    EXPECT_TRUE(end->textTimePicker()->isHidden());
    EXPECT_EQ(end->textDatePicker()->cell()->displayedString(), "06/11/2026");
    EXPECT_EQ(startControl()->textDatePicker()->cell()->displayedString(), "06/10/2026");

    user.click(end->textDatePicker(), UxPoint{4, 8});
    user.press(Key::Right);
    user.press(Key::Up);
    // The row goes from the 11th to the 12th, and the stored end is one day further on.
    EXPECT_EQ(event->endDate(), dateAt("2026-06-13"));
    EXPECT_EQ(end->textDatePicker()->cell()->displayedString(), "06/12/2026");

    // A last day before the first is refused, not read as a later hour that adds a day.
    for (int step = 0; step < 3; ++step)
        user.press(Key::Down);
    // The first two presses lead to the 11th and the 10th, which is a valid one-day event. The
    // third would make the 9th the last day, so it causes the one beep and leaves the dates alone.
    EXPECT_EQ(workspace->beeps, 1);
    EXPECT_EQ(event->endDate(), dateAt("2026-06-11"));
    EXPECT_EQ(end->textDatePicker()->cell()->displayedString(), "06/10/2026");
}

TEST_F(DateRows, AMovedAllDayEventKeepsItsDaysAcrossAChangeOfClocks)
{
    // Clocks in Berlin go forward on 29 March 2026, which makes that day 23 hours long.
    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/Berlin"));
    const auto event = allDayEvent("2026-03-20", "2026-03-22");
    showEvent(event);
    const auto start = startControl();
    user.click(start->textDatePicker(), UxPoint{4, 8});
    ASSERT_TRUE(start->calendarDatePickerShown());
    // March 2026 begins on a Sunday, so the 28th is the last day of the fourth row.
    clickDay(start, 3, 6);
    EXPECT_EQ(event->startDate(), dateAt("2026-03-28"));
    // The event must still cover two days, the 28th and the 29th. Adding 48 hours to the new start
    // would give 01:00 on the 30th, so the length has to be counted in days.
    EXPECT_EQ(event->endDate(), dateAt("2026-03-30"));
}

TEST_F(DateRows, EndTimesAreOfferedForShortEventsAndTheKeysWorkTheList)
{
    const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 12:00");
    showEvent(event);
    const auto end = endControl();
    user.click(end->textTimePicker(), UxPoint{4, 8});
    ASSERT_TRUE(end->timeSuggestionsShown());
    // The list must not take the keyboard: the field stays in the key window, so typed digits
    // still reach it.
    EXPECT_FALSE(end->timeSuggestionPanel()->isKeyWindow());
    EXPECT_TRUE(window->isKeyWindow());
    // The list begins half an hour after the start, so in half-hour steps the current end of 12:00
    // is entry 3.
    EXPECT_EQ(end->indexOfSelectedTimeSuggestion(), 3);
    ASSERT_EQ(end->timeDescriptions().size(), 6u);
    EXPECT_EQ(end->timeDescriptions().front().string(),
        localizedShortTimeInTimeZone(dateAt("2026-06-10 10:30"), UxTimeZone::utc()));
    const auto& table = end->timeSuggestionTable();
    const auto list = end->timeSuggestionPanel()->frame();
    const auto field = end->textTimePicker()->convertRectToScreen(end->textTimePicker()->bounds());
    // The top of the list touches the bottom of the field; y grows upwards on the screen.
    EXPECT_EQ(list.maxY(), field.y);

    // Up leaves the table without a selected row. Down then begins at the top and writes 10:30
    // into the event straight away, so Return has nothing left to do but close the list.
    user.press(Key::Up);
    EXPECT_EQ(table->selectedRow(), UxTableView::noRow);
    user.press(Key::Down);
    EXPECT_EQ(table->selectedRow(), 0);
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 10:30");
    user.press(Key::Return);
    EXPECT_FALSE(end->timeSuggestionsShown());
    EXPECT_TRUE(end->textTimePicker()->isFirstResponder());

    // Away and back: a click picks a row, and a digit closes the list and edits the time.
    const auto comeBack = [&] {
        user.press(Key::Tab);
        EXPECT_FALSE(end->timeSuggestionsShown());
        user.press(Key::Tab, Shift);
        ASSERT_TRUE(end->timeSuggestionsShown());
    };
    comeBack();
    user.click(table, table->rectOfRow(3).center());
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 12:00");
    EXPECT_FALSE(end->timeSuggestionsShown());
    comeBack();
    // With noon in the field the 1 reads as 1 PM. That is after the 10:00 start, so it shows in
    // the event without a Tab.
    user.type("1");
    EXPECT_FALSE(end->timeSuggestionsShown());
    EXPECT_EQ(clockText(*event->endDate()), "2026-06-10 13:00");
}

TEST_F(DateRows, ThreeHoursOrMoreGetNoEndTimes)
{
    // Exactly three hours, the shortest event that gets no list.
    const auto event = storedEvent("Workshop", "2026-06-10 10:00", "2026-06-10 13:00");
    showEvent(event);
    user.click(endControl()->textTimePicker(), UxPoint{4, 8});
    EXPECT_FALSE(endControl()->timeSuggestionsShown());
}

TEST_F(DateRows, AHostCanHoldTheMonthBackUntilItIsReady)
{
    const auto waiting = make<WaitingHost>();
    // The host is swapped before the inspector is shown, so it is there for the first click.
    host = waiting;
    showEvent(storedEvent("Review"));
    const auto start = startControl();
    user.click(start->textDatePicker(), UxPoint{4, 8});
    ASSERT_EQ(waiting->readyBlocks.size(), 1u);
    EXPECT_TRUE(start->openingCalendarPicker());
    EXPECT_FALSE(start->vozPanel()->isVisible());
    // Meanwhile another opening is refused and nothing closes it.
    user.click(start->textDatePicker(), UxPoint{4, 8});
    user.press(Key::Tab);
    // Still one block: neither the second click nor the Tab made a new request, and the first one
    // is still waiting.
    EXPECT_EQ(waiting->readyBlocks.size(), 1u);

    waiting->readyBlocks.front()();
    EXPECT_FALSE(start->openingCalendarPicker());
    EXPECT_TRUE(start->vozPanel()->isVisible());
    // It becomes key at its first update.
    EXPECT_TRUE(start->makeCalendarPickerKeyOnNextWindowUpdate());
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(start->vozPanel()->isKeyWindow());
    EXPECT_EQ(waiting->calls, std::vector<std::string>{"didShowDatePicker"});
    // Running the same block again must leave the open month as it is, with the keyboard.
    waiting->readyBlocks.front()();
    EXPECT_TRUE(start->vozPanel()->isKeyWindow());
}

TEST_F(DateRows, TheSettingsCanHoldTheMonthsKeyboardBackUntilItsFirstUpdate)
{
    settings->delayDatePickerBecomingKey = true;
    showEvent(storedEvent("Review"));
    const auto start = startControl();
    // Giving the field the focus opens the month too, without a click.
    window->makeFirstResponder(start->textDatePicker());
    ASSERT_TRUE(start->vozPanel()->isVisible());
    EXPECT_FALSE(start->vozPanel()->isKeyWindow());
    EXPECT_TRUE(start->makeCalendarPickerKeyOnNextWindowUpdate());
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(start->vozPanel()->isKeyWindow());
    // The request is cleared once it has been met, so later updates do not take the keyboard
    // again.
    EXPECT_FALSE(start->makeCalendarPickerKeyOnNextWindowUpdate());
}

TEST_F(DateRows, TheOpenMonthFollowsTheInspectorAsItScrolls)
{
    settings->canResizeWindow = false;
    const auto event = storedEvent("Review");
    // Forty empty lines in a 200-point window that may not grow make the content taller than the
    // view, so there is something to scroll.
    event->setNotes(std::string(40, '\n'));
    showEvent(stored(event), true, {320, 200});
    const auto start = startControl();
    user.click(start->textDatePicker(), UxPoint{4, 8});
    ASSERT_TRUE(start->calendarDatePickerShown());
    const auto fieldTop = [&] {
        const auto field = start->textDatePicker();
        return field->convertRectToScreen(field->bounds()).maxY();
    };
    const double before = fieldTop();
    user.scroll(inspector->scrollView(), -2);
    // If the field had not moved, the comparison below would hold even for a month that stays put.
    ASSERT_NE(fieldTop(), before);
    EXPECT_EQ(start->vozPanel()->frame().maxY(), fieldTop());
}

TEST_F(DateRows, ReleasingTheInspectorWithTheMonthOpenHandsTheKeyboardBack)
{
    showEvent(storedEvent("Review"));
    user.click(startControl()->textDatePicker(), UxPoint{4, 8});
    // A weak reference, so the test itself does not keep the panel alive and expired() can tell
    // whether it was released.
    const Weak<UxWindow> panel = startControl()->vozPanel();
    ASSERT_TRUE(panel.lock()->isKeyWindow());
    // The window's content and the fixture's reference both hold on to the inspector, so both are
    // dropped before the run loop gets to finish.
    window->setContentView(make<UxView>());
    inspector.reset();
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(panel.expired());
    EXPECT_TRUE(window->isKeyWindow());
    // Nothing is expected of this key except that it can be handled with the inspector gone.
    user.press(Key::Tab);
}

TEST_F(DateRows, TheMonthDoesNotOpenUnderTheClickThatExpandsTheSection)
{
    showEvent(storedEvent("Review"), false);
    const auto summary = row<PnUIDateTimeSummaryGadget>(inspector->dateTimeContainer());
    const auto start = row<PnUIStartTimeGadget>(inspector->dateTimeContainer());
    user.click(summary->leftTextField());
    user.wait(1);
    ASSERT_TRUE(inspector->dateTimeContainer()->isExpanded());
    EXPECT_FALSE(start->datePicker()->calendarDatePickerShown());
    // The row keeps the month back after the expanding click, so that the same click does not also
    // open it.
    EXPECT_TRUE(start->shouldSuppressMiniVoz());

    // The next click is on the field itself: the month opens under it with the clicked element chosen.
    const auto& field = start->datePicker()->textDatePicker();
    // The year is the last element of the date, so its frame gives a point that differs from the
    // usual one at the left edge.
    const auto year = field->cell()->elementFrames(field->bounds()).back();
    user.click(field, UxPoint{year.midX(), 8});
    ASSERT_TRUE(start->datePicker()->calendarDatePickerShown());
    const auto& panelField = start->datePicker()->textDatePickerForPanel();
    EXPECT_TRUE(panelField->isFirstResponder());
    // The month has a date field of its own, and the element clicked in the row has to be carried
    // over to it.
    EXPECT_EQ(panelField->cell()->selectedElement(), field->cell()->textElements().size() - 1);
}

TEST_F(DateRows, AReadOnlyInspectorShowsTheDatesDisabled)
{
    settings->isReadOnly = true;
    const auto timed = storedEvent("Concert");
    showEvent(timed);
    EXPECT_FALSE(startControl()->textDatePicker()->isEnabled());
    EXPECT_FALSE(endControl()->textTimePicker()->isEnabled());
    // For a timed event that cannot be edited the all-day box is left out; for an all-day event
    // below it is shown, but disabled.
    EXPECT_FALSE(row<PnUIAllDayGadget>(inspector->dateTimeContainer())->isVisible());
    user.click(startControl()->textDatePicker(), UxPoint{4, 8});
    EXPECT_FALSE(startControl()->calendarDatePickerShown());

    inspector->setObject(allDayEvent("2026-06-10", "2026-06-11"));
    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);
    const auto allDay = row<PnUIAllDayGadget>(inspector->dateTimeContainer());
    EXPECT_TRUE(allDay->isVisible());
    EXPECT_FALSE(allDay->checkbox()->isEnabled());
}

TEST_F(DateRows, TheSummaryStandsForTheCollapsedSection)
{
    const auto event = storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00");
    showEvent(event, false);
    const auto summary = row<PnUIDateTimeSummaryGadget>(inspector->dateTimeContainer());
    ASSERT_TRUE(summary->isVisible());
    // While the section is closed the left field carries the whole summary, since there is no
    // right field without wide spacing.
    EXPECT_EQ(summary->leftTextField()->stringValue(), *summary->summaryString());
    EXPECT_FALSE(summary->summaryString()->empty());
    EXPECT_EQ(summary->rightTextField(), nullptr);

    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);
    EXPECT_FALSE(summary->isVisible());
    inspector->dateTimeContainer()->setExpanded(false);
    user.wait(1);
    EXPECT_TRUE(summary->isVisible());
}

TEST_F(DateRows, WithWideSpacingTheSummaryHasTwoPartsThatLightUpTogether)
{
    settings->useWideSpacing = true;
    showEvent(storedEvent("Review", "2026-06-10 10:00", "2026-06-10 11:00"), false);
    const auto summary = row<PnUIDateTimeSummaryGadget>(inspector->dateTimeContainer());
    ASSERT_NE(summary->rightTextField(), nullptr);
    EXPECT_FALSE(summary->leftTextField()->stringValue().empty());
    EXPECT_FALSE(summary->rightTextField()->stringValue().empty());
    // One call on the row has to colour both fields, so the two parts look like a single link.
    summary->setActiveKeyboardHover(true);
    EXPECT_EQ(summary->leftTextField()->textColor(), PnViewController::hyperlinkBlue());
    EXPECT_EQ(summary->rightTextField()->textColor(), PnViewController::hyperlinkBlue());
}

class DueRow : public testing::Test, public InspectorFixture {
protected:
    // Looks two levels down, through the items of each section in the body, and returns the first
    // due row. The row is returned even when hidden, so callers test isVisible(); null means that
    // there is no such row at all.
    Ref<PnUIDueGadget> showReminder(const Ref<PnReminder>& reminder)
    {
        inspector = showInspector<PnReminderViewController>(reminder, {320, 400});
        window->layoutIfNeeded();
        for (const auto& section : inspector->bodyContainer()->subItems()) {
            for (const auto& item : section->subItems()) {
                if (auto due = as<PnUIDueGadget>(item))
                    return due;
            }
        }
        return nullptr;
    }

    // The reminder is stored a second time because the due date is set after the first time.
    Ref<PnReminder> dueReminder(std::string_view due)
    {
        const auto reminder = storedReminder("Renew passport");
        reminder->setDueDate(dateAt(due));
        return stored(reminder);
    }

    Ref<PnReminderViewController> inspector;
};

TEST_F(DueRow, AClickOnTheDueDateOpensTheMonthAndEditsAreSavedAtOnce)
{
    const auto reminder = dueReminder("2026-06-12 15:00");
    const auto due = showReminder(reminder);
    ASSERT_TRUE(due->isVisible());
    const auto& control = due->datePicker();
    user.click(control->textDatePicker(), UxPoint{4, 8});
    EXPECT_TRUE(control->calendarDatePickerShown());
    user.press(Key::Right);
    user.press(Key::Up);
    // The keys change the reminder as they are pressed, while the store keeps the 12th until a
    // commit.
    EXPECT_EQ(clockText(*reminder->dueDate()), "2026-06-13 15:00");
    EXPECT_EQ(clockText(*committed(reminder)->dueDate()), "2026-06-12 15:00");
}

TEST_F(DueRow, IsLeftOutWithoutADateOrWhenTheAlertSaysTheSame)
{
    const auto atDue = dueReminder("2026-06-12 15:00");
    atDue->addAlarm(PnAlarm::alarmWithAbsoluteDate(dateAt("2026-06-12 15:00")));
    // An alert at the due time itself already shows the same moment, so the row would repeat it.
    EXPECT_FALSE(showReminder(stored(atDue))->isVisible());

    const auto before = dueReminder("2026-06-12 15:00");
    // 1800 seconds before 15:00 is 14:30, a different time, so the due date still has to be shown.
    before->addAlarm(PnAlarm::alarmWithRelativeOffset(-1800));
    EXPECT_TRUE(showReminder(stored(before))->isVisible());

    EXPECT_FALSE(showReminder(storedReminder("No date"))->isVisible());
}

TEST_F(DueRow, AnAllDayReminderShowsItsDayAtNine)
{
    const auto reminder = storedReminder("Bins");
    reminder->setDueDate(dateAt("2026-06-12"));
    reminder->setAllDay(true);
    const auto due = showReminder(stored(reminder));
    // The due date is stored as midnight, and the control shows 09:00 on the same day.
    EXPECT_EQ(clockText(*due->datePicker()->dateValue()), "2026-06-12 09:00");
}

TEST(ReminderUtilities, TheAlarmTimeComesFromItsDateOrItsOffsetFromTheDueDate)
{
    const auto reminder = make<PnReminder>();
    EXPECT_EQ(alarmTime(*reminder), std::nullopt);
    reminder->setDueDate(dateAt("2026-06-12 15:00"));
    // A due date alone gives no alarm time; there has to be an alarm.
    EXPECT_EQ(alarmTime(*reminder), std::nullopt);
    reminder->addAlarm(PnAlarm::alarmWithRelativeOffset(-600));
    // 600 seconds before 15:00 is 14:50.
    EXPECT_EQ(alarmTime(*reminder), dateAt("2026-06-12 14:50"));
    reminder->alarms().front()->setAbsoluteDate(dateAt("2026-06-11 08:00"));
    // The absolute date wins although the reminder has a due date; the offset no longer counts.
    EXPECT_EQ(alarmTime(*reminder), dateAt("2026-06-11 08:00"));

    reminder->setDueDate(dateAt("2026-06-12 23:30"));
    // The day is kept and the hour replaced, so the result can be earlier than the due time, here
    // 09:00 for 23:30.
    EXPECT_EQ(allDayDueDate(*reminder), dateAt("2026-06-12 09:00"));
    reminder->setDueDate(std::nullopt);
    // Setting an offset takes the absolute date out of use. With no due date to count from, even
    // an offset of 0 gives no time.
    reminder->alarms().front()->setRelativeOffset(0);
    EXPECT_EQ(alarmTime(*reminder), std::nullopt);
    EXPECT_EQ(allDayDueDate(*reminder), std::nullopt);
}

}
}
