#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxImage;

/// Arithmetic on colours.
class ZebDrawColorUtils {
public:
    /// How much light the colour gives, from 0 to 1.
    static double luminance(RwColor color);
    /// These keep the hue, and leave a colour alone that is dark or light enough.
    static RwColor darkenedToLuminance(RwColor color, double most);
    static RwColor lightenedToLuminance(RwColor color, double least);

    /// The colour in the shape of the mask; null without a mask.
    static Ref<UxImage> imageFromColor(const UxColor& color, const Ref<UxImage>& mask, UxSize size);
};

}
