/*
 * Puts the state back to its defaults and writes it out as text for the log. The text has one
 * section for each frequency, in the order of the frequency values, so the selector can mark the
 * section that counts.
 */
#include "Dayloom/recurrence-alerts/DlmPopupWindowState.h"

#include "basework/UxFormat.h"

namespace dayloom {
namespace {

/// A name from one of the tables, or the number itself where the table has none.
template<std::size_t size>
std::string nameIn(const std::array<std::string_view, size>& table, long long index)
{
    // The range check lets a state with odd values still be logged: index 9 in a table of four
    // prints as 9 instead of reading past the end.
    return index >= 0 && index < static_cast<long long>(size) ? std::string(table[index]) : std::to_string(index);
}

std::string listDescription(const std::vector<int>& numbers)
{
    std::string text = "(";
    // A separator goes before each number but the first: 1 and 15 give "(1, 15)", and an empty
    // list gives "()".
    for (std::size_t index = 0; index < numbers.size(); ++index)
        text += (index ? ", " : "") + std::to_string(numbers[index]);
    return text + ")";
}

}

// Covers the allow flags too, so a caller sets the account's limits after the reset, not before.
void DlmPopupWindowState::reset()
{
    _frequencySelectorValue = defaultFrequencyValue;
    _dailyIntervalValue = _weeklyIntervalValue = _monthlyIntervalValue = _yearlyIntervalValue = defaultIntervalValue;
    _weeklyDayButtons = defaultWeekDayEnabledState;
    _monthlyRuleType = defaultMonthlyRuleType;
    _monthlyOrdinalValue = defaultMonthlyOrdinalPickerValue;
    _monthlyOrdinalDayValue = defaultMonthlyOrdinalDayValue;
    // Cleared because the conversion from a rule appends its days and months; leftovers of the
    // last rule would otherwise stay selected.
    _monthlyDayButtons.clear();
    _allowsMultipleMonthlyDayButtons = defaultAllowsMultipleMonthlyDayButtonsValue;
    _yearlyByDaySwitch = defaultYearlyByDaySwitch;
    _yearlyOrdinalValue = defaultYearlyOrdinalPickerValue;
    _yearlyOrdinalDayValue = defaultYearlyOrdinalDayValue;
    _yearlyMonthButtons.clear();
    _allowsMultipleYearlyMonthButtons = defaultAllowsMultipleYearlyMonthButtonsValue;
    _allowsYearlyIntervalChange = defaultAllowsYearlyIntervalChange;
}

std::string DlmPopupWindowState::description() const
{
    // All four sections are written, since the panes that are not selected hold values as well.
    std::string sections[4];
    sections[0] = stringWithFormat("\n\tDailyInterval: [%ld]", _dailyIntervalValue);
    sections[1] = stringWithFormat("\n\tWeeklyInterval: [%ld]", _weeklyIntervalValue) + "\n\t";
    // The names are read from index 1, while the mask starts at bit 0, so day 2 is tested with bit
    // 1.
    for (int day = 1; day <= 7; ++day)
        sections[1] += std::string(dayStrings[day]) + (_weeklyDayButtons & (1 << (day - 1)) ? "[•]  " : "[ ]  ");
    sections[2] = stringWithFormat("\n\tMonthlyInterval: [%ld]", _monthlyIntervalValue)
        + stringWithFormat("\n\tMonthlyRuleType: %@", nameIn(monthlyRuleTypeStrings, _monthlyRuleType))
        + stringWithFormat(
            "\n\tMonthlyOrdinalPickerValue: %@", nameIn(RecurrenceOrdinalValueStrings, _monthlyOrdinalValue))
        + stringWithFormat("\n\tMonthlyOrdinalDayPickerValue: %@",
            nameIn(RecurrenceOrdinalDayPickerValueStrings, _monthlyOrdinalDayValue))
        + stringWithFormat("\n\tAllowsMultipleMonthlyDayButtons: %d", _allowsMultipleMonthlyDayButtons)
        + "\n\tMonthDayButtons:\n\t" + listDescription(_monthlyDayButtons);
    sections[3] = stringWithFormat("\n\tYearlyInterval: [%ld]", _yearlyIntervalValue)
        + stringWithFormat("\n\tYearlyByDaySwitch: %d", _yearlyByDaySwitch)
        + stringWithFormat(
            "\n\tYearlyOrdinalPickerValue: %@", nameIn(RecurrenceOrdinalValueStrings, _yearlyOrdinalValue))
        + stringWithFormat("\n\tYearlyOrdinalDayPickerValue: %@",
            nameIn(RecurrenceOrdinalDayPickerValueStrings, _yearlyOrdinalDayValue))
        + stringWithFormat("\n\tAllowsMultipleYearlyMonthButtons: %d", _allowsMultipleYearlyMonthButtons)
        + stringWithFormat("\n\tAllowsYearlyIntervalChange: %d", _allowsYearlyIntervalChange)
        + "\n\tYearlyMonthButtons:\n\t" + listDescription(_yearlyMonthButtons);

    auto text = "<DlmPopupWindowState>"
        + stringWithFormat("\n\tFrequency: [%@]", nameIn(frequencyStrings, _frequencySelectorValue));
    for (long long index = 0; index < 4; ++index) {
        // The selected frequency's section is set in triple brackets. A selector outside 0 to 3
        // marks none, and the frequency line above then shows its number or name.
        const bool isCurrent = index == _frequencySelectorValue;
        text += (isCurrent ? "\n[[[" : "") + sections[index] + (isCurrent ? "\n]]]" : "");
    }
    return text;
}

}
