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
    struct Gradient {
        RwColor startColor;
        RwColor endColor;
    };

    /// For a host that draws today in a style of its own.
    static constexpr Gradient todayGradient{RwColor::fromHex(0x8eb5ed), RwColor::fromHex(0x508ee5)};
    static constexpr Gradient todayBorderGradient{RwColor::fromHex(0x5889e1), RwColor::fromHex(0x2f69d7)};
    static constexpr Gradient todayInsetBorderGradient{RwColor::fromHex(0x83c0f6), RwColor::fromHex(0x3d90ee)};

    void init(UxDate date, const UxCalendar& calendar, bool isActive, const UxFont& font, const UxColor& textColor,
        UxTextAlignment alignment);

    /// In the current locale's digits.
    static const std::string& localizedStringForNumber(int number);

    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    UxDate date;
    /// Where the cell was last drawn, which is where it can be clicked.
    UxRect frame;
    bool isHovered = false;
    bool isActive = false;
    bool isInPreviousMonth = false;
    bool isInNextMonth = false;
    bool weekNumbersEnabled = false;
    /// From 0 at the top.
    int weekRow = 0;
    std::optional<UxAttributedString> weekNumberString;
    Ref<UxAccessibilityElement> axParent;

    std::optional<UxColor> dayBackgroundColor;
    bool alwaysDrawsBackground = false;
    bool backgroundHasRoundedCorners = false;
    bool backgroundIsCircle = false;
    /// Kept for the host.
    double backgroundCircleRadius = 0;
    double backgroundXOffset = 0;
    double backgroundYOffset = 0;
    bool backgroundSizeIsStatic = false;
    UxSize backgroundSize;

private:
    void _drawBackground(UxGraphicsContext& context) const;
};

}
