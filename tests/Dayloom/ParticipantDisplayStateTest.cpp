/*
 * Checks which status icon an attendee or sharee gets, from the reply, the delivery status, the
 * kind of participant and the free/busy type. The first test writes the states for a range of
 * free/busy types as a string of digits, so one comparison covers the whole range. The second
 * compares the icons themselves, plain and selected.
 */
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnSharee.h"
#include "support/StoreFixture.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Icons = PnUIParticipantDisplayState;
using State = PnUIDisplayState;

class ParticipantDisplayState : public testing::Test, public StoreFixture {
protected:
    /// The states for the free/busy types from -1 to 7, one digit each.
    static std::string states(const Ref<PnAttendee>& attendee, const Ref<PnEvent>& event)
    {
        std::string digits;
        // The digit at index n belongs to type n - 1. In "676220016" the two 2s, at indexes 3 and
        // 4, are types 2 and 3.
        for (int type = -1; type <= 7; ++type)
            digits +=
                std::to_string(int(Icons::displayImageStateForParticipant(*attendee, event, ZebFreeBusyType{type})));
        return digits;
    }
};

TEST_F(ParticipantDisplayState, FreeBusyShowsOnlyToAConnectedOrganizerAndBeforeAReply)
{
    const auto meeting = storedMeeting("Review");
    const auto ben = meeting->attendees().front();
    EXPECT_EQ(states(ben, meeting), "000000000");

    calendar->freeBusyCache()->setPrincipalConnected(true);
    EXPECT_EQ(states(ben, meeting), "676220016");
    // Free/busy stays out for a meeting that someone else organizes, although the calendar is
    // connected now.
    EXPECT_EQ(states(ben, storedInvitation("Theirs")), "000000000");
    EXPECT_EQ(states(ben, nullptr), "000000000");

    // From here on nothing is undone, so each step shows what outranks the one before: a failed
    // delivery beats free/busy, a reply beats the failed delivery, being a group beats the reply,
    // and a missing URL beats them all.
    ben->setParticipantScheduleStatus(PnParticipantScheduleStatus::DeliveryFailed);
    EXPECT_EQ(states(ben, meeting), "777777777");
    ben->setParticipantStatus(PnParticipantStatus::Declined);
    EXPECT_EQ(states(ben, meeting), "444444444");
    ben->setParticipantType(PnParticipantType::Group);
    EXPECT_EQ(states(ben, meeting), "666666666");
    ben->setURL(std::nullopt);
    EXPECT_EQ(states(ben, meeting), "777777777");
}

TEST_F(ParticipantDisplayState, ASelectedTokenGetsTheWhiteIconOfTheSameShape)
{
    const auto icon = [](PnParticipantStatus reply, bool selected) {
        // Without an event free/busy plays no part, so the reply alone picks the icon.
        return Icons::displayImageForParticipant(*person("Ben", reply), nullptr, ZebFreeBusyType::Free, selected);
    };
    EXPECT_EQ(icon(PnParticipantStatus::Tentative, false)->accessibilityDescription(), "Maybe");
    // White icons are shared between states: a tentative reply uses the unknown one and an
    // accepted reply the free one.
    EXPECT_EQ(icon(PnParticipantStatus::Tentative, true), Icons::unknownStatusSelectedIcon());
    EXPECT_EQ(icon(PnParticipantStatus::Accepted, true), Icons::freeStatusSelectedIcon());
    EXPECT_EQ(icon(PnParticipantStatus::Delegated, false), Icons::unknownStatusIcon());

    EXPECT_EQ(Icons::displayImageForFreeBusyType(ZebFreeBusyType::Tentative, true), Icons::busyStatusSelectedIcon());
    // The malformed icon is returned even when the selected form is asked for.
    EXPECT_EQ(Icons::displayImageForFreeBusyType(ZebFreeBusyType::Error, true), Icons::malformedStatusIcon());
    // An unknown type gives no image, so callers must expect null.
    EXPECT_FALSE(Icons::displayImageForFreeBusyType(ZebFreeBusyType{7}, false));

    const auto sharee = PnSharee::shareeWithNameEmailAddress("Ann", "ann@a.org");
    sharee->setShareeStatus(PnShareeStatus::Declined);
    EXPECT_EQ(Icons::displayImageForSharee(*sharee, false), Icons::declinedParticipationIcon());
    EXPECT_FALSE(Icons::statusImageForName("ParticipantStatus-none", UxColor::whiteColor()));
}

}
}
