/*
 * Owns the menu of a pop-up button, tracks which item is selected and draws the button's face. The
 * face shows the item set for display or else the selected one; menuDidChange copies its title and
 * image into the cell, so every change of selection, display or menu has to end there. The layout
 * methods split the bezel into leading padding, content and a trailing strip for the arrow.
 */
#include "paneforge/controls/UxPopUpButtonCell.h"

#include "paneforge/controls/ControlLookPrivate.h"
#include "paneforge/controls/UxControl.h"
#include "paneforge/drawing/UxGraphicsContext.h"

#include <cmath>

namespace dayloom {
namespace {

// Used both to reserve the strip and to centre the arrow in it, so that the title's room and the
// drawing agree.
constexpr double arrowWidth = 20;

}

UxPopUpButtonCell::~UxPopUpButtonCell()
{
    // An open menu keeps itself alive and would otherwise outlast its button.
    if (_menu)
        _menu->cancelTracking();
}

void UxPopUpButtonCell::init()
{
    UxButtonCell::init();
    setAlignment(UxTextAlignment::Natural);
    setImagePosition(UxImagePosition::ImageLeft);
    // From here on there is a menu, which the other methods use without a null check.
    setMenu(make<UxMenu>());
}

void UxPopUpButtonCell::setMenu(Ref<UxMenu> menu)
{
    UxAssert(menu != nullptr, "A pop-up button needs a menu");
    if (_menu) {
        _menu->cancelTracking();
        _menu->setOwner({});
    }
    _menu = std::move(menu);
    _menu->setOwner(refTo(this));
    // Drops a selection that belongs to the old menu and shows the new menu's first item instead,
    // unless nothing was selected on purpose.
    menuDidChange();
}

Ref<UxMenuItem> UxPopUpButtonCell::selectedItem() const
{
    // Null has two meanings in the field: with _selectsNothing set it is a real choice of nothing,
    // otherwise the first item stands in, without a check mark.
    return _selectedItem || _selectsNothing ? _selectedItem : _menu->itemAtIndex(0);
}

void UxPopUpButtonCell::selectItem(Ref<UxMenuItem> item)
{
    if (item && item->menu() != _menu)
        item = nullptr;
    _selectsNothing = !item;
    _shownItem = nullptr;
    // The new selection is stored before the marks change, because setOn calls back into
    // menuDidChange. Going from A to B, both callbacks already see B. The call at the end covers
    // the case where no mark changes.
    if (const auto old = std::exchange(_selectedItem, item); old && old != item)
        old->setOn(false);
    if (item)
        item->setOn(true);
    menuDidChange();
}

Ref<UxMenuItem> UxPopUpButtonCell::menuItem() const
{
    return _shownItem ? _shownItem : selectedItem();
}

void UxPopUpButtonCell::setMenuItem(Ref<UxMenuItem> item)
{
    // This changes neither the selection nor the check marks. The item need not be in the menu,
    // but then its later changes do not reach the cell.
    _shownItem = std::move(item);
    menuDidChange();
}

void UxPopUpButtonCell::drawBorderAndBackgroundWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    // The base class is named on purpose: a virtual call would reach the override below, which
    // calls this method again without end.
    UxButtonCell::drawBezelWithFrame(context, frame, view);
}

void UxPopUpButtonCell::drawTitleWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    drawTitle(context, attributedStringValue(), titleRectForBounds(frame), view);
}

UxEdgeInsets UxPopUpButtonCell::bezelInsets() const
{
    return {.top = 2, .bottom = 2};
}

UxSize UxPopUpButtonCell::cellSizeForBounds(UxRect bounds) const
{
    // The height is the same with and without a border, so that rows of pop-ups keep their rhythm.
    const auto size = UxButtonCell::cellSizeForBounds(bounds);
    const auto insets = bezelInsets();
    // One side's padding is swapped for the trailing room: at regular size with an arrow the width
    // grows by 20 - 9 = 11, and without an arrow it stays the same.
    return {size.width - contentPadding() + _trailingRoom(),
        std::max(size.height, bezelHeight(controlSize()) + insets.top + insets.bottom)};
}

UxRect UxPopUpButtonCell::drawingRectForBounds(UxRect bounds) const
{
    // A regular bezel 100 wide with an arrow leaves 100 - 9 - 20 = 71 for the content.
    auto content = bezelRectForBounds(bounds);
    takeLeading(content, contentPadding());
    takeTrailing(content, _trailingRoom());
    return content;
}

UxRect UxPopUpButtonCell::imageRectForBounds(UxRect bounds) const
{
    // The image keeps its place and size however narrow the button gets.
    auto content = bezelRectForBounds(bounds);
    // Only the size comes from the base class; the place is worked out here.
    const auto size = UxButtonCell::imageRectForBounds(bounds).size();
    takeLeading(content, contentPadding());
    return takeLeading(content, size.width).centering(size);
}

void UxPopUpButtonCell::drawBezelWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    drawBorderAndBackgroundWithFrame(context, frame, view);
    if (!showsArrow())
        return;
    auto bezel = bezelRectForBounds(frame);
    const auto center = takeTrailing(bezel, arrowWidth).center();
    context.stroke(
        UxBezierPath::withPoints({center + UxPoint{-3.5, -1.5}, center + UxPoint{0, 2}, center + UxPoint{3.5, -1.5}}),
        isEnabled() ? UxColor::secondaryLabelColor() : UxColor::disabledControlTextColor(), 1.4);
}

void UxPopUpButtonCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    if (image())
        drawImage(context, *image(), imageRectForBounds(frame), view);
    drawTitleWithFrame(context, frame, view);
}

UxAccessibilityValue UxPopUpButtonCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::PopUpButton;
    // The text on the face is the current choice, so it is reported as the value and not as the
    // button's name.
    case UxAccessibilityAttribute::Title: return {};
    case UxAccessibilityAttribute::Value: return title();
    default: return UxButtonCell::accessibilityAttributeValue(attribute);
    }
}

void UxPopUpButtonCell::menuDidChange()
{
    // Removing the selected B from A, B, C brings the face back to A. The field is cleared before
    // setOn, which may notify a menu the item has moved to.
    if (_selectedItem && _selectedItem->menu() != _menu)
        std::exchange(_selectedItem, nullptr)->setOn(false);
    // An emptied menu forgets a choice of nothing, so that the first item added later shows.
    if (_menu->items().empty())
        _selectsNothing = false;
    const auto shown = menuItem();
    setStringValue(shown ? shown->title() : std::string());
    setImage(shown ? shown->image() : nullptr);
}

void UxPopUpButtonCell::menuDidClose()
{
    setHighlighted(false);
    // The menu has had the pointer meanwhile; the next move tells where it is.
    mouseExited({});
}

void UxPopUpButtonCell::menuDidChooseItem(const Ref<UxMenuItem>& item)
{
    const auto control = as<UxControl>(controlView());
    if (!isEnabled())
        return;
    // Selecting comes first, so that the action reads the new selection. The item's actionName is
    // not consulted here; without an action of its own, the button's is sent.
    selectItem(item);
    if (const auto action = item->action())
        action(*item);
    else if (control)
        control->sendAction();
}

double UxPopUpButtonCell::contentPadding() const
{
    return controlSize() == UxControlSize::Regular ? 9 : 7;
}

double UxPopUpButtonCell::_trailingRoom() const
{
    return showsArrow() ? arrowWidth : contentPadding();
}

}
