/*
 * Gives controls their shared measures, colours and drawing steps, and cuts a control's rectangle
 * into strips. The strip functions shrink the caller's rectangle, so the order of calls decides
 * which strip lies outermost.
 */
#include "paneforge/controls/ControlLookPrivate.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/UxAttributedString.h"
#include "paneforge/windows/UxApplication.h"

#include <cmath>

namespace dayloom {
namespace {

// Taking 30 from the right of a rectangle at x 0 and 100 wide answers x 70, width 30, and leaves x
// 0, width 70. A strip wider than what remains is cut down to it.
UxRect take(UxRect& rect, double width, bool fromRight)
{
    width = std::min(width, std::max(rect.width, 0.0));
    const UxRect strip{fromRight ? rect.maxX() - width : rect.x, rect.y, width, rect.height};
    rect.x += fromRight ? 0 : width;
    rect.width -= width;
    return strip;
}

}

double bezelHeight(UxControlSize size)
{
    return size == UxControlSize::Regular ? 22 : size == UxControlSize::Small ? 18 : 15;
}

UxColor faceColor(const UxColor& resting, bool isPressed)
{
    return isPressed ? resting.blendedColorWithFraction(0.14, UxColor::labelColor()) : resting;
}

void drawBezel(UxGraphicsContext& context, UxRect rect, double radius, const UxColor& face, const UxColor& outline)
{
    // Aligned first, so that face and outline share the same edges. The outline's path runs half a
    // unit inside, and its radius shrinks by as much to keep the corners concentric.
    rect = context.alignedToPixels(rect);
    context.fill(UxBezierPath::withRoundedRect(rect, radius), face);
    context.stroke(UxBezierPath::withRoundedRect(rect.insetBy(0.5, 0.5), radius - 0.5), outline);
}

UxColor outlineColor(bool isEnabled)
{
    return isEnabled ? UxColor::controlBorderColor() : UxColor::quaternaryLabelColor();
}

void drawCheckMark(UxGraphicsContext& context, UxRect square, const UxColor& color)
{
    const auto at = [&](double x, double y) { return square.origin() + UxPoint{x * square.width, y * square.height}; };
    context.stroke(UxBezierPath::withPoints({at(0.24, 0.53), at(0.43, 0.72), at(0.77, 0.3)}), color, 1.6);
}

void drawCenteredLine(UxGraphicsContext& context, const UxAttributedString& text, UxRect rect)
{
    if (text.isEmpty())
        return;
    // Rounds the offset down to a whole unit: text 15 high in a height of 22 starts 3 below
    // `rect.y`, not 3.5.
    const double height = text.size(rect.width).height;
    text.drawInRect(context, {rect.x, rect.y + std::floor((rect.height - height) / 2), rect.width, height});
}

UxRect takeLeading(UxRect& rect, double width)
{
    return take(rect, width, UxApplication::isRightToLeft());
}

UxRect takeTrailing(UxRect& rect, double width)
{
    return take(rect, width, !UxApplication::isRightToLeft());
}

}
