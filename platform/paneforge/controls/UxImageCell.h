#pragma once

#include "paneforge/controls/UxCell.h"

namespace dayloom {

enum class UxImageScaling { ProportionallyDown = 0, AxesIndependently = 1, None = 2, ProportionallyUpOrDown = 3 };

/// Where an image of the size is drawn in the room: scaled as asked, and centred.
UxRect UxScaledImageRect(UxSize size, UxRect room, UxImageScaling scaling);

/// Draws its image in the middle of its frame.
class UxImageCell : public UxCell {
public:
    void init(Ref<UxImage> image = {});

    UxImageScaling imageScaling() const { return _imageScaling; }
    void setImageScaling(UxImageScaling scaling);
    /// The colour of a template image; without one, that of text.
    void setContentTintColor(std::optional<UxColor> color);

    UxSize cellSizeForBounds(UxRect bounds) const override;
    double firstBaselineOffsetFromTop() const override { return 0; }
    double lastBaselineOffsetFromBottom() const override { return 0; }
    void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    UxImageScaling _imageScaling = UxImageScaling::ProportionallyDown;
    std::optional<UxColor> _contentTintColor;
};

/// How much of an image shows in a disabled cell.
inline constexpr double UxDisabledImageOpacity = 0.45;

}
