#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxGraphicsContext;
class UxImage;
class UxView;

/// How the centre of a layer's contents fills the room between its edges.
enum class LxContentsScaling { Stretch, Repeat };

/// What a view shows without drawing: a background, an image and a border, beneath whatever the view draws.
class LxLayer {
public:
    explicit LxLayer(UxView& view);
    LxLayer(const LxLayer&) = delete;

    const UxColor& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const UxColor& color);
    const UxColor& borderColor() const { return _borderColor; }
    void setBorderColor(const UxColor& color);
    double borderWidth() const { return _borderWidth; }
    void setBorderWidth(double width);
    double cornerRadius() const { return _cornerRadius; }
    void setCornerRadius(double radius);

    const Ref<UxImage>& contents() const { return _contents; }
    void setContents(Ref<UxImage> image);
    /// The part of the image, in its unit square with y up, that scales; the edges around it keep their size.
    UxRect contentsCenter() const { return _contentsCenter; }
    void setContentsCenter(UxRect center);
    LxContentsScaling contentsScaling() const { return _contentsScaling; }
    void setContentsScaling(LxContentsScaling scaling);

    void draw(UxGraphicsContext& context, UxRect bounds) const;

    /// Has no effect: contents are always drawn at the scale of the screen.
    double contentsScale() const { return _contentsScale; }
    void setContentsScale(double value) { _contentsScale = value; }
    /// Has no effect: a layer never animates by itself.
    const std::vector<std::string_view>& disabledActions() const { return _disabledActions; }
    void setDisabledActions(std::vector<std::string_view> value) { _disabledActions = std::move(value); }

private:
    template<class T>
    void _set(T& property, T value);
    void _drawContents(UxGraphicsContext& context, UxRect bounds) const;

    UxView& _view;
    UxColor _backgroundColor;
    UxColor _borderColor;
    double _borderWidth = 0;
    double _cornerRadius = 0;
    Ref<UxImage> _contents;
    UxRect _contentsCenter{0, 0, 1, 1};
    LxContentsScaling _contentsScaling = LxContentsScaling::Stretch;
    double _contentsScale = 1;
    std::vector<std::string_view> _disabledActions;
};

}
