/*
 * Measures, draws and describes one token and opens its menu. Sizes and drawing share a cached
 * title layout in _titleLayout, fed by attributedStringValue, so the measured and the drawn title
 * agree. Menus come from the token field's delegate, asked anew each time. To learn its place,
 * whether it is selected or where it lies, the cell looks itself up in the field's tokenCells, so
 * those answers need a control view that is a token field still holding this cell.
 */
#include "paneforge/text/UxTokenAttachmentCell.h"

#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/text/UxTokenField.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

constexpr double arrowGap = 3;
constexpr double cornerRadius = 4;
/// Above and below the bezel, so that tokens on neighbouring lines stand apart.
constexpr double lineGap = 2;

/// What the token says, without the pictures in it or the marks that only order its text.
std::string spokenTitle(const UxAttributedString& text)
{
    // All these marks are single UTF-16 units outside the surrogate range, so dropping units one
    // by one cannot split a character. The trim comes last because removing a picture can leave
    // the space beside it.
    constexpr char16_t objectReplacement = 0xfffc;
    constexpr char16_t firstIsolateMark = 0x2066;
    constexpr char16_t popIsolate = 0x2069;
    auto units = toUTF16(text.string());
    std::erase_if(units,
        [](char16_t unit) { return unit == objectReplacement || (unit >= firstIsolateMark && unit <= popIsolate); });
    return trimWhiteSpace(toUTF8(units));
}

}

// Defined here, where TextLayout is complete: the header only declares it, and the unique_ptr
// needs the full type to destroy it.
UxTokenAttachmentCell::UxTokenAttachmentCell() = default;
UxTokenAttachmentCell::~UxTokenAttachmentCell() = default;

void UxTokenAttachmentCell::init()
{
    UxTextAttachmentCell::init();
    setHighlighted(true);
}

Ref<UxTokenField> UxTokenAttachmentCell::tokenField() const
{
    // Null when there is no control view or it is another kind of view, so callers check before
    // using it.
    return as<UxTokenField>(controlView());
}

void UxTokenAttachmentCell::setRepresentedObject(Ref<UxObject> object)
{
    // The title stays as it is; UxTokenField::setObjectValue sets object and title together.
    _representedObject = std::move(object);
}

void UxTokenAttachmentCell::setHovered(bool hovered)
{
    // Hovering changes the tint and the arrow but not the size, as the room for the arrow is kept
    // either way. No new layout is needed.
    setProperty(_isHovered, hovered, Change::Looks);
}

bool UxTokenAttachmentCell::hasMenu() const
{
    const auto field = tokenField();
    const auto delegate = field ? field->tokenDelegate() : nullptr;
    return delegate && delegate->tokenFieldHasMenuForRepresentedObject(*field, _representedObject);
}

Ref<UxMenu> UxTokenAttachmentCell::menu() const
{
    const auto field = tokenField();
    const auto delegate = field ? field->tokenDelegate() : nullptr;
    // hasMenu can only be true with both a field and a delegate, which is what makes the two
    // dereferences valid.
    return hasMenu() ? delegate->tokenFieldMenuForRepresentedObject(*field, _representedObject) : nullptr;
}

UxColor UxTokenAttachmentCell::tokenTintColor() const
{
    if (interiorBackgroundStyle() == UxBackgroundStyle::Emphasized)
        return UxColor::accentColor();
    const auto tint = UxColor::accentColor().blendedColorWithFraction(0.2, UxColor::labelColor());
    // Resting and hovered tokens differ in opacity alone.
    return tint.colorWithAlphaComponent(_isHovered ? 0.28 : 0.16);
}

UxColor UxTokenAttachmentCell::textColor() const
{
    return interiorBackgroundStyle() == UxBackgroundStyle::Emphasized ? UxColor::selectedControlTextColor()
                                                                      : UxColor::labelColor();
}

Ref<UxImage> UxTokenAttachmentCell::pullDownImage() const
{
    return defaultPullDownImage();
}

Ref<UxImage> UxTokenAttachmentCell::defaultPullDownImage()
{
    // Built on first use and shared by all cells, so it must not be changed by a caller.
    static const auto image = [] {
        auto arrow = make<UxImage>(UxSize{7, 5}, [](UxGraphicsContext& context, UxRect rect) {
            // Image coordinates run upwards, so the middle point at the low y is the tip and the
            // arrow points down. The 0.75 is half the stroke width and keeps the line inside the 7
            // by 5 image.
            auto path = UxBezierPath::withPoints({{rect.x + 0.75, rect.maxY() - 0.75}, {rect.midX(), rect.y + 0.75},
                {rect.maxX() - 0.75, rect.maxY() - 0.75}});
            context.stroke(path, UxColor::blackColor(), 1.5);
        });
        // As a template it is drawn in the colour given to drawImage, and the black of the stroke
        // does not show.
        arrow->setTemplate(true);
        return arrow;
    }();
    return image;
}

UxRect UxTokenAttachmentCell::pullDownRectForBounds(UxRect bounds) const
{
    const auto size = defaultPullDownImage()->size();
    // In a frame from 0 to 100 the arrow spans 88 to 95, or 5 to 12 when mirrored. The shared
    // image's size is used even if a subclass shows another picture, so the place stays the same.
    const double x = UxApplication::isRightToLeft() ? bounds.x + trailingInset - arrowGap - size.width
                                                    : bounds.maxX() - trailingInset + arrowGap;
    return {x, bounds.y, size.width, bounds.height};
}

UxAttributedString UxTokenAttachmentCell::attributedStringValue() const
{
    // The base fills in what a run of the stored text leaves open. Its colour follows the
    // background style, so selecting a token yields a different text for _titleLayout to compare.
    const UxTextAttributes base{.font = font(),
        .foregroundColor = textColor(),
        .paragraphStyle = UxParagraphStyle{.lineBreakMode = UxLineBreakMode::TruncatingTail}};
    const auto& stored = storedText();
    UxAttributedString text;
    for (const auto& run : stored.runs())
        text.append(UxAttributedString(substring(stored.string(), run.range), run.attributes.over(base)));
    return text;
}

UxSize UxTokenAttachmentCell::cellSize() const
{
    return cellSizeForBounds({0, 0, UxUnlimited, UxUnlimited});
}

UxSize UxTokenAttachmentCell::cellSizeForBounds(UxRect) const
{
    // The bounds are ignored and the natural size is answered; shortening to the line is left to
    // cellFrameForTextContainer.
    return cellSizeForTextSize(titleSize());
}

UxSize UxTokenAttachmentCell::titleSize(double width) const
{
    return _titleLayout(attributedStringValue()).sizeForWidth(width);
}

TextLayout& UxTokenAttachmentCell::_titleLayout(const UxAttributedString& text) const
{
    // Names in isolates run the way the user interface does, which the lines keep.
    const bool isRightToLeft = UxApplication::isRightToLeft();
    // The layout is rebuilt when the interface direction changes. Clearing the remembered text
    // forces setText on the new one.
    if (!_laidOutTitle || isRightToLeft != _isLaidOutRightToLeft) {
        _laidOutTitle = std::make_unique<TextLayout>();
        _laidOutText = {};
        _isLaidOutRightToLeft = isRightToLeft;
    }
    // The empty check is not redundant: a new layout has had no setText, and an empty title would
    // compare equal to the cleared text and skip it.
    if (_laidOutText.isEmpty() || !(text == _laidOutText)) {
        _laidOutTitle->setText(text, {});
        _laidOutText = text;
    }
    // The layout belongs to the cell and is reused, so the reference should not be held across a
    // call with another text.
    return *_laidOutTitle;
}

UxSize UxTokenAttachmentCell::cellSizeForTextSize(UxSize text) const
{
    // The ascender gives a token with an empty title some height. A title of 50.3 by 16, with a
    // smaller ascender, makes a cell of 80 by 20.
    return {std::ceil(leadingInset + text.width + trailingInset),
        std::ceil(std::max(text.height, font().ascender()) + 2 * lineGap)};
}

UxRect UxTokenAttachmentCell::titleRectForBounds(UxRect bounds) const
{
    // Mirrored, the title keeps a little further from the arrow, which subclasses' wider titles run into.
    const double x = UxApplication::isRightToLeft() ? bounds.x + trailingInset - 4 : bounds.x + leadingInset;
    // A frame narrower than the 29 points of insets gets a title of width zero instead of a
    // negative one.
    return {x, bounds.y, std::max(bounds.width - leadingInset - trailingInset, 0.0), bounds.height};
}

UxRect UxTokenAttachmentCell::cellFrameForTextContainer(UxSize, UxRect proposedLineFragment, UxPoint, std::size_t)
{
    const auto size = cellSize();
    // A token 120 wide in a fragment of 90 becomes 90, which leaves 61 for the title, and the
    // truncating style shortens the text to fit.
    return {0, cellBaselineOffset(), std::min(size.width, proposedLineFragment.width), size.height};
}

double UxTokenAttachmentCell::cellBaselineOffset() const
{
    // The token's text, centred in the bezel, stands on the baseline of the line.
    const double textHeight = titleSize().height;
    // The result is negative when the frame reaches below the baseline. A cell height of 20, a
    // text height of 16 and a descender of -4 give 2 + 4, so the offset is -6.
    return -std::round((cellSize().height - textHeight) / 2 - font().descender());
}

bool UxTokenAttachmentCell::trackMouse(const UxEvent& event, UxRect cellFrame, UxView& controlView, std::size_t)
{
    const auto point = controlView.locationOf(event);
    const auto arrow = pullDownRectForBounds(cellFrame);
    // Two points of slack on either side make the narrow arrow easier to hit: one at 88 to 95
    // takes presses from 86 up to 97. UxTokenField::mouseDown repeats this test, and the two must
    // agree.
    const bool isOnArrow = point.x >= arrow.x - 2 && point.x < arrow.maxX() + 2;
    // True only when a menu really opened. Otherwise UxTextView::mouseDown goes on and selects the
    // token.
    return event.clickCount == 1 && isOnArrow && popUpMenuBelowFrame(cellFrame, controlView);
}

bool UxTokenAttachmentCell::popUpMenuBelowFrame(UxRect frame, UxView& view)
{
    const auto menu = this->menu();
    // Checked before the selection is touched, so a token without a menu changes nothing.
    if (!menu || menu->numberOfItems() == 0)
        return false;
    if (const auto field = tokenField()) {
        const auto cells = field->tokenCells();
        const auto found = std::ranges::find(cells, refTo(this));
        // A token that is already part of the selection keeps it, so that the menu can apply to
        // all selected tokens; any other token is selected alone first.
        if (found != cells.end() && !field->selectedTokenRange().contains(std::size_t(found - cells.begin())))
            field->selectTokensInRange({std::size_t(found - cells.begin()), 1});
    }
    menu->popUpBelow(frame, view);
    return true;
}

void UxTokenAttachmentCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    drawTokenWithFrame(context, frame, view);
}

void UxTokenAttachmentCell::drawTokenWithFrame(UxGraphicsContext& context, UxRect frame, UxView&)
{
    // One point at each side leaves a gap of two between neighbouring tokens.
    const auto bezel = context.alignedToPixels(frame.insetBy(1, lineGap));
    // The radius is capped at half the height, so a very low bezel ends in half circles.
    context.fill(UxBezierPath::withRoundedRect(bezel, std::min(cornerRadius, bezel.height / 2)), tokenTintColor());
    // The title rectangle gives the text its sides; it is centred on the bezel's height.
    const auto title = titleRectForBounds(frame);
    auto& text = _titleLayout(attributedStringValue());
    // Measured at the width that is really available, since the frame may be narrower than the
    // title.
    const double textHeight = text.sizeForWidth(title.width).height;
    const double top = frame.y + std::floor((frame.height - textHeight) / 2);
    // The clip keeps a title or picture that is too large from painting over neighbouring tokens.
    context.withClip(UxBezierPath::withRect(frame), [&] {
        text.draw(context, {title.x, top, title.width, textHeight}, {});
        // hasMenu comes last because it asks the delegate, which is then only troubled for hovered
        // or emphasised tokens.
        const bool showsArrow = (_isHovered || interiorBackgroundStyle() == UxBackgroundStyle::Emphasized) && hasMenu();
        if (const auto image = pullDownImage(); image && showsArrow) {
            const auto arrow = pullDownRectForBounds(frame);
            const auto size = image->size();
            context.drawImage(*image,
                context.alignedToPixels({arrow.x, top + (textHeight - size.height) / 2, size.width, size.height}),
                textColor());
        }
    });
}

std::vector<UxAccessibilityAttribute> UxTokenAttachmentCell::accessibilityAttributeNames() const
{
    auto names = UxTextAttachmentCell::accessibilityAttributeNames();
    for (const auto name : {UxAccessibilityAttribute::Selected, UxAccessibilityAttribute::Title}) {
        // The base class may already list a name, and each should appear once.
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return names;
}

UxAccessibilityValue UxTokenAttachmentCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto field = tokenField();
    const auto cells = field ? field->tokenCells() : std::vector<Ref<UxTokenAttachmentCell>>();
    const auto found = std::ranges::find(cells, refTo(this));
    // None when the cell is no longer in its field; the cell then counts as not selected.
    const auto index = found == cells.end() ? std::nullopt : std::optional(std::size_t(found - cells.begin()));
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Button;
    case UxAccessibilityAttribute::RoleDescription: return localizedString("token");
    case UxAccessibilityAttribute::Title: return spokenTitle(attributedStringValue());
    case UxAccessibilityAttribute::Value: return std::monostate();
    // An index exists only if the field listed this cell, so the field is not null when it is
    // used.
    case UxAccessibilityAttribute::Selected: return index && field->selectedTokenRange().contains(*index);
    case UxAccessibilityAttribute::Position:
    case UxAccessibilityAttribute::Size: {
        const auto frame = frameInField();
        if (!frame)
            return std::monostate();
        // A frame likewise implies a field, so this needs no check of its own.
        const auto onScreen = field->convertRectToScreen(*frame);
        if (attribute == UxAccessibilityAttribute::Size)
            return onScreen.size();
        return onScreen.origin();
    }
    default: return UxTextAttachmentCell::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> UxTokenAttachmentCell::accessibilityActionNames() const
{
    if (hasMenu())
        return {UxAccessibilityAction::Press, UxAccessibilityAction::ShowMenu};
    return {UxAccessibilityAction::Press};
}

bool UxTokenAttachmentCell::accessibilityPerformAction(UxAccessibilityAction action)
{
    const auto field = tokenField();
    const auto frame = frameInField();
    // A frame exists only for a cell its field still lists, so the search below for the selection
    // is sure to find it.
    if (!field || !frame)
        return false;
    if (action == UxAccessibilityAction::ShowMenu)
        return popUpMenuBelowFrame(*frame, *field);
    if (action != UxAccessibilityAction::Press)
        return false;
    const auto cells = field->tokenCells();
    field->selectTokensInRange({std::size_t(std::ranges::find(cells, refTo(this)) - cells.begin()), 1});
    return true;
}

std::optional<UxRect> UxTokenAttachmentCell::frameInField() const
{
    const auto field = tokenField();
    if (!field)
        return std::nullopt;
    const auto cells = field->tokenCells();
    const auto found = std::ranges::find(cells, refTo(this));
    // The place in tokenCells serves as the token's index in the field.
    return found == cells.end() ? std::nullopt : field->frameOfTokenAtIndex(std::size_t(found - cells.begin()));
}

}
