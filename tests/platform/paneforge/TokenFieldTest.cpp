/*
 * Drives a token field with simulated mouse and keyboard input and checks its selection, dragging,
 * menus, accessibility and drawing. The field shows four Person objects; People, its delegate,
 * turns them into names, menus and pasteboard text and records removals and deletions, which the
 * tests read back. Each test calls show() first, so that the field is in a window. Tokens are
 * addressed by index, and a selection is a range in which each token counts as one character.
 */
#include "paneforge/controls/UxMenu.h"
#include "paneforge/text/UxTokenField.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/ui/Menus.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct Person : UxObject {
    void init(std::string name) { this->name = std::move(name); }
    std::string name;
};

struct People : UxObject, UxTokenFieldDelegate {
    std::optional<std::string> tokenFieldDisplayStringForRepresentedObject(
        UxTokenField&, const Ref<UxObject>& object) override
    {
        return as<Person>(object)->name;
    }
    bool tokenFieldHasMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object) override
    {
        return as<Person>(object)->name != "Nobody";
    }
    Ref<UxMenu> tokenFieldMenuForRepresentedObject(UxTokenField&, const Ref<UxObject>& object) override
    {
        const auto menu = make<UxMenu>();
        // The handler holds its own reference to the person but a plain pointer to this delegate,
        // which therefore has to outlive the menu; the fixture's member keeps it alive. It records
        // the choice and leaves the field's tokens as they are.
        menu->addItemWithTitle(
            "Remove " + as<Person>(object)->name, [this, object](UxMenuItem&) { removed.push_back(object); });
        return menu;
    }
    bool tokenFieldWriteRepresentedObjectsToPasteboard(
        UxTokenField&, const UxTokenObjects& objects, UxPasteboard& pasteboard) override
    {
        std::vector<std::string> names;
        for (const auto& object : objects)
            names.push_back(as<Person>(object)->name);
        pasteboard.clearContents();
        return pasteboard.setString(joined(names, ", "));
    }
    bool controlTextViewDoCommand(UxControl&, UxTextView& editor, UxCommand command) override
    {
        // Returning true claims the command, so Backspace is recorded and the tokens stay; for
        // other commands the delegate declines.
        if (command == UxCommand::DeleteBackward)
            deletions.push_back(editor.selectedRange());
        return command == UxCommand::DeleteBackward;
    }

    std::vector<Ref<UxObject>> removed;
    std::vector<UxRange> deletions;
};

struct TokenField : testing::Test, WindowFixture {
    TokenField()
    {
        field->setDelegate(people);
        field->setBezeled(false);
        // Tests rely on this order: 0 and 1 share the first line, 2 has no menu, and 3 is too wide
        // for the field and is shown shortened.
        for (const auto* name : {"Ann", "Bo", "Nobody", "A name far too long to fit on any line of this field"})
            names.push_back(make<Person>(name));
        field->setObjectValue(names);
    }

    void show()
    {
        const auto content = make<UxView>();
        content->addSubview(field);
        showInWindow(content);
    }

    // In the field's own coordinates, where y grows downwards. The index must be that of an
    // existing token, since the optional is dereferenced.
    UxRect frame(std::size_t index) const { return *field->frameOfTokenAtIndex(index); }
    UxPoint middleOf(std::size_t index) const { return frame(index).center(); }

    Ref<UxTokenField> field = make<UxTokenField>(UxRect{10, 100, 220, 120});
    Ref<People> people = make<People>();
    UxTokenObjects names;
};

TEST_F(TokenField, TokensFlowAlongTheLineAndAWideOneIsShortenedToIt)
{
    show();
    EXPECT_EQ(field->objectValue(), names);
    EXPECT_EQ(frame(0).y, frame(1).y);
    EXPECT_GT(frame(1).x, frame(0).maxX() - 1);
    EXPECT_GT(frame(3).y, frame(0).y);
    EXPECT_LE(frame(3).width, field->bounds().width);

    UxApplication::setRightToLeft(true);
    // The direction changed after the field was shown, so the cell is updated before the frames
    // are read again.
    field->updateCellInside(nullptr);
    EXPECT_GT(frame(0).x, frame(1).x);
    EXPECT_NEAR(frame(0).maxX(), field->bounds().width - UxCell::textPadding, 1);
}

TEST_F(TokenField, ClicksSelectWholeTokensAndCommandsSeeThemAsCharacters)
{
    show();
    user.click(field, middleOf(1));
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{1, 1}));
    user.click(field, middleOf(2), Shift);
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{1, 2}));
    // The delegate claims the deletion, so both tokens are still present and selected for the copy
    // that follows.
    user.press(Key::Backspace);
    EXPECT_THAT(people->deletions, ElementsAre(UxRange{1, 2}));
    EXPECT_EQ(field->objectValue(), names);

    user.press('c', Ctrl);
    EXPECT_EQ(UxPasteboard::generalPasteboard()->string(), "Bo, Nobody");
}

TEST_F(TokenField, APressOnASelectedTokenDragsTheSelectionAndAReleaseKeepsOnlyThatToken)
{
    show();
    field->selectTokensInRange({0, 2});
    const auto load = user.dragOut(field, middleOf(1));
    ASSERT_TRUE(load);
    EXPECT_EQ(load->string(), "Ann, Bo");
    user.cancelDrag();
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{0, 2}));

    // A press on a selected token may be the start of a drag of the whole selection, so narrowing
    // it to the pressed token waits for the release.
    user.mouseDown(field, middleOf(1));
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{0, 2})) << "kept while the button is down";
    user.mouseUp();
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{1, 1}));

    // Pulling across the tokens drags the one pressed, rather than sweeping a selection.
    EXPECT_EQ(user.dragOut(field, middleOf(2))->string(), "Nobody");
    user.cancelDrag();
}

TEST_F(TokenField, TheArrowAndARightClickOpenTheTokensMenu)
{
    show();
    const auto cells = field->tokenCells();
    user.moveMouse(field, middleOf(0));
    EXPECT_TRUE(cells[0]->isHovered());
    user.moveMouse(field, middleOf(1));
    EXPECT_FALSE(cells[0]->isHovered());
    EXPECT_TRUE(cells[1]->isHovered());

    const auto arrow = cells[1]->pullDownRectForBounds(frame(1));
    user.click(field, UxPoint{arrow.midX(), frame(1).midY()});
    EXPECT_THAT(titlesOf(UxMenu::openMenu()), ElementsAre("Remove Bo"));
    chooseFromOpenMenu("Remove Bo");
    EXPECT_THAT(people->removed, ElementsAre(names[1]));
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{1, 1}));

    user.rightClick(field, middleOf(2));
    EXPECT_EQ(UxMenu::openMenu(), nullptr);
    user.rightClick(field, middleOf(0));
    EXPECT_THAT(titlesOf(UxMenu::openMenu()), ElementsAre("Remove Ann"));
    EXPECT_EQ(field->selectedTokenRange(), (UxRange{0, 1}));
    UxMenu::openMenu()->cancelTracking();
}

TEST_F(TokenField, AssistiveTechnologySeesEachTokenAndCanOpenItsMenu)
{
    show();
    const auto tokens =
        std::get<UxAccessibilityElements>(field->accessibilityAttributeValue(UxAccessibilityAttribute::Children));
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[1]->accessibilityText(UxAccessibilityAttribute::Title), "Bo");
    EXPECT_EQ(tokens[1]->accessibilityRole(), UxAccessibilityRole::Button);
    EXPECT_EQ(tokens[1]->accessibilityFrame().size(), frame(1).size());
    // The delegate offers no menu for Nobody, so ShowMenu is absent from the list.
    EXPECT_EQ(tokens[2]->accessibilityActionNames(), std::vector{UxAccessibilityAction::Press});

    EXPECT_TRUE(tokens[1]->accessibilityPerformAction(UxAccessibilityAction::ShowMenu));
    EXPECT_THAT(titlesOf(UxMenu::openMenu()), ElementsAre("Remove Bo"));
    UxMenu::openMenu()->cancelTracking();
    // Opening the menu selected the token, and closing it does not undo that.
    EXPECT_EQ(tokens[1]->accessibilityAttributeValue(UxAccessibilityAttribute::Selected), UxAccessibilityValue(true));
}

TEST_F(TokenField, TokensOnNeighbouringLinesStandApart)
{
    show();
    ASSERT_GT(frame(3).y, frame(0).maxY() - 1);
    ASSERT_LT(frame(3).maxY() + 4, field->bounds().height);
    // Beside the text and clear of the rounded corners, a column of pixels runs from one bezel into the next; the
    // field's own background shows below the last line.
    const double x = frame(0).x + 8;
    const auto background = colorAt(field, {x, frame(3).maxY() + 3});
    const auto isBackground = [&](RwColor color) {
        return std::max({std::abs(color.red - background.red), std::abs(color.green - background.green),
                   std::abs(color.blue - background.blue)})
            < 0.02;
    };
    // If the bezel matched the background, every sample below would count as gap and the test
    // would pass without one.
    ASSERT_FALSE(isBackground(colorAt(field, {x, frame(0).midY()})));
    // Samples lie one point apart, from the middle of one token to the middle of the other. With
    // middles at 10 and 31, a bezel ending at 19 and the next starting at 22, the samples at 19,
    // 20 and 21 make a gap of 3, the least accepted.
    int gap = 0;
    for (double y = frame(0).midY(); y < frame(3).midY(); ++y)
        gap += isBackground(colorAt(field, {x, y})) ? 1 : 0;
    EXPECT_GE(gap, 3);
}

TEST_F(TokenField, SelectedTokensAreDrawnInTheAccentColour)
{
    show();
    // Close to the left edge, so the sample falls on the bezel and not on a letter.
    const auto inside = UxPoint{frame(0).x + 3, frame(0).midY()};
    EXPECT_FALSE(looksLike(colorAt(field, inside), UxColor::accentColor()));
    field->selectTokensInRange({0, 1});
    EXPECT_TRUE(looksLike(colorAt(field, inside), UxColor::accentColor()));
}

}
}
