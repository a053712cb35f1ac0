#pragma once

class QWidget;

namespace dayloom {

/// Gives the widget's native window the screen's own colormap where it draws with the screen's own visual. Qt
/// makes one colormap of its own for all such windows, and an X server may then show nothing of a window that
/// lies wholly over another window of that colormap: it stays black however often it is painted. Call it whenever
/// the widget gets a native window; it does nothing off X or for windows of another visual.
void useScreenColormap(const QWidget& window);

}
