/*
 * Puts buttons, pop-up buttons, context menus and the keystrip range view into a window, works
 * them with simulated mouse and key input, then checks titles, highlight, pixel colours and the
 * number of actions sent. The fixture holds one action, `count`, which the tests hand to different
 * controls, so a single counter shows whether an input acted, acted twice or was ignored. Steps
 * within a test build on each other: later expectations include the actions and the selection left
 * by earlier ones. An open menu is reached through `UxMenu::openMenu()` rather than through the
 * control that opened it.
 */
#include "basework/UxNotificationCenter.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxKeystripRangeView.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "support/ui/Menus.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Texts = std::vector<std::string>;

class Controls : public testing::Test, public WindowFixture {
protected:
    // The first item becomes the selection without being chosen, so the title starts as "Tea &
    // cake". The tags 1, 2 and 0 differ from the positions, which lets the tests tell a lookup by
    // tag from one by index. The disabled item and the separator lie between the two items that
    // can be chosen.
    Ref<UxPopUpButton> showPopUp()
    {
        auto popUp = make<UxPopUpButton>(UxRect{0, 0, 140, 26});
        popUp->addItemWithTitle("Tea & cake", {}, 1);
        popUp->menu()->addItem(UxMenuItem::separatorItem());
        popUp->addItemWithTitle("Sold out", {}, 2)->setEnabled(false);
        popUp->addItemWithTitle("Nothing", {}, 0);
        popUp->setAction(count);
        showLoose(popUp);
        return popUp;
    }

    int actions = 0;
    // Captures the fixture, so controls holding a copy may call it only while the fixture lives.
    const std::function<void()> count = [this] { ++actions; };
};

TEST_F(Controls, ButtonActsOnlyWhenReleasedInsideAndEnabled)
{
    const auto button = UxButton::buttonWithTitle("Send", count);
    showLoose(button);
    user.mouseDown(button);
    EXPECT_TRUE(button->isHighlighted());
    // The button is still held here: dragging off it removes the highlight, and letting go outside
    // must then send nothing.
    user.moveMouse(button, UxPoint{200, 5});
    EXPECT_FALSE(button->isHighlighted());
    user.mouseUp();
    EXPECT_EQ(actions, 0);

    // One action from the click and one from the accessibility press make two. Once the button is
    // disabled, both routes leave the count at two.
    user.click(button);
    EXPECT_TRUE(button->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_EQ(actions, 2);

    button->setEnabled(false);
    user.click(button);
    EXPECT_FALSE(button->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_EQ(actions, 2);
}

TEST_F(Controls, KeysWorkButtons)
{
    const auto box = UxButton::checkboxWithTitle("All day", count);
    showLoose(box);
    user.press(Key::Tab);
    user.press(Key::Space);
    EXPECT_TRUE(box->isOn());

    box->setKeyEquivalent("\r");
    user.press(Key::Enter);
    // Space turned the box on and Enter turned it off again. Had Shift+Return matched the plain
    // "\r" as well, the box would be on and the count three.
    user.press(Key::Return, Shift);
    EXPECT_FALSE(box->isOn());
    EXPECT_EQ(actions, 2);
}

TEST_F(Controls, BorderShowsOnlyUnderThePointer)
{
    const auto button = UxButton::buttonWithTitle("Add");
    button->setShowsBorderOnlyWhileMouseInside(true);
    showLoose(button);
    // A point close to the left edge, where the button's own background is sampled rather than its
    // centred title.
    const UxPoint face{4, 11};
    EXPECT_TRUE(looksLike(colorAt(button, face), UxColor::windowBackgroundColor()));
    user.moveMouse(button);
    EXPECT_TRUE(looksLike(colorAt(button, face), UxColor::controlColor()));
    user.moveMouseAway();
    EXPECT_TRUE(looksLike(colorAt(button, face), UxColor::windowBackgroundColor()));
}

TEST_F(Controls, ChoosingSelectsAndSendsTheItemsActionOrElseTheButtons)
{
    const auto popUp = showPopUp();
    EXPECT_EQ(popUp->title(), "Tea & cake");
    // Picking a disabled item neither closes the menu nor changes the selection, so the same open
    // menu serves the next choice.
    choose(user, popUp, "Sold out");
    EXPECT_TRUE(popUp->menu()->isOpen());
    chooseFromOpenMenu("Nothing");
    EXPECT_EQ(popUp->title(), "Nothing");
    EXPECT_FALSE(UxMenu::openMenu() || popUp->isHighlighted() || popUp->menu()->itemWithTag(1)->isOn());

    long chosen = 0;
    // An item's own action takes the place of the button's: `chosen` becomes 1 while `actions`
    // keeps the 1 from choosing "Nothing".
    popUp->menu()->itemWithTag(1)->setAction([&](UxMenuItem& item) { chosen = item.tag(); });
    window->makeFirstResponder(popUp);
    // Space opens the menu at the selected "Nothing", Up passes over the disabled item and the
    // separator to "Tea & cake", and Return chooses it.
    for (const auto key : {Key::Space, Key::Up, Key::Return})
        user.press(key);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(actions, 1);

    EXPECT_TRUE(popUp->selectItemWithTag(0));
    EXPECT_EQ(popUp->title(), "Nothing");
    // A tag that no item has clears the selection instead of keeping the old one, hence the empty
    // title.
    EXPECT_FALSE(popUp->selectItemWithTag(7));
    EXPECT_EQ(popUp->title(), "");
}

TEST_F(Controls, MenuCanBeRebuiltBeforeItOpensAndWhileItIsOpen)
{
    const auto popUp = showPopUp();
    // The observer runs before the menu appears, so the menu opens with the items it puts in. The
    // cell's own menu item changes the title on the button but adds nothing to the menu.
    const auto observation = UxNotificationCenter::defaultCenter().addObserver(
        UxPopUpButtonWillPopUpNotification, popUp.get(), [&](const auto&) {
            popUp->removeAllItems();
            popUp->addItemWithTitle("Searching");
            popUp->cell()->setMenuItem(make<UxMenuItem>("Shown instead"));
        });
    user.click(popUp);
    EXPECT_EQ(titlesOf(UxMenu::openMenu()), Texts{"Searching"});
    EXPECT_EQ(popUp->title(), "Shown instead");

    // The menu is still open from the click, so these changes must reach the list on screen for
    // "Far" to be found there.
    popUp->removeAllItems();
    popUp->addItemWithTitle("Near");
    popUp->addItemWithTitle("Far");
    chooseFromOpenMenu("Far");
    EXPECT_EQ(popUp->title(), "Far");
}

TEST_F(Controls, ReleasingAPopUpClosesAndFreesItsMenu)
{
    auto popUp = showPopUp();
    // A weak reference lets the test see the menu's end without delaying it. The pop-up is also
    // held by the window, so both references have to go before the menu can.
    const Weak<UxMenu> menu = popUp->menu();
    user.click(popUp);
    popUp = nullptr;
    window = nullptr;
    UxRunLoop::runPending();
    EXPECT_FALSE(UxMenu::openMenu());
    EXPECT_TRUE(menu.expired());
}

TEST_F(Controls, ContextMenuHoldsSubmenusAndViews)
{
    struct Host : UxView {
        Ref<UxMenu> menuForEvent(const UxEvent&) override { return menu; }
        Ref<UxMenu> menu = make<UxMenu>();
    };
    const auto host = make<Host>(UxRect{0, 0, 100, 100});
    // The inner view supplies no menu of its own, so a right click on it has to find the host's.
    const auto inner = make<UxView>(UxRect{10, 10, 50, 50});
    host->addSubview(inner);
    const auto submenu = make<UxMenu>();
    submenu->addItemWithTitle("Deep", [&](auto&) { ++actions; });
    host->menu->addItemWithTitle("More")->setSubmenu(submenu);
    const auto button = make<UxButton>(UxRect{0, 0, 60, 22});
    // Capturing the button by reference keeps its action from owning the button. The way to the
    // menu is looked up at the click, once the button sits in an item.
    button->setAction([&] { button->enclosingMenuItem()->menu()->cancelTracking(); });
    host->menu->addItemWithTitle("")->setView(button);
    showLoose(host);

    user.rightClick(inner);
    chooseFromOpenMenu("More");
    chooseFromOpenMenu("Deep");
    EXPECT_EQ(actions, 1);

    user.rightClick(inner);
    ASSERT_TRUE(host->menu->isOpen());
    user.click(button);
    EXPECT_FALSE(host->menu->isOpen());
    EXPECT_FALSE(button->window());
}

/// Fills itself in one colour, as a label's glyphs would.
struct Swatch : UxView {
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        context.fill(UxBezierPath::withRect(bounds()), UxColor::systemRedColor());
    }
};

TEST_F(Controls, ALabelAboveARangesBackdropCrossesTheRangesOutline)
{
    // From the bottom up, as a strip control stacks them: the backdrop, a label across the range's leading edge, the
    // range with its grips.
    const UxRect range{40, 20, 200, 30};
    const auto content = make<UxView>(UxRect{0, 0, 300, 80});
    const auto backdrop = make<UxKeystripRangeBackdropView>(range);
    const auto label = make<Swatch>(UxRect{30, 30, 30, 10});
    const auto rangeView = make<UxKeystripRangeView>();
    rangeView->setFrame(range);
    rangeView->setHandleMask(UxKeystripRangeHandle::End);
    for (const auto& view : std::vector<Ref<UxView>>{backdrop, label, rangeView})
        content->addSubview(view);
    showInWindow(content, {300, 80});

    // Alone, the range outlines itself, over the label.
    const auto tint = UxColor::systemBlueColor();
    // The label spans y 30 to 40 and x 30 to 60. At x 40.5, y 35 therefore hits the outline where
    // the label crosses it, and y 25 hits the outline beside the label.
    EXPECT_TRUE(looksLike(colorAt(content, {range.x + 0.5, 35}), tint));
    EXPECT_TRUE(looksLike(colorAt(content, {range.x + 0.5, 25}), tint));

    // With a parent set, the outline is drawn by the backdrop, which lies below the label, and no
    // longer by the range view above it.
    backdrop->setParentView(rangeView);
    EXPECT_TRUE(looksLike(colorAt(content, {range.x + 0.5, 35}), UxColor::systemRedColor()))
        << "The label reads across the outline";
    EXPECT_TRUE(looksLike(colorAt(content, {range.x + 0.5, 25}), tint)) << "The backdrop outlines the range";
    EXPECT_TRUE(looksLike(colorAt(content, {range.maxX() - 2, 35}), tint)) << "The grip stays on top";
}

}
}
