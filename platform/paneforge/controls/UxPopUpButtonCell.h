#pragma once

#include "paneforge/controls/UxButtonCell.h"
#include "paneforge/controls/UxMenu.h"

namespace dayloom {

/// Keeps a menu and its selected item, and shows that item's title and image beside an arrow.
class UxPopUpButtonCell : public UxButtonCell, public UxMenuOwner {
public:
    ~UxPopUpButtonCell() override;

    void init();

    /// Never null.
    const Ref<UxMenu>& menu() const { return _menu; }
    void setMenu(Ref<UxMenu> menu);

    /// The first item is selected until another is, and again once that one has left the menu.
    Ref<UxMenuItem> selectedItem() const;
    /// Null selects nothing. It replaces the item given to `setMenuItem`.
    void selectItem(Ref<UxMenuItem> item);
    /// The item that the closed button shows: the selected one, unless another has been set since.
    Ref<UxMenuItem> menuItem() const;
    void setMenuItem(Ref<UxMenuItem> item);

    /// The bezel; called only while the border shows.
    virtual void drawBorderAndBackgroundWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view);
    /// The frame is that of the whole cell.
    virtual void drawTitleWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view);

    UxEdgeInsets bezelInsets() const override;
    /// Wide enough for the item that is shown.
    UxSize cellSizeForBounds(UxRect bounds) const override;
    UxRect drawingRectForBounds(UxRect bounds) const override;
    UxRect imageRectForBounds(UxRect bounds) const override;
    void drawBezelWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) final;
    void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    void menuDidChange() override;
    void menuDidClose() override;
    void menuDidChooseItem(const Ref<UxMenuItem>& item) override;

protected:
    double contentPadding() const override;
    /// True at first.
    virtual bool showsArrow() const { return true; }

private:
    double _trailingRoom() const;

    Ref<UxMenu> _menu;
    Ref<UxMenuItem> _selectedItem;
    Ref<UxMenuItem> _shownItem;
    bool _selectsNothing = false;
};

}
