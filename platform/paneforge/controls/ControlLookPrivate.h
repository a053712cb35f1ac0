#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxAttributedString;
class UxGraphicsContext;

double bezelHeight(UxControlSize size);
/// The face of a bezel, which a press shades.
UxColor faceColor(const UxColor& resting, bool isPressed);
void drawBezel(UxGraphicsContext& context, UxRect rect, double radius, const UxColor& face, const UxColor& outline);
UxColor outlineColor(bool isEnabled);

/// In a square, with y running down.
void drawCheckMark(UxGraphicsContext& context, UxRect square, const UxColor& color);
/// One line, in the middle of the rectangle's height.
void drawCenteredLine(UxGraphicsContext& context, const UxAttributedString& text, UxRect rect);

/// Takes a strip off the side of the rectangle on which the interface begins, or ends, and answers it.
UxRect takeLeading(UxRect& rect, double width);
UxRect takeTrailing(UxRect& rect, double width);

}
