/*
 * Follows an invitee who proposes another time for a meeting. A summary line opens a section, a
 * search through the directory's free and busy times fills two lists there, and choosing a row
 * writes the proposal into the event, saves it and closes the section. The search finishes some
 * time after the section is shown, so tests wait for its results before they touch a row. Later
 * tests cover when the summary is offered, a single option row and the organizer-side style row
 * that shows dates.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/people/PnUINewTimeOptionsGadget.h"
#include "Dayloom/people/PnUIProposeNewTimeSummaryGadget.h"
#include "Dayloom/people/PnUISuggestNewTimeGadget.h"
#include "InviteesFixture.h"
#include "paneforge/controls/UxImageView.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

// Free time is never stated: it is whatever the spans added to the directory leave open.
ZebFreeBusySpan busy(std::string_view from, std::string_view to)
{
    return {ZebDateRange::rangeWithStartDate(dateAt(from), dateAt(to)), ZebFreeBusyType::Busy};
}

/// Olivia's meeting of 12:00 on 10 June, with Ben and the user. The directory has everybody free from 14:00 to 17:00
/// on that day, which gives five times, and Olivia alone free on the next day at 9:00, which gives one.
struct NewTimeOptions : InviteesRow {
    // The base SetUp makes this directory the one that is searched; the spans are then added to
    // it.
    void SetUp() override
    {
        InviteesRow::SetUp();
        // The gap from 14:00 to 17:00 gives starts at 14:00, 14:30, 15:00, 15:30 and 16:00, the
        // last leaving an hour before the gap closes.
        directory->addBusySpans("mailto:ben@example.org",
            {busy("2026-06-10 00:00", "2026-06-10 14:00"), busy("2026-06-10 17:00", "2026-06-18 00:00")});
        // Olivia has a second gap from 9:00 to 10:00 on 11 June, while Ben is busy, so that time
        // belongs to the list where only some can come.
        directory->addBusySpans("mailto:olivia@example.org",
            {busy("2026-06-10 00:00", "2026-06-10 14:00"), busy("2026-06-10 17:00", "2026-06-11 09:00"),
                busy("2026-06-11 10:00", "2026-06-18 00:00")});
    }

    Ref<PnUINewTimeOptionsGadget> openOptions(const Ref<PnEvent>& invitation)
    {
        show(invitation);
        // The summary and the options share a container, so expanding it opens the section without
        // a click.
        summary()->enclosingGadgetContainer()->setExpanded(true, false);
        user.wait(1);
        return options();
    }
    // Looked up at each call, because a new inspector has new rows.
    Ref<PnUINewTimeOptionsGadget> options() const { return row<PnUINewTimeOptionsGadget>(); }
    Ref<PnUIProposeNewTimeSummaryGadget> summary() const { return row<PnUIProposeNewTimeSummaryGadget>(); }
    // Returns false when the time runs out, so a test can assert it and stop before it indexes
    // into empty lists.
    bool resultsArrive() const
    {
        return UxRunLoop::runUntil([&] { return options()->hasAvailabilityResults(); }, 60);
    }

    static std::vector<std::string> startsOf(const std::vector<Ref<PnUINewTimeOptionView>>& rows)
    {
        std::vector<std::string> starts;
        for (const auto& row : rows)
            starts.push_back(clockText(row->alternativeTime().startDate));
        return starts;
    }
};

TEST_F(NewTimeOptions, TheListsShowTwoAndOneRowsThenOneMoreAtEachUseUntilTheyRunOut)
{
    const auto invitation = storedInvitation("Planning");
    show(invitation);
    EXPECT_FALSE(options()->shouldDisplay());
    // Before the section is opened there are no results yet, and the lines under the lists say so.
    EXPECT_TRUE(options()->allInviteesShowMoreView()->isWaitingForResults());
    EXPECT_EQ(options()->someInviteesShowMoreView()->accessibilityLabel(), "Looking for free times\u2026");
    user.click(summary()->textField());
    user.wait(1);
    const auto gadget = options();
    ASSERT_TRUE(gadget->shouldDisplay()) << "a click on the summary opens the section";
    EXPECT_FALSE(summary()->shouldDisplay()) << "the open section shows the options instead";

    ASSERT_TRUE(resultsArrive());
    // Five times were found for everybody, but only the first two are shown at the start.
    EXPECT_THAT(
        startsOf(gadget->allInviteesOptionViews()), testing::ElementsAre("2026-06-10 14:00", "2026-06-10 14:30"));
    EXPECT_THAT(startsOf(gadget->someInviteesOptionViews()), testing::ElementsAre("2026-06-11 09:00"));
    EXPECT_EQ(gadget->allInviteesShowMoreView()->showMoreTextField()->stringValue(), "Show More");

    const auto more = gadget->allInviteesShowMoreView();
    // Each press adds one row at the end, from the third time to the fifth.
    for (const auto* expected : {"2026-06-10 15:00", "2026-06-10 15:30", "2026-06-10 16:00"}) {
        more->accessibilityPerformAction(UxAccessibilityAction::Press);
        EXPECT_EQ(startsOf(gadget->allInviteesOptionViews()).back(), expected);
    }
    // The line stays after the last time has been shown. Only a press that finds nothing more
    // hides it, and the count remains 5.
    EXPECT_TRUE(gadget->isShowMoreViewVisible(more));
    more->accessibilityPerformAction(UxAccessibilityAction::Press);
    EXPECT_EQ(gadget->allInviteesOptionViews().size(), 5u);
    EXPECT_FALSE(gadget->isShowMoreViewVisible(more));

    gadget->someInviteesShowMoreView()->accessibilityPerformAction(UxAccessibilityAction::Press);
    EXPECT_FALSE(gadget->isShowMoreViewVisible(gadget->someInviteesShowMoreView()));

    // The key view loop runs through the rows in order, each list ending in its show-more line.
    std::vector<Ref<UxView>> loop{gadget->control()};
    // Nine views are expected: the control, five rows and their line, one row and its line. The
    // limit also ends the walk if the key views form a ring. Both lines are hidden by now but keep
    // their places.
    while (loop.size() < 9 && loop.back()->nextKeyView())
        loop.push_back(loop.back()->nextKeyView());
    const auto all = gadget->allInviteesOptionViews();
    const auto some = gadget->someInviteesOptionViews();
    EXPECT_EQ(loop,
        (std::vector<Ref<UxView>>{gadget->control(), all[0], all[1], all[2], all[3], all[4],
            gadget->allInviteesShowMoreView(), some[0], gadget->someInviteesShowMoreView()}));
}

TEST_F(NewTimeOptions, FewerThanThreeTimesInBothListsAreNotOffered)
{
    // This closes the gap at 15:30, which leaves starts at 14:00 and 14:30 only. Neither list then
    // reaches three times.
    for (const auto* address : {"mailto:ben@example.org", "mailto:olivia@example.org"})
        directory->addBusySpans(address, {busy("2026-06-10 15:30", "2026-06-10 17:00")});
    const auto gadget = openOptions(storedInvitation("Planning"));
    // Waits for the searcher itself, since hasAvailabilityResults stays false here and could not
    // tell a finished search from a running one.
    ASSERT_TRUE(UxRunLoop::runUntil(
        [&] { return gadget->availabilitySearcher()->state() == PnInviteeAlternativeTimeSearcherState::Finished; },
        60));
    // Gives the section its turn to react to the finished search, so that the missing rows are not
    // just late.
    UxRunLoop::runPending();
    EXPECT_EQ(gadget->availabilitySearcher()->timesWhenAllAttendeesCanAttend().size(), 2u);
    EXPECT_FALSE(gadget->hasAvailabilityResults());
    EXPECT_TRUE(gadget->allInviteesOptionViews().empty());
    // To the user it looks as if the search were still going on.
    EXPECT_TRUE(gadget->someInviteesShowMoreView()->isWaitingForResults());
}

TEST_F(NewTimeOptions, AChosenRowIsProposedWithTheEventsLengthAndChosenAgainIsWithdrawn)
{
    const auto invitation = storedInvitation("Planning");
    // The meeting now lasts from 12:00 to 13:30, an hour and a half. A proposal starting at 14:30
    // must therefore end at 16:00.
    invitation->setEndDate(dateAt("2026-06-10 13:30"));
    stored(invitation);
    auto gadget = openOptions(invitation);
    ASSERT_TRUE(resultsArrive());
    const auto chosen = gadget->allInviteesOptionViews()[1];
    // Capturing begins after the first results, so the messages of the search that opened the
    // section are not in the log.
    std::optional<CapturedLog> log(std::in_place);
    user.click(chosen);

    EXPECT_EQ(invitation->proposedStartDate(), dateAt("2026-06-10 14:30"));
    EXPECT_EQ(invitation->proposedEndDate(), dateAt("2026-06-10 16:00"));
    EXPECT_TRUE(chosen->selected());
    EXPECT_FALSE(summary()->enclosingGadgetContainer()->isExpanded());
    EXPECT_EQ(host->calls.back(), "didSaveItem");
    // A new search would start on a later turn, so the run loop has to run before its absence
    // means anything.
    UxRunLoop::runPending();
    EXPECT_FALSE(log->contains("Searcher state updated to idle")) << "its own proposal starts no new search";
    EXPECT_THAT(summary()->textField()->stringValue(), testing::StartsWith("You proposed Wednesday, June 10, 2026"));
    EXPECT_EQ(summary()->textField()->textColor(), PnViewController::contentTextColor());

    summary()->enclosingGadgetContainer()->setExpanded(true, false);
    user.wait(1);
    ASSERT_TRUE(gadget->currentProposedTimeOptionView());
    EXPECT_EQ(gadget->currentProposedTimeOptionView()->alternativeTime().startDate, dateAt("2026-06-10 14:30"));
    // The proposal has its own row in the reopened section. Choosing it clears both dates, and the
    // summary returns to its placeholder text and colour.
    gadget->currentProposedTimeOptionView()->accessibilityPerformAction(UxAccessibilityAction::Press);
    EXPECT_EQ(invitation->proposedStartDate(), std::nullopt);
    EXPECT_EQ(invitation->proposedEndDate(), std::nullopt);
    EXPECT_EQ(summary()->textField()->stringValue(), "Propose a New Time");
    EXPECT_EQ(summary()->textField()->textColor(), PnViewController::placeholderTextColor());

    // Withdrawing starts no search either. It also shows that the message is not in the log yet,
    // so finding it below proves a new search.
    EXPECT_FALSE(log->contains("Searcher state updated to idle"));

    // A proposal made elsewhere is news, and searches again.
    summary()->enclosingGadgetContainer()->setExpanded(true, false);
    invitation->setProposedStartDate(dateAt("2026-06-11 09:00"));
    // The date was set on the event directly, not through a row, and saving brings the change to
    // the section.
    inspector->saveCompleteChange();
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return log->contains("Searcher state updated to idle"); }, 60));
}

TEST_F(NewTimeOptions, AReadOnlyInspectorNeitherOpensTheSectionNorStoresAChoice)
{
    const auto invitation = storedInvitation("Planning");
    auto gadget = openOptions(invitation);
    ASSERT_TRUE(resultsArrive());
    // Kept from the first inspector, because the section cannot be opened in the read-only one to
    // get a row there.
    const auto rowOfAnotherInspector = gadget->allInviteesOptionViews()[0];

    inspector = nullptr;
    settings->isReadOnly = true;
    show(invitation);
    gadget = options();
    EXPECT_TRUE(summary()->shouldDisplay());
    EXPECT_FALSE(summary()->enclosingGadgetContainer()->isExpansionAllowed());
    // Calls the section directly, past the closed container, to show that the choice itself is
    // refused and not just out of reach.
    gadget->selectAlternativeTimeView(rowOfAnotherInspector);
    EXPECT_EQ(invitation->proposedStartDate(), std::nullopt);
    EXPECT_THAT(host->calls, testing::Not(testing::Contains("didSaveItem")));
}

TEST_F(NewTimeOptions, TheSummaryIsOnlyForInviteesOfMeetingsThatTakeProposalsInAccountsWithFreeBusy)
{
    show(storedMeeting("Mine"));
    EXPECT_FALSE(summary()->shouldDisplay()) << "the organizer's own meeting";

    const auto invitation = storedInvitation("Planning");
    // A proposal equal to the meeting's own start changes nothing, so the summary treats it as if
    // there were none.
    invitation->setProposedStartDate(invitation->startDate());
    show(stored(invitation));
    EXPECT_TRUE(summary()->shouldDisplay());
    EXPECT_EQ(summary()->textField()->stringValue(), "Propose a New Time") << "a proposal of its own time is none";
    EXPECT_EQ(summary()->textField()->textColor(), PnViewController::placeholderTextColor());

    account->setCapabilities(account->capabilities() & ~PnSourceCapability::Freebusy);
    stored(account);
    show(storedInvitation("Elsewhere"));
    // An invitation made the same way still allows proposals, so it is the account that hides the
    // summary.
    EXPECT_TRUE(storedInvitation("Elsewhere")->allowsProposedTimeModifications());
    EXPECT_FALSE(summary()->shouldDisplay()) << "an account without free/busy";
}

TEST_F(NewTimeOptions, ARowReadsItsTimeAndWhoCannotComeAndOnlySpaceChoosesIt)
{
    show(storedInvitation("Planning"));
    // Stands in for the section and counts choices, which lets the row be tested without a search.
    struct Chooser : PnUINewTimeOptionViewDelegate {
        void selectAlternativeTimeView(const Ref<PnUINewTimeOptionView>&) override { ++chosen; }
        int chosen = 0;
    };
    const auto chooser = std::make_shared<Chooser>();
    // The empty list at the end names those who cannot come. With nobody in it the label is hidden
    // and the spoken text says that all can attend.
    const auto free = make<PnUINewTimeOptionView>(
        inspector, chooser, PnInviteeAlternativeTime{dateAt("2026-06-11 09:00"), dateAt("2026-06-11 10:00"), {}});
    EXPECT_TRUE(free->attendeesLabel()->isHidden());
    // Only the beginning and the end are compared, which leaves open how the range between the two
    // times is written.
    EXPECT_THAT(free->accessibilityLabel(),
        testing::AllOf(
            testing::StartsWith("All invitees can attend.  Thursday, June 11 9:00"), testing::EndsWith("AM")));
    // Selecting a row changes its image and its spoken text, but does not report a choice to the
    // delegate.
    free->setSelected(true);
    EXPECT_TRUE(free->selectionImageView()->image());
    EXPECT_THAT(free->accessibilityLabel(), testing::HasSubstr("can attend. You proposed Thursday"));
    free->setSelected(false);
    EXPECT_FALSE(free->selectionImageView()->image());

    // With two people unable to come, both names appear in the label and at the end of the spoken
    // text.
    const auto ben = person("Ben");
    const auto busy = make<PnUINewTimeOptionView>(inspector, chooser,
        PnInviteeAlternativeTime{dateAt("2026-06-11 09:00"), dateAt("2026-06-11 10:00"), {ben, person("Cid")}});
    EXPECT_FALSE(busy->attendeesLabel()->isHidden());
    EXPECT_THAT(busy->attendeesLabel()->stringValue(), testing::HasSubstr("Ben, Cid"));
    EXPECT_THAT(busy->accessibilityLabel(),
        testing::AllOf(testing::StartsWith("Some invitees can attend."),
            testing::EndsWith(". The following cannot attend:  Ben, Cid")));

    // The row must be in a window to become first responder and receive keys.
    window->contentView()->addSubview(busy);
    window->makeFirstResponder(busy);
    // Return leaves the count at 0, and Space then raises it to exactly 1.
    user.press(Key::Return);
    EXPECT_EQ(chooser->chosen, 0);
    user.press(Key::Space);
    EXPECT_EQ(chooser->chosen, 1);
}

TEST_F(NewTimeOptions, TheHostsSuggestNewTimeRowShowsTheDatesWhileAnAnsweredProposalWaits)
{
    const auto invitation = storedInvitation("Planning", PnParticipantStatus::Accepted);
    show(invitation);
    // This row is made by hand and is not part of the inspector's layout, so the test passes it
    // the event and the update itself.
    const auto row = make<PnUISuggestNewTimeGadget>(inspector);
    row->setObject(invitation);
    EXPECT_FALSE(row->shouldDisplay());
    // Whether the row is shown is worked out from the event when asked, so it changes here without
    // an update.
    invitation->setProposedStartDate(dateAt("2026-06-11 09:00"));
    EXPECT_TRUE(row->shouldDisplay());
    // The text, unlike the visibility, is filled in by the update.
    row->updateWithChanges(nullptr);
    EXPECT_EQ(row->textField()->stringValue(), row->summaryString());
    EXPECT_THAT(row->textField()->stringValue(), testing::HasSubstr("2026"));

    // The proposal is still there; the pending answer alone hides the row.
    invitation->selfAttendee()->setParticipantStatus(PnParticipantStatus::Pending);
    EXPECT_FALSE(row->shouldDisplay()) << "not before the user has answered";
}

}
}
