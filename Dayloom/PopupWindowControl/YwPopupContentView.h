#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// The rounded ground of a popup window. A click on it commits the field that is being edited.
class YwPopupContentView : public UxView {
public:
    /// Aligned, the outline lies half a point further in, where a stroke of one point is sharp.
    static UxBezierPath pushRoundedRectPath(UxRect rect, double cornerRadius, bool alignOnPixelCenter);

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    void mouseDown(const UxEvent& event) override;
};

}
