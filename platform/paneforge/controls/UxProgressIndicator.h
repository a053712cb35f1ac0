#pragma once

#include "basework/UxHandle.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

enum class UxProgressIndicatorStyle { Spinning, Bar };

/// A spinner that says work is under way, for as long as it is animating, or a bar that shows how far it has come.
/// Both move on the one clock.
class UxProgressIndicator : public UxView {
public:
    void init(UxRect frame = {});

    UxProgressIndicatorStyle style() const { return _style; }
    void setStyle(UxProgressIndicatorStyle style);
    /// A bar that does not know how far the work has come shows a stripe running along it while it animates. Yes at
    /// first.
    bool isIndeterminate() const { return _isIndeterminate; }
    void setIndeterminate(bool indeterminate);
    /// How far a determinate bar is filled, between the least and the most value, 0 and 100 at first; values
    /// beyond them fill it not at all or wholly.
    double doubleValue() const { return _value; }
    void setDoubleValue(double value);
    double minValue() const { return _minValue; }
    void setMinValue(double value);
    double maxValue() const { return _maxValue; }
    void setMaxValue(double value);
    /// Has no effect on this desktop: the animation runs on the main thread's clock.
    bool usesThreadedAnimation() const { return _usesThreadedAnimation; }
    void setUsesThreadedAnimation(bool uses) { _usesThreadedAnimation = uses; }
    /// Draws at once, without waiting for the window's next turn.
    void display();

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
    void _drawBar(UxGraphicsContext& context) const;

    UxHandle _turning;
    UxProgressIndicatorStyle _style = UxProgressIndicatorStyle::Spinning;
    bool _isIndeterminate = true;
    bool _usesThreadedAnimation = false;
    double _value = 0;
    double _minValue = 0;
    double _maxValue = 100;
    UxControlSize _controlSize = UxControlSize::Regular;
    int _phase = 0;
    bool _isDisplayedWhenStopped = true;
};

}
