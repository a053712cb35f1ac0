#pragma once

#include "Dayloom/DlmLayerBackedView.h"

namespace dayloom {

/// Holds the day widget's timeline: hour lines and labels, event boxes and the now indicator. y runs down.
class DlmDayViewTimeLineView : public DlmLayerBackedView {
public:
    void init();
    bool isFlipped() const override { return true; }
    bool allowsVibrancy() const override { return true; }
};

}
