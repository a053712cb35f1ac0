#pragma once

#include <compare>

namespace dayloom {

/// The state of an event, as far as its tile shows it.
struct ZebDrawTileOptions {
    bool selected = false;
    bool dimmed = false;
    bool declined = false;
    bool maybe = false;
    bool needsReply = false;
    bool canceled = false;
    bool colorBar = false;
    /// The tile lets its ground show through, and carries text in the label colours.
    bool darkBackground = false;
    bool flippedForRTL = false;

    /// Such a tile must be repeated, not stretched.
    bool isHatched() const { return needsReply || maybe; }

    auto operator<=>(const ZebDrawTileOptions&) const = default;
};

}
