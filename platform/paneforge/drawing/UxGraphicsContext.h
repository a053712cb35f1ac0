#pragma once

#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxColor.h"

#include <functional>
#include <optional>

namespace dayloom {

class UxImage;
struct Canvas;

enum class UxCompositingOperation { SourceOver, SourceIn, SourceAtop, Overlay, Copy };

/// Draws into a view or an image, in its own coordinates. Text and images come out upright whichever way y runs.
/// Text is drawn by `UxAttributedString::drawInRect`.
class UxGraphicsContext {
public:
    explicit UxGraphicsContext(Canvas& canvas);
    UxGraphicsContext(const UxGraphicsContext&) = delete;
    ~UxGraphicsContext();

    /// Whether y runs down.
    bool isFlipped() const;
    /// Pixels to a point.
    double scale() const;
    /// The rectangle with its edges moved to the nearest pixel boundaries.
    UxRect alignedToPixels(UxRect rect) const;

    /// Holds for all further drawing in this context.
    void setCompositingOperation(UxCompositingOperation operation);

    void fillRect(UxRect rect, const UxColor& color);
    void fill(const UxBezierPath& path, const UxColor& color);
    void stroke(const UxBezierPath& path, const UxColor& color, double lineWidth = 1);
    void fillGradient(UxRect rect, UxPoint start, const UxColor& startColor, UxPoint end, const UxColor& endColor);

    /// With a tint, draws the image's shape in that colour. A template without one gets the label colour.
    void drawImage(const UxImage& image, UxRect rect, std::optional<UxColor> tint = {}, double opacity = 1);

    /// Runs the drawing with everything outside the path left untouched.
    void withClip(const UxBezierPath& path, const std::function<void()>& drawing);

    Canvas& canvas() const { return _canvas; }

private:
    Canvas& _canvas;
    bool _hasChangedCompositing = false;
};

}
