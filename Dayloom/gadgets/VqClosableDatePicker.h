#pragma once

#include "paneforge/controls/UxDatePicker.h"

namespace dayloom {

/// The month of the pop-up calendar: a double click on a day closes its window.
class VqClosableDatePicker : public UxDatePicker {
public:
    /// Where the days end and the month's name and weekdays begin, in the picker's own coordinates.
    static constexpr double dayAreaTop = 110;

    void mouseDown(const UxEvent& event) override;
};

}
