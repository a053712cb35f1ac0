#include "host/Sidebar.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "support/StoreFixture.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom::demo {
namespace {

struct SidebarTest : testing::Test, WindowFixture, StoreFixture {
    /// Where the reminder's check box and its title stand in the window, for each direction.
    std::pair<UxRect, UxRect> reminderRow(bool rightToLeft)
    {
        UxApplication::setRightToLeft(rightToLeft);
        const auto sidebar = make<Sidebar>(store, Weak<DlmMiniMonthViewDelegate>(), Sidebar::Actions{});
        showInWindow(sidebar, {240, 700});
        window->layoutIfNeeded();
        UxRect check, title;
        for (const auto& label : findViews<UxTextField>(sidebar)) {
            if (label->stringValue() != "Renew passport")
                continue;
            title = label->convertRectToView(label->bounds(), nullptr);
            for (const auto& button : findViews<UxButton>(label->superview()))
                check = button->convertRectToView(button->bounds(), nullptr);
        }
        return {check, title};
    }
};

TEST_F(SidebarTest, RightToLeftARowBeginsAtTheRightWithItsCheckBox)
{
    storedReminder("Renew passport");
    const auto [leftCheck, leftTitle] = reminderRow(false);
    ASSERT_GT(leftTitle.width, 0);
    EXPECT_LT(leftCheck.maxX(), leftTitle.midX());
    EXPECT_LT(leftTitle.x, 240.0 / 2);

    const auto [rightCheck, rightTitle] = reminderRow(true);
    EXPECT_GT(rightCheck.x, rightTitle.midX());
    EXPECT_GT(rightTitle.maxX(), 240.0 / 2);
    EXPECT_DOUBLE_EQ(rightTitle.width, leftTitle.width);
}

}
}
