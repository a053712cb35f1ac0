/*
 * Clicks the buttons of a key strip built for messages and mail, and checks which URLs reach the
 * desktop through the fixture's workspace. The contact decides which buttons are enabled and which
 * scheme a message gets.
 */
#include "contacts/KqUserActionKeystrip.h"
#include "paneforge/controls/UxButton.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct UserActionKeystrip : testing::Test, WindowFixture {
    Ref<KqUserActionKeystrip> strip = make<KqUserActionKeystrip>(
        KqUserActionTitleOptions::ShowsTitles, std::vector{KqActionType::Message, KqActionType::Mail});

    void use(const Ref<KqContact>& contact)
    {
        // Setting the contact comes first, as updateKeystrip then brings the buttons in line with
        // it.
        strip->setContact(contact);
        strip->updateKeystrip();
    }
    // The buttons come in the order of the action types given to the constructor.
    const Ref<UxButton>& message() const { return strip->buttons()[0]; }
    const Ref<UxButton>& mail() const { return strip->buttons()[1]; }
};

TEST_F(UserActionKeystrip, HandsTheEscapedAddressToTheDesktopWithTheActionsScheme)
{
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(), ElementsAre(KqKeystripItemIdentifierUserAction));
    EXPECT_EQ(message()->title(), "Message");
    EXPECT_FALSE(message()->isEnabled()) << "no one to write to";
    message()->performClick();
    EXPECT_TRUE(workspace->openedURLs.empty());

    // The spaces around the address are dropped, and "?" and "=" are escaped. Left as they are,
    // they would end the address and add a bcc field to the mail.
    use(KqContact::contactWithDisplayNameEmailOrPhoneNumber("Ann", " ann@example.com?bcc=eve@example.com "));
    EXPECT_TRUE(mail()->isEnabled());
    mail()->performClick();
    message()->performClick();

    use(KqContact::contactWithDisplayNameEmailOrPhoneNumber("Ben", "+1 (555) 010-2000"));
    EXPECT_FALSE(mail()->isEnabled()) << "a phone number takes no mail";
    message()->performClick();
    EXPECT_THAT(workspace->openedURLs,
        ElementsAre("mailto:ann@example.com%3Fbcc%3Deve@example.com", "im:ann@example.com%3Fbcc%3Deve@example.com",
            "sms:+15550102000"));

    // Text that is neither an address nor a number yields no contact at all.
    EXPECT_EQ(KqContact::contactWithDisplayNameEmailOrPhoneNumber("Cy", "  "), nullptr);
    EXPECT_EQ(KqContact::contactWithDisplayNameEmailOrPhoneNumber("Cy", "no address"), nullptr);
}

}
}
