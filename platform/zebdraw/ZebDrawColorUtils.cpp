/*
 * Measures the light a colour gives, shifts a colour to a luminance limit, and tints mask images.
 * Components are decoded with the display gamma before light is scaled or added, and encoded again
 * afterwards. Both limits measure first and change only a colour that lies beyond them.
 */
#include "zebdraw/ZebDrawColorUtils.h"

#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"

#include <cmath>

namespace dayloom {
namespace {

constexpr double displayGamma = 2.2;

/// The colour with the light of each component multiplied by the factor, and the offset added.
RwColor relit(RwColor color, double factor, double offset)
{
    for (double* component : {&color.red, &color.green, &color.blue})
        *component = std::pow(std::pow(*component, displayGamma) * factor + offset, 1 / displayGamma);
    return color;
}

}

double ZebDrawColorUtils::luminance(RwColor color)
{
    // The weights sum to 1, so white gives 1 and black gives 0.
    return 0.2126 * std::pow(color.red, displayGamma) + 0.7152 * std::pow(color.green, displayGamma)
        + 0.0722 * std::pow(color.blue, displayGamma);
}

RwColor ZebDrawColorUtils::darkenedToLuminance(RwColor color, double most)
{
    const double present = luminance(color);
    // One factor on all three lights scales the luminance alike: 0.8 with a limit of 0.4 is
    // halved.
    return present > most ? relit(color, most / present, 0) : color;
}

RwColor ZebDrawColorUtils::lightenedToLuminance(RwColor color, double least)
{
    const double present = luminance(color);
    if (present >= least)
        return color;
    // The share of white to mix in: from 0.2 up to 0.6 it is 0.4 / 0.8 = 0.5, and 0.2 * 0.5 + 0.5
    // = 0.6.
    const double white = (least - present) / (1 - present);
    return relit(color, 1 - white, white);
}

Ref<UxImage> ZebDrawColorUtils::imageFromColor(const UxColor& color, const Ref<UxImage>& mask, UxSize size)
{
    if (!mask)
        return nullptr;
    auto image = make<UxImage>(
        size, [mask, color](UxGraphicsContext& context, UxRect rect) { context.drawImage(*mask, rect, color); });
    image->setAccessibilityDescription(mask->accessibilityDescription());
    return image;
}

}
