#pragma once

#include "Dayloom/calendar-views/DlmMiniMonthViewFormatter.h"

namespace dayloom::demo {

/// A month with its title and arrows, centred numbers, and round marks for today and the chosen day.
Ref<DlmMiniMonthViewFormatter> roundMonthStyle();

}
