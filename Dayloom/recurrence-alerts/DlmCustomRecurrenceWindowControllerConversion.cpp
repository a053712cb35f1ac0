/*
 * Turns a store rule into the window's flat state, and a state into a new rule. On the way in, the
 * state is reset, the item's start fills in the weekday, month day and month that the rule leaves
 * open, and the rule's frequency then decides which pane's values are set. On the way out, small
 * functions each derive one field of the pattern, and the item's current rule supplies the end and
 * the first day of the week. Ordinals travel as indexes, 0 to 4 for the first to the fifth and 5
 * for the last.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateComponents.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnCalendarItem.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnSource.h"

#include <algorithm>
#include <limits>

// Between a store rule and the window's flat state.
namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;

constexpr int lastOrdinalIndex = 5;
constexpr int firstGroupDayValue = 8;
constexpr int lastGroupDayValue = 10;

/// The week number that an ordinal index stands for: 1 to 5, −1 for the last, 0 for every such day.
int weekNumberFromSelectedIndex(int index)
{
    if (index >= 0 && index < lastOrdinalIndex)
        return index + 1;
    return index == lastOrdinalIndex ? -1 : 0;
}

/// The ordinal index of the first day entry, read with the set positions; −1 when the window has none for it.
int ordinalFor(const PnRecurrenceDayOfWeek& first, const std::vector<int>& setPositions)
{
    // The entry's own week number wins over the set positions: week 2 gives index 1 whatever they
    // hold.
    if (first.weekNumber == -1)
        return lastOrdinalIndex;
    if (first.weekNumber != 0)
        return first.weekNumber - 1;
    // Just a single position can be shown as an ordinal: {2} gives 1 and {-1} gives 5, while no
    // position or {1, 3} gives −1.
    if (setPositions.size() != 1)
        return -1;
    return setPositions.front() == -1 ? lastOrdinalIndex : setPositions.front() - 1;
}

/// The day value: a group of weekdays (8 to 10) when the whole list is one, else the first entry's weekday.
int dayValueFor(const std::vector<PnRecurrenceDayOfWeek>& days)
{
    // Types 1 to 3 become the day values 8 to 10. The list must not be empty, since otherwise its
    // first entry is read; further entries of a list that is no group are dropped.
    const auto type = static_cast<int>(PnRecurrenceRule::daysTypeForDayArray(days));
    return type >= 1 && type <= 3 ? type + 7 : days.front().dayOfTheWeek;
}

// A group's days carry no week number, because its ordinal leaves as a set position instead. A
// single weekday carries the ordinal itself: day value 3 with index 1 gives {3, 2}, the second
// Tuesday.
std::vector<PnRecurrenceDayOfWeek> byDayArray(int dayValue, int ordinalIndex)
{
    switch (dayValue) {
    case 8: return {{1}, {2}, {3}, {4}, {5}, {6}, {7}};
    case 9: return {{2}, {3}, {4}, {5}, {6}};
    case 10: return {{1}, {7}};
    default: return {{dayValue, weekNumberFromSelectedIndex(ordinalIndex)}};
    }
}

bool isGroup(int dayValue)
{
    return dayValue >= firstGroupDayValue && dayValue <= lastGroupDayValue;
}

// The first weekday of March and June, every year, leaves as a monthly rule with interval 1,
// months {3, 6} and position 1. As a yearly rule, position 1 would pick one day from both months
// together.
PnRecurrenceFrequency frequencyWithState(const DlmPopupWindowState& state)
{
    const auto frequency = static_cast<PnRecurrenceFrequency>(state.frequencySelectorValue());
    if (frequency != Yearly || state.yearlyMonthButtons().size() < 2 || !state.yearlyByDaySwitch()
        || !isGroup(state.yearlyOrdinalDayValue()))
        return frequency;
    // A position among the days of a group counts in the whole period, so across several months it must be monthly.
    if (state.yearlyIntervalValue() < 2)
        return Monthly;
    // From an interval of 2 on, a monthly rule would count months instead of years, so the
    // frequency stays yearly and the case is logged.
    ZebLog(DlmSharedUx_Log_CustomRecurrence, ZebLogLevel::Error,
        "DlmCustomRecurrenceWindowController invalid recurrence interval for days/months/interval. Should not apply "
        "rule to the calendarItem.");
    return frequency;
}

// This and the functions below go by the selector, not by the result of `frequencyWithState`. A
// yearly choice that leaves as monthly therefore still takes its days, months, position and
// interval from the yearly pane. Weekday bits count from 0 and store weekdays from 1, so a mask of
// 34 gives {2} and {6}.
std::vector<PnRecurrenceDayOfWeek> selectedDaysOfTheWeekWithState(const DlmPopupWindowState& state)
{
    switch (state.frequencySelectorValue()) {
    case 1: {
        std::vector<PnRecurrenceDayOfWeek> days;
        for (int bit = 0; bit < 7; ++bit) {
            if (state.weeklyDayButtons() & (1 << bit))
                days.push_back({bit + 1});
        }
        return days;
    }
    case 2:
        if (state.monthlyRuleType() == 1)
            return byDayArray(state.monthlyOrdinalDayValue(), state.monthlyOrdinalValue());
        return {};
    case 3:
        if (state.yearlyByDaySwitch())
            return byDayArray(state.yearlyOrdinalDayValue(), state.yearlyOrdinalValue());
        return {};
    default: return {};
    }
}

// Empty for the ordinal type, so a monthly rule names either month days or weekdays, not both.
std::vector<int> selectedDaysOfTheMonthWithState(const DlmPopupWindowState& state)
{
    return state.frequencySelectorValue() == 2 && state.monthlyRuleType() == 0 ? state.monthlyDayButtons()
                                                                               : std::vector<int>();
}

std::vector<int> selectedMonthsOfTheYearWithState(const DlmPopupWindowState& state)
{
    return state.frequencySelectorValue() == 3 ? state.yearlyMonthButtons() : std::vector<int>();
}

/// Every-such-day of a group needs the ordinal as its position. Without one, "every weekday", no position is given:
/// a position of 0 would pick no day at all.
std::vector<int> setPositionsWithState(const DlmPopupWindowState& state)
{
    // Stays unset for a single weekday, whose ordinal is already in its day entry. For day value 9
    // with index 5 the position is −1: the last weekday of the month.
    std::optional<int> ordinal;
    if (state.frequencySelectorValue() == 2 && state.monthlyRuleType() == 1 && isGroup(state.monthlyOrdinalDayValue()))
        ordinal = state.monthlyOrdinalValue();
    if (state.frequencySelectorValue() == 3 && state.yearlyByDaySwitch() && isGroup(state.yearlyOrdinalDayValue()))
        ordinal = state.yearlyOrdinalValue();
    if (!ordinal)
        return {};
    const int weekNumber = weekNumberFromSelectedIndex(*ordinal);
    return weekNumber == 0 ? std::vector<int>() : std::vector{weekNumber};
}

long long intervalValueWithState(const DlmPopupWindowState& state)
{
    long long interval = 1;
    switch (state.frequencySelectorValue()) {
    case 0: interval = state.dailyIntervalValue(); break;
    case 1: interval = state.weeklyIntervalValue(); break;
    case 2: interval = state.monthlyIntervalValue(); break;
    case 3: interval = state.yearlyIntervalValue(); break;
    default: break;
    }
    // Just 0 is replaced. Negative values pass and are limited to the range of int by
    // `recurrenceRuleWithWindowState`.
    return interval == 0 ? defaultIntervalValue : interval;
}

struct StartComponents {
    int month;
    int day;
    int weekday;
};

// The fields are taken in the item's zone, since the date can differ between zones: 31 January
// 23:30 UTC is 1 February in a zone nine hours ahead, which gives month 2 and day 1. Without a
// start or a zone there is no result, and the callers fill nothing in.
std::optional<StartComponents> startComponents(std::optional<UxDate> start, const std::optional<UxTimeZone>& zone)
{
    if (!start || !zone)
        return std::nullopt;
    auto calendar = UxCalendar::autoupdatingCurrentCalendar();
    calendar.setTimeZone(*zone);
    const auto components =
        calendar.components(UxCalendarUnit::Month | UxCalendarUnit::Day | UxCalendarUnit::Weekday, *start);
    return StartComponents{components.month.value_or(1), components.day.value_or(1), components.weekday.value_or(1)};
}

}

void DlmCustomRecurrenceWindowController::updateStateWithCalendarItem(const Ref<PnCalendarItem>& item)
{
    // Held weakly, so `recurrenceRuleWithWindowState` has to cope with an item that is gone by
    // then.
    _calendarItem = item;
    if (!item)
        return updateStateWithRecurrenceRule(nullptr, std::nullopt, std::nullopt, true, true);
    const auto calendar = item->calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    // One flag covers both the days of a month and the months of a year, so the source must
    // support both. An item without a calendar or source gets single choice and a fixed yearly
    // interval.
    const bool multiple = source && source->supportsMultipleMonthsInYearlyRecurrence()
        && source->supportsMultipleDaysInMonthlyRecurrence();
    const bool yearlyInterval = source && source->supportsYearlyRecurrenceWithArbitraryInterval();
    const auto rules = item->recurrenceRules();
    updateStateWithRecurrenceRule(
        rules.empty() ? nullptr : rules.back(), item->startDate(), item->timeZone(), multiple, yearlyInterval);
}

// Without a start, the parts that the rule leaves open keep their reset values, and no limits
// apply.
void DlmCustomRecurrenceWindowController::updateStateWithRecurrenceRule(const Ref<PnRecurrenceRule>& rule)
{
    updateStateWithRecurrenceRule(rule, std::nullopt, std::nullopt, true, true);
}

void DlmCustomRecurrenceWindowController::updateStateWithRecurrenceRule(const Ref<PnRecurrenceRule>& rule,
    std::optional<UxDate> startDate, const std::optional<UxTimeZone>& timeZone, bool supportsMultipleDaysAndMonths,
    bool supportsYearlyIntervalChange)
{
    auto& state = _windowState;
    state.reset();
    const auto pattern = rule ? rule->pattern() : PnRecurrencePattern();
    // Each part is taken from the start only where the pattern has none, so the start's day does
    // not join the days that the rule names. This covers the panes of other frequencies too: a
    // daily rule starting on Wednesday the 17th has bit 3 and day 17 ready.
    if (const auto start = startComponents(startDate, timeZone)) {
        if (pattern.daysOfTheWeek.empty())
            state.setWeeklyDayButtons(state.weeklyDayButtons() | (1 << (start->weekday - 1)));
        if (pattern.daysOfTheMonth.empty())
            state.monthlyDayButtons().push_back(start->day);
        if (pattern.monthsOfTheYear.empty())
            state.yearlyMonthButtons().push_back(start->month);
    }
    // Comes after the reset, which would overwrite the limits, and before the return, so that an
    // item without a rule gets them as well.
    state.setAllowsMultipleMonthlyDayButtons(supportsMultipleDaysAndMonths);
    state.setAllowsMultipleYearlyMonthButtons(supportsMultipleDaysAndMonths);
    state.setAllowsYearlyIntervalChange(supportsYearlyIntervalChange);
    if (!rule)
        return;

    state.setFrequencySelectorValue(static_cast<long long>(pattern.frequency));
    const auto& days = pattern.daysOfTheWeek;
    const auto& monthDays = pattern.daysOfTheMonth;
    switch (pattern.frequency) {
    case Daily: state.setDailyIntervalValue(pattern.interval); return;
    case Weekly:
        state.setWeeklyIntervalValue(pattern.interval);
        // The clamp keeps the shift between 0 and 7 for any stored weekday. Sunday, 1, sets bit 0;
        // a value above 7 sets bit 7, for which the weekly row has no cell.
        for (const auto& day : days)
            state.setWeeklyDayButtons(state.weeklyDayButtons() | (1 << std::clamp(day.dayOfTheWeek - 1, 0, 7)));
        return;
    case Monthly:
        // Rules that `frequencyWithState` turned from yearly to monthly come back to the yearly
        // pane this way.
        if (!pattern.monthsOfTheYear.empty())
            break;
        state.setMonthlyIntervalValue(pattern.interval);
        if (!days.empty()) {
            const int ordinal = ordinalFor(days.front(), pattern.setPositions);
            // `ordinalFor` can answer an index outside the pop-up, such as −1 when there is no
            // position or 6 for position 7. Such an index becomes the default.
            state.setMonthlyOrdinalValue(
                ordinal >= 0 && ordinal <= lastOrdinalIndex ? ordinal : defaultMonthlyOrdinalPickerValue);
            state.setMonthlyOrdinalDayValue(dayValueFor(days));
            state.setMonthlyRuleType(1);
        } else if (!monthDays.empty()) {
            state.setMonthlyRuleType(0);
            // The grid has no cell for a day counted from the month's end, so the first negative
            // day turns the choice into the last day: ordinal 5 with day value 8. With {15, -1}
            // the 15 stays in the list, but the ordinal type does not use it.
            for (const int day : monthDays) {
                if (day < 0) {
                    state.setMonthlyRuleType(1);
                    state.setMonthlyOrdinalValue(lastOrdinalIndex);
                    state.setMonthlyOrdinalDayValue(firstGroupDayValue);
                    break;
                }
                state.monthlyDayButtons().push_back(day);
            }
        } else {
            state.setMonthlyRuleType(0);
            // The type stays 0, with the start's day already in the list; the ordinal controls are
            // only prepared. The 17th, a Tuesday, gives (17 − 1) / 7 = 2 and weekday 3: the third
            // Tuesday.
            if (const auto start = startComponents(startDate, timeZone)) {
                state.setMonthlyOrdinalValue((start->day - 1) / 7);
                state.setMonthlyOrdinalDayValue(start->weekday);
            }
        }
        return;
    case Yearly: break;
    }

    // Yearly, and monthly in named months, which only the yearly pane shows.
    state.setYearlyIntervalValue(pattern.interval);
    // Replaces the monthly selector set above when a monthly rule with months gets here.
    state.setFrequencySelectorValue(3);
    if (!days.empty()) {
        // Here −1 is kept, unlike in the monthly branch. `weekNumberFromSelectedIndex` maps it
        // back to 0, so a rule made straight from this state still means every such day.
        state.setYearlyOrdinalValue(ordinalFor(days.front(), pattern.setPositions));
        state.setYearlyOrdinalDayValue(dayValueFor(days));
        state.setYearlyByDaySwitch(true);
    } else {
        state.setYearlyByDaySwitch(false);
    }
    auto& months = state.yearlyMonthButtons();
    months.insert(months.end(), pattern.monthsOfTheYear.begin(), pattern.monthsOfTheYear.end());
}

Ref<PnRecurrenceRule> DlmCustomRecurrenceWindowController::recurrenceRuleWithWindowState(
    const DlmPopupWindowState& state) const
{
    // Limits the interval before it is narrowed to int: 3000000000 becomes 2147483647 instead of
    // wrapping.
    constexpr long long largest = std::numeric_limits<int>::max();
    PnRecurrencePattern pattern{
        .frequency = frequencyWithState(state),
        .interval = static_cast<int>(std::clamp(intervalValueWithState(state), -largest, largest)),
        .daysOfTheWeek = selectedDaysOfTheWeekWithState(state),
        .daysOfTheMonth = selectedDaysOfTheMonthWithState(state),
        .monthsOfTheYear = selectedMonthsOfTheYearWithState(state),
        .setPositions = setPositionsWithState(state),
    };
    // The state has no end and no first day of the week, so both come from the item's current
    // rule. If the item is gone or has no such rule, the new rule gets no end and the pattern's
    // own first weekday.
    const auto item = calendarItem();
    const auto current = item ? item->singleRecurrenceRule() : nullptr;
    if (current)
        pattern.firstDayOfTheWeek = current->pattern().firstDayOfTheWeek;
    return make<PnRecurrenceRule>(pattern, current ? current->recurrenceEnd() : std::nullopt);
}

}
