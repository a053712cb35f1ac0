/*
 * Measures how well text stands out by blending it over its ground and comparing the luminance of
 * both.
 */
#include "support/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

double luminance(RwColor color)
{
    // Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

}

RwColor composited(const UxColor& color, RwColor ground)
{
    const auto top = color.rwColor();
    // Black at alpha 0.5 over white gives 0 * 0.5 + 1 * 0.5 = 0.5.
    const auto over = [&](double above, double below) { return above * top.alpha + below * (1 - top.alpha); };
    return {over(top.red, ground.red), over(top.green, ground.green), over(top.blue, ground.blue)};
}

double contrastRatio(const UxColor& text, RwColor ground)
{
    const double first = luminance(composited(text, ground));
    const double second = luminance(ground);
    // Black on white gives 1.05 / 0.05 = 21, in either order; equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}
