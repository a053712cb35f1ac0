#pragma once

#include <QImage>
#include <QRegion>
#include <optional>

namespace dayloom {

/// Whether the desktop blends windows with what lies behind them. Where it does not, what a borderless window leaves
/// clear comes out black, so such a window is cut to the shape of what it paints. Asked anew at each call.
bool desktopBlendsWindows();
/// Tests stand in for the desktop with an answer of their own; none asks the desktop again.
void setDesktopBlendsWindowsForTesting(std::optional<bool> blends);

/// The pixels that the picture covers at least half, in its device-independent pixels.
QRegion coveredRegionOf(const QImage& picture);
/// The pixels that the picture covers at all, in its device-independent pixels.
QRegion touchedRegionOf(const QImage& picture);
/// Gives each pixel that is partly covered its own colour at full strength, as it would look over a ground of that
/// colour, since a desktop that cannot blend shows the colour darkened by the transparency.
void makeOpaque(QImage& picture);

}
