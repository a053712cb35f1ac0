#pragma once

#include "paneforge/drawing/UxGeometry.h"

#include <optional>

namespace dayloom {

/// One display, as it is now. Screen coordinates start at the bottom left of the main screen, and y runs up.
struct UxScreen {
    /// None when there is no display at all.
    static std::optional<UxScreen> mainScreen();

    UxRect frame;
    /// Without the desktop's own panels.
    UxRect visibleFrame;
    double backingScaleFactor = 1;
};

}
