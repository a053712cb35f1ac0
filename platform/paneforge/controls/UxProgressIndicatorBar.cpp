/*
 * Holds the progress indicator's style and value setters and draws its bar: a pale track over the
 * whole bounds, then an accent-coloured part clipped to the track's rounded shape. The setters
 * store and ask for a redraw, and `_drawBar` works out the fill anew from the value and its
 * limits, or from the phase that the spinner's timer advances.
 */
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

/// The running stripe of an indeterminate bar covers this share of it, and crosses it in a turn of the spinner.
constexpr double stripeShare = 0.3;
// The phase wraps at the spinner's 12 spokes; with another number here the stripe would stop short
// or cross more than once a turn.
constexpr int stripeSteps = 12;

}

void UxProgressIndicator::setStyle(UxProgressIndicatorStyle style)
{
    if (std::exchange(_style, style) == style)
        return;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UxProgressIndicator::setIndeterminate(bool indeterminate)
{
    if (std::exchange(_isIndeterminate, indeterminate) != indeterminate)
        setNeedsDisplay();
}

void UxProgressIndicator::setDoubleValue(double value)
{
    if (std::exchange(_value, value) != value)
        setNeedsDisplay();
}

void UxProgressIndicator::setMinValue(double value)
{
    _minValue = value;
    setNeedsDisplay();
}

void UxProgressIndicator::setMaxValue(double value)
{
    _maxValue = value;
    setNeedsDisplay();
}

void UxProgressIndicator::display()
{
    setNeedsDisplay();
    if (const auto window = this->window())
        window->displayIfNeeded();
}

void UxProgressIndicator::_drawBar(UxGraphicsContext& context) const
{
    const auto bounds = this->bounds();
    const double radius = bounds.height / 2;
    context.fill(UxBezierPath::withRoundedRect(bounds, radius), UxColor::quaternaryLabelColor());
    UxRect filled = bounds;
    if (_isIndeterminate) {
        if (!_turning)
            return;
        const double travel = bounds.width * (1 + stripeShare);
        filled.width = bounds.width * stripeShare;
        // In a bar 100 wide the stripe is 30 wide and travels 130: it starts at -30, just out of
        // sight, and stands at 35 at phase 6.
        filled.x = bounds.x - filled.width + travel * (_phase % stripeSteps) / stripeSteps;
    } else {
        const double span = _maxValue - _minValue;
        // Between 20 and 60, a value of 30 fills a quarter. Equal or reversed limits, or a value
        // that is not finite, leave the bar empty.
        const double share = span > 0 && std::isfinite(_value) ? std::clamp((_value - _minValue) / span, 0.0, 1.0) : 0;
        filled.width = bounds.width * share;
        // A right-to-left bar fills from its right end.
        if (UxApplication::isRightToLeft())
            filled.x = bounds.maxX() - filled.width;
    }
    if (filled.width <= 0)
        return;
    context.withClip(UxBezierPath::withRoundedRect(bounds, radius),
        [&] { context.fill(UxBezierPath::withRoundedRect(filled, radius), UxColor::accentColor()); });
}

}
