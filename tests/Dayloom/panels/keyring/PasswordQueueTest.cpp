/*
 * Follows the password panel controller from a request to the end of its prompt. A request puts
 * the account in a queue, a refresh may sign it in without a prompt, and otherwise one prompt at a
 * time shows. The end of an account's turn is dated, and that date holds back automatic requests
 * for an hour. The tests move the clock by hand and run the loop until a prompt shows or the queue
 * is empty.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/panels/DlmPasswordPanelController.h"
#include "KeyringFixture.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSource.h"
#include "support/Surroundings.h"
#include "zebstore/ZebManagedNode.h"

namespace dayloom {
namespace {

struct PasswordQueue : testing::Test, KeyringFixture {
    /// The prompt for the account, once it shows; null when none does within the wait.
    Ref<TzUICredentialPromptViewController> promptFor(const Ref<TzAccount>& account)
    {
        // The wait can also end by running out, so the same condition is tested again below. A
        // prompt for another account then gives null and not the wrong prompt.
        UxRunLoop::runUntil(
            [&] {
                const auto prompt = panels->credentialPromptViewController();
                return prompt && prompt->account() == account && prompt->panel();
            },
            10);
        const auto prompt = panels->credentialPromptViewController();
        return prompt && prompt->account() == account && prompt->panel() ? prompt : nullptr;
    }

    void waitUntilIdle()
    {
        UxRunLoop::runUntil([&] { return panels->authenticatingAccountUIDs().empty(); }, 10);
    }

    // These initializers run after the KeyringFixture base is built, which addAccount needs.
    Ref<DlmPasswordPanelController> panels = make<DlmPasswordPanelController>();
    Ref<TzAccount> work = addAccount("work", "Work calendar");
    Ref<TzAccount> home = addAccount("home", "Home calendar");
};

TEST_F(PasswordQueue, OnePromptPerAccountAndAQuietHourFromItsEnd)
{
    const CapturedLog log;
    // Names the log that the captured text below comes from. The last line of the test empties the
    // list again, as it would outlast the test.
    ZebLogSetWhiteList({std::string(DlmSharedUx_Log_Auth)});
    panels->showPasswordPanelForAccount(work);
    panels->showPasswordPanelForAccount(work);
    EXPECT_TRUE(log.contains("but it is already in our queue or was shown recently."));
    const auto prompt = promptFor(work);
    ASSERT_TRUE(prompt);
    // The second argument marks a request by the user. It gets past the quiet hour further down,
    // but not past a prompt that is already showing.
    panels->showPasswordPanelForAccount(work, true);
    EXPECT_EQ(panels->authenticatingAccountUIDs(), std::set<std::string>{"work"}) << "refused while it shows";

    // Read before the cancel and compared for equality, so the clock must stand still until the
    // controller has dated the end.
    const auto ended = UxClock::now();
    prompt->cancel();
    waitUntilIdle();
    EXPECT_EQ(panels->datesPasswordPanelWasShown().at("work"), ended);

    UxClock::advance(10);
    panels->showPasswordPanelForAccount(work, true);
    ASSERT_TRUE(promptFor(work)) << "the user asks, whatever the hour";
    panels->credentialPromptViewController()->cancel();
    waitUntilIdle();

    // The hour counts from the end of the second prompt, the one the user asked for. At 3599
    // seconds a request is still dropped; one second more makes 3600 and the prompt shows.
    UxClock::advance(3599);
    panels->showPasswordPanelForAccount(work);
    EXPECT_TRUE(panels->authenticatingAccountUIDs().empty());
    UxClock::advance(1);
    panels->showPasswordPanelForAccount(work);
    ASSERT_TRUE(promptFor(work));
    panels->credentialPromptViewController()->cancel();
    waitUntilIdle();
    ZebLogSetWhiteList({});
}

TEST_F(PasswordQueue, AnAccountSignedInByItsRefreshGetsNoPromptButAQuietHour)
{
    // With the password already in the keyring, the refresh made for the request signs the account
    // in, and the turn ends without a prompt but with a date.
    ASSERT_EQ(TzKeyring::storePassword(*work, "correct horse"), TzKeyringStatus::Done);
    panels->showPasswordPanelForAccount(work);
    waitUntilIdle();
    EXPECT_TRUE(work->isAuthenticated());
    EXPECT_FALSE(panels->credentialPromptViewController());
    EXPECT_TRUE(panels->datesPasswordPanelWasShown().contains("work"));
}

TEST_F(PasswordQueue, PromptsForTwoAccountsComeOneAfterTheOther)
{
    panels->showPasswordPanelsForUnauthenticatedAccounts();
    const auto first = promptFor(work);
    ASSERT_TRUE(first);
    // The condition is never met, so this just gives the loop time in which a second prompt could
    // wrongly appear.
    UxRunLoop::runUntil([] { return false; }, 0.2);
    EXPECT_EQ(panels->credentialPromptViewController(), first) << "the second waits for the first";
    typePasswordAndSave(first, "correct horse");
    EXPECT_TRUE(work->isAuthenticated());

    const auto second = promptFor(home);
    ASSERT_TRUE(second);
    EXPECT_FALSE(first->panel());
    second->cancel();
    waitUntilIdle();
    EXPECT_FALSE(home->isAuthenticated());
}

TEST_F(PasswordQueue, ASourceLeadsToItsPrincipalsAccountAndAPrincipalWithoutOneToNothing)
{
    const auto store = PnEventStore::open((scratchFolder() / "store.sqlite").string());
    const auto source = PnSource::sourceWithEventStore(store, PnSourceType::VozDAV);
    const auto orphan = PnSource::sourceWithEventStore(store, PnSourceType::VozDAV);
    const auto context = ZebPersistence::managedObjectContextForUser();
    // The principal node ties a source's identifier to an account. The first source leads to
    // "home"; the orphan's principal names no account, so its request must leave the queue empty.
    EXPECT_FALSE(context->insertNode(*make<ZebManagedPrincipal>(source->sourceIdentifier(), "home")));
    EXPECT_FALSE(context->insertNode(*make<ZebManagedPrincipal>(orphan->sourceIdentifier(), "")));

    panels->showPasswordPanelForSource(*orphan);
    EXPECT_TRUE(panels->authenticatingAccountUIDs().empty());
    panels->showPasswordPanelForSource(*source);
    const auto prompt = promptFor(home);
    ASSERT_TRUE(prompt);
    prompt->cancel();
    waitUntilIdle();
}

}
}
