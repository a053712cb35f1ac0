/*
 * Drives the custom repeat window with events and reminders, works its controls as a user would,
 * and checks the rule that comes back. The usual path is the fixture's open(): it hands the event
 * to the controller, registers the clicks to run during the modal loop, and returns the resulting
 * rule, or null after a cancel. The controller is a shared instance, so what one test sets on it
 * is still there for the next; the fixture therefore sets the first weekday and the anchor again
 * each time. The last test sends random rules down the same path and compares the dates they
 * produce.
 */
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "Dayloom/recurrence-alerts/DlmPopupWindow.h"
#include "Dayloom/recurrence-alerts/DlmSpeakwellFriendlyMatrix.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/views/UxTabView.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnSource.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/Menus.h"
#include "support/ui/Translations.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>
#include <random>

namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;
using testing::ElementsAre;

// The base classes are constructed before the members, so the store and window support exist by
// the time the views below are made. Heights count from the bottom: the anchor at y 540 of 600
// lies near the top of the document, which leaves room beneath it.
struct CustomRecurrenceWindow : testing::Test, StoreFixture, WindowFixture {
    CustomRecurrenceWindow()
    {
        container->setDocumentView(document);
        document->addSubview(anchor);
        showInWindow(container, {400, 600});
        // Puts Sunday (0) first again, because another test sets Monday on the same shared
        // controller.
        controller->updateFirstDayOfWeek(0);
        controller->prepareToPopupOnView(anchor);
    }

    /// The window opened for the event, worked by `acts`; the rule it answers.
    Ref<PnRecurrenceRule> open(const Ref<PnEvent>& event, std::function<void()> acts)
    {
        // The item has to go in first, since the window's controls are filled from it. The acts
        // are only registered on the next line; they run inside the modal loop that the last line
        // starts. They must also end that loop, by OK, Cancel, the close box or stopModal(), which
        // counts as an OK here.
        controller->updateWithCalendarItem(event);
        user.duringModalRun([&](const auto&) { acts(); });
        return controller->recurrenceRuleFromShowingPopup();
    }

    void clickCell(const Ref<DlmSpeakwellFriendlyMatrix>& matrix, int tag)
    {
        // Cells are stored row by row, so the position follows from the index: with 7 columns,
        // index 9 is row 1, column 2. Searching by tag keeps the tests independent of where a cell
        // lies, which changes with the first weekday.
        for (int index = 0; index < std::ssize(matrix->cells()); ++index) {
            if (matrix->cells()[index]->tag() == tag) {
                const auto frame =
                    matrix->cellFrameAtRow(index / matrix->numberOfColumns(), index % matrix->numberOfColumns());
                return user.click(matrix, frame.center());
            }
        }
        // FAIL() needs a function that returns void and leaves only this helper, so the calling
        // test goes on after the failure is recorded.
        FAIL() << "no cell tagged " << tag;
    }

    std::vector<int> tagsOn(const Ref<DlmSpeakwellFriendlyMatrix>& matrix)
    {
        // Tags come back in cell order, not sorted by value. With Monday first, Sunday's tag 0
        // would be last in the list.
        std::vector<int> tags;
        for (const auto& cell : matrix->cells()) {
            if (cell->isOn())
                tags.push_back(cell->tag());
        }
        return tags;
    }

    Ref<PnEvent> repeating(PnRecurrencePattern pattern, std::optional<PnRecurrenceEnd> end = std::nullopt,
        std::string_view start = "2026-06-10 09:00")
    {
        const auto event = newEvent("Review", start);
        // The start is a Wednesday, which matters for rules that name no day: their dates follow
        // from the start alone.
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(pattern, end));
        return event;
    }

    Ref<UxScrollView> container = make<UxScrollView>(UxRect{0, 0, 400, 600});
    Ref<UxView> document = make<UxView>(UxRect{0, 0, 400, 600});
    Ref<UxView> anchor = make<UxView>(UxRect{20, 540, 120, 22});
    // Not a fresh object: the first call in the process builds it and later tests get the same
    // one.
    Ref<DlmCustomRecurrenceWindowController> controller = DlmCustomRecurrenceWindowController::sharedInstance();
};

TEST_F(CustomRecurrenceWindow, ANewRuleStartsFromTheItemsDay)
{
    // 10 June 2026 is a Wednesday.
    controller->updateWithCalendarItem(newEvent("Review"));
    EXPECT_EQ(controller->recurrenceFrequency()->selectedTag(), 1);
    EXPECT_EQ(controller->recurrenceTabView()->indexOfSelectedTabViewItem(), 1);
    // Cell tags count weekdays from Sunday as 0, while the days in a rule count from Sunday as 1.
    // Wednesday is therefore tag 3 here and {4} in a pattern, an offset that runs through all the
    // weekday checks below.
    EXPECT_THAT(tagsOn(controller->weeklyDaySelectionMatrix()), ElementsAre(3));
    EXPECT_THAT(tagsOn(controller->monthlyDayMatrix()), ElementsAre(10));
    // Row 0 repeats on days of the month, row 1 on an ordinal such as the last weekday.
    EXPECT_EQ(controller->monthlyRuleMatrix()->selectedRow(), 0);
    EXPECT_THAT(tagsOn(controller->yearlyMonthMatrix()), ElementsAre(6));
    EXPECT_TRUE(controller->unshownRuleNotice()->isHidden());
}

TEST_F(CustomRecurrenceWindow, LabelsTheWeekFromTheFirstWeekday)
{
    // Moving the first weekday changes which cell a day sits in but not its tag: Monday keeps tag
    // 1 and moves to column 0, Sunday keeps tag 0 and moves to column 6. Code that reads the
    // selection by tag is thus unaffected by the setting.
    controller->updateFirstDayOfWeek(1);
    const auto matrix = controller->weeklyDaySelectionMatrix();
    EXPECT_EQ(matrix->cellAtRow(0, 0)->stringValue(), "M");
    EXPECT_EQ(matrix->cellAtRow(0, 0)->tag(), 1);
    EXPECT_EQ(matrix->cellAtRow(0, 6)->tag(), 0);
    // A screen reader names each day in full, as two share an initial, and each control after its label.
    const auto name = [](UxAccessibilityElement& element) {
        return element.accessibilityText(UxAccessibilityAttribute::Description);
    };
    EXPECT_EQ(name(*matrix->cellAtRow(0, 1)), "Tuesday");
    EXPECT_EQ(name(*matrix->cellAtRow(0, 3)), "Thursday");
    EXPECT_EQ(name(*controller->recurrenceFrequency()), "Frequency");
    EXPECT_EQ(name(*controller->weeklyRecurrenceInterval()), "week(s) on");
    EXPECT_EQ(name(*controller->dailyRecurrenceInterval()), "day(s)");
}

TEST_F(CustomRecurrenceWindow, OKWithoutAChangeGivesTheSameRuleWithItsEnd)
{
    // The end is not part of the pattern, so it has to be carried through the window separately
    // and is compared on its own below.
    const auto end = PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(6);
    const auto rule = open(repeating({.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{2}, {4}}}, end),
        [&] { user.click(viewWithText(controller->window()->contentView(), "OK")); });
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->pattern().frequency, Weekly);
    EXPECT_EQ(rule->pattern().interval, 2);
    EXPECT_EQ(rule->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{2}, {4}}));
    EXPECT_EQ(rule->recurrenceEnd(), end);

    // Cancel answers with null rather than with the old rule, which lets a caller tell it from an
    // OK without changes. The pop-up must also have been detached from its parent by then.
    EXPECT_FALSE(open(repeating({.frequency = Weekly}),
        [&] { user.click(viewWithText(controller->window()->contentView(), "Cancel")); }));
    EXPECT_THAT(window->childWindows(), testing::IsEmpty());
}

TEST_F(CustomRecurrenceWindow, TheLastCellOnStaysOn)
{
    const auto rule = open(repeating({.frequency = Weekly, .daysOfTheWeek = {{4}}}), [&] {
        // Wednesday is the only day on, so the click that would turn it off has no effect and a
        // weekly rule cannot end up without a day. Once Friday (tag 5) is on as well, the same
        // click does turn Wednesday off, which leaves {6}.
        clickCell(controller->weeklyDaySelectionMatrix(), 3);
        EXPECT_THAT(tagsOn(controller->weeklyDaySelectionMatrix()), ElementsAre(3));
        clickCell(controller->weeklyDaySelectionMatrix(), 5);
        clickCell(controller->weeklyDaySelectionMatrix(), 3);
        UxApplication::stopModal();
    });
    EXPECT_EQ(rule->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{6}}));
}

TEST_F(CustomRecurrenceWindow, SwitchingPanesResizesOverTheEmptyPaneAndKeepsTheChoices)
{
    // Indexes 0 to 3 are the daily, weekly, monthly and yearly panes. Monthly is the tallest, with
    // yearly next, so the steps here go 0, 1, 3, 2.
    const auto& heights = controller->tabHeights();
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[3]);
    EXPECT_LT(heights[3], heights[2]);

    // Collects the change in window height against the weekly pane after each switch. Going to
    // monthly must add exactly the difference of the two pane heights, and coming back must give
    // 0, so no remainder builds up from repeated switching.
    std::vector<double> seen;
    const auto rule = open(repeating({.frequency = Weekly, .daysOfTheWeek = {{2}, {6}}}), [&] {
        const auto popup = controller->window();
        const double weekly = popup->frame().height;
        choose(user, controller->recurrenceFrequency(), "Monthly");
        seen.push_back(popup->frame().height - weekly);
        // Opened on a shorter choice, the pop-up still shows the longer one whole.
        const auto frequency = controller->recurrenceFrequency();
        EXPECT_GE(frequency->frame().width, frequency->cell()->cellSize().width);
        EXPECT_EQ(controller->recurrenceTabView()->indexOfSelectedTabViewItem(), 2);
        EXPECT_EQ(controller->recurrenceTabView()->frame().height, heights[2]);
        choose(user, controller->recurrenceFrequency(), "Weekly");
        seen.push_back(popup->frame().height - weekly);
        UxApplication::stopModal();
    });
    EXPECT_THAT(seen, ElementsAre(heights[2] - heights[1], 0));
    // Monday and Friday were chosen before the detour through the monthly pane and must still be
    // set after it.
    EXPECT_EQ(rule->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{2}, {6}}));
}

TEST_F(CustomRecurrenceWindow, KeepsToWhatTheAccountSupports)
{
    // Has to happen before the event is handed over, because the controls are set up for the
    // account at that point.
    account->setCapabilities(PnSourceCapability::None);
    const auto event = repeating({.frequency = Yearly, .interval = 2, .monthsOfTheYear = {6}});
    const auto rule = open(event, [&] {
        EXPECT_EQ(controller->monthlyDayMatrix()->mode(), UxMatrixMode::Radio);
        EXPECT_EQ(controller->yearlyMonthMatrix()->mode(), UxMatrixMode::Radio);
        // The event's rule has interval 2, but without the capability the field shows 1 and is
        // locked, and the rule returned has 1 as well. In radio mode a click on September replaces
        // June instead of adding to it.
        EXPECT_EQ(controller->yearlyRecurrenceInterval()->stringValue(), "1");
        EXPECT_FALSE(controller->yearlyRecurrenceInterval()->isEnabled());
        clickCell(controller->yearlyMonthMatrix(), 9);
        EXPECT_THAT(tagsOn(controller->yearlyMonthMatrix()), ElementsAre(9));
        UxApplication::stopModal();
    });
    EXPECT_EQ(rule->pattern().interval, 1);
    EXPECT_THAT(rule->pattern().monthsOfTheYear, ElementsAre(9));
}

TEST_F(CustomRecurrenceWindow, TheMonthlyRuleSwitchesBetweenDaysAndAnOrdinal)
{
    const auto rule = open(repeating({.frequency = Monthly, .daysOfTheMonth = {10}}), [&] {
        EXPECT_TRUE(controller->monthlyDayMatrix()->isEnabled());
        EXPECT_FALSE(controller->monthlyWeekNumber()->isEnabled());
        const auto rules = controller->monthlyRuleMatrix();
        user.click(rules, rules->cellFrameAtRow(1, 0).center());
        EXPECT_FALSE(controller->monthlyDayMatrix()->isEnabled());
        // 35 is higher than any day of a month, so this checks that cells which stand for no day
        // are disabled along with the rest.
        EXPECT_FALSE(controller->monthlyDayMatrix()->cellWithTag(35)->isEnabled());
        choose(user, controller->monthlyWeekNumber(), "last");
        choose(user, controller->monthlyDayNumber(), "weekday");
        UxApplication::stopModal();
    });
    // "Last weekday" is stored as Monday to Friday with set position -1: of all those days in the
    // month, take the final one. For June 2026 that is Tuesday the 30th. The 10 that the rule came
    // with must be gone, or the two conditions would be combined.
    EXPECT_EQ(rule->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{2}, {3}, {4}, {5}, {6}}));
    EXPECT_THAT(rule->pattern().setPositions, ElementsAre(-1));
    EXPECT_TRUE(rule->pattern().daysOfTheMonth.empty());
}

TEST_F(CustomRecurrenceWindow, ARuleItCannotShowIsNamedAndKeptUntilItIsChanged)
{
    // The first Monday and the last Friday are two ordinals, and the window has one pair of
    // pop-ups for them, so it cannot display this rule.
    const auto event = repeating({.frequency = Monthly, .daysOfTheWeek = {{2, 1}, {6, -1}}});
    const auto kept = open(event, [&] {
        const auto notice = controller->unshownRuleNotice();
        EXPECT_FALSE(notice->isHidden());
        EXPECT_THAT(notice->stringValue(), testing::HasSubstr("first Monday and the last Friday"));
        UxApplication::stopModal();
    });
    EXPECT_EQ(kept->pattern(), event->singleRecurrenceRule()->pattern());

    // Opens the same event again, whose own rule the first run left as it was. Touching one pop-up
    // is enough to give up the kept rule: Monday stays from its first entry and gets the new
    // ordinal, {2, 2}, while Friday is dropped.
    const auto replaced = open(event, [&] {
        choose(user, controller->monthlyWeekNumber(), "second");
        UxApplication::stopModal();
    });
    EXPECT_EQ(replaced->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{2, 2}}));

    // The notice must be worked out again for each item, or it would stay visible on the shared
    // window for a rule that it can show.
    controller->updateWithCalendarItem(repeating({.frequency = Daily}));
    EXPECT_TRUE(controller->unshownRuleNotice()->isHidden());

    // A reminder's rule counts from its due date.
    const auto reminder = storedReminder("Water the plants");
    reminder->setDueDate(dateAt("2026-06-10 18:00"));
    reminder->setSingleRecurrenceRule(event->singleRecurrenceRule());
    controller->updateWithCalendarItem(reminder);
    EXPECT_FALSE(controller->unshownRuleNotice()->isHidden());
}

TEST_F(CustomRecurrenceWindow, HangsWithinTheScrollViewAboveARowNearItsBottom)
{
    // The anchor moves after the constructor has already handed it over, so the frame must be
    // worked out from where the view lies now. Its own centre is at 20 + 60 = 80; the expected 200
    // is the middle of the 400 point scroll view.
    anchor->setFrame({20, 4, 120, 22});
    controller->updateWithCalendarItem(repeating({.frequency = Monthly}));
    const auto frame = window->convertRectFromScreen(controller->frameForDeltaHeight(0));
    // Before its lift of 10 points it lies within the scroll view, 5 points in at the bottom.
    EXPECT_EQ(frame.y - 10, 5);
    EXPECT_NEAR(frame.midX(), 200, 1);
}

TEST_F(CustomRecurrenceWindow, ThePopupTakesItsViewsHeightAndLeavesItsParentWhenOrderedOut)
{
    const auto view = make<UxView>(UxRect{0, 0, 150, 200});
    const auto popup = DlmPopupWindow::popupWindowWithView(view);
    EXPECT_EQ(popup->frame().size(), (UxSize{150, 200}));
    // The close box adds 10 points to the height and nothing to the width: 200 becomes 210.
    popup->setHasCloseBox(true);
    popup->setView(view);
    EXPECT_EQ(popup->frame().size(), (UxSize{150, 210}));
    EXPECT_TRUE(popup->hasShadow());

    const UxRect taller{0, 0, 150, 500};
    // A plain panel with the same starting frame is the yardstick, so both times are for the same
    // growth from 210 to 500 points.
    const auto plain = make<UxPanel>(popup->frame());
    EXPECT_DOUBLE_EQ(popup->animationResizeTime(taller), plain->animationResizeTime(taller) * 2 / 3);
    window->addChildWindow(popup);
    popup->orderOut();
    EXPECT_THAT(window->childWindows(), testing::IsEmpty());
}

TEST_F(CustomRecurrenceWindow, TheCloseBoxAbortsAndAPressElsewhereEndsFieldEditing)
{
    const auto popup = as<DlmPopupWindow>(controller->window());
    const auto event = repeating({.frequency = Daily});
    popup->setHasCloseBox(true);
    const auto rule = open(event, [&] {
        // Clicking the field starts editing, which moves the first responder away from the window.
        // The press in the empty bottom right corner must hand it back. The close box at the top
        // left comes last, because it ends the modal run, with null as its answer.
        user.click(controller->dailyRecurrenceInterval());
        user.click(popup->contentView(), UxPoint{popup->contentView()->bounds().width - 4, 4});
        EXPECT_EQ(popup->firstResponder(), popup);
        user.click(popup->contentView(), UxPoint{4, popup->contentView()->bounds().height - 4});
    });
    // The pop-up belongs to the shared controller, so the box would otherwise appear in later
    // tests.
    popup->setHasCloseBox(false);
    EXPECT_FALSE(rule);
}

TEST_F(CustomRecurrenceWindow, SomeLanguagesPutTheDayBeforeTheOrdinal)
{
    const auto usual = _sharedCustomRecurrenceWindowController;
    // With the shared pointer empty, sharedInstance() builds a second controller while the
    // translation is in force. The order of the pop-ups is fixed at that moment: it is read below
    // after the translation has gone, and the first controller keeps the usual order.
    _sharedCustomRecurrenceWindowController = nullptr;
    Ref<DlmCustomRecurrenceWindowController> reversed;
    {
        const ScopedTranslations dayFirst({{{"Dayloom", "ReverseOrdinalityAndDayOfWeekPopupOrder"}, "1"}});
        reversed = DlmCustomRecurrenceWindowController::sharedInstance();
    }
    // Put back so that later tests get the usual controller; the local reference keeps the
    // reversed one alive for the checks.
    _sharedCustomRecurrenceWindowController = usual;

    EXPECT_EQ(reversed->monthlyWeekDayNumberStackView()->arrangedSubviews().front(), reversed->monthlyDayNumber());
    EXPECT_EQ(reversed->yearlyWeekDayNumberStackView()->arrangedSubviews().front(), reversed->yearlyDayNumber());
    EXPECT_EQ(usual->monthlyWeekDayNumberStackView()->arrangedSubviews().front(), usual->monthlyWeekNumber());
}

/// A rule of the kinds that the store holds: from the window, from other calendars, and odd ones.
PnRecurrencePattern randomPattern(std::mt19937& random)
{
    // Both bounds are included, so pick(0, 3) == 0 is true one time in four. The generator is
    // taken by reference, so successive calls continue one sequence.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    PnRecurrencePattern pattern{.frequency = static_cast<PnRecurrenceFrequency>(pick(0, 3)), .interval = pick(1, 3)};
    if (pick(0, 1)) {
        // Ordinals are drawn only for monthly and yearly rules, and 0 among them means none.
        // Nothing prevents the same weekday from being drawn twice.
        for (int count = pick(1, 3); count > 0; --count)
            pattern.daysOfTheWeek.push_back({pick(1, 7), pattern.frequency >= Monthly && pick(0, 1) ? pick(-2, 5) : 0});
    }
    if (pattern.frequency >= Monthly && pick(0, 2) == 0) {
        for (int count = pick(1, 2); count > 0; --count)
            pattern.daysOfTheMonth.push_back(pick(0, 4) ? pick(1, 31) : -1);
    }
    if (pattern.frequency >= Monthly && pick(0, 2) == 0)
        pattern.monthsOfTheYear = {pick(1, 12), pick(1, 12)};
    if (!pattern.daysOfTheWeek.empty() && pick(0, 3) == 0)
        pattern.setPositions = {pick(0, 1) ? -1 : pick(1, 3)};
    // Comes after the set position has been chosen, so that it can combine with Monday to Friday
    // into the window's own form of "last weekday".
    if (pick(0, 9) == 0)
        pattern.daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}};
    // Decided day by day, so a rule can mix days with and without an ordinal.
    for (auto& day : pattern.daysOfTheWeek) {
        if (day.weekNumber == 0 && pattern.frequency >= Monthly && pick(0, 5) == 0)
            day.weekNumber = -1;
    }
    return pattern;
}

TEST_F(CustomRecurrenceWindow, OKOnAnyRuleKeepsEveryOccurrenceOrTheRuleIsNamed)
{
    // A fixed seed makes a failure repeatable with the same standard library. The engine's numbers
    // are specified exactly, but how the distribution maps them is left to the library.
    std::mt19937 random(20261229);
    const auto zone = UxTimeZone::defaultTimeZone();
    int flagged = 0;
    for (int run = 0; run < 150; ++run) {
        const auto pattern = randomPattern(random);
        const auto event = repeating(pattern, PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(40));
        // Dates are compared rather than patterns, as two patterns can mean the same: weekly
        // without a day, starting on a Wednesday, gives the same dates as weekly on {4}.
        const auto before = event->singleRecurrenceRule()->occurrenceDatesWithStartDate(*event->startDate(), zone, 40);
        bool isNamed = false;
        const auto rule = open(event, [&] {
            // Read while the window is open on this rule, because it decides which of the two
            // promises below applies: the same dates, or the identical pattern.
            isNamed = !controller->unshownRuleNotice()->isHidden();
            UxApplication::stopModal();
        });
        ASSERT_TRUE(rule);
        flagged += isNamed;
        if (!isNamed) {
            EXPECT_EQ(rule->occurrenceDatesWithStartDate(*event->startDate(), zone, 40), before)
                << event->singleRecurrenceRule()->humanReadableDescriptionWithStartDate(*event->startDate());
        }
        if (isNamed) {
            EXPECT_EQ(rule->pattern(), event->singleRecurrenceRule()->pattern());
        }
    }
    // Rules of other calendars are often ones the window cannot show, but most are.
    EXPECT_GT(flagged, 0);
    // The two bounds keep the test meaningful: at least one rule takes the named branch, and at
    // least 51 of the 150 go through the comparison of dates.
    EXPECT_LT(flagged, 100);
}

}
}
