/*
 * Runs the panel that asks whether to trust a server's certificate, and checks what is recorded,
 * saved and shown for each answer. The fixture sets up an account and a principal node that points
 * to it, then wraps a certificate chain from a data file in an error for the panel controller. The
 * panel is modal, so a test arranges its answer before showing it, and the answer runs inside the
 * panel's own loop. The completion is counted in each test that passes one, because it has to run
 * whether the answer is yes, no or never asked for.
 */
#include "Dayloom/panels/DlmCertificatePanelController.h"
#include "accounts/GrdTrust.h"
#include "accounts/ZebAccountsProvider.h"
#include "basework/UxFiles.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSource.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"
#include "zebstore/ZebCertificateErrorHandler.h"
#include "zebstore/ZebErrors.h"
#include "zebstore/ZebManagedNode.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

constexpr auto host = "calendar.example.org";

std::vector<UxData> fixtureChain()
{
    // The chains are the trust tests' own.
    const auto tests = std::filesystem::path(DAYLOOM_TEST_DATA).parent_path().parent_path().parent_path();
    // A file that cannot be read yields an empty text here instead of an error; the check for two
    // certificates in the first trust test is what would reveal it.
    const auto pem = contentsOfFile((tests / "platform/accounts/data" / (std::string(host) + ".pem")).string());
    return GrdCertificatesFromPEM(pem.value_or(""));
}

// Without serialized data the trust entry is left out of the error entirely, which is a different
// case from an entry that cannot be read.
UxError certificateError(std::optional<UxData> serialized)
{
    UxErrorUserInfo info{{"FailingURL", std::string("https://calendar.example.org/")}};
    if (serialized)
        info.emplace(std::string(ErrorCertificateSerializedGrdTrust), *serialized);
    return {std::string(ZebErrorDomain), ZebErrorCertificateNotTrusted, "The certificate is not trusted.",
        std::make_shared<const UxErrorUserInfo>(std::move(info))};
}

struct CertificatePanel : testing::Test, WindowFixture {
    CertificatePanel()
    {
        // The accounts are kept in the configuration folder, in the same file that answerWith
        // reads back while the panel is open.
        ZebAccountsProvider::setDefaultProvider(
            make<ZebAccountsProvider>(std::filesystem::path(UxConfigurationFolder()) / "Accounts.json"));
        // The property starts as true, so the false that the refusal test finds in the file must
        // have been written on the way to the panel.
        account->setPropertyForKey(TzAccountPropertyAllowsRecoverableTrustCertificate, true);
        EXPECT_FALSE(ZebAccountsProvider::defaultProvider()->addAccount(account));
        const auto context = ZebPersistence::managedObjectContextForUser();
        // The node names the account by its identifier; through it the panel can show "Account:
        // Work calendar".
        EXPECT_FALSE(context->insertNode(*make<ZebManagedPrincipal>("principal-1", "account-1")));
        showInWindow(make<UxView>());
    }
    // The default provider is shared by the whole process, so it is cleared here to keep this
    // account out of later tests.
    ~CertificatePanel() { ZebAccountsProvider::setDefaultProvider(nullptr); }

    /// Answers the panel, once it shows, with the button of that title; notes what it showed.
    void answerWith(std::string title)
    {
        // The block is only queued here and runs once the modal panel turns the main queue, so
        // this must be called before the panel is shown. The title is captured by value because
        // the block runs after this method has returned.
        UxQueue::main().async([this, title] {
            const auto panel = UxApplication::modalWindow();
            ASSERT_TRUE(panel);
            shownTexts = visibleTextsIn(panel->contentView());
            // The file is read before the click, so it shows what had been saved while the
            // question was still open.
            savedBeforeShowing = contentsOfFile(UxConfigurationFolder() + "/Accounts.json").value_or("");
            user.click(viewWithText(panel->contentView(), title));
        });
    }

    bool show(const UxError& error, const Ref<ZebManagedNode>& node = nullptr)
    {
        return DlmCertificatePanelController::sharedController()->showCertificatePanelForError(
            error, node, [this] { ++completions; });
    }

    Ref<TzAccount> account = make<TzAccount>("account-1", "Work calendar", "ada", host);
    std::vector<std::string> shownTexts;
    std::string savedBeforeShowing;
    int completions = 0;
};

TEST_F(CertificatePanel, TrustingRecordsTheLeafForThatHostBeforeTheCompletion)
{
    const auto chain = fixtureChain();
    // The front of the chain is the host's own certificate, the one that gets trusted; the back is
    // the other one, which must not be.
    ASSERT_EQ(chain.size(), 2u);
    bool wasRecordedFirst = false;
    answerWith("Trust");
    const bool accepted = DlmCertificatePanelController::sharedController()->showCertificatePanelForError(
        certificateError(GrdTrustSerialize(host, chain)), nullptr, [&] {
            // Asking from inside the completion proves the order: trust recorded only afterwards
            // would still be missing at this point.
            wasRecordedFirst = ZebCertificateErrorHandler::isCertificateTrustedForHost(chain.front(), host);
            ++completions;
        });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(wasRecordedFirst);
    // The recorded trust holds for one certificate on one host: neither the same certificate on
    // another host nor the other certificate of the chain on this host is covered.
    EXPECT_FALSE(ZebCertificateErrorHandler::isCertificateTrustedForHost(chain.front(), "mail.example.org"));
    EXPECT_FALSE(ZebCertificateErrorHandler::isCertificateTrustedForHost(chain.back(), host));
    EXPECT_THAT(shownTexts, testing::Contains("The certificate of “calendar.example.org” cannot be verified."));
    EXPECT_THAT(shownTexts, testing::Contains("Dayloom Test Root"));
}

TEST_F(CertificatePanel, RefusingRecordsNothingAndTheAccountIsSavedFirstEitherWay)
{
    const auto chain = fixtureChain();
    const auto node = ZebPersistence::managedObjectContextForUser()->executeFetchRequest({"principal-1"}).back();
    answerWith("Cancel");
    EXPECT_FALSE(show(certificateError(GrdTrustSerialize(host, chain)), node));
    // Refusing still runs the completion; only the return value tells the two answers apart.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ZebCertificateErrorHandler::isCertificateTrustedForHost(chain.front(), host));
    EXPECT_THAT(savedBeforeShowing, testing::HasSubstr(R"("AllowsRecoverableTrustCertificate":false)"));
    EXPECT_THAT(shownTexts, testing::Contains("Account: Work calendar"));
}

TEST_F(CertificatePanel, ErrorsWithoutAReadableTrustShowNothing)
{
    const CapturedLog log;
    // Three ways to have no usable trust: another error domain, no trust entry, and bytes that do
    // not parse. Each returns false without a panel and still runs the completion, which makes
    // three. No answer is queued, since nothing should wait for one.
    EXPECT_FALSE(show({"SomeOtherDomain", 3, "Offline."}));
    EXPECT_FALSE(show(certificateError(std::nullopt)));
    EXPECT_TRUE(log.contains("We were unable to deserialize the trust for a certificate error"));
    EXPECT_TRUE(log.contains("FailingURL"));
    EXPECT_FALSE(show(certificateError(UxData{"cut off {\"host\":"})));
    EXPECT_TRUE(log.contains("Deserialization of trust error"));
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(UxApplication::modalWindow());
}

TEST_F(CertificatePanel, ASourceLeadsToItsLastNodeOrToNothing)
{
    const auto store = PnEventStore::open((scratchFolder() / "store.sqlite").string());
    const auto source = PnSource::sourceWithEventStore(store, PnSourceType::VozDAV);
    // The certificate error sits under the underlying-error key of an error from another domain,
    // so the controller has to look inside to find the trust.
    const auto wrapping = [&] {
        return UxError{"com.vorlent.calendar.agent", 7, "The account failed.",
            std::make_shared<const UxErrorUserInfo>(UxErrorUserInfo{
                {std::string(UxUnderlyingErrorKey), certificateError(GrdTrustSerialize(host, fixtureChain()))}})};
    };
    // No node belongs to the source yet, so no panel appears, although the error itself carries a
    // readable trust.
    EXPECT_FALSE(DlmCertificatePanelController::sharedController()->showCertificatePanelForError(wrapping(), *source));

    const auto context = ZebPersistence::managedObjectContextForUser();
    // Both nodes carry the source's identifier, and their order matters: the principal goes in
    // last and is the one that leads to the account name.
    EXPECT_FALSE(context->insertNode(*make<ZebManagedNode>(source->sourceIdentifier(), "principal-1")));
    EXPECT_FALSE(context->insertNode(*make<ZebManagedPrincipal>(source->sourceIdentifier(), "account-1")));
    answerWith("Trust");
    EXPECT_TRUE(DlmCertificatePanelController::sharedController()->showCertificatePanelForError(wrapping(), *source));
    EXPECT_THAT(shownTexts, testing::Contains("Account: Work calendar")) << "the last node is the principal";
}

TEST_F(CertificatePanel, ReturnAndEscapeRefuseAndOnlyPressingTrustTrusts)
{
    const auto chain = fixtureChain();
    struct Case {
        const char* name;
        bool focusesTrust;
        Key key;
        bool trusts;
    };
    // The trusting case comes last, since the trust it records stays.
    for (const auto& [name, focusesTrust, key, trusts] : {Case{"Return", false, Key::Return, false},
             Case{"Enter", false, Key::Enter, false}, Case{"Escape", false, Key::Escape, false},
             Case{"Return on Trust", true, Key::Return, false}, Case{"Space on Trust", true, Key::Space, true}}) {
        // All cases run in one fixture, so the count has to start from zero each time.
        completions = 0;
        user.duringModalRun([this, name, focusesTrust, key](const Ref<UxWindow>& panel) {
            if (focusesTrust) {
                // With the focus on Trust, Return must still refuse and only Space presses the
                // button, so a habitual Return cannot grant trust.
                EXPECT_TRUE(panel->makeFirstResponder(viewWithText(panel->contentView(), "Trust")));
            }
            user.press(key);
            // If the key did not close the panel, the modal run would never end; the failure is
            // noted and Cancel lets the remaining cases go on.
            if (panel->isVisible()) {
                ADD_FAILURE() << name << " left the panel unanswered";
                user.click(viewWithText(panel->contentView(), "Cancel"));
            }
        });
        EXPECT_EQ(show(certificateError(GrdTrustSerialize(host, chain))), trusts) << name;
        EXPECT_EQ(completions, 1) << name;
        EXPECT_EQ(ZebCertificateErrorHandler::isCertificateTrustedForHost(chain.front(), host), trusts) << name;
        EXPECT_FALSE(UxApplication::modalWindow()) << name;
    }
}

TEST_F(CertificatePanel, APrincipalWithoutAnAccountStillGetsThePanel)
{
    // This principal has no account to lead to. The panel must still appear and accept the trust,
    // merely without an account line.
    EXPECT_FALSE(ZebPersistence::managedObjectContextForUser()->insertNode(*make<ZebManagedPrincipal>("orphan", "")));
    const auto orphan = ZebManagedPrincipal::principalWithUID("orphan", *ZebPersistence::managedObjectContextForUser());
    ASSERT_TRUE(orphan);
    answerWith("Trust");
    EXPECT_TRUE(show(certificateError(GrdTrustSerialize(host, fixtureChain())), orphan));
    EXPECT_THAT(shownTexts, testing::Not(testing::Contains(testing::HasSubstr("Account:"))));
}

}
}
