/*
 * Opens a menu in which two neighbouring items share a title, and checks that holding Alt swaps
 * one for the other in place. It then asks the items directly which modifiers they show with.
 */
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxMenu.h"
#include "support/ui/Menus.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct MenuAlternates : testing::Test, WindowFixture {};

TEST_F(MenuAlternates, AnAlternateStandsInForTheItemBeforeItWhileAltIsHeldAndToolTipsShow)
{
    const auto view = make<UxView>();
    showInWindow(view);
    const auto menu = make<UxMenu>();
    const auto copy = menu->addItemWithTitle("Copy Address");
    copy->setToolTip("ann@x.org");
    const auto alternate = menu->addItemWithTitle("Copy Address");
    alternate->setToolTip("mailto:ann@x.org");
    // It takes the place of the item just before it, so the order of adding matters.
    alternate->setAlternate(true);
    alternate->setKeyEquivalentModifierMask(UxEventModifierFlags::Option);
    menu->addItemWithTitle("Send");
    menu->popUpBelow(view->bounds(), *view);
    UxRunLoop::runPending();

    // An item with a tool tip is listed as title and tip joined by a bar, which tells the two
    // equal titles apart.
    EXPECT_THAT(titlesShownInOpenMenu(), ElementsAre("Copy Address|ann@x.org", "Send"));
    holdAltInOpenMenu(true);
    EXPECT_THAT(titlesShownInOpenMenu(), ElementsAre("Copy Address|mailto:ann@x.org", "Send"));
    holdAltInOpenMenu(false);
    EXPECT_THAT(titlesShownInOpenMenu(), ElementsAre("Copy Address|ann@x.org", "Send"));
    menu->cancelTracking();

    EXPECT_TRUE(copy->isShownWithModifiers(UxEventModifierFlags::Shift));
    // Shift makes no difference. Option alone decides which of the two is shown.
    EXPECT_FALSE(copy->isShownWithModifiers(UxEventModifierFlags::Option | UxEventModifierFlags::Shift));
    EXPECT_TRUE(alternate->isShownWithModifiers(UxEventModifierFlags::Option | UxEventModifierFlags::Shift));
}

}
}
