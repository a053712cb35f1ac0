#pragma once

#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/drawing/UxAppearance.h"

#include <map>

namespace dayloom {

class PnUIInspectorContext;
class PnUIPopUpButton;

/// The appearance of the inspector's pop-up buttons.
class PnUIPopUpButtonAppearance : public UxAppearance {
public:
    void init() { UxAppearance::init("ZebInspector"); }
    bool allowsVibrancy() const override { return true; }
};

/// Draws a pop-up's title in the inspector's font and colours, close to the leading edge.
class PnUIPopUpButtonCell : public UxPopUpButtonCell {
public:
    virtual UxFont titleFont() const;
    UxColor textColor() const;
    UxColor lightTextColor() const;
    UxTextAttributes titleAttributes() const;
    /// For the cell as enabled or disabled. Each set is built on first use and never again.
    const UxTextAttributes& currentTitleAttributesWithColor() const;
    /// The text in the current attributes, with the first occurrence of the other in the light colour.
    UxAttributedString styledTitle(const std::string& title, const std::optional<std::string>& deemphasized) const;

    virtual void drawTitleInFrame(UxGraphicsContext& context, const std::string& title, UxRect frame,
        const std::optional<std::string>& deemphasized, UxView& view);

    void drawTitleWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    void drawBorderAndBackgroundWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    UxRect trackingRectForBounds(UxRect bounds) const override;
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;

    /// Whether the abbreviated title is drawn in place of the full one.
    bool useAlternateTitle = false;
    bool mouseOver = false;
    Weak<PnUIInspectorContext> viewController;
    /// Set only when the cell's button is of this class.
    Weak<PnUIPopUpButton> uiPopUpbutton;

private:
    mutable std::optional<UxTextAttributes> _enabledTitleAttributes;
    mutable std::optional<UxTextAttributes> _disabledTitleAttributes;
};

/// The inspector's pop-up button, which looks like text until the pointer is over it.
class PnUIPopUpButton : public UxPopUpButton {
public:
    void init(const Ref<PnUIInspectorContext>& viewController);
    /// Gives any pop-up button the look. It gets a new cell, and with it an empty menu.
    static void setupAppearanceForPopUpButton(UxPopUpButton& button, const Ref<PnUIInspectorContext>& viewController);

    PnUIPopUpButtonCell* cell() const { return static_cast<PnUIPopUpButtonCell*>(UxControl::cell()); }
    Ref<PnUIInspectorContext> viewController() const { return cell()->viewController.lock(); }

    /// At first the inspector's `expandedGadgetFont`. Set it before the button is first drawn.
    const UxFont& titleFont() const { return font(); }
    void setTitleFont(const UxFont& font) { setFont(font); }
    UxSize buttonSize() const;

    /// Also decides whether the item's title is abbreviated, until the next call.
    bool selectItemWithTag(long tag) override;
    Ref<UxView> hitTest(UxPoint point) override;

    /// The part of the title that is drawn in the light colour.
    std::optional<std::string> deemphasizedString;
    /// By full title.
    std::map<std::string, std::string> abbreviatedTitles;
    /// The width that a title may have before it is abbreviated; 0 for that of the frame.
    double targetWidth = 0;

protected:
    Ref<UxCell> makeCell() const override;
};

}
