#pragma once

#include "basework/dates/UxCalendar.h"
#include "paneforge/controls/UxCell.h"

namespace dayloom {

class UxDatePickerCell;

/// Without a stepper, the text style is a row of elements that the keys edit; the graphical one is a month.
enum class UxDatePickerStyle { TextFieldAndStepper = 0, ClockAndCalendar = 1, TextField = 2 };

enum class UxDatePickerElementFlags {
    None = 0,
    HourMinute = 0x000c,
    HourMinuteSecond = 0x000e,
    YearMonth = 0x00c0,
    YearMonthDay = 0x00e0,
};
template<>
inline constexpr bool UxIsOptionSet<UxDatePickerElementFlags> = true;

class UxDatePickerCellDelegate {
public:
    virtual ~UxDatePickerCellDelegate() = default;
    /// Asked before an edit of the user's is taken; the delegate may put another value or interval in its place.
    virtual void datePickerCellValidateProposedDateValue(
        UxDatePickerCell&, UxDate& /*proposed*/, UxTimeInterval& /*interval*/)
    {
    }
};

/// Holds a whole instant, shown in its own zone and calendar. A value set from outside never sends the action, and
/// leaves the element being edited, and the digits typed into it so far, as they are when it is the value shown.
class UxDatePickerCell : public UxCell {
public:
    /// A part of the text: a number, the half of the day, or the text between them.
    struct Element {
        enum class Kind { Literal, Year, Month, Day, Hour, Minute, Second, DayPeriod } kind = Kind::Literal;
        std::string literal;
        /// The least number of digits, and for the hour, the pattern's letter.
        int width = 1;
        char letter = 0;
    };

    UxDatePickerCell();
    ~UxDatePickerCell() override;
    void init();

    Weak<UxDatePickerCellDelegate> delegate() const { return _delegate; }
    void setDelegate(Weak<UxDatePickerCellDelegate> delegate) { _delegate = std::move(delegate); }

    std::optional<UxDate> dateValue() const { return _value; }
    void setDateValue(std::optional<UxDate> value);
    UxTimeInterval timeInterval() const { return _interval; }

    UxDatePickerStyle datePickerStyle() const { return _style; }
    void setDatePickerStyle(UxDatePickerStyle style);
    bool isGraphical() const { return _style == UxDatePickerStyle::ClockAndCalendar; }
    UxDatePickerElementFlags datePickerElements() const { return _elements; }
    void setDatePickerElements(UxDatePickerElementFlags elements);

    /// The calendar that the picker counts in, with its zone when it has one.
    UxCalendar calendar() const;
    void setCalendar(const UxCalendar& calendar);
    std::optional<UxTimeZone> timeZone() const { return _timeZone; }
    void setTimeZone(const std::optional<UxTimeZone>& zone);
    std::optional<UxDate> minDate() const { return _minDate; }
    void setMinDate(std::optional<UxDate> date);
    /// Two digits for days and months, whatever the locale prefers.
    bool forcesLeadingZeroes() const { return _forcesLeadingZeroes; }
    void setForcesLeadingZeroes(bool forces);
    /// Carries a step into the neighbouring elements in place of wrapping within the element.
    bool stepsWithCarry() const { return _stepsWithCarry; }
    void setStepsWithCarry(bool carries) { _stepsWithCarry = carries; }

    UxColor textColor() const { return _textColor; }
    void setTextColor(const UxColor& color);
    UxColor disabledTextColor() const { return _disabledTextColor; }
    void setDisabledTextColor(const UxColor& color);
    UxColor backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const UxColor& color);
    bool drawsBackground() const { return _drawsBackground; }
    virtual void setDrawsBackground(bool draws);

    // Editing the text style

    const std::vector<Element>& textElements() const;
    /// The index in `textElements`, while the picker has the keyboard.
    std::optional<std::size_t> selectedElement() const { return _selected; }
    void selectElement(std::optional<std::size_t> index);
    /// The digits typed into the selected element that have not yet filled it.
    const std::string& pendingDigits() const { return _pending; }
    /// The action last sent was for digits that do not yet fill their element, so the value may still change as the
    /// typing goes on. The action is sent once more, with the value they leave, when the typing ends.
    bool isValueHalfTyped() const { return _isValueHalfTyped; }
    /// Takes the key as the text style does; answers whether it did. Edits go through the delegate and the action.
    bool handleKey(const UxEvent& event);
    /// Finishes what was typed into the selected element: a half-typed year is taken, and a value sent as half typed
    /// is sent again as final.
    void endTyping();
    /// The text of each element, as drawn.
    std::string displayedText(const Element& element) const;
    std::string displayedString() const;

    // The graphical style

    /// The first day of the month that the calendar shows.
    UxDate displayedMonth() const { return _displayedMonth; }
    void setDisplayedMonth(UxDate date);
    /// Takes a day of the month shown, keeping the time of day; as a user's edit.
    void chooseDay(UxDate day);

    /// Sets a value as the user would: clamped, offered to the delegate, then the action.
    void takeUserValue(UxDate proposed);

    UxSize cellSize() const override;
    double firstBaselineOffsetFromTop() const override;
    double lastBaselineOffsetFromBottom() const override;
    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    /// The frames of the elements of the text style, within a frame of the cell's size.
    std::vector<UxRect> elementFrames(UxRect frame) const;
    /// The graphical style's parts, in its own coordinates with y up.
    struct MonthGeometry {
        UxRect header;
        UxRect previousButton;
        UxRect todayButton;
        UxRect nextButton;
        UxRect weekdays;
        UxRect days;
        UxSize cell;
    };
    MonthGeometry monthGeometry() const;
    /// The day of the month grid at the point, in the graphical style's coordinates.
    std::optional<UxDate> dayAtPoint(UxPoint point) const;

private:
    void _stepSelected(int direction);
    void _typeDigit(int digit);
    void _typeLetter(const std::string& letter);
    void _moveSelection(int direction);
    void _applyComponent(Element::Kind kind, char letter, int number);
    void _sendAction();
    void _drawText(UxGraphicsContext& context, UxRect frame, UxView& view) const;
    void _drawMonth(UxGraphicsContext& context, UxRect frame, UxView& view) const;

    Weak<UxDatePickerCellDelegate> _delegate;
    std::optional<UxDate> _value;
    UxTimeInterval _interval = 0;
    UxDatePickerStyle _style = UxDatePickerStyle::TextFieldAndStepper;
    UxDatePickerElementFlags _elements = UxDatePickerElementFlags::YearMonthDay | UxDatePickerElementFlags::HourMinute;
    std::optional<UxCalendar> _calendar;
    std::optional<UxTimeZone> _timeZone;
    std::optional<UxDate> _minDate;
    bool _forcesLeadingZeroes = false;
    bool _stepsWithCarry = false;
    UxColor _textColor = UxColor::labelColor();
    UxColor _disabledTextColor = UxColor::disabledControlTextColor();
    UxColor _backgroundColor = UxColor::controlBackgroundColor();
    bool _drawsBackground = false;

    std::optional<std::size_t> _selected;
    std::string _pending;
    bool _isValueHalfTyped = false;
    /// The last digit filled its element and moved the selection on, so a separator typed next is not one more move.
    bool _hasMovedOnByItself = false;
    UxDate _displayedMonth;
    mutable std::vector<Element> _textElements;
    mutable bool _areElementsStale = true;
};

}
