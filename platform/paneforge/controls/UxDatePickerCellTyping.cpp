/*
 * Turns key presses into edits of the selected element of the text style. Digits gather in
 * _pending until they fill the element or typing ends; a year is applied only then, while other
 * elements take each number in range at once. Edits pass through takeUserValue, which clamps, asks
 * the delegate, stores the value and sends the action. _isValueHalfTyped tells the owner during
 * that action that more digits may follow, and endTyping sends it again as final.
 */
#include "basework/dates/UxDateComponents.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/DatePickerCellPrivate.h"
#include "paneforge/controls/UxControl.h"

namespace dayloom {

using namespace datePicker;

namespace {

/// The range of numbers that an element takes, and how many digits fill it.
struct Range {
    int least;
    int most;
    int digits;
};

// The hour's range follows the pattern's letter, so 12 is valid for 'h' but not for 'K'. Only the
// day uses daysInMonth.
Range rangeOf(const UxDatePickerCell::Element& element, int daysInMonth)
{
    switch (element.kind) {
    case Kind::Year: return {1, 9999, 4};
    case Kind::Month: return {1, 12, 2};
    case Kind::Day: return {1, daysInMonth, 2};
    case Kind::Hour:
        switch (element.letter) {
        case 'h': return {1, 12, 2};
        case 'K': return {0, 11, 2};
        case 'k': return {1, 24, 2};
        default: return {0, 23, 2};
        }
    case Kind::Minute:
    case Kind::Second: return {0, 59, 2};
    default: return {0, 0, 0};
    }
}

UxCalendarUnit unitOf(Kind kind)
{
    switch (kind) {
    case Kind::Year: return UxCalendarUnit::Year;
    case Kind::Month: return UxCalendarUnit::Month;
    case Kind::Day: return UxCalendarUnit::Day;
    case Kind::Hour:
    // The half of the day is changed by moving the hour by 12.
    case Kind::DayPeriod: return UxCalendarUnit::Hour;
    case Kind::Minute: return UxCalendarUnit::Minute;
    case Kind::Second: return UxCalendarUnit::Second;
    default: return UxCalendarUnit::None;
    }
}

}

bool UxDatePickerCell::handleKey(const UxEvent& event)
{
    if (event.type != UxEventType::KeyDown || !isEnabled() || isGraphical())
        return false;
    // Cleared by each key that gets this far, so only the key right after an automatic move sees
    // it set.
    const bool hasMovedOnByItself = std::exchange(_hasMovedOnByItself, false);
    const auto& key = event.charactersIgnoringModifiers;
    if (key == UxUpArrowFunctionKey || key == UxDownArrowFunctionKey) {
        if (!_selected)
            selectElement(0);
        _stepSelected(key == UxUpArrowFunctionKey ? 1 : -1);
        return true;
    }
    if (key == UxLeftArrowFunctionKey || key == UxRightArrowFunctionKey) {
        _moveSelection(key == UxRightArrowFunctionKey ? 1 : -1);
        return true;
    }
    if (event.keyCode == UxKeyCode::Backspace || event.keyCode == UxKeyCode::Delete) {
        // Drops all the pending digits at once but keeps the value they already set.
        // _isValueHalfTyped stays too, so endTyping still sends the final action.
        _pending.clear();
        propertiesDidChange(Change::Size);
        return true;
    }
    // Past this check there is a selection, which the code below and _typeDigit read without
    // testing.
    if (has(event.modifierFlags, UxEventModifierFlags::Command) || event.characters.size() != 1 || !_selected)
        return false;
    const char typed = event.characters.front();
    if (std::isdigit(static_cast<unsigned char>(typed))) {
        _typeDigit(typed - '0');
        return true;
    }
    if (std::isalpha(static_cast<unsigned char>(typed)) && textElements()[*_selected].kind == Kind::DayPeriod) {
        _typeLetter(event.characters);
        return true;
    }
    // A separator typed after an element that filled up has nothing left to finish: the next one is selected already.
    if (hasMovedOnByItself && *_selected > 0 && textElements()[*_selected - 1].literal.find(typed) != std::string::npos)
        return true;
    // Typing the separator that follows an element finishes it.
    const auto next = *_selected + 1;
    // A 1 typed for the month waits, as 10 to 12 are still possible; the separator settles it as
    // January and moves on.
    if (next < textElements().size() && textElements()[next].literal.find(typed) != std::string::npos) {
        _moveSelection(1);
        return true;
    }
    return false;
}

void UxDatePickerCell::endTyping()
{
    // The typing state is cleared before anything is sent, so an action that reads the cell finds
    // the typing over.
    const auto pending = std::exchange(_pending, {});
    if (std::exchange(_isValueHalfTyped, false)) {
        // The owner may have held back on a value that more digits could still have changed.
        _sendAction();
        return;
    }
    // Other elements applied their digits as they were typed, so only a year can still be waiting.
    if (pending.empty() || !_selected || textElements()[*_selected].kind != Kind::Year)
        return;
    const int year = std::stoi(pending);
    // One or two digits mean a year of this century: 7 gives 2007 and 24 gives 2024, while 123
    // stays 123.
    _applyComponent(Kind::Year, 0, pending.size() <= 2 ? 2000 + year : year);
}

void UxDatePickerCell::_stepSelected(int direction)
{
    if (!_selected)
        return;
    // Comes before the value is read, so that a typed 24 followed by a step up gives 2025.
    endTyping();
    const auto& element = textElements()[*_selected];
    const auto calendar = this->calendar();
    const auto current = _value.value_or(UxDate::now());
    const auto unit = unitOf(element.kind);
    const int amount = element.kind == Kind::DayPeriod ? 12 * direction : direction;
    // The half of the day has no range to turn in, so it is stepped by calendar arithmetic in
    // either mode.
    if (_stepsWithCarry || element.kind == Kind::DayPeriod) {
        takeUserValue(calendar.dateByAddingUnit(unit, amount, current));
        return;
    }
    // Without carry the element turns within its own range, as a dial does.
    const auto components = calendar.components(dateUnits, current);
    const auto range = rangeOf(element, calendar.daysInMonthOfDate(current));
    const auto value = components.valueForComponent(unit).value_or(range.least);
    // The components hold the hour as 0 to 23 whatever the pattern, so a 12-hour element turns
    // through the whole day, from 11 AM to 12 PM.
    const int least = element.kind == Kind::Hour ? 0 : range.least;
    const int most = element.kind == Kind::Hour ? 23 : range.most;
    const int count = most - least + 1;
    // The remainder is taken twice because it can be negative in C++. January down gives 1 + ((1 -
    // 1 - 1) % 12 + 12) % 12 = 12, and minute 59 up gives 0.
    const int turned = least + ((value - least + amount) % count + count) % count;
    takeUserValue(calendar.dateByAddingUnit(unit, turned - value, current));
}

void UxDatePickerCell::_typeDigit(int digit)
{
    const auto& element = textElements()[*_selected];
    if (element.kind == Kind::DayPeriod)
        return;
    const auto current = _value.value_or(UxDate::now());
    const auto range = rangeOf(element, calendar().daysInMonthOfDate(current));
    auto candidate = _pending + char('0' + digit);
    if (element.kind == Kind::Year) {
        // The year is held back until it is complete, so that typing 2024 does not take the value
        // through the years 2, 20 and 202.
        _pending = candidate;
        if (int(candidate.size()) >= range.digits) {
            // Must come before the move, since endTyping looks at the selected element to see that
            // the digits are a year's.
            endTyping();
            _moveSelection(1);
            _hasMovedOnByItself = true;
        } else {
            propertiesDidChange(Change::Size);
        }
        return;
    }
    // A digit that would overflow starts the number afresh: 1 then 5 for a month makes 15, so the
    // 5 stands alone.
    if (std::stoi(candidate) > range.most && candidate.size() > 1)
        candidate = std::string(1, char('0' + digit));
    const int number = std::stoi(candidate);
    // A number is also full when no further digit could fit. A day of 3 waits in a month of 31
    // days, as 30 is possible, but is full in one of 28. A lone 0 for a month fills nothing and is
    // not applied.
    const bool isFull = (int(candidate.size()) >= range.digits || number * 10 > range.most) && number >= range.least;
    // The digit that fills the element makes a final value, and the action for it must say so.
    _pending = isFull ? std::string{} : candidate;
    if (number >= range.least && number <= range.most)
        _applyComponent(element.kind, element.letter, number);
    if (isFull) {
        _moveSelection(1);
        _hasMovedOnByItself = true;
    }
    propertiesDidChange(Change::Looks);
}

void UxDatePickerCell::_typeLetter(const std::string& letter)
{
    UxDateFormatter formatter;
    formatter.setCalendar(calendar());
    const auto matches = [&](const std::string& symbol) {
        return !symbol.empty()
            && std::tolower(static_cast<unsigned char>(symbol.front()))
            == std::tolower(static_cast<unsigned char>(letter.front()));
    };
    const auto current = _value.value_or(UxDate::now());
    const int hour = calendar().component(UxCalendarUnit::Hour, current);
    // Acts only when the half really changes: p at 9:00 gives 21:00, and at 21:00 does nothing.
    // Where both symbols begin with the same letter, that letter switches between them.
    if (matches(formatter.AMSymbol()) && hour >= 12)
        takeUserValue(calendar().dateByAddingUnit(UxCalendarUnit::Hour, -12, current));
    else if (matches(formatter.PMSymbol()) && hour < 12)
        takeUserValue(calendar().dateByAddingUnit(UxCalendarUnit::Hour, 12, current));
}

void UxDatePickerCell::_applyComponent(Element::Kind kind, char letter, int number)
{
    const auto calendar = this->calendar();
    const auto current = _value.value_or(UxDate::now());
    auto components = calendar.components(dateUnits, current);
    switch (kind) {
    case Kind::Year: components.year = number; break;
    case Kind::Month: components.month = number; break;
    case Kind::Day: components.day = number; break;
    case Kind::Hour: {
        const bool isAfternoon = components.hour.value_or(0) >= 12;
        // Keeps the half of the day: 12 becomes 0 in the morning and 12 in the afternoon. In the
        // other patterns 24 becomes 0.
        if (letter == 'h' || letter == 'K')
            components.hour = number % 12 + (isAfternoon ? 12 : 0);
        else
            components.hour = number % 24;
        break;
    }
    case Kind::Minute: components.minute = number; break;
    case Kind::Second: components.second = number; break;
    default: return;
    }
    // A month without the day that was shown takes its last day in place of spilling into the next month.
    if (kind == Kind::Year || kind == Kind::Month) {
        auto first = components;
        // The length is asked of the 1st, as day 31 could itself spill into the next month. From
        // 31 March 2024, typing month 2 finds 29 days and gives 29 February.
        first.day = 1;
        const int days = calendar.daysInMonthOfDate(calendar.dateFromComponents(first));
        components.day = std::min(components.day.value_or(1), days);
    }
    takeUserValue(calendar.dateFromComponents(components));
}

void UxDatePickerCell::_moveSelection(int direction)
{
    const auto& elements = textElements();
    if (elements.empty())
        return;
    if (!_selected)
        return selectElement(direction > 0 ? 0 : elements.size() - 1);
    // The index is signed so that stepping left from 0 ends the loop. Separators are passed over.
    for (auto index = long(*_selected) + direction; index >= 0 && index < long(elements.size()); index += direction) {
        if (isEditableElement(elements[std::size_t(index)]))
            return selectElement(std::size_t(index));
    }
    // With no editable element further on, the selection stays but the typing still ends.
    endTyping();
    propertiesDidChange(Change::Size);
}

void UxDatePickerCell::takeUserValue(UxDate proposed)
{
    if (_minDate && proposed < *_minDate)
        proposed = *_minDate;
    auto interval = _interval;
    if (const auto delegate = _delegate.lock())
        delegate->datePickerCellValidateProposedDateValue(*this, proposed, interval);
    _interval = interval;
    // An unchanged value sends nothing and leaves _isValueHalfTyped alone. Minute 0 typed as 0 and
    // 0 may be sent as half typed at the first digit; the second changes nothing, and endTyping
    // still owes the final action.
    if (proposed == _value)
        return;
    const auto pending = _pending;
    setDateValue(proposed);
    // The digits are put back after the value is set, so that the next one joins them: 1 then 2
    // gives month 12.
    _pending = pending;
    // Set before the action, during which the owner may read it.
    _isValueHalfTyped = !_pending.empty();
    _sendAction();
}

void UxDatePickerCell::_sendAction()
{
    // The action goes out only while this is the control's current cell; otherwise the value
    // changes silently.
    if (const auto control = as<UxControl>(controlView()); control && control->cell() == this)
        control->sendAction();
}

}
