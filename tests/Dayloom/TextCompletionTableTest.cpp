/*
 * Completes a half-typed word from the keyboard and reads the controller's table after each key,
 * to check that rows, selection and inserted text agree.
 */
#include "Dayloom/UxTextViewCompletionControllerTempixCategory.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct TextCompletionTable : testing::Test, WindowFixture {};

TEST_F(TextCompletionTable, IsTheListThatTheCandidatesStandIn)
{
    const auto textView = make<UxTextView>(UxRect{10, 10, 300, 100});
    textView->setString("alpha alps al");
    showLoose(textView);
    user.click(textView);
    // The word to complete is the last "al", so the caret has to stand behind it first.
    user.press(Key::End, Ctrl);
    ASSERT_TRUE(textView->performCommand(UxCommand::Complete));
    const auto completion = textView->completionController();
    // A second controller that has completed nothing yet has no table.
    EXPECT_FALSE(tableView(*make<UxTextViewCompletionController>(textView)));

    const auto table = tableView(*completion);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->window(), completion->window());
    EXPECT_EQ(table->numberOfRows(), 2);
    EXPECT_EQ(table->selectedRow(), 0);
    user.press(Key::Down);
    EXPECT_EQ(table->selectedRow(), 1);
    EXPECT_EQ(textView->string(), "alpha alps alps");

    // The list is made once and offers each completion anew.
    user.press(Key::Return);
    // The text now ends in "alps", so a new "al" is typed to have something to complete.
    user.type(" al");
    user.press(Key::Escape, Alt);
    EXPECT_EQ(tableView(*completion), table);
    EXPECT_EQ(table->selectedRow(), 0);
}

}
}
