#pragma once

#include "paneforge/controls/UxMenu.h"

#include <QMenu>
#include <QPointer>

namespace dayloom {

class UxWindow;
class WindowWidget;

/// The Qt side of an open menu. It deletes itself once it has closed.
class MenuWidget : public QMenu {
public:
    /// Closes any other menu first. The rectangle is on the screen.
    static void open(UxMenu& menu, UxRect anchor, UxWindow& window, const UxMenuItem* highlighted);
    static MenuWidget* outermost();

    ~MenuWidget() override;

    /// Null once it has closed.
    const Ref<UxMenu>& menu() const { return _menu; }
    QAction* actionFor(const UxMenuItem* item) const;
    /// Brings the actions up to date on a later turn, so that a menu can be emptied and refilled while it is open.
    void scheduleRefresh();
    /// Where the desktop cannot blend it, the menu's corners blend with the window that it opened from instead.
    void drawWhatLiesBehind(QPainter& painter) const;
    /// The part of the anchor's screen that a menu may cover.
    QRect availableArea() const;

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    MenuWidget(UxMenu& menu, QWidget* parent);

    void _refresh();
    void _followModifiers(Qt::KeyboardModifiers modifiers);
    QAction* _makeAction(const Ref<UxMenuItem>& item);
    void _detach();
    /// Below the anchor where it fits, else above it, else as much of the screen as it needs.
    QRect _placement() const;
    void _keepOnScreen();

    Ref<UxMenu> _menu;
    /// On the screen; what the outermost menu opens from.
    QRect _anchor;
    QPointer<WindowWidget> _windowBehind;
    UxEventModifierFlags _heldModifiers = UxEventModifierFlags::None;
    bool _isRefreshScheduled = false;
    bool _isCutToShape = false;
};

}
