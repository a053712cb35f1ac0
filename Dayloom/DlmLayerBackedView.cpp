/*
 * Draws a view through its layer alone, from a background colour or an image with a stretchable
 * centre. The stored image and centre reach the layer through updateContentsAttributes, which
 * updateLayer repeats while there is an image. The announced size is that of the image, or else
 * the one set by hand.
 */
#include "Dayloom/DlmLayerBackedView.h"

#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {

void DlmLayerBackedView::init(UxRect frame)
{
    UxView::init(frame);
    setPostsFrameChangedNotifications(false);
    setPostsBoundsChangedNotifications(false);
}

void DlmLayerBackedView::init(const UxColor& color, bool isOpaque)
{
    init();
    // The base init has to run first, since the colour goes straight to the layer.
    layer()->setBackgroundColor(color);
    _isOpaque = isOpaque;
}

void DlmLayerBackedView::init(Ref<UxImage> image, bool isOpaque)
{
    init();
    _image = std::move(image);
    _isOpaque = isOpaque;
    updateContentsAttributes();
}

Ref<DlmLayerBackedView> DlmLayerBackedView::viewWithSRGB(double red, double green, double blue, double alpha)
{
    // An alpha of 0.5 gives a view that reports itself as not opaque, so what lies behind it still
    // gets drawn.
    return make<DlmLayerBackedView>(UxColor::withSRGB(red, green, blue, alpha), alpha == 1);
}

void DlmLayerBackedView::setContentsImage(Ref<UxImage> image)
{
    _image = std::move(image);
    layer()->setContents(_image);
    layer()->setContentsCenter({0, 0, 1, 1});
    invalidateIntrinsicContentSize();
}

void DlmLayerBackedView::setContentsImage(Ref<UxImage> image, UxRect contentCenter)
{
    _image = std::move(image);
    _contentsCenter = contentCenter;
    updateContentsAttributes();
    invalidateIntrinsicContentSize();
}

void DlmLayerBackedView::updateContentsAttributes()
{
    updateContentsAttributesForView(*this, _image, _contentsCenter);
}

void DlmLayerBackedView::updateContentsAttributesForView(UxView& view, const Ref<UxImage>& image, UxRect contentCenter)
{
    // A null image is still handed on, which clears the contents; scale and centre are then left
    // as they were.
    view.layer()->setContents(image);
    if (!image)
        return;
    view.layer()->setContentsScale(view.backingScaleFactor());
    view.layer()->setContentsCenter(contentCenter);
}

void DlmLayerBackedView::setIntrinsicContentSize(UxSize size)
{
    // The exchange stores the new size and compares the old one, so setting the same size twice
    // causes no second layout pass.
    if (std::exchange(_contentSize, size) != size)
        invalidateIntrinsicContentSize();
}

void DlmLayerBackedView::disableAnimatedLayerActions()
{
    disableAnimatedActionsForLayer(*layer());
}

// Excluding a key leaves it out of the disabled list, so its changes may still animate. With both
// defaults, nine actions are disabled.
void DlmLayerBackedView::disableAnimatedActionsForLayer(LxLayer& layer, bool excludingPosition, bool excludingBounds)
{
    std::vector<std::string_view> actions{
        "onOrderOut", "onOrderIn", "frame", "opacity", "contents", "sublayers", "contentsScale"};
    if (!excludingBounds)
        actions.push_back("bounds");
    if (!excludingPosition)
        actions.push_back("position");
    layer.setDisabledActions(std::move(actions));
}

UxSize DlmLayerBackedView::intrinsicContentSize() const
{
    return _image ? _image->size() : _contentSize;
}

void DlmLayerBackedView::updateLayer()
{
    if (_image)
        updateContentsAttributes();
}

}
