#pragma once

#include "basework/UxHandle.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

/// A spinner that says work is under way, for as long as it is animating. It turns on the one clock.
class UxProgressIndicator : public UxView {
public:
    void init(UxRect frame = {});

    UxControlSize controlSize() const { return _controlSize; }
    void setControlSize(UxControlSize size);
    /// Whether the spinner is drawn while it stands still. Yes at first.
    bool isDisplayedWhenStopped() const { return _isDisplayedWhenStopped; }
    void setDisplayedWhenStopped(bool displayed);

    bool isAnimating() const { return static_cast<bool>(_turning); }
    void startAnimation();
    void stopAnimation();
    /// How far the spinner has turned, in steps of one spoke.
    int phase() const { return _phase; }

    UxSize intrinsicContentSize() const override;
    bool isFlipped() const override { return true; }
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

    bool accessibilityIsIgnored() const override { return false; }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    UxHandle _turning;
    UxControlSize _controlSize = UxControlSize::Regular;
    int _phase = 0;
    bool _isDisplayedWhenStopped = true;
};

}
