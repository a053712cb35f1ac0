#pragma once

#include "paneforge/text/UxTextField.h"

namespace dayloom {

// The parts of the time wheel that lie over its ruler. None of them takes a touch: each lets it through to the ruler.

/// The blue marker at the wheel's centre.
class DlmReminderTimeWheelSelectorView : public UxView {
public:
    UxSize intrinsicContentSize() const override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
};

/// The plate behind the selected time, in the ruler's own colour, so that its ticks do not run through the text.
class DlmReminderTimeWheelSelectorLabelMask : public UxView {
public:
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
};

/// The selected time beside the marker.
class DlmReminderTimeWheelSelectorLabel : public UxTextField {
public:
    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
};

}
