/*
 * Opens a sheet over a window and compares the brightness of sampled pixels before, during and
 * after it. The samples are taken far from the sheet, just below it, and on its edge and middle.
 * Each comparison builds on the one before, so the steps must keep their order.
 */
#include "paneforge/controls/UxButton.h"
#include "paneforge/windows/UxWindowSheets.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct Sheets : testing::Test, WindowFixture {};

double brightness(RwColor color)
{
    return (color.red + color.green + color.blue) / 3;
}

TEST_F(Sheets, DimTheirWindowCastAShadowOnItAndDrawTheirEdgeUntilTheyEnd)
{
    int presses = 0;
    const auto content = make<UxView>();
    const auto button = UxButton::buttonWithTitle("Press", [&] { ++presses; });
    button->setFrame({20, 20, 80, 24});
    content->addSubview(button);
    showInWindow(content, {400, 300});
    window->displayIfNeeded();
    // Both forms name a spot 20 above the bottom edge of the 300-high content, whichever way y
    // runs.
    const UxPoint far{200, content->isFlipped() ? 280.0 : 20.0};
    const double plain = brightness(colorAt(content, far));

    const auto sheet = make<UxWindow>(UxRect{0, 0, 200, 80}, UxWindowStyle::Borderless);
    sheet->setContentView(make<UxView>());
    ASSERT_TRUE(UxBeginSheet(*window, sheet, {}));
    window->displayIfNeeded();
    sheet->displayIfNeeded();
    const auto frame = content->convertRectFromView(window->convertRectFromScreen(sheet->frame()), nullptr);
    const UxPoint below{frame.midX(), content->isFlipped() ? frame.maxY() + 3 : frame.y - 3};
    const double dimmed = brightness(colorAt(content, far));
    EXPECT_LT(dimmed, plain - 0.05);
    // Measured against the dimmed value, not the plain one, so that dimming alone cannot pass for
    // a shadow.
    EXPECT_LT(brightness(colorAt(content, below)), dimmed - 0.03);

    const auto sheetContent = sheet->contentView();
    const auto middle = sheetContent->bounds().size();
    EXPECT_LT(brightness(colorAt(sheetContent, {0, middle.height / 2})),
        brightness(colorAt(sheetContent, {middle.width / 2, middle.height / 2})) - 0.05);

    // The shade takes no clicks from what it covers.
    user.click(button);
    EXPECT_EQ(presses, 1);

    UxEndSheet(*window, sheet);
    sheet->orderOut();
    window->displayIfNeeded();
    EXPECT_NEAR(brightness(colorAt(content, far)), plain, 0.01);
    // Only the button may remain: anything the sheet added to the content must be gone.
    EXPECT_EQ(content->subviews().size(), 1u);
}

}
}
