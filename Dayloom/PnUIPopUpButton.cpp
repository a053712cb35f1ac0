/*
 * Gives the inspector's pop-up buttons their look through a cell that picks the font and colours
 * and works out at each draw which text fits. Button and cell depend on each other: the cell holds
 * the button weakly and asks it for the font, the light part and the short titles, while the
 * button measures a title on selection by tag and tells the cell whether to use the short form.
 * Setup links the two and then installs the cell, replacing the one the button had.
 */
#include "Dayloom/PnUIPopUpButton.h"

#include "Dayloom/PnUIInspectorContext.h"
#include "basework/UxString.h"

namespace dayloom {
namespace {

/// The frames of neighbouring rows overlap by up to this much, so it belongs to neither.
constexpr double deadEdge = 3;

}

UxFont PnUIPopUpButtonCell::titleFont() const
{
    // During setup the link to the button is still unset, so the font comes from the inspector.
    // Once linked, the button's own font wins, which lets `setTitleFont` take effect.
    if (const auto button = _uiPopUpbutton.lock())
        return button->titleFont();
    const auto controller = _viewController.lock();
    return controller ? controller->expandedGadgetFont() : font();
}

UxColor PnUIPopUpButtonCell::textColor() const
{
    return PnUIInspectorContext::contentTextColor();
}

UxColor PnUIPopUpButtonCell::lightTextColor() const
{
    return PnUIInspectorContext::placeholderTextColor();
}

UxTextAttributes PnUIPopUpButtonCell::titleAttributes() const
{
    return {.font = titleFont(), .paragraphStyle = UxParagraphStyle{.lineBreakMode = UxLineBreakMode::TruncatingTail}};
}

const UxTextAttributes& PnUIPopUpButtonCell::currentTitleAttributesWithColor() const
{
    auto& attributes = isEnabled() ? _enabledTitleAttributes : _disabledTitleAttributes;
    if (!attributes) {
        attributes = titleAttributes();
        attributes->foregroundColor = isEnabled() ? textColor() : lightTextColor();
    }
    return *attributes;
}

UxAttributedString PnUIPopUpButtonCell::styledTitle(
    const std::string& title, const std::optional<std::string>& deemphasized) const
{
    UxAttributedString text(title, currentTitleAttributesWithColor());
    // `find` counts bytes but attribute ranges count UTF-16 units, so both numbers are converted.
    // In "Zoë (Work)" with "(Work)" light, the match is at byte 5 but at unit 4.
    if (const auto start = deemphasized ? title.find(*deemphasized) : title.npos; start != title.npos)
        text.addAttributes(
            {.foregroundColor = lightTextColor()}, {utf16Length(title.substr(0, start)), utf16Length(*deemphasized)});
    return text;
}

UxAttributedString PnUIPopUpButtonCell::shownTitle(
    const std::string& title, UxRect frame, const std::optional<std::string>& deemphasized) const
{
    const auto button = _uiPopUpbutton.lock();
    // The flag alone is not enough: the map may have been replaced since the selection, and `at`
    // throws for a missing title.
    const bool isAbbreviated = _useAlternateTitle && button && button->abbreviatedTitles().contains(title);
    const auto& shown = isAbbreviated ? button->abbreviatedTitles().at(title) : title;
    auto styled = styledTitle(shown, deemphasized);
    const auto start = deemphasized ? shown.find(*deemphasized) : shown.npos;
    // A title without the light part goes back whole, however wide, and is left to tail
    // truncation.
    if (start == shown.npos || styled.size().width <= titleRectForBounds(frame).width)
        return styled;
    // "Work (Shared)" without "(Shared)" leaves "Work ", whose trailing space is trimmed. The
    // empty second argument means that nothing is drawn light.
    return styledTitle(trimWhiteSpace(shown.substr(0, start) + shown.substr(start + deemphasized->size())), {});
}

void PnUIPopUpButtonCell::drawTitleInFrame(UxGraphicsContext& context, const std::string& title, UxRect frame,
    const std::optional<std::string>& deemphasized, UxView& view)
{
    drawTitle(context, shownTitle(title, frame, deemphasized), titleRectForBounds(frame), view);
}

void PnUIPopUpButtonCell::drawTitleWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    const auto button = _uiPopUpbutton.lock();
    drawTitleInFrame(context, title(), frame, button ? button->deemphasizedString() : std::nullopt, view);
}

void PnUIPopUpButtonCell::drawBorderAndBackgroundWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    frame.width -= 1;
    UxPopUpButtonCell::drawBorderAndBackgroundWithFrame(context, frame, view);
}

UxRect PnUIPopUpButtonCell::titleRectForBounds(UxRect bounds) const
{
    // Moves the title towards the left and widens it equally, so the right edge stays put: without
    // an image, x 10 and width 80 become 7 and 83, both ending at 90.
    const double shift = image() ? 1 : 3;
    auto rect = UxPopUpButtonCell::titleRectForBounds(bounds).offsetBy(-shift, 0);
    rect.width += shift;
    return rect;
}

UxRect PnUIPopUpButtonCell::trackingRectForBounds(UxRect bounds) const
{
    // A cell 24 high tracks the pointer over 17: 3 off the top and bottom, then 1 more. Rows that
    // overlap therefore do not both light up.
    auto rect = bounds.insetBy(0, deadEdge);
    rect.height -= 1;
    return rect;
}

void PnUIPopUpButtonCell::mouseEntered(const UxEvent& event)
{
    _mouseOver = true;
    UxPopUpButtonCell::mouseEntered(event);
}

void PnUIPopUpButtonCell::mouseExited(const UxEvent& event)
{
    _mouseOver = false;
    UxPopUpButtonCell::mouseExited(event);
}

void PnUIPopUpButton::init(const Ref<PnUIInspectorContext>& viewController)
{
    UxPopUpButton::init();
    setupAppearanceForPopUpButton(*this, viewController);
}

void PnUIPopUpButton::setupAppearanceForPopUpButton(
    UxPopUpButton& button, const Ref<PnUIInspectorContext>& viewController)
{
    const auto cell = make<PnUIPopUpButtonCell>();
    cell->_viewController = viewController;
    // Must come before the link to the button is set, or `titleFont` would return the button's
    // present font instead of the inspector's.
    cell->setFont(cell->titleFont());
    // The cast gives null for a button of another class. Such a button gets the look, but no light
    // part or short titles.
    cell->_uiPopUpbutton = as<PnUIPopUpButton>(refTo(&button));
    cell->setShowsBorderOnlyWhileMouseInside(true);
    button.setCell(cell);
    button.setAppearance(make<PnUIPopUpButtonAppearance>());
}

void PnUIPopUpButton::setDeemphasizedString(std::optional<std::string> string)
{
    _deemphasizedString = std::move(string);
    setNeedsDisplay();
}

UxSize PnUIPopUpButton::buttonSize() const
{
    return alignmentRectForFrame(frame()).size();
}

bool PnUIPopUpButton::selectItemWithTag(long tag)
{
    const auto item = menu()->itemWithTag(tag);
    // Decided before the base selects the item. A title 130 wide is abbreviated for a target of
    // 120, but not for a target of 0 in a frame 140 wide. An unknown tag clears the flag, and a
    // later change of width does not decide it anew.
    cell()->setUseAlternateTitle(item && _abbreviatedTitles.contains(item->title())
        && cell()->styledTitle(item->title(), _deemphasizedString).size().width
            > (_targetWidth != 0 ? _targetWidth : frame().width));
    setNeedsDisplay();
    return UxPopUpButton::selectItemWithTag(tag);
}

Ref<UxView> PnUIPopUpButton::hitTest(UxPoint point)
{
    // The frame is in the superview's coordinates, as is the point. Null in the outer 3 points
    // lets the neighbouring row have the click.
    return frame().insetBy(0, deadEdge).contains(point) ? UxPopUpButton::hitTest(point) : nullptr;
}

// `cell()` casts statically to this class, so an override must return it or a subclass.
Ref<UxCell> PnUIPopUpButton::makeCell() const
{
    return make<PnUIPopUpButtonCell>();
}

}
