/*
 * Draws a borderless button as a circle by rounding its layer, with a tinted icon that darkens
 * while pressed. The radius follows the width, so the shape is a true circle only while the button
 * is square.
 */
#include "Dayloom/gadgets/PnUICallButton.h"

#include "Dayloom/UxDrawingAdditions.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {
namespace {

// Maps 0 to 255 onto 0 to 1, so 122 becomes about 0.478.
constexpr UxColor fromBytes(int red, int green, int blue)
{
    return UxColor::withSRGB(red / 255.0, green / 255.0, blue / 255.0);
}

}

void PnUICallButton::init()
{
    UxButton::init();
    setButtonType(UxButtonType::MomentaryChange);
    setTitle({});
    setImage(callIconImageWithTint(fromBytes(0, 122, 255)));
    setAlternateImage(callIconImageWithTint(fromBytes(0, 79, 165)));
    setImagePosition(UxImagePosition::ImageOnly);
    setBordered(false);
    auto& layer = *this->layer();
    layer.setBackgroundColor(fromBytes(249, 249, 254));
    layer.setBorderColor(fromBytes(209, 209, 212));
    layer.setBorderWidth(1);
    // Covers the frame the button already has; later sizes go through setFrameSize, where a width
    // of 20 gives a radius of 10.
    layer.setCornerRadius(frame().width * 0.5);
}

Ref<UxImage> PnUICallButton::callIconImageWithTint(const UxColor& color)
{
    return tintedImageWithColor(UxImage::imageNamed("CallIcon"), color, UxSize{12, 12});
}

void PnUICallButton::setFrameSize(UxSize size)
{
    UxButton::setFrameSize(size);
    layer()->setCornerRadius(size.width * 0.5);
}

// Matches the focus ring to the round outline instead of the rectangular bounds.
UxBezierPath PnUICallButton::focusRingMask() const
{
    return UxBezierPath::withOvalInRect(bounds());
}

}
