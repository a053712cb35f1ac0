#pragma once

#include "paneforge/drawing/UxGeometry.h"

#include <optional>
#include <vector>

namespace dayloom {

/// One display, as it is now. Screen coordinates start at the bottom left of the main screen, and y runs up.
struct UxScreen {
    /// None when there is no display at all.
    static std::optional<UxScreen> mainScreen();
    static std::vector<UxScreen> screens();
    /// The screen that holds the most of the rectangle, else the one nearest to it; none without a display.
    static std::optional<UxScreen> screenForRect(UxRect rect);

    /// The frame moved, not resized, as little as it takes to lie within the visible frame; one that is too large
    /// keeps its top and leading edges on the screen.
    UxRect constrainFrame(UxRect frame, bool rightToLeft = false) const;

    UxRect frame;
    /// Without the desktop's own panels.
    UxRect visibleFrame;
    double backingScaleFactor = 1;
};

}
