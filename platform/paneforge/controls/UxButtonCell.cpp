/*
 * Lays out, measures and draws push buttons, check boxes and radio buttons. Bounds are narrowed in
 * steps: bezelRectForBounds takes off the bezel insets, drawingRectForBounds the padding, and
 * _takeImageStrip cuts the image and its gap from what is left, which leaves the title's
 * rectangle. cellSizeForBounds adds up the same parts, so a change to one side has to be made on
 * the other too. drawWithFrame paints the bezel and then the interior, which asks imagePosition
 * and _showsAlternate what to show. The setters store through setProperty and tell it whether the
 * size or just the looks change.
 */
#include "paneforge/controls/UxButtonCell.h"

#include "paneforge/controls/ControlLookPrivate.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"

#include <cmath>

namespace dayloom {
namespace {

constexpr double imageTitleGap = 5;
constexpr double boxCornerRadius = 3;

}

void UxButtonCell::init(std::string title)
{
    UxCell::init(std::move(title));
    setBordered(true);
    setAlignment(UxTextAlignment::Center);
    setLineBreakMode(UxLineBreakMode::TruncatingTail);
}

void UxButtonCell::setButtonType(UxButtonType type)
{
    setProperty(_type, type, Change::Size);
    if (!_isCheckable())
        return;
    // A later change back to a push type does not bring back the border and the centring dropped
    // here; the caller has to set them again.
    setBordered(false);
    setAlignment(UxTextAlignment::Natural);
}

void UxButtonCell::setOn(bool on)
{
    setProperty(_isOn, on, Change::Looks);
}

void UxButtonCell::setAttributedAlternateTitle(UxAttributedString title)
{
    setProperty(_alternateTitle, std::move(title), Change::Looks);
}

void UxButtonCell::setAlternateImage(Ref<UxImage> image)
{
    // Looks is enough, since _imageSize measures image() and the alternate is drawn in the same
    // rectangle.
    setProperty(_alternateImage, std::move(image), Change::Looks);
}

UxImagePosition UxButtonCell::imagePosition() const
{
    // A position that was set is kept, but has no effect until there is an image. Check boxes and
    // radio buttons go on, because their box takes the image's place.
    if (!image() && !_isCheckable())
        return UxImagePosition::NoImage;
    return _imagePosition.value_or(stringValue().empty() ? UxImagePosition::ImageOnly : UxImagePosition::ImageLeft);
}

void UxButtonCell::setImagePosition(UxImagePosition position)
{
    setProperty(_imagePosition, std::optional(position), Change::Size);
}

void UxButtonCell::setImageScaling(UxImageScaling scaling)
{
    setProperty(_imageScaling, scaling, Change::Looks);
}

void UxButtonCell::setImageHugsTitle(bool hugs)
{
    // Hugging moves the content within spare width and leaves the measured size alone.
    setProperty(_imageHugsTitle, hugs, Change::Looks);
}

void UxButtonCell::setContentTintColor(std::optional<UxColor> color)
{
    setProperty(_contentTintColor, color, Change::Looks);
}

void UxButtonCell::setShowsBorderOnlyWhileMouseInside(bool onlyWhileInside)
{
    setProperty(_showsBorderOnlyWhileMouseInside, onlyWhileInside, Change::Looks);
}

void UxButtonCell::setShowsHighlight(bool showsHighlight)
{
    setProperty(_showsHighlight, showsHighlight, Change::Looks);
}

void UxButtonCell::setKeyEquivalent(std::string key)
{
    // The key shows in the looks because "\r" switches the bezel and the interior to the
    // emphasized style.
    setProperty(_keyEquivalent, std::move(key), Change::Looks);
}

UxRect UxButtonCell::bezelRectForBounds(UxRect bounds) const
{
    const auto [top, left, bottom, right] = bezelInsets();
    return {bounds.x + left, bounds.y + top, bounds.width - left - right, bounds.height - top - bottom};
}

UxRect UxButtonCell::imageRectForBounds(UxRect bounds) const
{
    // A working copy, which _takeImageStrip shortens. The padding of a regular bordered button
    // leaves 80 of a bezel 100 wide, while an image alone gets 94.
    auto content = drawingRectForBounds(bounds);
    // An image that stands alone may reach into the padding.
    const auto room = imagePosition() == UxImagePosition::ImageOnly
        ? bezelRectForBounds(bounds).insetBy(isBordered() ? 3 : 0, isBordered() ? 3 : 0)
        : _takeImageStrip(content);
    return UxScaledImageRect(_imageSize(), room, _imageScaling);
}

UxBezierPath UxButtonCell::focusRingMaskForBounds(UxRect bounds) const
{
    if (!_drawsBox())
        return UxBezierPath::withRoundedRect(bezelRectForBounds(bounds), UxControlCornerRadius);
    // The ring lies one point outside the box. A box 14 wide gives a ring 16 wide, so a radio
    // button's radius becomes 8 and the ring stays a circle.
    const auto box = imageRectForBounds(bounds).insetBy(-1, -1);
    return UxBezierPath::withRoundedRect(box, _type == UxButtonType::Radio ? box.width / 2 : boxCornerRadius + 1);
}

void UxButtonCell::drawBezelWithFrame(UxGraphicsContext& context, UxRect frame, UxView&)
{
    const bool isFilled = interiorBackgroundStyle() == UxBackgroundStyle::Emphasized;
    drawBezel(context, bezelRectForBounds(frame), UxControlCornerRadius, bezelColor(),
        isFilled ? UxColor::clearColor() : outlineColor(isEnabled()));
}

void UxButtonCell::drawImage(UxGraphicsContext& context, const UxImage& image, UxRect frame, UxView&)
{
    // Without a bezel to darken or an alternate image to swap in, fading the image is how a press
    // shows.
    const bool isDimmed = _isPressed() && !isBordered() && !_alternateImage;
    // An appearance may tint what has no colour of its own.
    std::optional<UxColor> ownTint;
    // On an emphasized background both tints are passed over, so a template image takes the
    // title's colour there.
    if (interiorBackgroundStyle() == UxBackgroundStyle::Normal) {
        const auto appearance = UxAppearance::currentAppearance();
        ownTint = _contentTintColor ? _contentTintColor : appearance ? appearance->tintColor() : std::nullopt;
    }
    const auto tint = !image.isTemplate() ? std::nullopt : ownTint ? ownTint : baseAttributes().foregroundColor;
    // An image in its own colours or its own tint has to be faded when disabled. One that borrows
    // the title's colour takes that colour as it stands.
    const bool isFaded = !isEnabled() && (!tint || ownTint);
    context.drawImage(image, context.alignedToPixels(frame), tint, isFaded || isDimmed ? UxDisabledImageOpacity : 1);
}

void UxButtonCell::drawTitle(UxGraphicsContext& context, const UxAttributedString& title, UxRect frame, UxView&)
{
    drawCenteredLine(context, title, frame);
}

UxBackgroundStyle UxButtonCell::interiorBackgroundStyle() const
{
    // Without a lasting border the content stands on whatever surrounds the cell, so the
    // surrounding style counts, even for a default button.
    if (!isBordered() || _showsBorderOnlyWhileMouseInside)
        return backgroundStyle();
    return _keyEquivalent == "\r" && isEnabled() ? UxBackgroundStyle::Emphasized : UxBackgroundStyle::Normal;
}

UxSize UxButtonCell::cellSizeForBounds(UxRect) const
{
    const auto position = imagePosition();
    // The text is measured on one unlimited line, whatever bounds are passed, and left out when
    // the image stands alone.
    auto size = position == UxImagePosition::ImageOnly ? UxSize{} : textSizeForWidth(UxUnlimited);
    if (position != UxImagePosition::NoImage) {
        size.width += _imageSize().width + (position == UxImagePosition::ImageOnly ? 0 : imageTitleGap);
        size.height = std::max(size.height, _imageSize().height);
    }
    if (isBordered())
        size.height = std::max(size.height + 4, bezelHeight(controlSize()));
    const auto [top, left, bottom, right] = bezelInsets();
    // Rounding up keeps a fractional title from being cut short. For a regular bordered button
    // without insets, a title 40.3 wide and an image 16 wide: 40.3 + 16 + 5 = 61.3, rounded to 62,
    // plus twice 10 gives 82.
    return {std::ceil(size.width) + 2 * contentPadding() + left + right, std::ceil(size.height) + top + bottom};
}

UxRect UxButtonCell::drawingRectForBounds(UxRect bounds) const
{
    return bezelRectForBounds(bounds).insetBy(contentPadding(), 0);
}

UxRect UxButtonCell::titleRectForBounds(UxRect bounds) const
{
    auto content = drawingRectForBounds(bounds);
    // Called for what it cuts from content; the strip itself is not needed.
    _takeImageStrip(content);
    return content;
}

double UxButtonCell::firstBaselineOffsetFromTop() const
{
    const auto rect = titleRectForBounds(UxRect::withSize(cellSize()));
    // The first character's font stands for the whole line, with the cell's font where it names
    // none. This offset holds for a line centred in the title rectangle: height 22, line height 16
    // and ascender 12 put the baseline 3 + 12 = 15 below the rectangle's top.
    const auto titleFont = storedText().attributesAtIndex(0).font.value_or(font());
    return rect.y + std::floor((rect.height - titleFont.defaultLineHeight()) / 2) + titleFont.ascender();
}

double UxButtonCell::lastBaselineOffsetFromBottom() const
{
    return cellSize().height - firstBaselineOffsetFromTop();
}

void UxButtonCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    // A highlighted button keeps its border even when the pointer is outside; a disabled one does
    // not show it on hover.
    const bool isWanted = !_showsBorderOnlyWhileMouseInside || (isEnabled() && (_isMouseInside || isHighlighted()));
    if (isBordered() && isWanted)
        drawBezelWithFrame(context, frame, view);
    drawInteriorWithFrame(context, frame, view);
}

void UxButtonCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    const auto position = imagePosition();
    // Past this branch image() is not null: imagePosition gives NoImage to a push button without
    // one, and a checkable button without one draws its box.
    if (position != UxImagePosition::NoImage && _drawsBox())
        _drawBox(context, imageRectForBounds(frame));
    else if (position != UxImagePosition::NoImage)
        drawImage(context, *(_showsAlternate() && _alternateImage ? _alternateImage : image()),
            imageRectForBounds(frame), view);
    if (position == UxImagePosition::ImageOnly)
        return;

    auto title = attributedStringValue();
    // The alternate title is drawn in a single style, that of its first character laid over the
    // base attributes.
    if (_showsAlternate() && !_alternateTitle.isEmpty())
        title =
            UxAttributedString(_alternateTitle.string(), _alternateTitle.attributesAtIndex(0).over(baseAttributes()));
    drawTitle(context, title, titleRectForBounds(frame), view);
}

void UxButtonCell::mouseEntered(const UxEvent&)
{
    setProperty(_isMouseInside, true, Change::Looks);
}

void UxButtonCell::mouseExited(const UxEvent&)
{
    setProperty(_isMouseInside, false, Change::Looks);
}

UxAccessibilityValue UxButtonCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role:
        return _type == UxButtonType::Switch ? UxAccessibilityRole::CheckBox
            : _type == UxButtonType::Radio   ? UxAccessibilityRole::RadioButton
                                             : UxAccessibilityRole::Button;
    case UxAccessibilityAttribute::Title: return title();
    case UxAccessibilityAttribute::Value:
        // Momentary buttons have no lasting state, so they report an empty value instead of false.
        return _isCheckable() || _type == UxButtonType::PushOnPushOff ? _isOn : UxAccessibilityValue();
    default: return UxCell::accessibilityAttributeValue(attribute);
    }
}

double UxButtonCell::contentPadding() const
{
    return !isBordered() ? 0 : controlSize() == UxControlSize::Regular ? 10 : 8;
}

UxColor UxButtonCell::bezelColor() const
{
    // Checked first, so a disabled button gets neither the accent nor the pressed face.
    if (!isEnabled())
        return UxColor::controlColor().colorWithAlphaComponent(0.5);
    const bool isFilled = interiorBackgroundStyle() == UxBackgroundStyle::Emphasized;
    // A tinted appearance fills a default button with its tint in place of the accent.
    const auto appearance = UxAppearance::currentAppearance();
    const auto fill = appearance && appearance->tintColor() ? *appearance->tintColor() : UxColor::accentColor();
    return faceColor(
        isFilled ? fill : UxColor::controlColor(), _isPressed() || (_isOn && _type == UxButtonType::PushOnPushOff));
}

bool UxButtonCell::_isCheckable() const
{
    return _type == UxButtonType::Switch || _type == UxButtonType::Radio;
}

bool UxButtonCell::_showsAlternate() const
{
    // MomentaryPushIn ignores its alternates, even while on.
    return _type != UxButtonType::MomentaryPushIn && (_isPressed() || _isOn);
}

UxSize UxButtonCell::_imageSize() const
{
    const double side = controlSize() == UxControlSize::Regular ? 14 : 12;
    return image() ? image()->size() : UxSize{side, side};
}

UxRect UxButtonCell::_takeImageStrip(UxRect& content) const
{
    const auto position = imagePosition();
    if (position != UxImagePosition::ImageLeft && position != UxImagePosition::ImageRight)
        return {};
    // Shrinks the content evenly to what is needed. With content 100 wide, an image of 16 and a
    // title of 40, needed is 61, so each side loses 19.5. When there is no spare width the content
    // stays whole.
    if (_imageHugsTitle) {
        const double needed = _imageSize().width + imageTitleGap + std::ceil(textSizeForWidth(UxUnlimited).width);
        if (needed < content.width)
            content = content.insetBy((content.width - needed) / 2, 0);
    }
    const auto take = position == UxImagePosition::ImageLeft ? takeLeading : takeTrailing;
    const auto strip = take(content, _imageSize().width);
    // The gap is cut from the same side after the image, so the caller's content ends up as the
    // title's room.
    take(content, imageTitleGap);
    return strip;
}

void UxButtonCell::_drawBox(UxGraphicsContext& context, UxRect box) const
{
    box = context.alignedToPixels(box);
    const bool isRound = _type == UxButtonType::Radio;
    // A disabled box that is on gets no accent fill but still draws its mark, in the disabled ink.
    const bool isFilled = _isOn && isEnabled();
    const auto face = !isEnabled()
        ? UxColor::labelColor().colorWithAlphaComponent(0.05)
        : faceColor(isFilled ? UxColor::accentColor() : UxColor::controlColor(), _isPressed());
    drawBezel(context, box, isRound ? box.width / 2 : boxCornerRadius, face,
        isFilled ? UxColor::clearColor() : UxColor::labelColor().colorWithAlphaComponent(isEnabled() ? 0.32 : 0.14));
    const auto ink = isFilled ? UxColor::selectedControlTextColor() : UxColor::disabledControlTextColor();
    // The inset of 4 leaves a dot 6 wide in a box of 14, and 4 wide in a box of 12.
    if (_isOn && isRound)
        context.fill(UxBezierPath::withOvalInRect(box.insetBy(4, 4)), ink);
    else if (_isOn)
        drawCheckMark(context, box, ink);
}

}
