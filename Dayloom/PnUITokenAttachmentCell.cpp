/*
 * Draws the tokens of an inspector's token field as plain text with an icon, and as a filled token
 * when `shouldShowToken` says so. Text, text size and cell size are each kept after first use, and
 * each builds on the one before, so a change to the text has to drop what was measured from it.
 * The represented object supplies the name and the icon, while the field, held weakly, supplies
 * font and colour. Drawing records where the cell was, and `markAsNeedsUpdate` uses that to redraw
 * little.
 */
#include "Dayloom/PnUITokenAttachmentCell.h"

#include "Dayloom/PnUITokenField.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "zebcore/ZebStringAdditions.h"

namespace dayloom {
namespace {

/// Room around the toolkit's token, for the status icon.
constexpr UxSize extraSize{4, 6};
constexpr double unlimitedLineWidth = 1'000'000;

}

void PnUITokenAttachmentCell::init(const Ref<PnUITokenField>& tokenField)
{
    UxTokenAttachmentCell::init();
    _tokenField = tokenField;
    setControlView(tokenField);
    if (tokenField)
        setFont(tokenField->font());
}

Ref<PnUITokenField> PnUITokenAttachmentCell::tokenField() const
{
    return _tokenField.lock();
}

bool PnUITokenAttachmentCell::shouldShowToken() const
{
    // A selected token shows even while it is still being typed; otherwise it must be both
    // completed and highlighted.
    if (interiorBackgroundStyle() == UxBackgroundStyle::Emphasized)
        return true;
    return isCompletedToken() && isHighlighted();
}

bool PnUITokenAttachmentCell::isSelectedToken() const
{
    // `shouldShowToken` is asked as well because subclasses narrow it: a cell that is emphasized
    // but drawn as plain text must not take the selected text colour.
    return interiorBackgroundStyle() == UxBackgroundStyle::Emphasized && shouldShowToken();
}

bool PnUITokenAttachmentCell::showsTokensOfItsSection() const
{
    const auto field = tokenField();
    // False just for an editable field that sits collapsed in an expandable container. Without a
    // field the answer is true.
    return !field || field->isExpanded() || !field->isInsideExpandableContainer() || !field->isGadgetEditable();
}

UxAttributedString PnUITokenAttachmentCell::displayAttributedStringForDisplayString(
    const std::string& displayString, const Ref<UxImage>& image)
{
    UxAttributedString text(directionalityIsolatedString(displayString));
    if (image) {
        // Both go in at the front, so the space is inserted first and the image then lands before
        // it: image, space, name. Index 0 below is thus the image and index 1 the space.
        text.replaceCharactersInRange({0, 0}, UxAttributedString(" "));
        text.replaceCharactersInRange({0, 0}, UxAttributedString::withAttachment(image));
        text.addAttributes({.baselineOffset = -2.0}, {0, 1});
        if (text.length() >= 2)
            text.addAttributes({.kern = 3.0}, {1, 1});
    }
    text.addAttributes(
        {.paragraphStyle = UxParagraphStyle{.lineBreakMode = UxLineBreakMode::TruncatingTail}}, text.wholeRange());
    return text;
}

void PnUITokenAttachmentCell::markAsNeedsUpdate()
{
    // A new free/busy answer changes the icon, which the kept text would otherwise go on showing. An icon of the same
    // size leaves every token where it is, so only this one is drawn again.
    const auto size = cellSize();
    // Both resets must stand between the two readings of the size, or the second would return the
    // kept value and a wider icon would go unnoticed.
    _dropCachedString();
    resetCachedSizeAttributes();
    const auto field = tokenField();
    if (!field)
        return;
    // A new size moves the tokens that follow, so the field has to update its layout, not just
    // this rectangle.
    if (cellSize() != size)
        return field->updateCellInside(std::static_pointer_cast<UxTokenAttachmentCell>(refTo(this)));
    // The frame is empty until the cell is first drawn, so there is no smaller area to redraw.
    if (_cachedCellFrame.isEmpty())
        return field->setNeedsDisplay();
    field->setNeedsDisplayInRect(_cachedCellFrame);
    // While the field is edited its editor shows the tokens, in coordinates of its own.
    if (const auto editor = field->currentEditor())
        editor->setNeedsDisplayInRect(editor->convertRectFromView(_cachedCellFrame, field.get()));
}

void PnUITokenAttachmentCell::resetCachedSizeAttributes()
{
    _cachedTextSize.reset();
    // -1 stands for not measured, since 0 is a real width for an empty text.
    _attributedStringWidth = -1;
    _boundsForCellSize = {};
    _cachedCellSize = {};
}

void PnUITokenAttachmentCell::setRepresentedObject(Ref<UxObject> object)
{
    // The base must have the new object first, because the icon and the name are both read from
    // it. The name is cleared separately, as `_dropCachedString` keeps it.
    UxTokenAttachmentCell::setRepresentedObject(std::move(object));
    _displayString.reset();
    _dropCachedString();
    _cachedAttributedString = _generateAttributedStringValue();
}

UxAttributedString PnUITokenAttachmentCell::attributedStringValue() const
{
    const auto style = interiorBackgroundStyle();
    const auto color = textColor();
    // The colour is baked into the text, so a change of selection or of colour makes the kept one
    // stale. The rebuilt text is then measured afresh.
    if (_cachedAttributedString && _cachedBackgroundStyle == style && _cachedTextColor == color)
        return *_cachedAttributedString;
    _cachedAttributedString = _generateAttributedStringValue();
    _cachedBackgroundStyle = style;
    _cachedTextColor = color;
    _cachedTextSize.reset();
    return *_cachedAttributedString;
}

void PnUITokenAttachmentCell::setAttributedStringValue(UxAttributedString text)
{
    resetCachedSizeAttributes();
    UxTokenAttachmentCell::setAttributedStringValue(text);
    _cachedAttributedString = std::move(text);
}

UxColor PnUITokenAttachmentCell::textColor() const
{
    if (isSelectedToken())
        return UxTokenAttachmentCell::textColor();
    const auto field = tokenField();
    return field ? field->tokenTextColor() : UxColor::labelColor();
}

UxColor PnUITokenAttachmentCell::tokenTintColor() const
{
    if (!shouldShowToken())
        return UxColor::clearColor();
    if (isCompletedToken())
        return UxTokenAttachmentCell::tokenTintColor();
    if (isHighlighted())
        return UxColor::withWhite(0.5);
    // An unfinished token is grey instead of the base's tint: 0.75 on a normal background, and the
    // darker 0.5 when highlighted or on another background.
    return UxColor::withWhite(interiorBackgroundStyle() == UxBackgroundStyle::Normal ? 0.75 : 0.5);
}

Ref<UxImage> PnUITokenAttachmentCell::pullDownImage() const
{
    if (isCompletedToken() && shouldShowToken())
        return UxTokenAttachmentCell::pullDownImage();
    // An empty image of the arrow's size keeps the layout the same whether or not the arrow shows.
    // It is made once and shared by the cells.
    static const auto blank = make<UxImage>(defaultPullDownImage()->size(), [](UxGraphicsContext&, UxRect) {});
    return blank;
}

UxSize PnUITokenAttachmentCell::cellSizeForBounds(UxRect bounds) const
{
    // One result is kept, for the last bounds asked about. A zero size marks it as missing.
    if (_cachedCellSize != UxSize() && bounds == _boundsForCellSize)
        return _cachedCellSize;
    _boundsForCellSize = bounds;
    auto size = cellSizeForTextSize(_textSize());
    if (_attributedStringWidth < 0)
        _attributedStringWidth = static_cast<float>(_textSize().width);
    // The arrow's width is given back if the title fits without it. With a base size of 80 by 16,
    // an arrow 9 wide and text 60 wide, a title rectangle of 70 gives 80 - 9 + 4 = 75 by 22; one
    // of exactly 60 gives 84 by 22.
    if (titleRectForBounds(bounds).width > _attributedStringWidth)
        size.width -= defaultPullDownImage()->size().width;
    _cachedCellSize = {size.width + extraSize.width, size.height + extraSize.height};
    return _cachedCellSize;
}

double PnUITokenAttachmentCell::cellBaselineOffset() const
{
    // As the base does it, with the text measured once.
    return -std::round((cellSize().height - _textSize().height) / 2 - font().descender());
}

UxSize PnUITokenAttachmentCell::_textSize() const
{
    if (!_cachedTextSize)
        _cachedTextSize = titleSize();
    return *_cachedTextSize;
}

UxRect PnUITokenAttachmentCell::titleRectForBounds(UxRect bounds) const
{
    auto rect = UxTokenAttachmentCell::titleRectForBounds(bounds);
    // The title takes over the arrow's room and 1 more. With an arrow 9 wide the width grows by
    // 10; from left to right x moves back by the same 10, so the right edge stays, and from right
    // to left x moves forward by 5.
    const double room = defaultPullDownImage()->size().width + 1.0;
    rect.y += 3.0;
    rect.width += room;
    rect.x += UxApplication::isRightToLeft() ? room - 5.0 : -room;
    return rect;
}

UxRect PnUITokenAttachmentCell::drawingRectForBounds(UxRect bounds) const
{
    auto rect = UxTokenAttachmentCell::drawingRectForBounds(bounds);
    rect.height += 10.0;
    return rect;
}

UxRect PnUITokenAttachmentCell::pullDownRectForBounds(UxRect bounds) const
{
    auto rect = UxTokenAttachmentCell::pullDownRectForBounds(bounds);
    rect.x += UxApplication::isRightToLeft() ? 2.0 : -2.0;
    // An arrow rectangle 9 high moves up by 6.
    rect.y -= (rect.height + 3.0) / 2;
    return rect;
}

UxRect PnUITokenAttachmentCell::cellFrameForTextContainer(
    UxSize containerSize, UxRect proposedLineFragment, UxPoint glyphPosition, std::size_t characterIndex)
{
    auto unlimited = proposedLineFragment;
    // The base gets a practically endless line, so that it reports the token's natural width
    // instead of one cut to the line.
    unlimited.width = unlimitedLineWidth;
    auto frame =
        UxTokenAttachmentCell::cellFrameForTextContainer(containerSize, unlimited, glyphPosition, characterIndex);
    const double lineWidth = proposedLineFragment.width;
    // From right to left a line starts at its right end, where the position may be off by up to 2
    // points.
    const bool isFirstOnLine =
        UxApplication::isRightToLeft() ? std::abs(glyphPosition.x - lineWidth) <= 2.0 : glyphPosition.x == 0;
    if (!isFirstOnLine && frame.width <= lineWidth)
        frame.width = lineWidth + 1.0;
    return frame;
}

void PnUITokenAttachmentCell::drawTokenWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    _cachedCellFrame = frame;
    // The view may be the field's editor, so the frame is converted to the field's coordinates,
    // which `markAsNeedsUpdate` expects.
    if (const auto field = tokenField(); field && &view != field.get())
        _cachedCellFrame = field->convertRectFromView(frame, &view);
    UxTokenAttachmentCell::drawTokenWithFrame(context, frame, view);
}

bool PnUITokenAttachmentCell::trackMouse(
    const UxEvent& event, UxRect cellFrame, UxView& controlView, std::size_t characterIndex)
{
    const auto field = tokenField();
    const auto delegate = field ? as<PnUITokenFieldDelegate>(field->delegate()) : nullptr;
    const auto self = std::static_pointer_cast<PnUITokenAttachmentCell>(refTo(this));
    // The delegate sees a double click first. If it takes it, the base does no tracking; if not,
    // the click goes on as usual.
    if (event.clickCount == 2 && delegate && delegate->doubleClickOnTokenCell(self))
        return true;
    return UxTokenAttachmentCell::trackMouse(event, cellFrame, controlView, characterIndex);
}

std::vector<UxAccessibilityAttribute> PnUITokenAttachmentCell::accessibilityAttributeNames() const
{
    // Built once, from the first cell that is asked, and shared by all later ones, so the list
    // must not depend on a cell's state.
    static const auto names = [this] {
        auto names = UxTokenAttachmentCell::accessibilityAttributeNames();
        names.push_back(UxAccessibilityAttribute::Description);
        return names;
    }();
    return names;
}

UxAccessibilityValue PnUITokenAttachmentCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (attribute == UxAccessibilityAttribute::Description) {
        // The icon's meaning is otherwise purely visual, so its description is passed on; without
        // an icon it is empty.
        const auto image = imageForRepresentedObject();
        return image ? image->accessibilityDescription() : std::string();
    }
    return UxTokenAttachmentCell::accessibilityAttributeValue(attribute);
}

bool PnUITokenAttachmentCell::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action != UxAccessibilityAction::ShowMenu)
        return UxTokenAttachmentCell::accessibilityPerformAction(action);
    const auto field = tokenField();
    const auto menu = field ? this->menu() : nullptr;
    if (!menu)
        return false;
    // The menu opens from a mouse event, and an accessibility action has none, so a right click at
    // the field's origin is made up, in window coordinates.
    const UxEvent press{.type = UxEventType::RightMouseDown,
        .window = field->window(),
        .locationInWindow = field->convertPointToView(field->bounds().origin(), nullptr),
        .modifierFlags = UxEventModifierFlags(8),
        .clickCount = 1};
    menu->popUpContextMenu(press, *field);
    return true;
}

UxAttributedString PnUITokenAttachmentCell::_generateAttributedStringValue() const
{
    const auto image = imageForRepresentedObject();
    const auto color = textColor();
    const auto& stored = storedText();
    // If the stored text already begins with this very image, it is kept with its other attributes
    // and just recoloured. The check for empty text must come first, as there would be no index 0
    // to read.
    if (!stored.isEmpty() && image && stored.attributesAtIndex(0).attachment == image) {
        auto text = stored;
        text.addAttributes({.foregroundColor = color}, text.wholeRange());
        return text;
    }
    if (!_displayString)
        _displayString = stringForRepresentedObject();
    auto text = displayAttributedStringForDisplayString(*_displayString, image);
    text.addAttributes({.foregroundColor = color}, text.wholeRange());
    // Applied after the text is put together, so that the space before the name gets the field's
    // font too.
    if (const auto field = tokenField())
        text.addAttributes({.font = field->font()}, text.wholeRange());
    return text;
}

void PnUITokenAttachmentCell::_dropCachedString()
{
    // `_displayString` stays, since a new icon or colour does not call for reading the name again;
    // `setRepresentedObject` clears it. Resetting the style and colour makes the next
    // `attributedStringValue` build the text anew.
    _cachedAttributedString.reset();
    _cachedTextSize.reset();
    _cachedBackgroundStyle.reset();
    _cachedTextColor.reset();
}

}
