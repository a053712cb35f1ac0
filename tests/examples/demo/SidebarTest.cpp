#include "host/Sidebar.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"
#include "support/StoreFixture.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom::demo {
namespace {

struct SidebarTest : testing::Test, WindowFixture, StoreFixture {
    Ref<Sidebar> showSidebar(Sidebar::Actions actions = {})
    {
        const auto sidebar = make<Sidebar>(store, Weak<DlmMiniMonthViewDelegate>(), std::move(actions));
        showInWindow(sidebar, {240, 700});
        window->layoutIfNeeded();
        return sidebar;
    }

    Ref<UxTextField> titleOf(const Ref<Sidebar>& sidebar, const std::string& title) const
    {
        for (const auto& label : findViews<UxTextField>(sidebar)) {
            if (label->stringValue() == title)
                return label;
        }
        return nullptr;
    }

    /// Where the reminder's check box and its title stand in the window, for each direction.
    std::pair<UxRect, UxRect> reminderRow(bool rightToLeft)
    {
        UxApplication::setRightToLeft(rightToLeft);
        const auto sidebar = showSidebar();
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

TEST_F(SidebarTest, AReminderIsChosenByItsTitleAndDoneByItsCheckBox)
{
    storedReminder("Renew passport");
    std::vector<std::string> chosen;
    const auto sidebar =
        showSidebar({.selectReminder = [&](const Ref<PnReminder>& reminder) { chosen.push_back(*reminder->title()); }});
    const auto title = titleOf(sidebar, "Renew passport");
    ASSERT_TRUE(title);
    user.click(title);
    EXPECT_EQ(chosen, std::vector<std::string>{"Renew passport"});

    const auto checks = findViews<UxButton>(title->superview());
    ASSERT_EQ(checks.size(), 1u);
    user.click(checks.front());
    const auto stored = anotherConnection()->remindersInCalendar(list);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored.front()->isCompleted());
}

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
