/*
 * Checks what the host window's panels do to the window around them. The What's New page takes the
 * place of the window's content view until it is dismissed, while connecting puts up a modal panel
 * that has to be answered. Both tests start from a visible window with an idle run loop, and drain
 * the loop again after an action before they look at the result.
 */
#include "host/HostPanels.h"
#include "Dayloom/panels/DlmNewFeaturesContinueButton.h"
#include "Dayloom/panels/DlmNewFeaturesView.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "host/HostWindow.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuValidation.h"
#include "paneforge/windows/UxApplication.h"
#include "support/StoreFixture.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom::demo {
namespace {

using testing::ElementsAre;

struct HostPanelsTest : testing::Test, WindowFixture, StoreFixture {
    HostPanelsTest()
    {
        host = make<HostWindow>(store);
        host->window()->makeKeyAndOrderFront();
        UxRunLoop::runUntilIdle();
    }

    /// The titles of the menu's items that may be chosen now.
    std::vector<std::string> enabledItems() const
    {
        const auto& menu = host->panels()->menu();
        // Validation comes first because it settles which items are enabled, and that changes with
        // the page on show.
        UxValidateMenu(*menu);
        std::vector<std::string> titles;
        for (const auto& item : menu->items()) {
            if (!item->isSeparatorItem() && item->isEnabled())
                titles.push_back(item->title());
        }
        return titles;
    }

    Ref<HostWindow> host;
};

TEST_F(HostPanelsTest, WhatsNewCoversTheCalendarAtTheFirstStartOnlyAndLeavesTheMenuOnlyWhatItAllows)
{
    // Kept to prove later that the very same view comes back, and not a new one like it.
    const auto calendar = host->window()->contentView();
    EXPECT_THAT(enabledItems(), ElementsAre("What’s New", "Sign In to Personal…", "Connect to calendars.example.org"));

    host->panels()->showWhatsNewAtFirstStart();
    const auto page = host->panels()->whatsNew();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(host->window()->contentView(), page);
    // With the page up, not one item may be chosen.
    EXPECT_THAT(enabledItems(), ElementsAre());

    user.press(Key::Return);
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(host->window()->contentView(), calendar);
    EXPECT_EQ(host->panels()->whatsNew(), nullptr);
    // This default is what holds the page back at the next call of showWhatsNewAtFirstStart(),
    // checked just below.
    EXPECT_TRUE(UxUserDefaults::standardUserDefaults().boolForKey(HostPanels::whatsNewShownKey));

    host->panels()->showWhatsNewAtFirstStart();
    EXPECT_EQ(host->panels()->whatsNew(), nullptr);
    EXPECT_EQ(enabledItems().size(), 3U);
    // The menu shows it again whenever it is asked for.
    host->panels()->menu()->performActionForItem(host->panels()->menu()->itemAtIndex(0));
    UxRunLoop::runUntilIdle();
    EXPECT_NE(host->panels()->whatsNew(), nullptr);
}

TEST_F(HostPanelsTest, TheCalendarWindowIsTheMainWindowAgainOnceTheCertificatePanelCloses)
{
    // Refusing and accepting both close the panel, and the window must be the main one again after
    // either. The second pass starts from the state that the first one left.
    for (const auto* answer : {"Cancel", "Trust"}) {
        ASSERT_EQ(UxApplication::mainWindow(), host->window());
        // The click is queued before connect() so that it is already waiting when the main queue
        // is served with the panel up. A failed ASSERT_TRUE in the block leaves just the block,
        // and the checks after connect() still run.
        UxQueue::main().async([this, answer] {
            const auto panel = UxApplication::modalWindow();
            ASSERT_TRUE(panel);
            user.click(viewWithText(panel->contentView(), answer));
        });
        host->panels()->connect();
        UxRunLoop::runUntilIdle();
        EXPECT_TRUE(host->window()->isVisible()) << answer;
        EXPECT_EQ(UxApplication::mainWindow(), host->window()) << answer;
        EXPECT_EQ(UxApplication::modalWindow(), nullptr) << answer;
    }
}

}
}
