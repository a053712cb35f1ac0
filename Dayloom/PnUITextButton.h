#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// Lays a text button out tightly, and turns it white on the accent colour while it is pressed.
class PnUITextButtonCell : public UxButtonCell {
public:
    UxEdgeInsets bezelInsets() const override;
    UxBackgroundStyle interiorBackgroundStyle() const override;
    UxSize cellSizeForBounds(UxRect bounds) const override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    void drawImage(UxGraphicsContext& context, const UxImage& image, UxRect frame, UxView& view) override;
    void drawTitle(UxGraphicsContext& context, const UxAttributedString& title, UxRect frame, UxView& view) override;
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;

    bool mouseOver() const { return _mouseOver; }
    /// The image as it was before the button got the keyboard.
    const Ref<UxImage>& originalImage() const { return _originalImage; }
    void setOriginalImage(Ref<UxImage> value) { _originalImage = std::move(value); }

private:
    bool _mouseOver = false;
    Ref<UxImage> _originalImage;
};

/// A small button that looks like text until the pointer is over it, and turns blue while it has the keyboard.
class PnUITextButton : public UxButton {
public:
    void init();

    PnUITextButtonCell* cell() const { return static_cast<PnUITextButtonCell*>(UxControl::cell()); }

    const std::string& text() const { return stringValue(); }
    const UxTextAttributes& textAttributes() const { return _textAttributes; }
    void setTitle(std::string text, UxTextAttributes attributes);

    bool acceptsFirstResponder() const override { return true; }
    bool allowsVibrancy() const override { return !cell()->mouseOver(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

protected:
    Ref<UxCell> makeCell() const override;

private:
    UxAttributedString _textInColor(const std::string& text, std::optional<UxColor> color) const;

    UxTextAttributes _textAttributes;
};

}
