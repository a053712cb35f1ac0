/*
 * Shows panels and menus with desktop blending switched on or off by a test setting, then compares
 * two things Qt reports for the widget: its mask, which is the part left after cutting, and a
 * grabbed picture of its pixels. Without blending, the corners must be cut off and the remaining
 * pixels opaque; with it, no mask is expected. The later tests put a window underneath, which has
 * to be painted before the panel or menu over it opens, as the edges take up its colours.
 */
#include "paneforge/controls/MenuWidgetPrivate.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/DesktopBlendingPrivate.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// A white card with round corners, and nothing around them.
struct Card : UxView {
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        context.fill(UxBezierPath::withRoundedRect(bounds(), 10), UxColor::whiteColor());
    }
};

/// A white card with round corners and a faint dark outline, as pop-ups have.
struct OutlinedCard : UxView {
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        // A line of width 1 reaches half a unit to either side of its path, so the inset of 0.5
        // makes the straight edges cover the outermost row of pixels exactly.
        const auto card = UxBezierPath::withRoundedRect(bounds().insetBy(0.5, 0.5), 10);
        context.fill(card, UxColor::whiteColor());
        // Black at 0.6 over the white card leaves 255 × 0.4 = 102.
        context.stroke(card, UxColor::withWhite(0, 0.6), 1);
    }
};

/// A plain ground of one colour.
struct Ground : UxView {
    void drawRect(UxGraphicsContext& context, UxRect) override { context.fillRect(bounds(), color); }

    UxColor color = UxColor::withWhite(0.8);
};

/// Counts the widget's requests to be painted.
struct RepaintWatch : QObject {
    // Returning false passes the event on, so the widget is still painted while its requests are
    // counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        requests += event->type() == QEvent::UpdateRequest;
        return false;
    }

    int requests = 0;
};

struct BorderlessWindow : testing::Test, WindowFixture {
    BorderlessWindow() { panel->setContentView(make<Card>()); }
    // The setting is not part of the fixture and would otherwise carry over into tests that run
    // later.
    ~BorderlessWindow() override { setDesktopBlendsWindowsForTesting(std::nullopt); }

    // The setting comes first and the panel is taken off the screen and put back, so that it is
    // shown anew under it. Painting is finished before the widget is handed out, since callers
    // read its mask and pixels at once.
    QWidget& show(bool desktopBlends)
    {
        setDesktopBlendsWindowsForTesting(desktopBlends);
        panel->orderOut();
        panel->orderFront();
        panel->displayIfNeeded();
        return panel->privateData().widget();
    }

    Ref<UxPanel> panel = make<UxPanel>(UxRect{0, 0, 120, 80});
};

TEST_F(BorderlessWindow, IsCutToWhatItPaintsWhereTheDesktopCannotBlendItAndKeepsItsTranslucencyWhereItCan)
{
    // The panel is 120 by 80, so its last pixels are 119 and 79. With a radius of 10 the curve's
    // centre is at (10, 10): the corner pixel is at least 12.7 away and lies outside, while (5, 5)
    // is at most 7.1 away and lies inside.
    const std::vector<QPoint> corners{{0, 0}, {119, 0}, {0, 79}, {119, 79}};
    const std::vector<QPoint> inside{{60, 40}, {60, 0}, {0, 40}, {119, 40}, {5, 5}};
    // The same panel goes through both changes, so a mask left over from the first round would be
    // noticed in the second.
    for (const bool desktopBlends : {false, true, false}) {
        SCOPED_TRACE(desktopBlends ? "blending" : "not blending");
        auto& widget = show(desktopBlends);
        const auto shape = widget.mask();
        const auto picture = widget.grab().toImage();
        if (desktopBlends) {
            // Qt reports an empty region for a widget that has no mask, so empty here means uncut,
            // not invisible.
            EXPECT_TRUE(shape.isEmpty());
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the corner shows what lies behind";
            continue;
        }
        for (const auto corner : corners)
            EXPECT_FALSE(shape.contains(corner)) << corner.x() << ", " << corner.y();
        for (const auto point : inside)
            EXPECT_TRUE(shape.contains(point)) << point.x() << ", " << point.y();
        // Where the curve covers a pixel in part, it shows its own colour, not one darkened by the transparency.
        for (const auto& rect : shape) {
            // QRect's right() and bottom() name the last pixel inside, hence <=. The colour
            // compared includes an alpha of 255, so a pixel that is white but partly transparent
            // fails too.
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
            }
        }
    }
}

TEST_F(BorderlessWindow, AMenuIsOpaqueAndCutToItsOutlineWhereTheDesktopCannotBlendIt)
{
    const auto anchor = make<UxView>(UxRect{20, 20, 80, 20});
    showLoose(anchor);
    const auto menu = make<UxMenu>();
    menu->addItemWithTitle("Lunch");
    menu->addItemWithTitle("Dinner");
    for (const bool desktopBlends : {true, false}) {
        SCOPED_TRACE(desktopBlends ? "blending" : "not blending");
        setDesktopBlendsWindowsForTesting(desktopBlends);
        menu->popUpBelow(anchor->bounds(), *anchor);
        const auto* widget = MenuWidget::outermost();
        // An assertion, because the lines below use the pointer.
        ASSERT_TRUE(widget && widget->isVisible());
        EXPECT_EQ(widget->testAttribute(Qt::WA_TranslucentBackground), desktopBlends);
        const auto shape = widget->mask();
        const auto bounds = widget->rect();
        EXPECT_EQ(shape.isEmpty(), desktopBlends);
        if (!desktopBlends) {
            EXPECT_FALSE(shape.contains(bounds.topLeft()) || shape.contains(bounds.bottomRight()));
            // The middle of the top edge must remain: only the corners may be cut, not a whole
            // row.
            EXPECT_TRUE(shape.contains(bounds.center()) && shape.contains({bounds.center().x(), 0}));
        }
        // popUpBelow() returns while the menu is still open, so it is closed here before the next
        // round opens it under the other setting.
        menu->cancelTracking();
    }
}

TEST_F(BorderlessWindow, ItsEdgesBlendWithTheParentUnderItAndShowNoDarkPixelsWhereTheDesktopCannotBlendIt)
{
    setDesktopBlendsWindowsForTesting(false);
    const auto ground = make<Ground>();
    ground->color = UxColor::whiteColor();
    showInWindow(ground, {300, 200});
    window->displayIfNeeded();
    shownPixels(window);
    // Set 40 in from the parent's frame and smaller than it, so that the child has the white
    // ground beneath its edges.
    const auto child = make<UxPanel>(UxRect{window->frame().x + 40, window->frame().y + 40, 120, 80});
    child->setContentView(make<OutlinedCard>());
    window->addChildWindow(child);
    child->displayIfNeeded();
    auto& widget = child->privateData().widget();
    const auto shape = widget.mask();
    const auto picture = widget.grab().toImage();

    // Over white, the outline is 102 where it covers a pixel whole and lighter where it covers less; its colour
    // at full strength, as a pixel covered in part shows without blending, is darker.
    for (const auto& rect : shape) {
        // The limit of 100 is just below the 102 of a fully covered outline pixel over white.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                ASSERT_GE(qGray(picture.pixel(x, y)), 100) << x << ", " << y;
        }
    }
    // The curve only touches these pixels, which show it blended with the parent.
    for (const QPoint touched : {QPoint{3, 2}, QPoint{116, 2}, QPoint{3, 77}, QPoint{116, 77}}) {
        // The four points mirror one another: 119 - 3 = 116 and 79 - 2 = 77. Parent and card are
        // both white, so a grey below 255 can only come from the outline.
        EXPECT_TRUE(shape.contains(touched)) << touched.x() << ", " << touched.y();
        EXPECT_LT(qGray(picture.pixel(touched)), 255);
    }
    for (const QPoint corner : {QPoint{0, 0}, QPoint{119, 0}, QPoint{0, 79}, QPoint{119, 79}})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << ", " << corner.y();

    // When the parent changes under it, its edges follow; elsewhere, they have no cause to.
    RepaintWatch watch;
    // Installed after the child has been shown and grabbed, to count what the parent's changes
    // cause. The watch is destroyed before the child, and Qt then drops the filter by itself.
    widget.installEventFilter(&watch);
    for (const auto& [under, repaints] :
        {std::pair{UxRect{0, 0, 20, 20}, false}, std::pair{UxRect{40, 40, 120, 120}, true}}) {
        // The first rectangle ends at 20, short of the child, and must cause no repaint; the
        // second starts at 40 and reaches beneath it.
        ground->setNeedsDisplayInRect(under);
        window->displayIfNeeded();
        shownPixels(window);
        shownPixels(child);
        // The exchange sets the count back to 0 for the next round. Only whether there were
        // requests matters, not how many.
        EXPECT_EQ(std::exchange(watch.requests, 0) > 0, repaints) << under.x;
    }
    child->orderOut();
}

TEST_F(BorderlessWindow, AMenusCornersBlendWithTheWindowItOpensFrom)
{
    setDesktopBlendsWindowsForTesting(false);
    const auto ground = make<Ground>();
    // Strongly blue, with red at 51 and blue at 255, so that its share in a pixel can be told from
    // grey, where the two are equal.
    ground->color = UxColor::withSRGB(0.2, 0.4, 1);
    showInWindow(ground, {300, 200});
    window->displayIfNeeded();
    shownPixels(window);
    const auto menu = make<UxMenu>();
    menu->addItemWithTitle("Lunch");
    menu->addItemWithTitle("Dinner");
    menu->popUpBelow({20, 20, 80, 20}, *ground);
    auto* widget = MenuWidget::outermost();
    ASSERT_TRUE(widget && widget->isVisible());
    const auto picture = widget->grab().toImage();
    const auto shape = widget->mask();
    // Where the outline's curve covers a pixel of the outline in part, the blue window shows through.
    int tinted = 0;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const auto pixel = picture.pixel(x, y);
            // Pixels outside the mask are not shown and do not count. In a plain mix with grey,
            // blue exceeds red by 204 times the ground's share, so a lead of more than 8 needs
            // about 4 per cent of it.
            tinted += shape.contains(QPoint{x, y}) && qBlue(pixel) > qRed(pixel) + 8;
        }
    }
    EXPECT_GT(tinted, 0);
    menu->cancelTracking();
}

}
}
