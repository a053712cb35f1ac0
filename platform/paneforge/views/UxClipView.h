#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// Shows a part of a larger document view, whose frame it keeps at the origin. It is flipped when the document is.
/// While either changes size, the view stays as far from the document's top and leading edge as it was.
class UxClipView : public UxView {
public:
    const Ref<UxView>& documentView() const { return _documentView; }
    void setDocumentView(Ref<UxView> view);

    /// Moves the origin of the bounds as near to the point as the document allows.
    void scrollToPoint(UxPoint point);
    /// Scrolls as little as will show the rectangle.
    void reveal(UxRect rect);

    bool isFlipped() const override;
    /// Within a scroll view that draws its background, so that what the document leaves clear is a plain ground.
    bool isOpaque() const override;
    void setFrameSize(UxSize size) override;

private:
    /// How far the origin can go along each axis; negative when the document is the smaller.
    UxPoint _slack() const;
    /// Turns an origin into a distance from the top and leading edges, and back.
    UxPoint _mirrored(UxPoint point) const;
    void _keepPosition();

    Ref<UxView> _documentView;
    UxPoint _distanceFromStart;
    UxHandle _documentObservation;
};

}
