#include "paneforge/controls/UxDatePickerCell.h"

#include "basework/dates/UxDateComponents.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/UxControl.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <QFontMetricsF>

namespace dayloom {
namespace {

using Kind = UxDatePickerCell::Element::Kind;

constexpr auto dateUnits = UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day
    | UxCalendarUnit::Hour | UxCalendarUnit::Minute | UxCalendarUnit::Second;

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
    default: return Kind::Literal;
    }
}

/// Splits a date pattern into its fields and the text between them. Fields that the picker does not edit, such as
/// the weekday, are left out.
std::vector<UxDatePickerCell::Element> parsePattern(std::string_view pattern)
{
    std::vector<UxDatePickerCell::Element> elements;
    const auto addLiteral = [&](std::string_view text) {
        if (elements.empty() || elements.back().kind != Kind::Literal)
            elements.push_back({});
        elements.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const auto end = pattern.find('\'', i + 1);
            const auto quoted = pattern.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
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

/// The range of numbers that an element takes, and how many digits fill it.
struct Range {
    int least;
    int most;
    int digits;
};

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
    case Kind::DayPeriod: return UxCalendarUnit::Hour;
    case Kind::Minute: return UxCalendarUnit::Minute;
    case Kind::Second: return UxCalendarUnit::Second;
    default: return UxCalendarUnit::None;
    }
}

std::string padded(int number, int width)
{
    auto text = std::to_string(number);
    if (int(text.size()) < width)
        text.insert(0, std::size_t(width) - text.size(), '0');
    return text;
}

bool isEditableElement(const UxDatePickerCell::Element& element)
{
    return element.kind != Kind::Literal;
}

constexpr double monthWidth = 180;
constexpr double monthHeight = 150;
constexpr double monthMargin = 6;
constexpr UxSize dayCell{24, 17};

}

UxDatePickerCell::UxDatePickerCell() = default;
UxDatePickerCell::~UxDatePickerCell() = default;

void UxDatePickerCell::init()
{
    UxCell::init();
    setFont(UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Regular)));
    setBezeled(true);
    setDisplayedMonth(UxDate::now());
}

void UxDatePickerCell::setDateValue(std::optional<UxDate> value)
{
    if (value == _value)
        return;
    // Digits half typed belong to the value that they were typed over; another value makes them meaningless.
    _pending.clear();
    _isValueHalfTyped = false;
    _value = value;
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
    selectElement(std::nullopt);
    setProperty(_elements, elements, Change::Size);
}

UxCalendar UxDatePickerCell::calendar() const
{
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
    _timeZone = zone;
    _pending.clear();
    if (_value)
        setDisplayedMonth(*_value);
    propertiesDidChange(Change::Size);
}

void UxDatePickerCell::setMinDate(std::optional<UxDate> date)
{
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
    if (!std::exchange(_areElementsStale, false))
        return _textElements;
    _textElements.clear();
    const auto calendar = this->calendar();
    if ((_elements & UxDatePickerElementFlags::YearMonthDay) == UxDatePickerElementFlags::YearMonthDay) {
        const auto pattern =
            UxDateFormatter::dateFormatFromTemplate(_forcesLeadingZeroes ? "yyyyMMdd" : "yMd", calendar);
        _textElements = parsePattern(pattern);
    }
    if (has(_elements, UxDatePickerElementFlags::HourMinute)) {
        const bool seconds =
            (_elements & UxDatePickerElementFlags::HourMinuteSecond) == UxDatePickerElementFlags::HourMinuteSecond;
        auto time = parsePattern(UxDateFormatter::dateFormatFromTemplate(seconds ? "jmmss" : "jmm", calendar));
        if (!_textElements.empty() && !time.empty())
            _textElements.push_back({.literal = " "});
        _textElements.insert(_textElements.end(), time.begin(), time.end());
    }
    return _textElements;
}

void UxDatePickerCell::selectElement(std::optional<std::size_t> index)
{
    if (index && (*index >= textElements().size() || !isEditableElement(textElements()[*index])))
        index.reset();
    _hasMovedOnByItself = false;
    if (index == _selected)
        return;
    endTyping();
    _selected = index;
    propertiesDidChange(Change::Looks);
}

std::string UxDatePickerCell::displayedText(const Element& element) const
{
    if (element.kind == Kind::Literal)
        return element.literal;
    if (element.kind == Kind::Year && _selected && &textElements()[*_selected] == &element && !_pending.empty())
        return _pending;
    if (!_value)
        return element.kind == Kind::Year ? "----" : "--";
    const auto components = calendar().components(dateUnits, *_value);
    const int hour = components.hour.value_or(0);
    switch (element.kind) {
    case Kind::Year: return std::to_string(components.year.value_or(0));
    case Kind::Month: return padded(components.month.value_or(1), element.width);
    case Kind::Day: return padded(components.day.value_or(1), element.width);
    case Kind::Hour:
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

bool UxDatePickerCell::handleKey(const UxEvent& event)
{
    if (event.type != UxEventType::KeyDown || !isEnabled() || isGraphical())
        return false;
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
        _pending.clear();
        propertiesDidChange(Change::Size);
        return true;
    }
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
    if (next < textElements().size() && textElements()[next].literal.find(typed) != std::string::npos) {
        _moveSelection(1);
        return true;
    }
    return false;
}

void UxDatePickerCell::endTyping()
{
    const auto pending = std::exchange(_pending, {});
    if (std::exchange(_isValueHalfTyped, false)) {
        // The owner may have held back on a value that more digits could still have changed.
        _sendAction();
        return;
    }
    if (pending.empty() || !_selected || textElements()[*_selected].kind != Kind::Year)
        return;
    const int year = std::stoi(pending);
    _applyComponent(Kind::Year, 0, pending.size() <= 2 ? 2000 + year : year);
}

void UxDatePickerCell::_stepSelected(int direction)
{
    if (!_selected)
        return;
    endTyping();
    const auto& element = textElements()[*_selected];
    const auto calendar = this->calendar();
    const auto current = _value.value_or(UxDate::now());
    const auto unit = unitOf(element.kind);
    const int amount = element.kind == Kind::DayPeriod ? 12 * direction : direction;
    if (_stepsWithCarry || element.kind == Kind::DayPeriod) {
        takeUserValue(calendar.dateByAddingUnit(unit, amount, current));
        return;
    }
    // Without carry the element turns within its own range, as a dial does.
    const auto components = calendar.components(dateUnits, current);
    const auto range = rangeOf(element, calendar.daysInMonthOfDate(current));
    const auto value = components.valueForComponent(unit).value_or(range.least);
    const int least = element.kind == Kind::Hour ? 0 : range.least;
    const int most = element.kind == Kind::Hour ? 23 : range.most;
    const int count = most - least + 1;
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
        _pending = candidate;
        if (int(candidate.size()) >= range.digits) {
            endTyping();
            _moveSelection(1);
            _hasMovedOnByItself = true;
        } else {
            propertiesDidChange(Change::Size);
        }
        return;
    }
    if (std::stoi(candidate) > range.most && candidate.size() > 1)
        candidate = std::string(1, char('0' + digit));
    const int number = std::stoi(candidate);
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
    for (auto index = long(*_selected) + direction; index >= 0 && index < long(elements.size()); index += direction) {
        if (isEditableElement(elements[std::size_t(index)]))
            return selectElement(std::size_t(index));
    }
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
    if (proposed == _value)
        return;
    const auto pending = _pending;
    setDateValue(proposed);
    _pending = pending;
    _isValueHalfTyped = !_pending.empty();
    _sendAction();
}

void UxDatePickerCell::_sendAction()
{
    if (const auto control = as<UxControl>(controlView()); control && control->cell() == this)
        control->sendAction();
}

void UxDatePickerCell::setDisplayedMonth(UxDate date)
{
    const auto month = calendar().startOfUnit(UxCalendarUnit::Month, date);
    setProperty(_displayedMonth, month, Change::Looks);
}

void UxDatePickerCell::chooseDay(UxDate day)
{
    const auto calendar = this->calendar();
    auto components = calendar.components(dateUnits, day);
    if (_value) {
        const auto time = calendar.components(dateUnits, *_value);
        components.hour = time.hour;
        components.minute = time.minute;
        components.second = time.second;
    }
    setDisplayedMonth(day);
    takeUserValue(calendar.dateFromComponents(components));
}

UxSize UxDatePickerCell::cellSize() const
{
    if (isGraphical())
        return {monthWidth, monthHeight};
    const auto frames = elementFrames({});
    const double width = frames.empty() ? 0 : frames.back().maxX();
    return {std::ceil(width + textPadding + 1), std::ceil(font().defaultLineHeight() + 2 * textPadding)};
}

double UxDatePickerCell::firstBaselineOffsetFromTop() const
{
    return isGraphical() ? 0 : textPadding + font().ascender();
}

double UxDatePickerCell::lastBaselineOffsetFromBottom() const
{
    return isGraphical() ? 0 : textPadding - font().descender();
}

std::vector<UxRect> UxDatePickerCell::elementFrames(UxRect frame) const
{
    std::vector<UxRect> frames;
    // Each element is as wide as its own text, unrounded, so that a narrow digit sits against its separator and
    // rounding does not add up along the row.
    const QFontMetricsF metrics(toQt(font()));
    double x = frame.x + textPadding + 1;
    for (const auto& element : textElements()) {
        const double width = metrics.horizontalAdvance(QString::fromStdString(displayedText(element)));
        frames.push_back({x, frame.y + textPadding, width, font().defaultLineHeight()});
        x += width;
    }
    return frames;
}

void UxDatePickerCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    if (_drawsBackground)
        context.fillRect(frame, _backgroundColor);
    if (isGraphical())
        _drawMonth(context, frame, view);
    else
        _drawText(context, frame, view);
}

void UxDatePickerCell::_drawText(UxGraphicsContext& context, UxRect frame, UxView& view) const
{
    const auto window = view.window();
    const bool isActive = window && window->hasKeyAppearance() && view.isFirstResponder();
    const auto color = isEnabled() ? _textColor : _disabledTextColor;
    const auto frames = elementFrames(frame);
    const auto& elements = textElements();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        auto textColor = color;
        if (_selected == index && view.isFirstResponder()) {
            const auto highlight = frames[index].insetBy(-1, 0);
            context.fill(UxBezierPath::withRoundedRect(highlight, 2),
                isActive ? UxColor::accentColor() : UxColor::secondarySelectedControlColor());
            if (isActive)
                textColor = UxColor::selectedControlTextColor();
        }
        // A frame is the unrounded width of its text, which the text's own layout rounds up to fit it on one line.
        const UxAttributedString text(displayedText(elements[index]), {.font = font(), .foregroundColor = textColor});
        auto textFrame = frames[index];
        textFrame.width = std::max(textFrame.width, text.size().width);
        text.drawInRect(context, textFrame);
    }
}

UxDatePickerCell::MonthGeometry UxDatePickerCell::monthGeometry() const
{
    MonthGeometry geometry;
    geometry.cell = dayCell;
    geometry.days = {monthMargin, 4, 7 * dayCell.width, 6 * dayCell.height};
    geometry.weekdays = {monthMargin, 110, 7 * dayCell.width, 14};
    geometry.header = {monthMargin, 127, 7 * dayCell.width, 19};
    const double button = 16;
    const double top = geometry.header.y + (geometry.header.height - button) / 2;
    geometry.nextButton = {geometry.header.maxX() - button, top, button, button};
    geometry.todayButton = geometry.nextButton.offsetBy(-button, 0);
    geometry.previousButton = geometry.todayButton.offsetBy(-button, 0);
    return geometry;
}

std::optional<UxDate> UxDatePickerCell::dayAtPoint(UxPoint point) const
{
    const auto geometry = monthGeometry();
    if (!geometry.days.contains(point))
        return std::nullopt;
    auto column = int((point.x - geometry.days.x) / geometry.cell.width);
    if (UxApplication::isRightToLeft())
        column = 6 - column;
    const int row = int((geometry.days.maxY() - point.y) / geometry.cell.height);
    const auto calendar = this->calendar();
    const int weekday = calendar.component(UxCalendarUnit::Weekday, _displayedMonth);
    const int leading = (weekday - calendar.firstWeekday() + 7) % 7;
    return calendar.dateByAddingUnit(UxCalendarUnit::Day, row * 7 + column - leading, _displayedMonth);
}

void UxDatePickerCell::_drawMonth(UxGraphicsContext& context, UxRect, UxView& view) const
{
    const auto geometry = monthGeometry();
    const auto calendar = this->calendar();
    const bool isRightToLeft = UxApplication::isRightToLeft();
    const auto mirrored = [&](UxRect rect) {
        return isRightToLeft ? UxRect{monthWidth - rect.maxX(), rect.y, rect.width, rect.height} : rect;
    };
    const auto color = isEnabled() ? _textColor : _disabledTextColor;
    UxParagraphStyle centred;
    centred.alignment = UxTextAlignment::Center;

    UxDateFormatter formatter;
    formatter.setCalendar(calendar);
    formatter.setLocalizedDateFormatFromTemplate("yMMMM");
    formatter.setFormattingContext(UxFormattingContext::Standalone);
    const auto headerFont = UxFont::systemFontOfSize(font().pointSize, UxFontWeight::Semibold);
    const auto title = UxAttributedString(formatter.stringFromDate(_displayedMonth),
        {.font = headerFont,
            .foregroundColor = color,
            .paragraphStyle = UxParagraphStyle{.alignment = UxTextAlignment::Natural}});
    auto titleRect = geometry.header;
    titleRect.width -= 3 * geometry.nextButton.width + 4;
    titleRect.y += (titleRect.height - headerFont.defaultLineHeight()) / 2;
    titleRect.height = headerFont.defaultLineHeight();
    title.drawInRect(context, mirrored(titleRect));

    const auto chevron = [&](UxRect box, bool pointsLeft) {
        const auto middle = box.center();
        const double side = pointsLeft != isRightToLeft ? 1 : -1;
        context.stroke(UxBezierPath::withPoints({{middle.x + 2 * side, middle.y + 4}, {middle.x - 2 * side, middle.y},
                           {middle.x + 2 * side, middle.y - 4}}),
            color, 1.5);
    };
    chevron(mirrored(geometry.previousButton), true);
    chevron(mirrored(geometry.nextButton), false);
    const auto today = mirrored(geometry.todayButton);
    context.stroke(UxBezierPath::withOvalInRect(UxRect{today.midX() - 3, today.midY() - 3, 6, 6}), color, 1.2);

    const auto small = UxFont::systemFontOfSize(std::max(9.0, font().pointSize - 2));
    const auto symbols = formatter.veryShortStandaloneWeekdaySymbols();
    for (int column = 0; column < 7; ++column) {
        const auto symbol = symbols[std::size_t((calendar.firstWeekday() - 1 + column) % 7)];
        UxRect box{geometry.weekdays.x + column * geometry.cell.width, geometry.weekdays.y, geometry.cell.width,
            geometry.weekdays.height};
        UxAttributedString(
            symbol, {.font = small, .foregroundColor = UxColor::secondaryLabelColor(), .paragraphStyle = centred})
            .drawInRect(context, mirrored(box));
    }

    const int weekday = calendar.component(UxCalendarUnit::Weekday, _displayedMonth);
    const int leading = (weekday - calendar.firstWeekday() + 7) % 7;
    const int month = calendar.component(UxCalendarUnit::Month, _displayedMonth);
    const auto window = view.window();
    const bool isActive = !window || window->hasKeyAppearance() || window->parentWindow();
    for (int index = 0; index < 42; ++index) {
        const auto day = calendar.dateByAddingUnit(UxCalendarUnit::Day, index - leading, _displayedMonth);
        const int row = index / 7;
        const int column = index % 7;
        const UxRect box = mirrored({geometry.days.x + column * geometry.cell.width,
            geometry.days.maxY() - (row + 1) * geometry.cell.height, geometry.cell.width, geometry.cell.height});
        auto dayColor = calendar.component(UxCalendarUnit::Month, day) == month ? color : UxColor::tertiaryLabelColor();
        if (_minDate && day < calendar.startOfDayForDate(*_minDate))
            dayColor = UxColor::tertiaryLabelColor();
        if (calendar.isDateInToday(day))
            dayColor = UxColor::accentColor();
        if (_value && calendar.isDateInSameDayAsDate(day, *_value)) {
            const double side = std::min(box.width, box.height) - 1;
            context.fill(UxBezierPath::withOvalInRect({box.midX() - side / 2, box.midY() - side / 2, side, side}),
                isActive && isEnabled() ? UxColor::accentColor() : UxColor::secondarySelectedControlColor());
            if (isActive && isEnabled())
                dayColor = UxColor::selectedControlTextColor();
        }
        const auto number = std::to_string(calendar.component(UxCalendarUnit::Day, day));
        auto textBox = box;
        textBox.y += (box.height - small.defaultLineHeight()) / 2 - 0.5;
        textBox.height = small.defaultLineHeight();
        UxAttributedString(number,
            {.font = font().pointSize > 12 ? small : font(), .foregroundColor = dayColor, .paragraphStyle = centred})
            .drawInRect(context, textBox);
    }
}

UxAccessibilityValue UxDatePickerCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::DateField;
    case UxAccessibilityAttribute::Value: return isGraphical() ? std::string{} : displayedString();
    default: return UxCell::accessibilityAttributeValue(attribute);
    }
}

}
