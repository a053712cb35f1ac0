#pragma once

#include "paneforge/drawing/UxColor.h"

namespace dayloom {

/// The shades in which the events of one colour are drawn.
class ZebDrawOccurrenceColor {
public:
    /// The base colour is exactly the given one.
    static ZebDrawOccurrenceColor colorForRwColor(const UxColor& color);
    /// The base colour is the calendar's, made opaque and kept from vanishing into a light or a dark ground.
    static ZebDrawOccurrenceColor adjustedUIOccurrenceColorForUnadjustedCalendarColor(RwColor color);

    const UxColor& baseColor() const { return _baseColor; }
    /// For text on the colour's tile.
    UxColor foregroundColor() const;
    /// For a ground beneath white text.
    UxColor selectionColor() const;

    bool operator==(const ZebDrawOccurrenceColor&) const = default;

private:
    UxColor _baseColor;
    RwColor _hue;
};

}
