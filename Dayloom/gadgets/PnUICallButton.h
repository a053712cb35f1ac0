#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// A small round button with a telephone, which starts a call.
class PnUICallButton : public UxButton {
public:
    void init();

    /// The telephone in the colour, 12 points square.
    static Ref<UxImage> callIconImageWithTint(const UxColor& color);

    UxSize intrinsicContentSize() const override { return {20, 20}; }
    /// Keeps the button round.
    void setFrameSize(UxSize size) override;
    UxBezierPath focusRingMask() const override;
};

}
