#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// Tells its button when the pointer comes and goes.
class DlmColorPickerButtonCell : public UxButtonCell {
public:
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
};

/// One round colour button of the colour picker: a dot, with a ring while selected and a faint shade while the pointer
/// is over it or presses it.
class DlmColorPickerButton : public UxButton {
public:
    void init(UxRect frame, std::string symbolicColor, UxColor color);

    const std::string& symbolicColor() const { return _symbolicColor; }
    const UxColor& dotColor() const { return _dotColor; }
    const Ref<UxImage>& defaultImage() const { return _defaultImage; }
    const Ref<UxImage>& selectedImage() const { return _selectedImage; }
    const Ref<UxImage>& hoverImage() const { return _hoverImage; }
    const Ref<UxImage>& mouseDownImage() const { return _mouseDownImage; }

    /// Shows the dot, and the ring as the alternate image.
    void resetButton();
    /// Shows the shade while the pointer is over the button, and the usual look once it has gone.
    void isHovered(bool hovered);

    /// Tells the target without marking the colour as chosen: what is chosen is for the picker's maker to say.
    void performClick() override;
    void mouseDown(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;

protected:
    Ref<UxCell> makeCell() const override;

private:
    Ref<UxImage> _makeDefaultImage() const;
    Ref<UxImage> _makeSelectedImage() const;
    Ref<UxImage> _makeHoverImage(bool isMouseDown) const;

    std::string _symbolicColor;
    UxColor _dotColor;
    Ref<UxImage> _defaultImage;
    Ref<UxImage> _selectedImage;
    Ref<UxImage> _hoverImage;
    Ref<UxImage> _mouseDownImage;
    /// Whether the button was highlighted before the press, which the press does not change.
    std::optional<bool> _highlightBeforePress;
};

}
