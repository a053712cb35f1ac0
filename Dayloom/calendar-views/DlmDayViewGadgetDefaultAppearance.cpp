#include "Dayloom/calendar-views/DlmDayViewGadgetDefaultAppearance.h"

namespace dayloom {

UxFont DlmDayViewGadgetDefaultAppearance::fontForEventOccurrencesWithWeight(int weight)
{
    return weight == 5 ? _fontWithFontSize(11, true) : _fontWithFontSize(12, false);
}

UxFont DlmDayViewGadgetDefaultAppearance::_fontWithFontSize(double size, bool bold)
{
    return bold ? UxFont::boldSystemFontOfSize(size) : UxFont::systemFontOfSize(size);
}

}
