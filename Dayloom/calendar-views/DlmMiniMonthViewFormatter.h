#pragma once

#include "paneforge/text/UxAttributedString.h"

#include <cstdint>

namespace dayloom {

/// Every visual decision of a mini-month: a plain record, whose fields are public. A change shows at the view's next
/// rebuild, layout or drawing.
struct DlmMiniMonthViewFormatter : UxObject {
    void init();
    /// A new formatter with the defaults.
    static Ref<DlmMiniMonthViewFormatter> formatter() { return make<DlmMiniMonthViewFormatter>(); }

    static constexpr UxFont fontWithFontSize(double size, bool bold)
    {
        return bold ? UxFont::boldSystemFontOfSize(size) : UxFont::systemFontOfSize(size);
    }
    /// From components of 0 to 255.
    static constexpr UxColor colorWithsRGB(unsigned red, unsigned green, unsigned blue)
    {
        return UxColor::withSRGB(red / 255.0, green / 255.0, blue / 255.0);
    }

    /// The days of the months before and after fill the first and last rows.
    bool showsNeighboringDays = false;
    bool showsNavigation = false;
    bool showsMonthName = false;
    bool showsWeekdayNames = true;
    bool showsActiveDateHighlighted = true;
    /// Kept for the host: today is always marked.
    bool showsTodayHighlighted = true;
    bool showsTodayBackground = false;
    bool showsWeekendBackground = false;
    bool showsWeekNumbers = false;
    /// Backgrounds have `dayBackgroundRectSize` rather than the size of their cell.
    bool dayBackgroundSizeIsStatic = true;

    UxFont monthNameFont = fontWithFontSize(12, true);
    UxColor monthNameColor = colorWithsRGB(159, 159, 159);
    double monthNameHeight = 14;
    UxTextAlignment monthNameTextAlignment = UxTextAlignment::Center;

    UxFont todayHighlightFont = fontWithFontSize(12, true);
    UxColor todayHighlightColor = colorWithsRGB(130, 145, 170);
    UxColor todayBackgroundColor = UxColor::clearColor();
    UxFont activeDateHighlightFont = fontWithFontSize(12, true);
    UxColor activeDateHighlightColor = _gray(128, 200);
    UxColor activeDateBackgroundColor = UxColor::clearColor();
    UxColor todayAndActiveHighlightColor = colorWithsRGB(24, 121, 242);
    std::optional<UxColor> todayAndActiveBackgroundColor;
    UxColor weekendBackgroundColor = _gray(245, 48);

    UxFont weekdayTextFont = fontWithFontSize(10, true);
    UxColor weekdayTextColor = colorWithsRGB(140, 140, 140);
    double weekdayHeight = 17;
    UxTextAlignment weekdayTextAlignment = UxTextAlignment::Right;
    /// In English, the weekdays are single letters.
    bool useExtraShortWeekdaySymbols = true;
    bool drawWeekdayNameSeparator = false;
    UxColor weekdayNameSeparatorColor = _gray(196, 80);
    /// Both gaps count only while the weekdays are shown.
    double heightBetweenWeekdaysAndDayNumbers = 0;
    double heightBetweenMonthAndDayNumbers = 0;

    UxFont dayNumberTextFont = fontWithFontSize(12, false);
    UxColor dayNumberTextColor = colorWithsRGB(140, 140, 140);
    UxTextAlignment dayNumberTextAlignment = UxTextAlignment::Right;
    UxFont previousAndNextMonthDayNumberFont = fontWithFontSize(12, false);
    UxColor previousAndNextMonthDayNumberColor = _gray(213, 88, 0.85);
    UxColor weekendDayNumberColor = dayNumberTextColor;

    /// The left arrow. Its button is the image with the border around it.
    Ref<UxImage> previousMonthNavigationImage;
    Ref<UxImage> previousMonthNavigationAlternateImage;
    double previousMonthNavigationXOffset = 3;
    double previousMonthNavigationYOffset = 2;
    double previousMonthNavigationBorder = 5;
    /// The right arrow.
    Ref<UxImage> nextMonthNavigationImage;
    Ref<UxImage> nextMonthNavigationAlternateImage;
    double nextMonthNavigationXOffset = -3;
    double nextMonthNavigationYOffset = 2;
    double nextMonthNavigationBorder = 5;

    /// On the leading and the trailing side of the grid.
    double leftInteriorPadding = 0;
    double rightInteriorPadding = 0;

    double weekNumbersWidth = 17;
    double weekNumbersHeight = 11;
    UxFont weekNumbersFont = fontWithFontSize(9, false);
    UxColor weekNumbersColor = colorWithsRGB(140, 140, 140);
    /// Left when the formatter is made in a right-to-left application.
    UxTextAlignment weekNumbersHorizontalAlignment = UxTextAlignment::Right;
    double weekNumbersXOffset = -4;
    double weekNumbersYOffset = -6;
    bool drawWeekNumbersSeparator = false;
    UxColor weekNumberSeparatorColor = UxColor::grayColor();
    std::int8_t weekNumberSeparatorTopInset = 0;
    std::int8_t weekNumberSeparatorBottomInset = 0;

    /// Given to ordinary days, which fill it only if they are made to always draw their background.
    UxColor dayNumberBackgroundHoverColor = _gray(240, 56);
    double dayNumberBackgroundXOffset = 5;
    double dayNumberBackgroundYOffset = 0;
    bool dayBackgroundHasRoundedCorners = false;
    bool dayBackgroundIsCircle = false;
    UxSize dayBackgroundRectSize{22, 21};
    /// Between columns, and between rows.
    UxSize dayCellSpacing;
    int minimumNumberOfRows = 0;

private:
    static constexpr UxColor _gray(double light, double dark, double alpha = 1)
    {
        return UxColor::adaptive(
            {light / 255, light / 255, light / 255, alpha}, {dark / 255, dark / 255, dark / 255, alpha});
    }
};

}
