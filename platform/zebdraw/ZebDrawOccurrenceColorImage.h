#pragma once

#include "paneforge/drawing/UxImage.h"
#include "zebdraw/ZebDrawOccurrenceColor.h"
#include "zebdraw/ZebDrawTileOptions.h"

namespace dayloom {

/// The background of an event: a bar on the leading edge, and beside it a ground that can be stretched or repeated.
class ZebDrawOccurrenceColorImage : public UxImage {
public:
    static constexpr double colorBarWidth = 3;

    void init(const ZebDrawOccurrenceColor& color, const ZebDrawTileOptions& options);

    /// The colour of the ground.
    const UxColor& mainColor() const { return _mainColor; }
    /// The colour of the bar, which stands out from the ground.
    const UxColor& stripeColor() const { return _stripeColor; }

private:
    UxColor _mainColor;
    UxColor _stripeColor;
};

}
