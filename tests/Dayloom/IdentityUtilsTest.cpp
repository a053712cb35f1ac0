/*
 * Checks how strings become attendees or sharees, how those give back an address, a display name
 * and an editing text, and when an account lets someone be added to an event.
 */
#include "Dayloom/DlmPnIdentityUtils.h"
#include "contacts/WqPerson.h"
#include "pendra/PnSharee.h"
#include "support/StoreFixture.h"
#include "zebcore/ZebAddresses.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Utils = DlmPnIdentityUtils;

class IdentityUtils : public testing::Test, public StoreFixture {};

TEST_F(IdentityUtils, TextBecomesAnIdentityWithoutItsScheme)
{
    // The editing text is the bare address when no name is known, otherwise the name followed by
    // the address in angle brackets. A phone number loses its spaces and brackets in the address,
    // but is grouped for editing, where it stands for the name too.
    const struct {
        const char* text;
        const char* address;
        const char* editingText;
    } cases[] = {
        {"ann@a.org", "ann@a.org", "ann@a.org"},
        {"mailto:ann@a.org", "ann@a.org", "ann@a.org"},
        {"mailto:ann@a.org (Ann Lee)", "ann@a.org", "Ann Lee <ann@a.org>"},
        {"\"Lee, Ann\" <mailto:ann@a.org>", "ann@a.org", "Lee, Ann <ann@a.org>"},
        {"tel:+1 (202) 5550143", "+12025550143", "+1 202-555-0143 <+1 202-555-0143>"},
    };
    for (const auto& [text, address, editingText] : cases) {
        const auto attendee = as<PnAttendee>(Utils::identityFromWqString(text, DlmIdentityKind::Attendee));
        const auto sharee = as<PnSharee>(Utils::identityFromWqString(text, DlmIdentityKind::Sharee));
        // A failed parse and a result of the wrong class both end as null here, before anything is
        // dereferenced.
        ASSERT_TRUE(attendee && sharee) << text;
        EXPECT_EQ(Utils::addressForIdentity(*attendee), address);
        EXPECT_EQ(Utils::addressForIdentity(*sharee), address);
        EXPECT_EQ(Utils::tokenFieldFormattedAddressForIdentity(*attendee), editingText);
    }
}

TEST_F(IdentityUtils, OtherTextBecomesAnAttendeeKnownByNameButNoSharee)
{
    EXPECT_FALSE(Utils::identityFromWqString("Aunt May", DlmIdentityKind::Sharee));
    const auto aunt = as<PnAttendee>(Utils::identityFromWqString("Aunt May", DlmIdentityKind::Attendee));
    EXPECT_EQ(aunt->URL(), URLForNoMail());
    EXPECT_EQ(Utils::displayAddressUsingNameAsBackupForIdentity(*aunt), "Aunt May");
    // Both carry the same URL for people without mail, so comparing URLs alone would make them one
    // person. The names have to tell them apart.
    EXPECT_FALSE(aunt->isEqualToParticipant(PnAttendee::attendeeWithNameURL("Uncle Ben", URLForNoMail())));
}

TEST_F(IdentityUtils, SomeoneWithOnlyAPhoneNumberNeedsAnAccountThatTakesOne)
{
    const auto caller = PnAttendee::attendeeWithNamePhoneNumber({}, "2025550143");
    // No name was given, so the number steps in, formatted for reading.
    EXPECT_EQ(Utils::displayNameUsingAddressAsBackupForIdentity(*caller), "(202) 555-0143");

    const auto event = newEvent("Call");
    account->setCapabilities(PnSourceCapability::None);
    EXPECT_TRUE(Utils::canAddIdentity(*person("Ben"), event));
    // Both calls must refuse for this to pass. A person made without any details is treated like
    // the caller who has just a number.
    EXPECT_FALSE(Utils::canAddIdentity(*caller, event) || Utils::canAddIdentityFromWqPerson(*make<WqPerson>(), event));
    account->setCapabilities(PnSourceCapability::PhoneNumbers);
    EXPECT_TRUE(Utils::canAddIdentity(*caller, event) && Utils::canAddIdentityFromWqPerson(*make<WqPerson>(), event));
}

}
}
