#pragma once

#include "paneforge/controls/UxImageCell.h"

namespace dayloom {

enum class UxButtonType {
    /// Stays pressed from one click to the next.
    PushOnPushOff = 1,
    /// A check box. With an image of its own it shows that, and the alternate image while on or highlighted.
    Switch = 3,
    /// Turns the radio buttons with the same superview off.
    Radio = 4,
    /// Shows the alternate image and title while pressed.
    MomentaryChange = 5,
    MomentaryPushIn = 7,
};

/// `Left` is the side on which the interface begins, and `Right` the other.
enum class UxImagePosition { NoImage = 0, ImageOnly = 1, ImageLeft = 2, ImageRight = 3 };

/// A title and an image on an optional bezel. It starts as a bordered push button; its title is its string value.
class UxButtonCell : public UxCell {
public:
    void init(std::string title = {});

    UxButtonType buttonType() const { return _type; }
    /// Check boxes and radio buttons lose the border and get their box before the title.
    void setButtonType(UxButtonType type);
    bool isOn() const { return _isOn; }
    void setOn(bool on);

    virtual std::string title() const { return stringValue(); }
    const UxAttributedString& attributedAlternateTitle() const { return _alternateTitle; }
    void setAttributedAlternateTitle(UxAttributedString title);
    const Ref<UxImage>& alternateImage() const { return _alternateImage; }
    void setAlternateImage(Ref<UxImage> image);
    /// Until it is set, an image stands before the title, or alone where there is none.
    UxImagePosition imagePosition() const;
    void setImagePosition(UxImagePosition position);
    void setImageScaling(UxImageScaling scaling);
    /// Keeps an image beside the title when the cell is wider than the two need, instead of at its edge.
    bool imageHugsTitle() const { return _imageHugsTitle; }
    void setImageHugsTitle(bool hugs);
    /// The colour of a template image; without one, that of the title.
    void setContentTintColor(std::optional<UxColor> color);

    bool showsBorderOnlyWhileMouseInside() const { return _showsBorderOnlyWhileMouseInside; }
    void setShowsBorderOnlyWhileMouseInside(bool onlyWhileInside);
    /// When false, a press does not change how the cell looks.
    void setShowsHighlight(bool showsHighlight);
    /// "\r" makes the default button, which has the accent colour; "\x1b" is Escape.
    const std::string& keyEquivalent() const { return _keyEquivalent; }
    void setKeyEquivalent(std::string key);

    /// How far the bezel, which constraints refer to, lies inside the frame.
    virtual UxEdgeInsets bezelInsets() const { return {}; }
    UxRect bezelRectForBounds(UxRect bounds) const;
    virtual UxRect imageRectForBounds(UxRect bounds) const;
    /// Where the pointer counts as inside, for a border that shows only then.
    virtual UxRect trackingRectForBounds(UxRect bounds) const { return bounds; }
    UxBezierPath focusRingMaskForBounds(UxRect bounds) const;

    /// Called only while the border shows.
    virtual void drawBezelWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view);
    /// The frames are the image rectangle and the title rectangle; the title is centred in the latter's height.
    virtual void drawImage(UxGraphicsContext& context, const UxImage& image, UxRect frame, UxView& view);
    virtual void drawTitle(UxGraphicsContext& context, const UxAttributedString& title, UxRect frame, UxView& view);

    UxBackgroundStyle interiorBackgroundStyle() const override;
    UxSize cellSizeForBounds(UxRect bounds) const override;
    UxRect drawingRectForBounds(UxRect bounds) const override;
    UxRect titleRectForBounds(UxRect bounds) const override;
    double firstBaselineOffsetFromTop() const override;
    double lastBaselineOffsetFromBottom() const override;
    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    void mouseEntered(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    /// The room that the content has on either side, inside the bezel.
    virtual double contentPadding() const;
    virtual UxColor bezelColor() const;

private:
    bool _isCheckable() const;
    bool _drawsBox() const { return _isCheckable() && !image(); }
    bool _isPressed() const { return isHighlighted() && _showsHighlight; }
    bool _showsAlternate() const;
    UxSize _imageSize() const;
    UxRect _takeImageStrip(UxRect& content) const;
    void _drawBox(UxGraphicsContext& context, UxRect box) const;

    UxButtonType _type = UxButtonType::MomentaryPushIn;
    UxAttributedString _alternateTitle;
    Ref<UxImage> _alternateImage;
    std::optional<UxImagePosition> _imagePosition;
    UxImageScaling _imageScaling = UxImageScaling::None;
    std::optional<UxColor> _contentTintColor;
    std::string _keyEquivalent;
    bool _isOn = false;
    bool _imageHugsTitle = false;
    bool _showsBorderOnlyWhileMouseInside = false;
    bool _showsHighlight = true;
    bool _isMouseInside = false;
};

}
