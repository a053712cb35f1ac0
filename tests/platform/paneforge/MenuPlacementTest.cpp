/*
 * Opens menus at chosen places on the real screen and checks that they stay within its usable
 * area, on the right side of their anchor and with the wanted item in view. The fixture creates a
 * window around an anchor view, pops the menu up and runs the pending work before it hands out the
 * widget. Keys and wheel turns are then sent straight to that widget, and item positions are read
 * back from it.
 */
#include "basework/UxRunLoop.h"
#include "paneforge/controls/MenuWidgetPrivate.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/windows/QtPrivate.h"
#include "support/ui/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// A menu of many items, opened from a field at a place of the screen that the test chooses.
struct MenuPlacement : testing::Test, WindowFixture {
    // Most tests leave their menu open, so it is closed here, while the anchor and window still
    // exist.
    ~MenuPlacement() override { menu->cancelTracking(); }

    /// The anchor's top left, on the screen as Qt counts it.
    MenuWidget& open(QPoint anchorTopLeft, std::size_t items)
    {
        // Counts from the items already there, so a menu filled beforehand or opened a second time
        // gets no extra ones.
        for (std::size_t index = menu->numberOfItems(); index < items; ++index)
            menu->addItemWithTitle("Sound " + std::to_string(index + 1));
        // The anchor lies 20 in from the left and, in a height of 60, 20 from both top and bottom.
        // Moving the window by 20 each way therefore puts the anchor's top left at the wanted
        // point whichever way the vertical axis runs.
        window = make<UxWindow>(fromQtScreen(QRectF(anchorTopLeft - QPoint(20, 20), QSize(200, 60))));
        anchor = make<UxView>(UxRect{20, 20, 120, 20});
        window->setContentView(make<UxView>(UxRect{0, 0, 200, 60}));
        window->contentView()->addSubview(anchor);
        window->makeKeyAndOrderFront();
        UxRunLoop::runPending();
        menu->popUpBelow(anchor->bounds(), *anchor, highlighted);
        UxRunLoop::runPending();
        auto* widget = MenuWidget::outermost();
        EXPECT_TRUE(widget && widget->isVisible());
        return *widget;
    }

    QRect anchorOnScreen() const { return toQtScreen(anchor->convertRectToScreen(anchor->bounds())); }

    static QRect itemGeometry(MenuWidget& widget, std::size_t index)
    {
        // The result is in the widget's own coordinates, so it shifts as the menu scrolls and can
        // be compared with the widget's rect.
        return widget.actionGeometry(widget.actionFor(widget.menu()->itemAtIndex(index).get()));
    }

    static bool isInView(MenuWidget& widget, std::size_t index)
    {
        // The whole item has to be inside. One cut off at the edge does not count as in view.
        return widget.rect().contains(itemGeometry(widget, index));
    }

    static void press(MenuWidget& widget, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Delivered at once rather than queued, so the effect can be checked right after the call.
        QApplication::sendEvent(&widget, &event);
    }

    static void wheel(MenuWidget& widget, int notches)
    {
        const QPointF inside = widget.rect().center();
        // Qt counts 120 units to a wheel notch, and the minus sign makes positive notches scroll
        // down.
        QWheelEvent event(inside, widget.mapToGlobal(inside), {}, {0, -120 * notches}, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    }

    Ref<UxMenu> menu = make<UxMenu>();
    Ref<UxView> anchor;
    Ref<UxMenuItem> highlighted;
};

TEST_F(MenuPlacement, AMenuOpensBelowItsAnchorWhereItFitsAndAboveItNearTheScreensBottom)
{
    struct Case {
        const char* where;
        QPoint anchor;
        bool opensAbove;
    };
    for (const auto& [where, at, opensAbove] :
        {Case{"near the top", {100, 60}, false}, Case{"near the bottom", {100, 0}, true}}) {
        SCOPED_TRACE(where);
        const auto area = QGuiApplication::primaryScreen()->availableGeometry();
        // The anchor is 20 high, so starting 40 above the lower edge leaves about 20 below it, too
        // little for eight items. The y of 0 in that case is not used.
        auto& widget = open(opensAbove ? QPoint(at.x(), area.bottom() - 40) : at, 8);
        const auto geometry = widget.geometry();
        EXPECT_TRUE(area.contains(geometry)) << geometry.y() << " + " << geometry.height();
        // Qt's bottom is the last row inside a rectangle, so this allows one shared row, while the
        // check for a menu below allows none.
        if (opensAbove)
            EXPECT_LE(geometry.bottom(), anchorOnScreen().top());
        else
            EXPECT_GT(geometry.top(), anchorOnScreen().bottom());
        EXPECT_EQ(geometry.left(), anchorOnScreen().left());
        // Closes the menu before the next round opens the same one from a new window.
        menu->cancelTracking();
    }
}

TEST_F(MenuPlacement, AMenuTallerThanTheScreenFitsItAndScrollsWithTheKeysAndTheWheel)
{
    auto& widget = open({100, 200}, 120);
    const auto area = widget.availableArea();
    // Without this the test would prove nothing on a screen tall enough to show all 120 items.
    ASSERT_GT(120 * itemGeometry(widget, 0).height(), area.height());
    EXPECT_TRUE(area.contains(widget.geometry()));
    EXPECT_TRUE(isInView(widget, 0));
    EXPECT_FALSE(isInView(widget, 119));

    press(widget, Qt::Key_End);
    EXPECT_TRUE(isInView(widget, 119)) << "the selected item is in view";
    EXPECT_FALSE(isInView(widget, 0));
    press(widget, Qt::Key_Home);
    EXPECT_TRUE(isInView(widget, 0));
    // Home has made item 0 the active one, so sixty steps down end at item 60.
    for (int step = 0; step < 60; ++step)
        press(widget, Qt::Key_Down);
    EXPECT_TRUE(isInView(widget, 60));
    EXPECT_EQ(widget.activeAction(), widget.actionFor(menu->itemAtIndex(60).get()));

    press(widget, Qt::Key_Home);
    // Taken after going back to the top, so there is room to scroll down and the first item can
    // move up.
    const int first = itemGeometry(widget, 0).top();
    wheel(widget, 3);
    EXPECT_LT(itemGeometry(widget, 0).top(), first) << "the wheel moves the items up";
    EXPECT_TRUE(area.contains(widget.geometry()));
}

TEST_F(MenuPlacement, TheHighlightedItemOfALongMenuOpensInView)
{
    for (std::size_t index = 0; index < 120; ++index)
        menu->addItemWithTitle("Sound " + std::to_string(index + 1));
    // The items have to exist before one can be chosen, and the choice has to be made before open
    // passes it on.
    highlighted = menu->itemAtIndex(100);
    auto& widget = open({100, 200}, 120);
    EXPECT_TRUE(isInView(widget, 100));
}

TEST_F(MenuPlacement, AMenuFilledWhileOpenStaysOnTheScreen)
{
    auto& widget = open({100, 200}, 1);
    const auto area = widget.availableArea();
    for (int index = 0; index < 120; ++index)
        menu->addItemWithTitle("Later " + std::to_string(index + 1));
    // Lets the open menu take in the new items before its geometry is read.
    UxRunLoop::runPending();
    ASSERT_EQ(widget.actions().size(), 121);
    EXPECT_TRUE(area.contains(widget.geometry())) << widget.geometry().y() << " + " << widget.geometry().height();
    press(widget, Qt::Key_End);
    // One item from opening plus 120 later ones puts the last at index 120.
    EXPECT_TRUE(isInView(widget, 120)) << "the menu scrolls to its new items";
}

}
}
