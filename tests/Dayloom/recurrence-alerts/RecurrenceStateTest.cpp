/*
 * Converts recurrence rules into the values behind the window's controls and back again, and
 * checks both directions. One helper feeds a rule, a start and a zone to the controller and hands
 * out the state it then holds; the other turns a state into a rule and returns its pattern. Both
 * work on the same controller, so what an earlier call left there, such as the end of a calendar
 * item's rule, can reach a later result. Other tests fill a state by hand to reach combinations of
 * values directly.
 */
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "pendra/PnRecurrenceRule.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;
using testing::ElementsAre;
using testing::IsEmpty;

/// The conversions between rules and the window's state, on a controller without controls.
struct RecurrenceState : testing::Test, StoreFixture {
    Ref<PnRecurrenceRule> rule(PnRecurrencePattern pattern) { return make<PnRecurrenceRule>(pattern); }

    // The result refers to the state that the controller keeps, so finish with it before the next
    // read. Without a start or a zone the controller gets an empty optional.
    const DlmPopupWindowState& read(
        const Ref<PnRecurrenceRule>& rule, std::optional<std::string_view> start = {}, bool withZone = true)
    {
        controller->updateStateWithRecurrenceRule(rule, start ? std::optional(dateAt(*start)) : std::nullopt,
            withZone ? std::optional(UxTimeZone::defaultTimeZone()) : std::nullopt, true, true);
        return controller->windowState();
    }

    PnRecurrencePattern built(const DlmPopupWindowState& state)
    {
        return controller->recurrenceRuleWithWindowState(state)->pattern();
    }

    Ref<DlmCustomRecurrenceWindowController> controller = make<DlmCustomRecurrenceWindowController>();
};

TEST_F(RecurrenceState, ANewItemTakesItsDaysFromItsStart)
{
    // 31 May 2024 is a Friday.
    const auto& state = read(nullptr, "2024-05-31 10:00");
    // Bit 0 of the mask is Sunday, so Friday is bit 5. Rules count days from 1 for Sunday, which
    // puts rule day 2, Monday, at bit 1.
    EXPECT_EQ(state.weeklyDayButtons(), 1 << 5);
    EXPECT_THAT(state.monthlyDayButtons(), ElementsAre(31));
    EXPECT_THAT(state.yearlyMonthButtons(), ElementsAre(5));
    EXPECT_EQ(state.frequencySelectorValue(), 1);
    // Ordinals count from zero, so 0 is the first and 5 is used for the last. Day values 1 to 7
    // are weekdays from Sunday, 8 is any day and 9 any weekday.
    EXPECT_EQ(state.monthlyOrdinalValue(), 0);
    EXPECT_EQ(state.monthlyOrdinalDayValue(), 8);
    for (const auto interval : {state.dailyIntervalValue(), state.weeklyIntervalValue(), state.monthlyIntervalValue(),
             state.yearlyIntervalValue()})
        EXPECT_EQ(interval, 1);

    // The start alone is not enough: with no time zone it gives no calendar day, and the buttons
    // stay empty.
    const auto& floating = read(nullptr, "2024-05-31 10:00", false);
    EXPECT_EQ(floating.weeklyDayButtons(), 0);
    EXPECT_THAT(floating.monthlyDayButtons(), IsEmpty());
}

TEST_F(RecurrenceState, ReadsEachKindOfRule)
{
    struct Case {
        const char* what;
        PnRecurrencePattern pattern;
        std::function<void(const DlmPopupWindowState&)> check;
    };
    const Case cases[] = {
        {"weekly on Monday and Wednesday, from a Friday", {.frequency = Weekly, .daysOfTheWeek = {{2}, {4}}},
            [](const auto& state) { EXPECT_EQ(state.weeklyDayButtons(), (1 << 1) | (1 << 3)); }},
        {"every 2 months from the 17th, a Wednesday", {.frequency = Monthly, .interval = 2},
            [](const auto& state) {
                EXPECT_EQ(state.monthlyIntervalValue(), 2);
                EXPECT_EQ(state.monthlyRuleType(), 0);
                // The rule names no day, so both ways of choosing one are filled from the start.
                // The 17th is the third Wednesday: (17 - 1) / 7 gives ordinal 2, and Wednesday is
                // day 4.
                EXPECT_THAT(state.monthlyDayButtons(), ElementsAre(17));
                EXPECT_EQ(state.monthlyOrdinalValue(), 2);
                EXPECT_EQ(state.monthlyOrdinalDayValue(), 4);
            }},
        {"the last weekday", {.frequency = Monthly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}, .setPositions = {-1}},
            [](const auto& state) {
                // Five separate days with position -1 fold into one choice: ordinal 5 with day
                // value 9.
                EXPECT_EQ(state.monthlyRuleType(), 1);
                EXPECT_EQ(state.monthlyOrdinalValue(), 5);
                EXPECT_EQ(state.monthlyOrdinalDayValue(), 9);
            }},
        {"the 15th and the last day", {.frequency = Monthly, .daysOfTheMonth = {15, -1}},
            [](const auto& state) {
                // The last day, -1, is not among the numbered buttons. It moves to the ordinal
                // side as "last" and "day", while the 15 keeps its button.
                EXPECT_THAT(state.monthlyDayButtons(), ElementsAre(15));
                EXPECT_EQ(state.monthlyRuleType(), 1);
                EXPECT_EQ(state.monthlyOrdinalValue(), 5);
                EXPECT_EQ(state.monthlyOrdinalDayValue(), 8);
            }},
        {"the second Tuesday", {.frequency = Monthly, .daysOfTheWeek = {{3, 2}}},
            [](const auto& state) {
                // Here the position sits in the day itself, {3, 2}, and not in setPositions. Week
                // 2 becomes ordinal 1.
                EXPECT_EQ(state.monthlyOrdinalValue(), 1);
                EXPECT_EQ(state.monthlyOrdinalDayValue(), 3);
            }},
        {"every Monday of the month", {.frequency = Monthly, .daysOfTheWeek = {{2}}},
            [](const auto& state) { EXPECT_EQ(state.monthlyOrdinalValue(), 0); }},
        {"every Monday in March", {.frequency = Yearly, .daysOfTheWeek = {{2}}, .monthsOfTheYear = {3}},
            [](const auto& state) {
                EXPECT_TRUE(state.yearlyByDaySwitch());
                // For a yearly rule, -1 stands for no position, so each Monday of March counts.
                EXPECT_EQ(state.yearlyOrdinalValue(), -1);
                EXPECT_EQ(state.yearlyOrdinalDayValue(), 2);
                EXPECT_THAT(state.yearlyMonthButtons(), ElementsAre(3));
            }},
        {"monthly in January and July", {.frequency = Monthly, .interval = 2, .monthsOfTheYear = {1, 7}},
            [](const auto& state) {
                // A monthly rule limited to certain months is shown on the yearly side, and its
                // interval of 2 moves there with it.
                EXPECT_EQ(state.frequencySelectorValue(), 3);
                EXPECT_EQ(state.yearlyIntervalValue(), 2);
                EXPECT_FALSE(state.yearlyByDaySwitch());
                EXPECT_THAT(state.yearlyMonthButtons(), ElementsAre(1, 7));
            }},
    };
    for (const auto& [what, pattern, check] : cases) {
        SCOPED_TRACE(what);
        // All cases start on 17 June 2026, a Wednesday, which matters to those whose rule names no
        // day.
        check(read(rule(pattern), "2026-06-17 09:00"));
    }
}

TEST_F(RecurrenceState, BuildsRulesBackWithTheItemsEnd)
{
    const auto event = newEvent("Review");
    event->setSingleRecurrenceRule(make<PnRecurrenceRule>(
        PnRecurrencePattern{.frequency = Weekly}, PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(4)));
    // The item must come first, because the end is taken from it: the rule read next is made
    // without an end, yet the one built from the state stops after 4 occurrences.
    controller->updateStateWithCalendarItem(event);

    const auto& lastWeekday =
        read(rule({.frequency = Monthly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}, .setPositions = {-1}}));
    const auto back = controller->recurrenceRuleWithWindowState(lastWeekday);
    EXPECT_EQ(back->pattern().daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{2}, {3}, {4}, {5}, {6}}));
    EXPECT_THAT(back->pattern().setPositions, ElementsAre(-1));
    EXPECT_EQ(back->recurrenceEnd(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(4));

    const auto mondays = built(read(rule({.frequency = Yearly, .daysOfTheWeek = {{2}}, .monthsOfTheYear = {3}})));
    // A week number of 0 means every Monday, so the ordinal of -1 must not turn into a set
    // position.
    EXPECT_EQ(mondays.daysOfTheWeek, (std::vector<PnRecurrenceDayOfWeek>{{2, 0}}));
    EXPECT_THAT(mondays.setPositions, IsEmpty());

    DlmPopupWindowState zero;
    // An interval of 0 would never advance, so the built rule gets 1.
    zero.setWeeklyIntervalValue(0);
    EXPECT_EQ(built(zero).interval, 1);
    for (const auto& pattern : {built(zero), mondays, back->pattern()}) {
        EXPECT_THAT(pattern.weeksOfTheYear, IsEmpty());
        EXPECT_THAT(pattern.daysOfTheYear, IsEmpty());
    }
}

TEST_F(RecurrenceState, AGroupOfDaysInSeveralMonthsIsMonthlyOrLogged)
{
    DlmPopupWindowState state;
    state.setFrequencySelectorValue(3);
    state.setYearlyMonthButtons({1, 6});
    state.setYearlyByDaySwitch(true);
    state.setYearlyOrdinalDayValue(8);
    state.setYearlyOrdinalValue(0);
    const auto monthly = built(state);
    // A position picks from all the days of one period. In a yearly rule, the first day out of
    // January and June would be 1 January only; a monthly rule gives 1 January and 1 June.
    EXPECT_EQ(monthly.frequency, Monthly);
    EXPECT_EQ(monthly.daysOfTheWeek.size(), 7u);
    EXPECT_THAT(monthly.monthsOfTheYear, ElementsAre(1, 6));
    EXPECT_THAT(monthly.setPositions, ElementsAre(1));

    const CapturedLog log;
    // This 3 counts years, but a monthly rule would count it in months. The frequency therefore
    // stays yearly and the combination is logged.
    state.setYearlyIntervalValue(3);
    EXPECT_EQ(built(state).frequency, Yearly);
    EXPECT_TRUE(log.contains("invalid recurrence interval for days/months/interval"));
}

TEST_F(RecurrenceState, EveryWeekdayOfAMonthKeepsItsDaysAndNoPositionOfZero)
{
    const auto event = newEvent("Audit", "2026-03-02 09:00");
    event->setSingleRecurrenceRule(
        rule({.frequency = Yearly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}, .monthsOfTheYear = {3}}));
    controller->updateStateWithCalendarItem(event);
    const auto back = controller->recurrenceRuleWithWindowState(controller->windowState());
    // Positions count from 1 or back from -1, so 0 is no valid entry and the list has to stay
    // empty.
    EXPECT_THAT(back->pattern().setPositions, IsEmpty());

    const auto zone = UxTimeZone::defaultTimeZone();
    const auto start = *event->startDate();
    // The rebuilt rule may be written differently from the first, so the dates that both produce
    // are compared, not their patterns.
    EXPECT_EQ(back->occurrenceDatesWithStartDate(start, zone, 60),
        event->singleRecurrenceRule()->occurrenceDatesWithStartDate(start, zone, 60));
    event->setSingleRecurrenceRule(back);
    std::optional<UxError> error;
    EXPECT_TRUE(store->saveObject(event, PnSpan::ThisEvent, &error));
}

TEST_F(RecurrenceState, ComparesEveryValueAndDescribesThemByName)
{
    DlmPopupWindowState first;
    first.setMonthlyDayButtons({1, 15});
    auto second = first;
    EXPECT_EQ(first, second);
    // The days are compared as an ordered list, so the same two in another order make the states
    // differ.
    second.setMonthlyDayButtons({15, 1});
    EXPECT_NE(first, second);

    first.setFrequencySelectorValue(3);
    first.setYearlyOrdinalValue(-1);
    // Bit 2 is Tuesday, so the description marks that day and leaves Wednesday blank.
    first.setWeeklyDayButtons(1 << 2);
    const auto text = first.description();
    EXPECT_THAT(text, testing::HasSubstr("Tuesday[•]  Wednesday[ ]  "));
    EXPECT_THAT(text, testing::HasSubstr("\n[[[\n\tYearlyInterval: [1]"));
    EXPECT_THAT(text, testing::HasSubstr("YearlyOrdinalPickerValue: -1"));
    EXPECT_THAT(text, testing::HasSubstr("MonthDayButtons:\n\t(1, 15)"));

    first.reset();
    EXPECT_EQ(first, DlmPopupWindowState());
}

}
}
