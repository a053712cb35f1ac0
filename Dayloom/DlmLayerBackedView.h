#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

/// A cheap view whose whole appearance is its layer: a colour or a stretchable image. It posts no geometry
/// notifications and is invisible to assistive technology.
class DlmLayerBackedView : public UxView {
public:
    void init(UxRect frame = {});
    void init(const UxColor& color, bool isOpaque);
    void init(Ref<UxImage> image, bool isOpaque = true);
    /// Opaque exactly when the alpha is 1.
    static Ref<DlmLayerBackedView> viewWithSRGB(double red, double green, double blue, double alpha = 1);

    const Ref<UxImage>& image() const { return _image; }
    /// Only stores the image; the layer follows at its next update.
    void setImage(Ref<UxImage> image) { _image = std::move(image); }
    /// Shows the image, stretched as a whole.
    void setContentsImage(Ref<UxImage> image);
    /// Shows the image, stretching only the centre, which is given in its unit square.
    void setContentsImage(Ref<UxImage> image, UxRect contentCenter);
    void updateContentsAttributes();
    static void updateContentsAttributesForView(UxView& view, const Ref<UxImage>& image, UxRect contentCenter);

    /// The size to announce while there is no image.
    void setIntrinsicContentSize(UxSize size);
    /// The stretched centre of the image, in its unit square.
    UxRect contentsCenter() const { return _contentsCenter; }
    void setIsOpaque(bool isOpaque) { _isOpaque = isOpaque; }
    void setAcceptsFirstResponder(bool accepts) { _acceptsFirstResponder = accepts; }

    void disableAnimatedLayerActions();
    static void disableAnimatedActionsForLayer(
        LxLayer& layer, bool excludingPosition = false, bool excludingBounds = false);

    UxSize intrinsicContentSize() const override;
    void updateLayer() override;
    bool isOpaque() const override { return _isOpaque; }
    bool acceptsFirstResponder() const override { return _acceptsFirstResponder; }
    bool acceptsFirstMouse(const UxEvent&) const override { return true; }
    bool accessibilityIsIgnored() const override { return true; }

private:
    Ref<UxImage> _image;
    UxSize _contentSize{UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric};
    UxRect _contentsCenter{0, 0, 1, 1};
    bool _isOpaque = true;
    bool _acceptsFirstResponder = false;
};

}
