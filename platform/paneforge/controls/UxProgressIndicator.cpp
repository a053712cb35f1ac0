/*
 * Runs the timer behind both the spinner and the bar, and draws the spinner. While
 * `startAnimation` holds a timer handle, each tick moves the phase on by one and asks for a
 * redraw; `drawRect` turns the phase into the shades of the spokes, or hands over to `_drawBar`.
 * The handle doubles as the animating flag, so starting, stopping and drawing all go by whether it
 * is set.
 */
#include "paneforge/controls/UxProgressIndicator.h"

#include "basework/UxTimer.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxGraphicsContext.h"

#include <cmath>
#include <numbers>

namespace dayloom {
namespace {

constexpr int spokes = 12;
constexpr UxTimeInterval step = 1.0 / spokes;

}

void UxProgressIndicator::init(UxRect frame)
{
    UxView::init(frame);
}

void UxProgressIndicator::setControlSize(UxControlSize size)
{
    if (std::exchange(_controlSize, size) == size)
        return;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UxProgressIndicator::setDisplayedWhenStopped(bool displayed)
{
    if (std::exchange(_isDisplayedWhenStopped, displayed) != displayed)
        setNeedsDisplay();
}

void UxProgressIndicator::startAnimation()
{
    if (_turning)
        return;
    // One turn a second, whatever the size.
    _turning = UxTimer::every(step, weakly(this, [this] {
        _phase = (_phase + 1) % spokes;
        setNeedsDisplay();
    }));
    setNeedsDisplay();
}

void UxProgressIndicator::stopAnimation()
{
    if (!_turning)
        return;
    // Emptying the handle ends the animation but leaves the phase, so the next start goes on from
    // the same spoke.
    _turning = {};
    setNeedsDisplay();
}

UxSize UxProgressIndicator::intrinsicContentSize() const
{
    if (_style == UxProgressIndicatorStyle::Bar)
        return {UxViewNoIntrinsicMetric, _controlSize == UxControlSize::Regular ? 6.0 : 4.0};
    switch (_controlSize) {
    case UxControlSize::Regular: return {32, 32};
    case UxControlSize::Small: return {16, 16};
    case UxControlSize::Mini: return {10, 10};
    }
    return {32, 32};
}

void UxProgressIndicator::drawRect(UxGraphicsContext& context, UxRect)
{
    if (_style == UxProgressIndicatorStyle::Bar)
        return _drawBar(context);
    if (!_turning && !_isDisplayedWhenStopped)
        return;
    const auto bounds = this->bounds();
    const double radius = std::min(bounds.width, bounds.height) / 2;
    const UxPoint center{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const double lineWidth = std::max(1.0, radius / 5);
    // The spoke at the phase is the darkest, and those behind it fade.
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // Spoke 0 points straight up because of the quarter turn taken off; y grows downwards in
        // this flipped view, so later spokes follow clockwise.
        const double angle = 2 * std::numbers::pi * spoke / spokes - std::numbers::pi / 2;
        const UxPoint direction{std::cos(angle), std::sin(angle)};
        UxBezierPath path;
        path.moveToPoint({center.x + direction.x * radius * 0.45, center.y + direction.y * radius * 0.45});
        path.lineToPoint(
            {center.x + direction.x * (radius - lineWidth / 2), center.y + direction.y * (radius - lineWidth / 2)});
        // Adding `spokes` keeps the remainder from going negative. At phase 3, spoke 3 is 0 behind
        // with alpha 1, spoke 2 is 1 behind with about 0.93, and spoke 4 is 11 behind with 0.25.
        const int behind = (_phase - spoke + spokes) % spokes;
        const double alpha = _turning ? 1.0 - 0.75 * behind / (spokes - 1) : 0.45;
        context.stroke(path, UxColor::secondaryLabelColor().colorWithAlphaComponent(alpha), lineWidth);
    }
}

UxAccessibilityValue UxProgressIndicator::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    // Just a determinate bar has numbers to report; for the others these attributes fall through
    // to the base class.
    const bool isBar = _style == UxProgressIndicatorStyle::Bar && !_isIndeterminate;
    if (attribute == UxAccessibilityAttribute::Role)
        return UxAccessibilityRole::BusyIndicator;
    if (attribute == UxAccessibilityAttribute::Value && isBar)
        return static_cast<int>(std::lround(_value));
    if (attribute == UxAccessibilityAttribute::MinValue && isBar)
        return static_cast<int>(std::lround(_minValue));
    if (attribute == UxAccessibilityAttribute::MaxValue && isBar)
        return static_cast<int>(std::lround(_maxValue));
    return UxView::accessibilityAttributeValue(attribute);
}

}
