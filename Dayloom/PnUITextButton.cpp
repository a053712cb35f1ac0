/*
 * Lays out and draws a text button whose colours follow two separate states. Keyboard focus is
 * handled by the button, which recolours its title and image and parks the plain image in the
 * cell. Pressing is handled by the cell, which swaps in the white title and the parked image while
 * drawing, so neither state has to undo the other.
 */
#include "Dayloom/PnUITextButton.h"

#include "Dayloom/UxViewAdditions.h"
#include "paneforge/drawing/UxImage.h"
#include "zebdraw/ZebDrawImageRendering.h"

namespace dayloom {
namespace {

constexpr double sidePadding = 7;
constexpr double endPadding = 2;
constexpr double imageSpacing = 7;
/// How much of the spacing the title takes back.
constexpr double imageOverlap = 2;
constexpr UxPoint titleOffset{12, -2};

}

UxEdgeInsets PnUITextButtonCell::bezelInsets() const
{
    // These put the bezel evenly around a title at its offset.
    const double side = titleOffset.x - sidePadding;
    return {.top = 0, .left = side, .bottom = -2 * titleOffset.y, .right = side};
}

UxBackgroundStyle PnUITextButtonCell::interiorBackgroundStyle() const
{
    return isHighlighted() ? UxBackgroundStyle::Emphasized : UxButtonCell::interiorBackgroundStyle();
}

UxSize PnUITextButtonCell::cellSizeForBounds(UxRect) const
{
    // Measured without a width limit, so the title asks for a single line's room whatever the
    // bounds. A title of 40 by 14 gives 54 by 18 with padding and 64 by 22 with the insets; an
    // image 12 wide adds 17 more.
    const auto title = textSizeForWidth(UxUnlimited);
    UxSize size{title.width + 2 * sidePadding, title.height + 2 * endPadding};
    if (image() && imagePosition() != UxImagePosition::NoImage) {
        size.width += image()->size().width + imageSpacing - imageOverlap;
        size.height = std::max(size.height, image()->size().height + 2 * endPadding);
    }
    const auto [top, left, bottom, right] = bezelInsets();
    return {size.width + left + right, size.height + top + bottom};
}

UxRect PnUITextButtonCell::titleRectForBounds(UxRect bounds) const
{
    const double direction = ZebTextDirectionIsLeftToRight() ? 1 : -1;
    // From left to right the title starts at 12, or at 12 + 12 + 7 - 2 = 29 after an image 12
    // wide.
    double x = direction * titleOffset.x;
    if (image() && imagePosition() == UxImagePosition::ImageLeft)
        x += direction * (image()->size().width + imageSpacing) - imageOverlap;
    return UxRect::at({x, titleOffset.y}, bounds.size());
}

void PnUITextButtonCell::drawImage(UxGraphicsContext& context, const UxImage& image, UxRect frame, UxView& view)
{
    const double rightEdge = controlView() ? controlView()->bounds().width : 0;
    frame.x = ZebTextDirectionIsLeftToRight() ? frame.x - 4 : rightEdge - image.size().width - imageSpacing - 1;
    frame.y -= 1;
    // While the button has the keyboard, `image` is the blue version, which would be hard to see
    // on the accent colour, so a press draws the parked one.
    UxButtonCell::drawImage(context, isHighlighted() && _originalImage ? *_originalImage : image, frame, view);
}

void PnUITextButtonCell::drawTitle(
    UxGraphicsContext& context, const UxAttributedString& title, UxRect frame, UxView& view)
{
    UxButtonCell::drawTitle(context, isHighlighted() ? attributedAlternateTitle() : title, frame, view);
}

void PnUITextButtonCell::mouseEntered(const UxEvent& event)
{
    _mouseOver = true;
    UxButtonCell::mouseEntered(event);
}

void PnUITextButtonCell::mouseExited(const UxEvent& event)
{
    _mouseOver = false;
    UxButtonCell::mouseExited(event);
}

void PnUITextButton::init()
{
    UxButton::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setFocusRingType(UxFocusRingType::None);
    setAlignment(UxTextAlignment::Natural);
    setShowsBorderOnlyWhileMouseInside(true);
}

void PnUITextButton::setTitle(std::string text, UxTextAttributes attributes)
{
    // Must be stored first, because `_textInColor` builds both titles on top of these attributes.
    _textAttributes = std::move(attributes);
    setAttributedTitle(_textInColor(text, {}));
    setAttributedAlternateTitle(_textInColor(text, UxColor::whiteColor()));
    cell()->setContentTintColor(_textAttributes.foregroundColor);
}

bool PnUITextButton::becomeFirstResponder()
{
    constexpr auto blue = UxColor::systemBlueColor();
    setAttributedTitle(_textInColor(text(), blue));
    if (image()) {
        // The plain image has to be parked before `setImage` replaces it, or
        // `resignFirstResponder` could not bring it back.
        cell()->setOriginalImage(image());
        setImage(
            ZebDrawImageRendering::eventIcon(image(), "TextButton", ZebDrawOccurrenceColor::colorForRwColor(blue)));
    }
    return UxButton::becomeFirstResponder();
}

bool PnUITextButton::resignFirstResponder()
{
    setAttributedTitle(_textInColor(text(), {}));
    // `original` is its own reference, so the image survives the clearing of the cell's. Null
    // means that there was no image at focus, and nothing is restored.
    if (const auto original = cell()->originalImage()) {
        cell()->setOriginalImage(nullptr);
        setImage(original);
    }
    return UxButton::resignFirstResponder();
}

// `cell()` casts to this class without a check, so an override must keep to it or a subclass.
Ref<UxCell> PnUITextButton::makeCell() const
{
    return make<PnUITextButtonCell>();
}

UxAttributedString PnUITextButton::_textInColor(const std::string& text, std::optional<UxColor> color) const
{
    // Without a colour, the one in the title's own attributes shows through.
    return UxAttributedString(text, UxTextAttributes{.foregroundColor = color}.over(_textAttributes));
}

}
