#pragma once

#include "basework/dates/UxCalendar.h"
#include "paneforge/text/UxTextFieldCell.h"

namespace dayloom {

/// The title of one column of a mini-month. Centred text may use the whole width of its cell.
class DlmDayMiniMonthWeekNameCell : public UxTextFieldCell {
public:
    void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
};

/// One day of a mini-month: its number, on a background shape that is filled for marked days and outlined under the
/// pointer.
class DlmDayMiniMonthDayCell : public DlmDayMiniMonthWeekNameCell {
public:
    /// The two colours that the shape behind the number runs between. A plain value record.
    struct Gradient {
        RwColor startColor;
        RwColor endColor;
    };

    /// How the shape behind the number is drawn: a plain value record, which the month view fills from its formatter.
    struct Background {
        std::optional<UxColor> color;
        /// Otherwise the shape is filled only under the pointer.
        bool alwaysDraws = false;
        bool hasRoundedCorners = false;
        bool isCircle = false;
        /// Kept for the host.
        double circleRadius = 0;
        double xOffset = 0;
        double yOffset = 0;
        /// The shape keeps `size` rather than that of the cell.
        bool sizeIsStatic = false;
        UxSize size;
    };

    /// For a host that draws today in a style of its own.
    static constexpr Gradient todayGradient{RwColor::fromHex(0x8eb5ed), RwColor::fromHex(0x508ee5)};
    static constexpr Gradient todayBorderGradient{RwColor::fromHex(0x5889e1), RwColor::fromHex(0x2f69d7)};
    static constexpr Gradient todayInsetBorderGradient{RwColor::fromHex(0x83c0f6), RwColor::fromHex(0x3d90ee)};

    void init(UxDate date, const UxCalendar& calendar, bool isActive, const UxFont& font, const UxColor& textColor,
        UxTextAlignment alignment);

    /// In the current locale's digits.
    static const std::string& localizedStringForNumber(int number);

    UxDate date() const { return _date; }
    bool isActive() const { return _isActive; }
    /// Where the cell was last drawn, which is where it can be clicked.
    UxRect frame() const { return _frame; }

    /// Redraws the control view when it changes.
    bool isHovered() const { return _isHovered; }
    void setIsHovered(bool isHovered);
    const Background& background() const { return _background; }
    void setBackground(Background background);

    bool isInPreviousMonth() const { return _isInPreviousMonth; }
    void setIsInPreviousMonth(bool isInPreviousMonth) { _isInPreviousMonth = isInPreviousMonth; }
    bool isInNextMonth() const { return _isInNextMonth; }
    void setIsInNextMonth(bool isInNextMonth) { _isInNextMonth = isInNextMonth; }
    /// From 0 at the top.
    int weekRow() const { return _weekRow; }
    void setWeekRow(int weekRow) { _weekRow = weekRow; }
    /// Whether the month shows week numbers as of the last drawing; kept for the host.
    bool weekNumbersEnabled() const { return _weekNumbersEnabled; }
    void setWeekNumbersEnabled(bool enabled) { _weekNumbersEnabled = enabled; }
    /// The month draws it beside the first day of each row.
    const std::optional<UxAttributedString>& weekNumberString() const { return _weekNumberString; }
    void setWeekNumberString(std::optional<UxAttributedString> string) { _weekNumberString = std::move(string); }
    /// The element that assistive technology sees around the day.
    void setAxParent(Ref<UxAccessibilityElement> parent) { _axParent = std::move(parent); }

    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    void _drawBackground(UxGraphicsContext& context) const;

    UxDate _date;
    UxRect _frame;
    bool _isHovered = false;
    bool _isActive = false;
    bool _isInPreviousMonth = false;
    bool _isInNextMonth = false;
    bool _weekNumbersEnabled = false;
    int _weekRow = 0;
    std::optional<UxAttributedString> _weekNumberString;
    Ref<UxAccessibilityElement> _axParent;
    Background _background;
};

}
