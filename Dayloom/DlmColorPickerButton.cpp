#include "Dayloom/DlmColorPickerButton.h"

#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"

namespace dayloom {
namespace {

constexpr UxSize imageSize{22, 22};
/// Black as drawn on a light ground; on a dark one the ring would vanish, so there it is white.
constexpr UxColor ringColor = UxColor::adaptive({0, 0, 0, 0.35}, {1, 1, 1, 0.5});

Ref<UxImage> imageDrawnWith(std::function<void(UxGraphicsContext&, UxRect)> drawing)
{
    return make<UxImage>(imageSize, std::move(drawing));
}

void drawDot(UxGraphicsContext& context, UxRect rect, const UxColor& color)
{
    const auto dot = UxBezierPath::withOvalInRect(rect.insetBy(4, 4));
    context.fill(dot, color);
    context.stroke(dot, UxColor::withWhite(0, 0.15));
}

void drawRing(UxGraphicsContext& context, UxRect rect)
{
    context.stroke(UxBezierPath::withOvalInRect(rect.insetBy(0.5, 0.5)), ringColor);
}

}

void DlmColorPickerButtonCell::mouseEntered(const UxEvent& event)
{
    UxButtonCell::mouseEntered(event);
    if (const auto button = as<DlmColorPickerButton>(controlView()))
        button->isHovered(true);
}

void DlmColorPickerButtonCell::mouseExited(const UxEvent& event)
{
    UxButtonCell::mouseExited(event);
    if (const auto button = as<DlmColorPickerButton>(controlView()))
        button->isHovered(false);
}

void DlmColorPickerButton::init(UxRect frame, std::string symbolicColor, UxColor color)
{
    UxButton::init(frame);
    _symbolicColor = std::move(symbolicColor);
    _dotColor = color;
    setButtonType(UxButtonType::Switch);
    setShowsBorderOnlyWhileMouseInside(true);
    setImagePosition(UxImagePosition::ImageOnly);
    _defaultImage = _makeDefaultImage();
    _selectedImage = _makeSelectedImage();
    _hoverImage = _makeHoverImage(false);
    _mouseDownImage = _makeHoverImage(true);
    setAccessibilityLabel(_symbolicColor);
    resetButton();
}

Ref<UxCell> DlmColorPickerButton::makeCell() const
{
    return make<DlmColorPickerButtonCell>();
}

Ref<UxImage> DlmColorPickerButton::_makeDefaultImage() const
{
    return imageDrawnWith(
        [color = _dotColor](UxGraphicsContext& context, UxRect rect) { drawDot(context, rect, color); });
}

Ref<UxImage> DlmColorPickerButton::_makeSelectedImage() const
{
    return imageDrawnWith([color = _dotColor](UxGraphicsContext& context, UxRect rect) {
        drawDot(context, rect, color);
        drawRing(context, rect);
    });
}

Ref<UxImage> DlmColorPickerButton::_makeHoverImage(bool isMouseDown) const
{
    const auto shade = UxColor::clearColor().blendedColorWithFraction(isMouseDown ? 0.1 : 0.05, UxColor::blackColor());
    return imageDrawnWith([color = _dotColor, shade](UxGraphicsContext& context, UxRect rect) {
        drawDot(context, rect, color);
        drawRing(context, rect);
        context.fill(UxBezierPath::withOvalInRect(rect.insetBy(0.5, 0.5)), shade);
    });
}

void DlmColorPickerButton::resetButton()
{
    setImage(_defaultImage);
    setAlternateImage(_selectedImage);
}

void DlmColorPickerButton::isHovered(bool hovered)
{
    if (hovered) {
        setImage(_hoverImage);
        setAlternateImage(_hoverImage);
    } else {
        resetButton();
    }
    setNeedsDisplay();
}

void DlmColorPickerButton::performClick()
{
    const auto self = refTo(this);
    const bool wasOn = isOn();
    UxButton::performClick();
    setOn(wasOn);
}

void DlmColorPickerButton::mouseDown(const UxEvent& event)
{
    setImage(_mouseDownImage);
    setAlternateImage(_mouseDownImage);
    _highlightBeforePress = isHighlighted();
    UxButton::mouseDown(event);
}

void DlmColorPickerButton::mouseUp(const UxEvent& event)
{
    const auto self = refTo(this);
    UxButton::mouseUp(event);
    if (const auto before = std::exchange(_highlightBeforePress, std::nullopt))
        setHighlighted(*before);
    resetButton();
}

}
