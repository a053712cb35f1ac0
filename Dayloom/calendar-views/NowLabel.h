#pragma once

#include "Dayloom/calendar-views/HourLabel.h"

namespace dayloom {

/// The day widget's label of the current time.
class NowLabel : public HourLabel {
public:
    bool allowsVibrancy() const override { return false; }
};

}
