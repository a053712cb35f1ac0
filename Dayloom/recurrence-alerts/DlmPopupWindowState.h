#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dayloom {

// What a new custom rule starts from.
inline constexpr int defaultWeekDayEnabledState = 0;
inline constexpr int defaultMonthlyRuleType = 0;
inline constexpr int defaultMonthlyOrdinalPickerValue = 0;
inline constexpr int defaultMonthlyOrdinalDayValue = 8;
inline constexpr bool defaultAllowsMultipleMonthlyDayButtonsValue = true;
inline constexpr bool defaultYearlyByDaySwitch = false;
inline constexpr int defaultYearlyOrdinalPickerValue = 0;
inline constexpr int defaultYearlyOrdinalDayValue = 8;
inline constexpr bool defaultAllowsMultipleYearlyMonthButtonsValue = true;
inline constexpr bool defaultAllowsYearlyIntervalChange = true;
inline constexpr long long defaultIntervalValue = 1;
inline constexpr long long defaultFrequencyValue = 1;

// The names of the state's values, for its debug description.
inline constexpr std::array<std::string_view, 8> dayStrings{
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 5> frequencyStrings{"Daily", "Weekly", "Monthly", "Yearly", "Custom"};
inline constexpr std::array<std::string_view, 2> monthlyRuleTypeStrings{"By Days", "Ordinal Days"};
inline constexpr std::array<std::string_view, 6> RecurrenceOrdinalValueStrings{
    "First", "Second", "Third", "Fourth", "Fifth", "Last"};
inline constexpr std::array<std::string_view, 11> RecurrenceOrdinalDayPickerValueStrings{
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Day", "Week day", "Weekend day"};

/// The custom recurrence window's choices for all four frequencies at once, so that switching the frequency loses
/// none of them. Frequencies are the store's: 0 daily to 3 yearly. Ordinal indices run from 0, "First", to 5,
/// "Last"; day values from 1, Sunday, to 7, Saturday, then 8 any day, 9 a weekday and 10 a weekend day.
class DlmPopupWindowState {
public:
    DlmPopupWindowState() { reset(); }

    /// Back to a weekly rule of interval 1 with nothing chosen, which allows every choice.
    void reset();
    bool operator==(const DlmPopupWindowState&) const = default;
    /// Every value by name, the current frequency's between "[[[" and "]]]".
    std::string description() const;

    long long frequencySelectorValue() const { return _frequencySelectorValue; }
    void setFrequencySelectorValue(long long value) { _frequencySelectorValue = value; }
    long long dailyIntervalValue() const { return _dailyIntervalValue; }
    void setDailyIntervalValue(long long value) { _dailyIntervalValue = value; }
    long long weeklyIntervalValue() const { return _weeklyIntervalValue; }
    void setWeeklyIntervalValue(long long value) { _weeklyIntervalValue = value; }
    /// Bit (weekday − 1) for each chosen weekday, Sunday in bit 0.
    std::uint16_t weeklyDayButtons() const { return _weeklyDayButtons; }
    void setWeeklyDayButtons(std::uint16_t mask) { _weeklyDayButtons = mask & 0x7f; }
    long long monthlyIntervalValue() const { return _monthlyIntervalValue; }
    void setMonthlyIntervalValue(long long value) { _monthlyIntervalValue = value; }
    /// The chosen days of the month, in the order they were added.
    std::vector<int>& monthlyDayButtons() { return _monthlyDayButtons; }
    const std::vector<int>& monthlyDayButtons() const { return _monthlyDayButtons; }
    void setMonthlyDayButtons(std::vector<int> days) { _monthlyDayButtons = std::move(days); }
    bool allowsMultipleMonthlyDayButtons() const { return _allowsMultipleMonthlyDayButtons; }
    void setAllowsMultipleMonthlyDayButtons(bool allows) { _allowsMultipleMonthlyDayButtons = allows; }
    /// 0 by the days of the month, 1 by an ordinal day.
    int monthlyRuleType() const { return _monthlyRuleType; }
    void setMonthlyRuleType(int type) { _monthlyRuleType = type; }
    int monthlyOrdinalValue() const { return _monthlyOrdinalValue; }
    void setMonthlyOrdinalValue(int value) { _monthlyOrdinalValue = value; }
    int monthlyOrdinalDayValue() const { return _monthlyOrdinalDayValue; }
    void setMonthlyOrdinalDayValue(int value) { _monthlyOrdinalDayValue = value; }
    long long yearlyIntervalValue() const { return _yearlyIntervalValue; }
    void setYearlyIntervalValue(long long value) { _yearlyIntervalValue = value; }
    bool allowsYearlyIntervalChange() const { return _allowsYearlyIntervalChange; }
    void setAllowsYearlyIntervalChange(bool allows) { _allowsYearlyIntervalChange = allows; }
    /// The chosen months, from 1 for January, in the order they were added.
    std::vector<int>& yearlyMonthButtons() { return _yearlyMonthButtons; }
    const std::vector<int>& yearlyMonthButtons() const { return _yearlyMonthButtons; }
    void setYearlyMonthButtons(std::vector<int> months) { _yearlyMonthButtons = std::move(months); }
    bool allowsMultipleYearlyMonthButtons() const { return _allowsMultipleYearlyMonthButtons; }
    void setAllowsMultipleYearlyMonthButtons(bool allows) { _allowsMultipleYearlyMonthButtons = allows; }
    /// The yearly rule names an ordinal day, such as the first Monday.
    bool yearlyByDaySwitch() const { return _yearlyByDaySwitch; }
    void setYearlyByDaySwitch(bool on) { _yearlyByDaySwitch = on; }
    /// −1 for every such day, which the window has no choice for.
    int yearlyOrdinalValue() const { return _yearlyOrdinalValue; }
    void setYearlyOrdinalValue(int value) { _yearlyOrdinalValue = value; }
    int yearlyOrdinalDayValue() const { return _yearlyOrdinalDayValue; }
    void setYearlyOrdinalDayValue(int value) { _yearlyOrdinalDayValue = value; }

private:
    long long _frequencySelectorValue = defaultFrequencyValue;
    long long _dailyIntervalValue = defaultIntervalValue;
    long long _weeklyIntervalValue = defaultIntervalValue;
    std::uint16_t _weeklyDayButtons = 0;
    long long _monthlyIntervalValue = defaultIntervalValue;
    std::vector<int> _monthlyDayButtons;
    bool _allowsMultipleMonthlyDayButtons = true;
    int _monthlyRuleType = 0;
    int _monthlyOrdinalValue = 0;
    int _monthlyOrdinalDayValue = 8;
    long long _yearlyIntervalValue = defaultIntervalValue;
    bool _allowsYearlyIntervalChange = true;
    std::vector<int> _yearlyMonthButtons;
    bool _allowsMultipleYearlyMonthButtons = true;
    bool _yearlyByDaySwitch = false;
    int _yearlyOrdinalValue = 0;
    int _yearlyOrdinalDayValue = 8;
};

}
