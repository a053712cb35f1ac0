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
    /// What is drawn of the title in the frame: its short form where the button chose it, and without the light part
    /// where even that is too wide, so that the words that say what the item is stay whole.
    UxAttributedString shownTitle(
        const std::string& title, UxRect frame, const std::optional<std::string>& deemphasized) const;

    virtual void drawTitleInFrame(UxGraphicsContext& context, const std::string& title, UxRect frame,
        const std::optional<std::string>& deemphasized, UxView& view);

    void drawTitleWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    void drawBorderAndBackgroundWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    UxRect trackingRectForBounds(UxRect bounds) const override;
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;

    /// Whether the abbreviated title is drawn in place of the full one.
    bool useAlternateTitle() const { return _useAlternateTitle; }
    void setUseAlternateTitle(bool useAlternateTitle) { _useAlternateTitle = useAlternateTitle; }
    bool mouseOver() const { return _mouseOver; }
    /// Held weakly.
    Ref<PnUIInspectorContext> viewController() const { return _viewController.lock(); }
    /// Null unless the cell's button is of this class.
    Ref<PnUIPopUpButton> uiPopUpbutton() const { return _uiPopUpbutton.lock(); }

private:
    friend class PnUIPopUpButton;

    bool _useAlternateTitle = false;
    bool _mouseOver = false;
    Weak<PnUIInspectorContext> _viewController;
    Weak<PnUIPopUpButton> _uiPopUpbutton;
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
    Ref<PnUIInspectorContext> viewController() const { return cell()->viewController(); }

    /// At first the inspector's `expandedGadgetFont`. Set it before the button is first drawn.
    const UxFont& titleFont() const { return font(); }
    void setTitleFont(const UxFont& font) { setFont(font); }
    UxSize buttonSize() const;

    /// Also decides whether the item's title is abbreviated, until the next call.
    bool selectItemWithTag(long tag) override;
    Ref<UxView> hitTest(UxPoint point) override;

    /// The part of the title that is drawn in the light colour. Redraws the button.
    const std::optional<std::string>& deemphasizedString() const { return _deemphasizedString; }
    void setDeemphasizedString(std::optional<std::string> string);
    /// By full title. They take effect at the next `selectItemWithTag`.
    const std::map<std::string, std::string>& abbreviatedTitles() const { return _abbreviatedTitles; }
    void setAbbreviatedTitles(std::map<std::string, std::string> titles) { _abbreviatedTitles = std::move(titles); }
    /// The width that a title may have before it is abbreviated; 0 for that of the frame.
    double targetWidth() const { return _targetWidth; }
    void setTargetWidth(double width) { _targetWidth = width; }

protected:
    Ref<UxCell> makeCell() const override;

private:
    std::optional<std::string> _deemphasizedString;
    std::map<std::string, std::string> _abbreviatedTitles;
    double _targetWidth = 0;
};

}
