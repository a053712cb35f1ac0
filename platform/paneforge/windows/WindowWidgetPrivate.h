#pragma once

#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/WindowPicturePrivate.h"

#include <QWidget>
#include <QtEvents>

namespace dayloom {

class DragVisit;

/// The Qt side of a window: one widget that draws all of its views and turns Qt's events into ours.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(UxWindow& window);

    /// Null once the window is gone.
    Ref<UxWindow> shownWindow() const { return _window.lock(); }

    /// Shows and raises the widget, above that of its window's parent.
    void present();
    /// Hides the widget and has it deleted once none of its events is being handled.
    void retire();
    /// Moves and sizes the widget to its window's frame.
    void followFrame();
    /// The rectangle is in the window as it is painted, from its top left with y down.
    void updatePainted(UxRect rect);
    /// Moves the pixels of the area, which is in whole points from the top left, by the offset, and has Qt paint
    /// what that uncovers. Where Qt cannot move them, it paints the area.
    void scrollContent(UxRect area, UxPoint offset);
    /// Draws what is waiting to be drawn.
    void flush();
    /// Has an effect only where the desktop can blend windows.
    void setOpacity(double opacity);
    /// Draws what this window shows under the rectangle of the screen, with the painter's origin at its top left,
    /// for a window above it that cannot be blended with it by the desktop. Leaves what lies outside alone.
    void drawShownPixelsUnder(QPainter& painter, QRect onScreen);
    /// Where on the screen it shows pixels of its own that a window above may blend with; empty where none.
    QRect shownAreaOnScreen();

    void takeDesktopFocus();
    /// The first responder or the key window has changed, here or in a child.
    void focusDidChange();
    void showCursor(UxCursor cursor);

    /// Conversions between the widget's coordinates and the window's.
    UxPoint toWindow(QPointF point) const;
    QRectF fromWindow(UxRect rect) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;

private:
    bool _handle(QEvent& event, UxWindow& window);
    void _paint(const QPaintEvent& event, UxWindow& window);
    void _repaintEdgesAbove(const QRegion& painted, UxWindow& window);
    /// Asks Qt to paint the region, in points from the top left.
    void _request(const QRegion& region);
    /// Qt's copy of what the window shows, once it has one.
    QImage* _shownPixels();
    /// Keeps what Qt's copy of the window shows, which a resize throws away.
    void _keepPixelsBeforeResize(QSize oldSize);
    /// Cuts the window to what it paints, for a desktop that cannot show what lies behind it.
    void _updateShape(UxWindow& window);
    void _sendMouse(const QMouseEvent& mouse);
    void _sendWheel(const QWheelEvent& wheel);
    void _sendDrag(QEvent& event);
    bool _sendKey(const QKeyEvent& key);
    void _sendInputMethod(const QInputMethodEvent& input);
    void _showToolTip(const QHelpEvent& help, UxWindow& window);
    void _desktopFocusDidChange(bool hasFocus, UxWindow& window);
    void _geometryDidChange(UxWindow& window);
    /// The window that keys go to: this one, or the child of it that is key.
    Ref<UxWindow> _keyboardWindow() const;

    Weak<UxWindow> _window;
    Ref<DragVisit> _dragVisit;
    /// The geometry that was last asked for or reported, to tell the user's changes from our own.
    QRect _knownGeometry;
    bool _isFollowingFrame = false;
    bool _isCutToShape = false;
    /// Opaque windows keep what they showed across a resize, and move their pixels for a scroll.
    bool _keepsPicture = false;
    WindowPicture _picture;
    /// What has been asked of Qt and not yet painted.
    QRegion _requested;
    int _clickCount = 0;
    quint64 _clickTime = 0;
    QPointF _clickPosition;
};

}
