/*
 * Checks the two rows that deal with comments on a meeting: one gathers for the organizer what
 * invitees wrote or proposed, the other lets an invitee write a comment of their own. Automatic
 * text is kept inside the stored comment, and both rows leave it out of what they show. The tests
 * change the event or the account, show or save it, and then read the rows.
 */
#include "Dayloom/people/PnUIAttendeeCommentGadget.h"
#include "Dayloom/people/PnUICommentGadget.h"
#include "InviteesFixture.h"
#include "zebcore/ZebAutoComment.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using InviteeComments = InviteesRow;

TEST_F(InviteeComments, TheOrganizerSeesWhatInviteesWroteAndProposedButNotWhatTheirCalendarsAdded)
{
    // One invitee for each case: a written comment, an automatic one and a proposed time without
    // words. Only Ann and Cid are listed, which gives the 2 below.
    const auto event = meetingWith({"Ann", "Ben", "Cid"});
    const auto attendees = event->attendees();
    attendees[0]->setComment("Running late");
    attendees[1]->setComment(ZebAutoCommentWithText("Sent from my phone"));
    attendees[2]->setProposedStartDate(dateAt("2026-06-11 09:00"));
    show(stored(event));
    const auto list = row<PnUIAttendeeCommentGadget>();
    ASSERT_TRUE(list && list->shouldDisplay());
    EXPECT_EQ(list->cachedParticipantsWithComment().size(), 2u);
    const auto text = list->currentComments()->string();
    EXPECT_TRUE(text.starts_with("Ann: Running late\n\nCid proposed a new time: ")) << text;
    EXPECT_EQ(text.find("phone"), std::string::npos);

    // The row is looked up again after the change of event, and must now be hidden because the
    // user is not the organizer.
    show(storedInvitation("Their meeting"));
    EXPECT_FALSE(row<PnUIAttendeeCommentGadget>()->shouldDisplay()) << "an invitee's copy";
}

TEST_F(InviteeComments, TheInviteeTypesBehindTheAutomaticPartOnlyWhereCommentsMayChange)
{
    const auto invitation = storedInvitation("Offsite");
    invitation->setResponseComment(ZebAutoCommentWithText("Accepted on the go"));
    show(stored(invitation));
    const auto comment = row<PnUICommentGadget>();
    ASSERT_TRUE(comment->isEditable());
    EXPECT_EQ(comment->textField()->stringValue(), "");
    user.click(comment->textField());
    user.type("See you");
    // What is typed goes behind the automatic part, which stays in the stored comment although the
    // field never showed it.
    EXPECT_EQ(invitation->responseComment(), ZebAutoCommentWithText("Accepted on the go") + "See you");
    EXPECT_EQ(invitation->responseCommentForDisplay(), "See you");
    // Text set from code is followed by the change notice given by hand. Emptying the field
    // removes only the user's part.
    comment->textField()->setStringValue({});
    comment->controlTextDidChange({});
    EXPECT_EQ(invitation->responseComment(), ZebAutoCommentWithText("Accepted on the go"));

    // An account that keeps the comment it has but takes no changes to it.
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::ResponseComments);
    invitation->setResponseComment("Looking forward");
    // Saving makes the row take up the changed account and comment.
    inspector->saveCompleteChange();
    EXPECT_FALSE(comment->isEditable());
    EXPECT_TRUE(comment->shouldDisplay()) << "a comment to show";
    EXPECT_FALSE(comment->textField()->isEditable());
    // The typed X must not reach the event.
    user.click(comment->textField());
    user.type("X");
    EXPECT_EQ(invitation->responseComment(), "Looking forward");
    // The capability is given back so that the next check depends on the cancellation alone.
    account->setCapabilities(account->capabilities() | PnSourceCapability::ResponseComments);

    invitation->setResponseComment("Looking forward");
    invitation->setStatus(PnEventStatus::Canceled);
    inspector->saveCompleteChange();
    EXPECT_FALSE(comment->isEditable());
    EXPECT_TRUE(comment->shouldDisplay()) << "a comment to show";
    settings->isReadOnly = true;
    // show reuses an inspector that exists. Dropping it makes show build a new one under the
    // read-only setting.
    inspector = nullptr;
    show(storedInvitation("Read only"));
    EXPECT_FALSE(row<PnUICommentGadget>()->shouldDisplay());
}

}
}
