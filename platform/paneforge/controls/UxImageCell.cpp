/*
 * Draws an image centred in a cell's frame, scaled by one of four rules, and describes it to
 * assistive technology. Drawing first works out the rectangle, aligns it to pixels, and then
 * treats template images, which take a colour, apart from ordinary ones, which keep their own.
 */
#include "paneforge/controls/UxImageCell.h"

#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"

namespace dayloom {

UxRect UxScaledImageRect(UxSize size, UxRect room, UxImageScaling scaling)
{
    if (scaling == UxImageScaling::AxesIndependently)
        return room;
    // An empty size must leave here, since the next step divides by it. Without scaling, an image
    // larger than the room sticks out evenly on both sides.
    if (scaling == UxImageScaling::None || UxRect::withSize(size).isEmpty())
        return room.centering(size);
    // The tighter axis decides: 100 by 50 in a room of 50 by 50 gives 0.5, so 50 by 25. For 20 by
    // 10 in 100 by 100 the fit is 5, which `ProportionallyDown` caps at 1. A room of negative size
    // gives 0.
    const double fit = std::max(std::min(room.width / size.width, room.height / size.height), 0.0);
    const double factor = scaling == UxImageScaling::ProportionallyDown ? std::min(fit, 1.0) : fit;
    return room.centering({size.width * factor, size.height * factor});
}

void UxImageCell::init(Ref<UxImage> image)
{
    UxCell::init();
    setImage(std::move(image));
}

void UxImageCell::setImageScaling(UxImageScaling scaling)
{
    setProperty(_imageScaling, scaling, Change::Looks);
}

void UxImageCell::setContentTintColor(std::optional<UxColor> color)
{
    setProperty(_contentTintColor, color, Change::Looks);
}

UxSize UxImageCell::cellSizeForBounds(UxRect) const
{
    return image() ? image()->size() : UxSize{};
}

void UxImageCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView&)
{
    if (!image())
        return;
    const auto rect = context.alignedToPixels(UxScaledImageRect(image()->size(), frame, _imageScaling));
    if (!image()->isTemplate())
        return context.drawImage(*image(), rect, {}, isEnabled() ? 1 : UxDisabledImageOpacity);
    // The tint counts only in an enabled cell on a normal background; elsewhere the image takes
    // the text colour, which `baseAttributes` supplies.
    const bool isPlain = isEnabled() && interiorBackgroundStyle() == UxBackgroundStyle::Normal;
    context.drawImage(
        *image(), rect, isPlain && _contentTintColor ? _contentTintColor : baseAttributes().foregroundColor);
}

UxAccessibilityValue UxImageCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Image;
    case UxAccessibilityAttribute::Value: return {};
    case UxAccessibilityAttribute::Description: return image() ? image()->accessibilityDescription() : std::string();
    default: return UxCell::accessibilityAttributeValue(attribute);
    }
}

}
