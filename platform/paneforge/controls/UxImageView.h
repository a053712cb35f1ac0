#pragma once

#include "paneforge/controls/UxControl.h"
#include "paneforge/controls/UxImageCell.h"

namespace dayloom {

/// Shows an image. Clicks pass on to its superview.
class UxImageView : public UxControl {
public:
    /// A view that is laid out by constraints.
    static Ref<UxImageView> withImage(Ref<UxImage> image);

    UxImageCell* cell() const { return static_cast<UxImageCell*>(UxControl::cell()); }

    const Ref<UxImage>& image() const { return cell()->image(); }
    void setImage(Ref<UxImage> image) { cell()->setImage(std::move(image)); }
    void setImageScaling(UxImageScaling scaling) { cell()->setImageScaling(scaling); }
    void setContentTintColor(std::optional<UxColor> color) { cell()->setContentTintColor(color); }

    /// An image that neither it nor its view describes is decoration.
    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    Ref<UxCell> makeCell() const override;
};

}
