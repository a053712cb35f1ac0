/*
 * Carries a `DlmPopupWindowState` into the layout's controls and reads one back from them. Showing
 * a state resets the controls, fills all four panes whatever the frequency is, and then selects
 * the frequency and its pane, so the hidden panes hold usable values too. Reading goes the other
 * way and collects every pane, not just the visible one. Both directions rely on the tags of cells
 * and pop-up items being the state's own values. The four pane methods use the layout unchecked,
 * so they need the check that `updateWindowWithState` makes first.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/recurrence-alerts/DlmCustomRecurrenceWindowController.h"
#include "Dayloom/recurrence-alerts/DlmRecInspectorLayout.h"
#include "Dayloom/recurrence-alerts/DlmSpeakwellFriendlyMatrix.h"
#include "basework/UxString.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/text/UxTextField.h"

// Between the window's state and its controls.
namespace dayloom {
namespace {

constexpr int daysInLongestMonth = 31;

void setInterval(UxTextField& field, long long value)
{
    field.setStringValue(std::to_string(value));
}

void setAllOff(UxMatrix& matrix)
{
    for (const auto& cell : matrix.cells())
        cell->setOn(false);
}

// A tag that no cell carries is passed over, so an odd day or month in a state leaves the matrix
// as it was.
void setOnWithTag(UxMatrix& matrix, int tag)
{
    if (const auto cell = matrix.cellWithTag(tag))
        cell->setOn(true);
}

UxMatrixMode modeFor(bool allowsMultiple)
{
    return allowsMultiple ? UxMatrixMode::Highlight : UxMatrixMode::Radio;
}

}

// Clears what an earlier showing left in the panes. The frequency pop-up and the visible pane are
// not touched here.
void DlmCustomRecurrenceWindowController::resetWindow()
{
    if (!_layout)
        return;
    const auto& layout = *_layout;
    for (const auto& field : {layout.dailyRecurrenceInterval, layout.weeklyRecurrenceInterval,
             layout.monthlyRecurrenceInterval, layout.yearlyRecurrenceInterval})
        setInterval(*field, 1);
    setAllOff(*layout.weeklyDaySelectionMatrix);
    layout.monthlyRuleMatrix->selectCellAtRow(0, 0);
    setAllOff(*layout.monthlyDayMatrix);
    for (const auto& popUp :
        {layout.monthlyWeekNumber, layout.monthlyDayNumber, layout.yearlyWeekNumber, layout.yearlyDayNumber})
        popUp->selectItemAtIndex(0);
    setAllOff(*layout.yearlyMonthMatrix);
    layout.yearlyByDaySwitch->setOn(false);
}

void DlmCustomRecurrenceWindowController::updateWindowWithState(const DlmPopupWindowState& state)
{
    ZebLog(
        DlmSharedUx_Log_CustomRecurrence, ZebLogLevel::Tracing, "Updating window with state: %@", state.description());
    if (!_layout)
        return;
    // Needed before the panes are filled: the weekly pane only switches cells on, so weekdays of
    // an earlier state would otherwise stay selected.
    resetWindow();
    updateDailyPaneWithWindowState(state);
    updateWeeklyPaneWithWindowState(state);
    updateMonthlyPaneWithWindowState(state);
    updateYearlyPaneWithWindowState(state);
    // One number serves as the pop-up's tag and as the pane's index: 2 selects the monthly item
    // and shows the monthly pane.
    const auto frequency = static_cast<int>(state.frequencySelectorValue());
    _layout->recurrenceFrequency->selectItemWithTag(frequency);
    switchToPaneAtIndex(frequency);
}

void DlmCustomRecurrenceWindowController::updateDailyPaneWithWindowState(const DlmPopupWindowState& state)
{
    setInterval(*_layout->dailyRecurrenceInterval, state.dailyIntervalValue());
}

void DlmCustomRecurrenceWindowController::updateWeeklyPaneWithWindowState(const DlmPopupWindowState& state)
{
    setInterval(*_layout->weeklyRecurrenceInterval, state.weeklyIntervalValue());
    // Bit n of the mask belongs to the cell tagged n, with Sunday at 0. A mask of 34 (bits 1 and
    // 5) switches on Monday and Friday.
    for (int weekday = 0; weekday < 7; ++weekday) {
        if (state.weeklyDayButtons() & (1 << weekday))
            setOnWithTag(*_layout->weeklyDaySelectionMatrix, weekday);
    }
}

void DlmCustomRecurrenceWindowController::updateMonthlyPaneWithWindowState(const DlmPopupWindowState& state)
{
    const auto& layout = *_layout;
    const int type = state.monthlyRuleType();
    // Type 0 picks days from the grid and type 1 an ordinal day, so just one of the two groups of
    // controls is enabled. The type is also the row of the rule matrix.
    layout.monthlyDayMatrix->setEnabled(type == 0);
    layout.monthlyWeekNumber->setEnabled(type != 0);
    layout.monthlyDayNumber->setEnabled(type != 0);
    layout.monthlyDayMatrix->setMode(modeFor(state.allowsMultipleMonthlyDayButtons()));
    setInterval(*layout.monthlyRecurrenceInterval, state.monthlyIntervalValue());
    setAllOff(*layout.monthlyDayMatrix);
    // Day values run from 1 to 7 for a weekday and from 8 to 10 for a group of days. A 0 or an 11
    // is replaced by the default before an item is picked.
    int dayValue = state.monthlyOrdinalDayValue();
    if (dayValue == 0 || dayValue > 10)
        dayValue = defaultMonthlyOrdinalDayValue;
    layout.monthlyDayNumber->selectItemWithTag(dayValue);
    layout.monthlyWeekNumber->selectItemWithTag(state.monthlyOrdinalValue());
    for (const int day : state.monthlyDayButtons())
        setOnWithTag(*layout.monthlyDayMatrix, day);
    layout.monthlyRuleMatrix->selectCellAtRow(type, 0);
}

void DlmCustomRecurrenceWindowController::updateYearlyPaneWithWindowState(const DlmPopupWindowState& state)
{
    const auto& layout = *_layout;
    layout.yearlyWeekNumber->setEnabled(state.yearlyByDaySwitch());
    layout.yearlyDayNumber->setEnabled(state.yearlyByDaySwitch());
    // Where the interval may not be changed, the field shows 1 and is disabled even if the state
    // holds 2, and reading the window then gives 1.
    setInterval(*layout.yearlyRecurrenceInterval, state.allowsYearlyIntervalChange() ? state.yearlyIntervalValue() : 1);
    setAllOff(*layout.yearlyMonthMatrix);
    layout.yearlyByDaySwitch->setOn(state.yearlyByDaySwitch());
    layout.yearlyDayNumber->selectItemWithTag(state.yearlyOrdinalDayValue());
    layout.yearlyWeekNumber->selectItemWithTag(state.yearlyOrdinalValue());
    layout.yearlyMonthMatrix->setMode(modeFor(state.allowsMultipleYearlyMonthButtons()));
    layout.yearlyRecurrenceInterval->setEnabled(state.allowsYearlyIntervalChange());
    for (const int month : state.yearlyMonthButtons())
        setOnWithTag(*layout.yearlyMonthMatrix, month);
}

// Works on a local state, so `windowState` keeps its value until `updateStateFromWindow` stores
// the result.
DlmPopupWindowState DlmCustomRecurrenceWindowController::_stateFromWindow() const
{
    // No control holds the three allow flags, so they stay as a new state has them.
    DlmPopupWindowState state;
    if (!_layout)
        return state;
    const auto& layout = *_layout;
    state.setFrequencySelectorValue(layout.recurrenceFrequency->selectedTag());
    // An interval that reads as 0 is kept as it is; `intervalValueWithState` replaces it when a
    // rule is made.
    state.setDailyIntervalValue(integerValue(layout.dailyRecurrenceInterval->stringValue()));
    state.setWeeklyIntervalValue(integerValue(layout.weeklyRecurrenceInterval->stringValue()));
    state.setMonthlyIntervalValue(integerValue(layout.monthlyRecurrenceInterval->stringValue()));
    state.setYearlyIntervalValue(integerValue(layout.yearlyRecurrenceInterval->stringValue()));

    std::uint16_t mask = 0;
    for (const auto& cell : layout.weeklyDaySelectionMatrix->cells()) {
        // The range check keeps the shift within the seven weekday bits.
        if (cell->isOn() && cell->tag() >= 0 && cell->tag() < 7)
            mask |= 1 << cell->tag();
    }
    state.setWeeklyDayButtons(mask);

    for (const auto& cell : layout.monthlyDayMatrix->cells()) {
        if (cell->isOn())
            state.monthlyDayButtons().push_back(cell->tag());
    }
    const int row = layout.monthlyRuleMatrix->selectedRow();
    // Any row other than 0 and 1, such as no selection, gives the default type.
    state.setMonthlyRuleType(row == 1 ? 1 : row == 0 ? 0 : defaultMonthlyRuleType);
    state.setMonthlyOrdinalValue(static_cast<int>(layout.monthlyWeekNumber->selectedTag()));
    state.setMonthlyOrdinalDayValue(static_cast<int>(layout.monthlyDayNumber->selectedTag()));

    for (const auto& cell : layout.yearlyMonthMatrix->cells()) {
        if (cell->isOn())
            state.yearlyMonthButtons().push_back(cell->tag());
    }
    state.setYearlyByDaySwitch(layout.yearlyByDaySwitch->isOn());
    state.setYearlyOrdinalValue(static_cast<int>(layout.yearlyWeekNumber->selectedTag()));
    state.setYearlyOrdinalDayValue(static_cast<int>(layout.yearlyDayNumber->selectedTag()));
    return state;
}

void DlmCustomRecurrenceWindowController::updateStateFromWindow()
{
    _windowState = _stateFromWindow();
}

// Decides from the controls alone, so it can follow a click before the state has been read. A
// selected row other than 0 counts as the ordinal rule.
void DlmCustomRecurrenceWindowController::setOptionsEnabling()
{
    if (!_layout)
        return;
    const auto& layout = *_layout;
    const bool byOrdinal = layout.monthlyRuleMatrix->selectedRow() != 0;
    layout.monthlyWeekNumber->setEnabled(byOrdinal);
    layout.monthlyDayNumber->setEnabled(byOrdinal);
    layout.monthlyDayMatrix->setEnabled(!byOrdinal);
    // Positions count from 0 in rows of seven, so 31 is the cell after day 31: row 4, column 3.
    // The loop runs after the whole matrix has been enabled or disabled, so that the cells behind
    // the last day end up disabled either way.
    for (int position = daysInLongestMonth; position < 42; ++position) {
        if (const auto cell = layout.monthlyDayMatrix->cellAtRow(position / 7, position % 7))
            cell->setEnabled(false);
    }
    const bool byDay = layout.yearlyByDaySwitch->isOn();
    layout.yearlyWeekNumber->setEnabled(byDay);
    layout.yearlyDayNumber->setEnabled(byDay);
}

}
