#pragma once

class QWidget;

namespace dayloom {

/// Gives the widget's native window the screen's own colormap where it draws with the screen's own visual. Qt
/// makes a colormap of its own for such windows, and an X server (Xvfb among them) may then leave black a window
/// that lies wholly over another, however often it is painted, or the part of a window that a shaped one beside it
/// leaves uncovered. Call it whenever the widget gets a native window and after it shows, since Qt may make the
/// native window anew as it shows it; it does nothing off X or for windows of another visual.
void useScreenColormap(const QWidget& window);

}
