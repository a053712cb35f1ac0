/*
 * Keeps a date value and turns it into a row of text elements or a displayed month. Date patterns
 * from the formatter are parsed into elements and cached until a setting that shapes them marks
 * them stale; displayedText then fills in each element from the value. Calendar work goes through
 * calendar(), which applies the time zone. Values set by the program enter at setDateValue, while
 * a chosen day goes through takeUserValue.
 */
#include "basework/dates/UxDateComponents.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/DatePickerCellPrivate.h"
#include "paneforge/controls/UxControl.h"

namespace dayloom {

using namespace datePicker;

namespace {

Kind kindOfLetter(char letter)
{
    switch (letter) {
    case 'y':
    case 'Y':
    case 'u': return Kind::Year;
    case 'M':
    case 'L': return Kind::Month;
    case 'd': return Kind::Day;
    case 'h':
    case 'H':
    case 'k':
    case 'K': return Kind::Hour;
    case 'm': return Kind::Minute;
    case 's': return Kind::Second;
    case 'a':
    case 'b':
    case 'B': return Kind::DayPeriod;
    // For a letter, Literal means a field that the picker does not edit, and parsePattern drops
    // it. Quoted text never gets here.
    default: return Kind::Literal;
    }
}

/// Splits a date pattern into its fields and the text between them. Fields that the picker does not edit, such as
/// the weekday, are left out.
std::vector<UxDatePickerCell::Element> parsePattern(std::string_view pattern)
{
    std::vector<UxDatePickerCell::Element> elements;
    const auto addLiteral = [&](std::string_view text) {
        // Neighbouring pieces of text are joined, also across a skipped field, so two literals
        // never stand side by side.
        if (elements.empty() || elements.back().kind != Kind::Literal)
            elements.push_back({});
        elements.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const auto end = pattern.find('\'', i + 1);
            const auto quoted = pattern.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            // Two quotes in a row stand for one quote character. An opening quote without a
            // partner takes the rest of the pattern as text.
            addLiteral(quoted.empty() ? "'" : quoted);
            i = end == std::string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            addLiteral(pattern.substr(i, 1));
            ++i;
            continue;
        }
        auto run = i;
        while (run < pattern.size() && pattern[run] == c)
            ++run;
        // The run length becomes the width for zero padding. The pattern "EEE, d.MM.y" gives day
        // of width 1, ".", month of width 2, "." and year; the weekday is skipped and its ", " is
        // trimmed below.
        if (const auto kind = kindOfLetter(c); kind != Kind::Literal)
            elements.push_back({.kind = kind, .width = int(run - i), .letter = c});
        i = run;
    }
    // Text left over where a skipped field stood would only pad the ends.
    while (!elements.empty() && elements.back().kind == Kind::Literal)
        elements.pop_back();
    while (!elements.empty() && elements.front().kind == Kind::Literal)
        elements.erase(elements.begin());
    return elements;
}

std::string padded(int number, int width)
{
    auto text = std::to_string(number);
    // Pads but never cuts: 7 at width 2 gives "07", and 12 at width 1 stays "12".
    if (int(text.size()) < width)
        text.insert(0, std::size_t(width) - text.size(), '0');
    return text;
}

}

UxDatePickerCell::UxDatePickerCell() = default;
UxDatePickerCell::~UxDatePickerCell() = default;

void UxDatePickerCell::init()
{
    UxCell::init();
    setFont(UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Regular)));
    setBezeled(true);
    // The month style needs a page to show even while there is no value.
    setDisplayedMonth(UxDate::now());
}

void UxDatePickerCell::setDateValue(std::optional<UxDate> value)
{
    // An equal value changes nothing at all: digits being typed stay, and a page that the user has
    // turned to is not turned back.
    if (value == _value)
        return;
    // Digits half typed belong to the value that they were typed over; another value makes them meaningless.
    _pending.clear();
    _isValueHalfTyped = false;
    _value = value;
    // Clearing the value leaves the displayed month where it was.
    if (value)
        setDisplayedMonth(*value);
    propertiesDidChange(Change::Size);
}

void UxDatePickerCell::setDatePickerStyle(UxDatePickerStyle style)
{
    _areElementsStale = true;
    setProperty(_style, style, Change::Size);
}

void UxDatePickerCell::setDatePickerElements(UxDatePickerElementFlags elements)
{
    _areElementsStale = true;
    // The selection is a position in the element list, and the same position may mean another
    // field under the new flags.
    selectElement(std::nullopt);
    setProperty(_elements, elements, Change::Size);
}

UxCalendar UxDatePickerCell::calendar() const
{
    // A fresh copy each time, so the zone set here never alters the stored calendar, and clearing
    // the zone brings back the calendar's own. Without a stored calendar the user's current one
    // applies.
    auto calendar = _calendar.value_or(UxCalendar::autoupdatingCurrentCalendar());
    if (_timeZone)
        calendar.setTimeZone(*_timeZone);
    return calendar;
}

void UxDatePickerCell::setCalendar(const UxCalendar& calendar)
{
    _calendar = calendar;
    _areElementsStale = true;
    if (_value)
        setDisplayedMonth(*_value);
    propertiesDidChange(Change::Size);
}

void UxDatePickerCell::setTimeZone(const std::optional<UxTimeZone>& zone)
{
    if (zone == _timeZone)
        return;
    // Must precede setDisplayedMonth, which reads the zone through calendar(). The month can
    // change with it: 00:30 on 1 March in UTC is still February in New York. The elements stay
    // valid, as patterns do not depend on the zone.
    _timeZone = zone;
    _pending.clear();
    if (_value)
        setDisplayedMonth(*_value);
    propertiesDidChange(Change::Size);
}

void UxDatePickerCell::setMinDate(std::optional<UxDate> date)
{
    // Only a redraw: a value already stored is not compared with the new limit here.
    setProperty(_minDate, date, Change::Looks);
}

void UxDatePickerCell::setForcesLeadingZeroes(bool forces)
{
    _areElementsStale = true;
    setProperty(_forcesLeadingZeroes, forces, Change::Size);
}

void UxDatePickerCell::setTextColor(const UxColor& color)
{
    setProperty(_textColor, color, Change::Looks);
}

void UxDatePickerCell::setDisabledTextColor(const UxColor& color)
{
    setProperty(_disabledTextColor, color, Change::Looks);
}

void UxDatePickerCell::setBackgroundColor(const UxColor& color)
{
    setProperty(_backgroundColor, color, Change::Looks);
}

void UxDatePickerCell::setDrawsBackground(bool draws)
{
    setProperty(_drawsBackground, draws, Change::Looks);
}

const std::vector<UxDatePickerCell::Element>& UxDatePickerCell::textElements() const
{
    // The returned reference points into the cache, so it and references to its elements hold only
    // until the next rebuild.
    if (!std::exchange(_areElementsStale, false))
        return _textElements;
    _textElements.clear();
    const auto calendar = this->calendar();
    // The date part appears only if all bits of YearMonthDay are set; a part of them shows no
    // date.
    if ((_elements & UxDatePickerElementFlags::YearMonthDay) == UxDatePickerElementFlags::YearMonthDay) {
        const auto pattern =
            UxDateFormatter::dateFormatFromTemplate(_forcesLeadingZeroes ? "yyyyMMdd" : "yMd", calendar);
        _textElements = parsePattern(pattern);
    }
    if (has(_elements, UxDatePickerElementFlags::HourMinute)) {
        const bool seconds =
            (_elements & UxDatePickerElementFlags::HourMinuteSecond) == UxDatePickerElementFlags::HourMinuteSecond;
        // In Unicode date templates j asks for the locale's preferred hour form, so displayedText
        // has to handle several hour letters.
        auto time = parsePattern(UxDateFormatter::dateFormatFromTemplate(seconds ? "jmmss" : "jmm", calendar));
        // The joining space goes in only between two parts that both have elements, which keeps
        // literals off the ends of the row.
        if (!_textElements.empty() && !time.empty())
            _textElements.push_back({.literal = " "});
        _textElements.insert(_textElements.end(), time.begin(), time.end());
    }
    return _textElements;
}

void UxDatePickerCell::selectElement(std::optional<std::size_t> index)
{
    // An index past the end or on an element that cannot be edited counts as no selection.
    if (index && (*index >= textElements().size() || !isEditableElement(textElements()[*index])))
        index.reset();
    // Reset before the comparison, so selecting the same element again clears it too.
    _hasMovedOnByItself = false;
    if (index == _selected)
        return;
    // Typing has to end while _selected still names the element that is being left.
    endTyping();
    _selected = index;
    propertiesDidChange(Change::Looks);
}

std::string UxDatePickerCell::displayedText(const Element& element) const
{
    if (element.kind == Kind::Literal)
        return element.literal;
    // Elements are matched by address, so pass a reference from textElements(), not a copy. A year
    // being typed shows its digits so far instead of the value's year.
    if (element.kind == Kind::Year && _selected && &textElements()[*_selected] == &element && !_pending.empty())
        return _pending;
    // Separators are still shown without a value, so a pattern "dd/MM/y" reads "--/--/----".
    if (!_value)
        return element.kind == Kind::Year ? "----" : "--";
    const auto components = calendar().components(dateUnits, *_value);
    const int hour = components.hour.value_or(0);
    switch (element.kind) {
    case Kind::Year: return std::to_string(components.year.value_or(0));
    case Kind::Month: return padded(components.month.value_or(1), element.width);
    case Kind::Day: return padded(components.day.value_or(1), element.width);
    case Kind::Hour:
        // The letters differ at the ends of the range: hour 0 shows as 12 for h, 0 for K, 24 for k
        // and 0 for H, before padding. Hour 15 shows as 3, 3, 15 and 15.
        switch (element.letter) {
        case 'h': return padded(hour % 12 == 0 ? 12 : hour % 12, element.width);
        case 'K': return padded(hour % 12, element.width);
        case 'k': return padded(hour == 0 ? 24 : hour, element.width);
        default: return padded(hour, element.width);
        }
    case Kind::Minute: return padded(components.minute.value_or(0), 2);
    case Kind::Second: return padded(components.second.value_or(0), 2);
    case Kind::DayPeriod: {
        UxDateFormatter formatter;
        formatter.setCalendar(calendar());
        return hour < 12 ? formatter.AMSymbol() : formatter.PMSymbol();
    }
    case Kind::Literal: break;
    }
    return {};
}

std::string UxDatePickerCell::displayedString() const
{
    std::string text;
    for (const auto& element : textElements())
        text += displayedText(element);
    return text;
}

void UxDatePickerCell::setDisplayedMonth(UxDate date)
{
    // Reduced to the start of the month, so 3 March and 17 March compare equal and moving between
    // them causes no redraw.
    const auto month = calendar().startOfUnit(UxCalendarUnit::Month, date);
    setProperty(_displayedMonth, month, Change::Looks);
}

void UxDatePickerCell::chooseDay(UxDate day)
{
    const auto calendar = this->calendar();
    auto components = calendar.components(dateUnits, day);
    // Only the date is taken from the day and the time is kept: with a value of 14:30 on 3 March,
    // choosing 9 March gives 14:30 on 9 March. Without a value the time of the given day stands.
    if (_value) {
        const auto time = calendar.components(dateUnits, *_value);
        components.hour = time.hour;
        components.minute = time.minute;
        components.second = time.second;
    }
    // A day outside the displayed month turns the page to its own month, whatever takeUserValue
    // makes of the date.
    setDisplayedMonth(day);
    takeUserValue(calendar.dateFromComponents(components));
}

UxAccessibilityValue UxDatePickerCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::DateField;
    // The month style has no text of its own to read out; the picker offers its days as child
    // elements instead.
    case UxAccessibilityAttribute::Value: return isGraphical() ? std::string{} : displayedString();
    default: return UxCell::accessibilityAttributeValue(attribute);
    }
}

}
