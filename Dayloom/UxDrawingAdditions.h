#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxAppearance;
class UxImage;

/// The colour in the shape of the image; at the image's own size unless another is given.
Ref<UxImage> tintedImageWithColor(const Ref<UxImage>& image, const UxColor& color, std::optional<UxSize> size = {});

UxFont zeb_fontWithSingleStoreyA(UxFont font);

/// Runs the block with the appearance current, or just runs it when the appearance is null.
void performBlockWithAppearance(const std::function<void()>& block, const Ref<UxAppearance>& appearance);

/// Any other value draws the rim in the swatch's own colour.
enum class ZebSwatchBorderStyle : unsigned { None = 0, Dark = 1, Light = 2 };

Ref<UxImage> colorSwatchWithColor(
    const UxColor& color, double size, double cornerRadius, ZebSwatchBorderStyle borderStyle);
Ref<UxImage> colorSwatchForCalendarColor(const UxColor& color, bool useLargeIcon);

}
