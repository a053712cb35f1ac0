#pragma once

#include "Dayloom/keystrip/DlmFastStackView.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom {

class UxImage;

/// Draws its image from its leading edge, cut off at the other.
class DlmBackgroundImageView : public UxView {
public:
    void init(Ref<UxImage> backgroundImage);

    const Ref<UxImage>& backgroundImage() const { return _backgroundImage; }
    void setBackgroundImage(Ref<UxImage> image);

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    Ref<UxImage> _backgroundImage;
};

/// Fills itself with a colour, or tiles a pattern image from its leading edge.
class DlmBackgroundColorView : public UxView {
public:
    void init(const UxColor& backgroundColor);
    void init(Ref<UxImage> pattern);

    const UxColor& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const UxColor& color);
    const Ref<UxImage>& patternImage() const { return _pattern; }

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;

private:
    UxColor _backgroundColor;
    Ref<UxImage> _pattern;
};

/// One time item: equal segments side by side, the first marked as the start of the item.
class DlmBackgroundSegmentView : public DlmFastStackView {
public:
    /// No segments for a count below 1.
    void init(int segments);

    int segments() const { return _segments; }

private:
    int _segments = 0;
};

}
