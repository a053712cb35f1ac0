/*
 * Fills in a new month formatter on each call, so a caller may change the one it gets without
 * affecting another.
 */
#include "MonthStyle.h"

namespace dayloom::demo {

Ref<DlmMiniMonthViewFormatter> roundMonthStyle()
{
    auto style = make<DlmMiniMonthViewFormatter>();
    style->showsMonthName = style->showsNavigation = style->showsNeighboringDays = true;
    // A month can touch six weeks, as when 31 days begin on the last day of a week: 1 + 28 + 2.
    // With six rows for shorter months too, the height stays the same from month to month.
    style->minimumNumberOfRows = 6;
    style->monthNameFont = UxFont::boldSystemFontOfSize(13);
    style->monthNameColor = UxColor::labelColor();
    style->monthNameHeight = 22;
    style->heightBetweenMonthAndDayNumbers = 4;
    style->previousMonthNavigationYOffset = style->nextMonthNavigationYOffset = -1;

    style->weekdayTextAlignment = style->dayNumberTextAlignment = UxTextAlignment::Center;
    style->weekdayTextColor = style->weekendDayNumberColor = UxColor::secondaryLabelColor();
    style->dayNumberTextColor = style->activeDateHighlightColor = UxColor::labelColor();
    style->previousAndNextMonthDayNumberColor = UxColor::labelColor().colorWithAlphaComponent(0.3);
    style->todayHighlightColor = UxColor::systemBlueColor();
    style->todayAndActiveHighlightColor = UxColor::selectedControlTextColor();
    style->todayAndActiveBackgroundColor = UxColor::accentColor();
    style->activeDateBackgroundColor = UxColor::secondarySelectedControlColor();

    style->dayBackgroundIsCircle = true;
    // Equal sides, as the background is a circle.
    style->dayBackgroundRectSize = {22, 22};
    style->dayNumberBackgroundXOffset = 0;
    style->dayNumberBackgroundYOffset = 1;
    return style;
}

}
