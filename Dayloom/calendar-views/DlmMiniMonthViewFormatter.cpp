/*
 * Loads the two arrow images and turns the week numbers' alignment round for right-to-left text;
 * the other defaults come from the fields.
 */
#include "Dayloom/calendar-views/DlmMiniMonthViewFormatter.h"

#include "Dayloom/UxViewAdditions.h"
#include "paneforge/drawing/UxImage.h"

namespace dayloom {

void DlmMiniMonthViewFormatter::init()
{
    previousMonthNavigationImage = UxImage::imageNamed("UxGoLeftSmallTemplate");
    nextMonthNavigationImage = UxImage::imageNamed("UxGoRightSmallTemplate");
    if (!ZebTextDirectionIsLeftToRight())
        weekNumbersHorizontalAlignment = UxTextAlignment::Left;
}

}
