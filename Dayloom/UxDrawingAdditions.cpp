/*
 * Drawing helpers for tinted images, fonts, appearances and colour swatches. They keep no state of
 * their own, but `performBlockWithAppearance` changes the current appearance while its block runs.
 */
#include "Dayloom/UxDrawingAdditions.h"

#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "zebdraw/ZebDrawColorUtils.h"

namespace dayloom {

Ref<UxImage> tintedImageWithColor(const Ref<UxImage>& image, const UxColor& color, std::optional<UxSize> size)
{
    // The null test has to come first, because `image->size()` is evaluated even when a size is
    // given.
    return image ? ZebDrawColorUtils::imageFromColor(color, image, size.value_or(image->size())) : nullptr;
}

UxFont zeb_fontWithSingleStoreyA(UxFont font)
{
    font.hasSingleStoreyA = true;
    return font;
}

void performBlockWithAppearance(const std::function<void()>& block, const Ref<UxAppearance>& appearance)
{
    // Read before the switch, so that a nested call returns to the appearance of the call around
    // it.
    const auto previous = UxAppearance::currentAppearance();
    if (appearance)
        UxAppearance::setCurrentAppearance(appearance);
    block();
    if (appearance)
        UxAppearance::setCurrentAppearance(previous);
}

Ref<UxImage> colorSwatchWithColor(
    const UxColor& color, double size, double cornerRadius, ZebSwatchBorderStyle borderStyle)
{
    // Captures by value, since the image can outlive the colour passed in by reference.
    return make<UxImage>(UxSize{size, size}, [=](UxGraphicsContext& context, UxRect rect) {
        context.fill(UxBezierPath::withRoundedRect(rect, cornerRadius), color);
        if (borderStyle == ZebSwatchBorderStyle::None)
            return;
        auto rimColor = color;
        if (borderStyle == ZebSwatchBorderStyle::Dark) {
            rimColor = UxColor::withWhite(0.2, 0.4);
        } else if (borderStyle == ZebSwatchBorderStyle::Light) {
            context.setCompositingOperation(UxCompositingOperation::Overlay);
            rimColor = UxColor::withWhite(1, 0.3);
        }
        // A stroke is centred on its path, so the path moves in by half a point to keep the rim
        // inside the swatch. The radius follows but stays at least 1: 2 becomes 1.5, and 0 becomes
        // 1.
        context.stroke(
            UxBezierPath::withRoundedRect(rect.insetBy(0.5, 0.5), std::max(cornerRadius - 0.5, 1.0)), rimColor);
    });
}

Ref<UxImage> colorSwatchForCalendarColor(const UxColor& color, bool useLargeIcon)
{
    return colorSwatchWithColor(color, useLargeIcon ? 10 : 9, 2, ZebSwatchBorderStyle::Dark);
}

}
