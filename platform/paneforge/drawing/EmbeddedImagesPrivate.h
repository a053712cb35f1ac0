#pragma once

#include <span>
#include <string_view>

namespace dayloom {

struct EmbeddedImage {
    std::string_view name;
    /// The side of a square icon in points; 0 for the size that the picture itself states.
    double size;
    const char* svg;
};

/// The build writes this table from `resources/`.
std::span<const EmbeddedImage> embeddedImages();

}
