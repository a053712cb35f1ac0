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

struct BorderlessWindow : testing::Test, WindowFixture {
    BorderlessWindow() { panel->setContentView(make<Card>()); }
    ~BorderlessWindow() override { setDesktopBlendsWindowsForTesting(std::nullopt); }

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
    const std::vector<QPoint> corners{{0, 0}, {119, 0}, {0, 79}, {119, 79}};
    const std::vector<QPoint> inside{{60, 40}, {60, 0}, {0, 40}, {119, 40}, {5, 5}};
    for (const bool desktopBlends : {false, true, false}) {
        SCOPED_TRACE(desktopBlends ? "blending" : "not blending");
        auto& widget = show(desktopBlends);
        const auto shape = widget.mask();
        const auto picture = widget.grab().toImage();
        if (desktopBlends) {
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
        ASSERT_TRUE(widget && widget->isVisible());
        EXPECT_EQ(widget->testAttribute(Qt::WA_TranslucentBackground), desktopBlends);
        const auto shape = widget->mask();
        const auto bounds = widget->rect();
        EXPECT_EQ(shape.isEmpty(), desktopBlends);
        if (!desktopBlends) {
            EXPECT_FALSE(shape.contains(bounds.topLeft()) || shape.contains(bounds.bottomRight()));
            EXPECT_TRUE(shape.contains(bounds.center()) && shape.contains({bounds.center().x(), 0}));
        }
        menu->cancelTracking();
    }
}

}
}
