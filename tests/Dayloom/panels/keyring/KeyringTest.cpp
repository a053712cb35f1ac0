/*
 * Shows a credential prompt for one account, saves a password through it and compares three places
 * afterwards: the prompt's message and panel, the account's signed-in state, and the keyring. The
 * password typed and the state of the keyring decide the outcome. A password counts as saved when
 * the server accepts it and the keyring takes it; otherwise the prompt stays open with a message
 * and the account stays signed out.
 */
#include "KeyringFixture.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

// The two suites differ in name alone. Tests here need a running keyring, while those of NoKeyring
// expect lookups to answer NoService.
struct Keyring : testing::Test, KeyringFixture {};
struct NoKeyring : testing::Test, KeyringFixture {};

TEST_F(Keyring, ASavedPasswordSignsTheAccountInAndLivesInTheKeyringAlone)
{
    const auto account = addAccount("work", "Work calendar");
    const auto prompt = make<TzUICredentialPromptViewController>(account);
    int completions = 0;
    prompt->displayInWindow(window, [&] { ++completions; });
    typePasswordAndSave(prompt, "correct horse");

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(prompt->panel());
    EXPECT_TRUE(account->isAuthenticated());
    std::string stored;
    EXPECT_EQ(TzKeyring::lookupPassword(*account, stored), TzKeyringStatus::Done);
    EXPECT_EQ(stored, "correct horse");
    EXPECT_FALSE(someFileHolds("correct horse")) << "the keyring keeps it encrypted, and nothing else keeps it";

    // Signing out leaves the password in the keyring, so the refresh signs the account in from
    // there. Once the password is deleted, the same call ends signed out.
    account->setAuthenticated(false);
    account->refresh();
    EXPECT_TRUE(account->isAuthenticated());
    EXPECT_EQ(TzKeyring::deletePassword(*account), TzKeyringStatus::Done);
    EXPECT_EQ(TzKeyring::lookupPassword(*account, stored), TzKeyringStatus::NotFound);
    account->refresh();
    EXPECT_FALSE(account->isAuthenticated());
}

TEST_F(Keyring, APasswordTheServerRefusesKeepsThePromptOpen)
{
    const auto account = addAccount("work", "Work calendar");
    const auto prompt = make<TzUICredentialPromptViewController>(account);
    int completions = 0;
    prompt->displayInWindow(nullptr, [&] { ++completions; });
    typePasswordAndSave(prompt, "wrong horse");
    EXPECT_EQ(prompt->message(), "The server did not accept this password.");
    EXPECT_TRUE(prompt->panel() && prompt->panel()->isVisible());
    std::string stored;
    EXPECT_EQ(TzKeyring::lookupPassword(*account, stored), TzKeyringStatus::NotFound);

    // Closing the panel ends the prompt and runs the completion. The later cancel finds the prompt
    // ended and must not run it again.
    prompt->panel()->performClose();
    EXPECT_EQ(completions, 1);
    prompt->cancel();
    EXPECT_EQ(completions, 1) << "the completion runs once";
}

TEST_F(Keyring, ALockedKeyringWhoseUnlockIsNotAnsweredSavesNothing)
{
    const auto account = addAccount("work", "Work calendar");
    // An assertion, because with an open keyring the password would be saved and the checks below
    // would be about another case.
    ASSERT_TRUE(lockKeyring());
    const auto prompt = make<TzUICredentialPromptViewController>(account);
    prompt->displayInWindow(window, [] {});
    // No one answers the keyring's own prompt to unlock here, so it ends unanswered.
    typePasswordAndSave(prompt, "correct horse");
    EXPECT_THAT(prompt->message(), testing::StartsWith("The password was not saved."));
    EXPECT_TRUE(prompt->panel());
    EXPECT_FALSE(account->isAuthenticated());
}

TEST_F(NoKeyring, ThePromptSaysThePasswordWasNotSavedAndNoFileHoldsIt)
{
    const auto account = addAccount("work", "Work calendar");
    std::string stored;
    // Shows first that no keyring answers, so the message below has that cause and not a refused
    // password.
    EXPECT_EQ(TzKeyring::lookupPassword(*account, stored), TzKeyringStatus::NoService);
    const auto prompt = make<TzUICredentialPromptViewController>(account);
    prompt->displayInWindow(window, [] {});
    typePasswordAndSave(prompt, "correct horse");
    EXPECT_EQ(prompt->message(), "The password was not saved. No keyring is running on this desktop.");
    EXPECT_TRUE(prompt->panel());
    EXPECT_FALSE(account->isAuthenticated());
    EXPECT_FALSE(someFileHolds("correct horse"));
}

}
}
