/*
 * Shows a sidebar over a store with reminders and works it with the mouse and the undo keys. Tests
 * find a row by its title's text, take the label's superview as the row and the button in it as
 * the check box. What was checked is read through another connection to the store, so a change
 * counts only once it has been stored. The last test compares the geometry of one row in both
 * writing directions.
 */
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
        // The mini month gets an empty delegate, as these tests use the reminders alone.
        const auto sidebar = make<Sidebar>(store, Weak<DlmMiniMonthViewDelegate>(), std::move(actions));
        showInWindow(sidebar, {240, 700});
        // Layout is brought up to date here so that clicks and rectangles work with final frames.
        window->layoutIfNeeded();
        return sidebar;
    }

    // The text must match in full. The result is null when no label has it, so callers assert
    // before they use it.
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
        // Set before the sidebar is built, so the row is laid out in this direction from the
        // start.
        UxApplication::setRightToLeft(rightToLeft);
        const auto sidebar = showSidebar();
        UxRect check, title;
        for (const auto& label : findViews<UxTextField>(sidebar)) {
            if (label->stringValue() != "Renew passport")
                continue;
            // Both rectangles are converted to the window's coordinates, since the label's and the
            // button's own bounds could not be compared.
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

    // The row must hold exactly one button; the other helpers rely on this when they take the one
    // they find.
    const auto checks = findViews<UxButton>(title->superview());
    ASSERT_EQ(checks.size(), 1u);
    user.click(checks.front());
    // A fresh connection reads what was written, not the objects that the sidebar holds in memory.
    const auto stored = anotherConnection()->remindersInCalendar(list);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored.front()->isCompleted());
}

TEST_F(SidebarTest, UndoBringsBackTheRemindersCheckedHereAndRedoChecksThemAgain)
{
    storedReminder("Renew passport");
    storedReminder("Water the plants");
    const auto sidebar = showSidebar();
    // A failed assertion in here leaves the lambda, not the test.
    const auto check = [&](const std::string& title) {
        const auto label = titleOf(sidebar, title);
        ASSERT_TRUE(label);
        user.click(findViews<UxButton>(label->superview()).front());
    };
    const auto done = [&] {
        std::vector<std::string> titles;
        for (const auto& reminder : anotherConnection()->remindersInCalendar(list)) {
            if (reminder->isCompleted())
                titles.push_back(*reminder->title());
        }
        // Sorted so that the order in which the store hands out reminders does not matter.
        std::ranges::sort(titles);
        return titles;
    };
    using Titles = std::vector<std::string>;
    using enum UxEventModifierFlags;
    check("Renew passport");
    check("Water the plants");
    EXPECT_EQ(done(), (Titles{"Renew passport", "Water the plants"}));

    // While text is edited, Undo belongs to the text.
    const auto field = make<UxTextField>(UxRect{0, 660, 200, 22});
    sidebar->addSubview(field);
    window->makeFirstResponder(field);
    user.press('z', Command);
    EXPECT_EQ(done(), (Titles{"Renew passport", "Water the plants"}));
    // With focus back on the sidebar, the same keys reach the undo of the check boxes.
    window->makeFirstResponder(sidebar);

    // Each undo takes back one check, the latest first: two titles, then "Renew passport" alone,
    // then none.
    user.press('z', Command);
    EXPECT_EQ(done(), Titles{"Renew passport"});
    user.press('z', Command);
    EXPECT_EQ(done(), Titles{});
    // Nothing is left to undo, so a further press must change nothing and must not spoil the redo
    // that follows.
    user.press('z', Command);
    EXPECT_EQ(done(), Titles{});
    // Redo begins with the check undone last, which is the one made first: "Renew passport".
    user.press('z', Command | Shift);
    EXPECT_EQ(done(), Titles{"Renew passport"});
}

TEST_F(SidebarTest, RightToLeftARowBeginsAtTheRightWithItsCheckBox)
{
    storedReminder("Renew passport");
    const auto [leftCheck, leftTitle] = reminderRow(false);
    // reminderRow() hands back untouched rectangles if no label matches, so a real width shows
    // that the row was found.
    ASSERT_GT(leftTitle.width, 0);
    EXPECT_LT(leftCheck.maxX(), leftTitle.midX());
    // 240 is the width that showSidebar() gives the view. The title must begin left of 120 here,
    // and end right of 120 when mirrored.
    EXPECT_LT(leftTitle.x, 240.0 / 2);

    const auto [rightCheck, rightTitle] = reminderRow(true);
    EXPECT_GT(rightCheck.x, rightTitle.midX());
    EXPECT_GT(rightTitle.maxX(), 240.0 / 2);
    // Mirroring moves the title but must not resize it.
    EXPECT_DOUBLE_EQ(rightTitle.width, leftTitle.width);
}

}
}
