#pragma once

namespace dayloom {

/// A fixed sRGB colour with components from 0 to 1. The toolkit's `UxColor` adds colours that follow the palette.
struct RwColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// The opaque colour 0xRRGGBB.
    static constexpr RwColor fromHex(unsigned rgb)
    {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }

    bool operator==(const RwColor&) const = default;
};

}
