/*
 * Drives the button rows at the foot of an event inspector with simulated clicks, then checks
 * their titles, their layout and what reached the store. A test stores an event and passes it to
 * show(), which builds a new inspector around it; shownTitles() then turns a row into strings that
 * can be compared. The host is one object for the whole test, and the tests give it its answers
 * before calling show(). Suggestions are followed through notifications as well, which the fixture
 * gathers in the order they arrive.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIButton.h"
#include "basework/UxRunLoop.h"
#include "pendra/PnSuggestionsServiceLogger.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A host that may offer to show the event, and writes down that it was asked to.
struct ShowingHost : RecordingHost {
    std::optional<bool> displayShowButton() override { return showsEvent; }
    void showEvent(const Ref<PnEvent>&) override { calls.push_back("showEvent"); }
    bool hideRevertButtonForNonSchedulingChanges() override { return hidesRevert; }

    // Three answers, not two: with no value no first button appears, true gives "Show", and false
    // gives "Show Original" but only for a proposal. An edited event with false still has "-" in
    // first place.
    std::optional<bool> showsEvent;
    // Takes Revert away from an edited plain event, which leaves its row empty. An edited meeting
    // keeps both Revert and Update.
    bool hidesRevert = false;
};

struct FooterButtons : testing::Test, InspectorFixture {
    FooterButtons()
        : showingHost(make<ShowingHost>())
    {
        // Both names refer to one object: tests set answers through showingHost and read what was
        // recorded through host->calls.
        host = showingHost;
    }

    void show(const Ref<PnEvent>& event, bool isProposed = false)
    {
        // Every call starts with a new inspector, so a test can call show() repeatedly without
        // edits from an earlier one carrying over. The proposal flag is set before the event is
        // shown, so the first titles already take it into account.
        inspector = make<PnEventViewController>(settings);
        inspector->setIsProposedEvent(isProposed);
        showInspector(inspector, event);
        window->layoutIfNeeded();
    }

    /// The titles that the row shows, as the user sees them; empty for a hidden row.
    static std::vector<std::string> shownTitles(const Ref<PnUIThreeButtonGadget>& row)
    {
        std::vector<std::string> titles;
        // A hidden row gives an empty list, while a hidden button in a visible row gives "-". An
        // edited event thus reads {"-", "Revert", "-"}, and position tells which button is meant.
        if (!row->shouldDisplay())
            return titles;
        for (const auto& button : {row->firstButton(), row->secondButton(), row->thirdButton()})
            titles.push_back(button->isHidden() ? "-" : button->title());
        return titles;
    }
    std::vector<std::string> sendRevertTitles() const { return shownTitles(inspector->sendRevertGadget()); }
    std::vector<std::string> addIgnoreTitles() const { return shownTitles(inspector->addIgnoreGadget()); }
    Ref<PnUIThreeButtonGadget> replyRow() const
    {
        // The reply row is found by elimination: it is the first three-button gadget in the shared
        // container that is neither of the two the inspector names. The result is null if there is
        // none, and shownTitles() needs a row, so callers count on finding one.
        for (const auto& item : inspector->sendRevertGadget()->enclosingGadgetContainer()->subItems()) {
            if (const auto row = as<PnUIThreeButtonGadget>(item);
                row && row != inspector->sendRevertGadget() && row != inspector->addIgnoreGadget())
                return row;
        }
        return nullptr;
    }

    void retitle()
    {
        // Changes the event the inspector holds, so show() must have run first. The edit stays
        // pending, which is why Revert and Update are on offer afterwards.
        inspector->event()->setTitle("Retitled");
        inspector->saveCompleteChange();
        inspector->updateAllContainers();
        window->layoutIfNeeded();
    }

    Ref<PnEvent> storedSuggestion(const std::string& title) const
    {
        const auto found = newEvent(title);
        found->setCalendar(storedCalendar("Found in mail"));
        found->calendar()->setPurpose(PnCalendarPurpose::SuggestedEvents);
        found->setSuggestionInfo(PnSuggestionInfo{"mail-1234"});
        // The calendar is stored before the event that belongs to it, with its purpose already
        // set. The key given above is the one the reports repeat, as in "confirmed mail-1234".
        stored(found->calendar());
        return stored(found);
    }

    /// The keys that reached whoever suggests events, as "confirmed KEY" and "rejected KEY".
    std::vector<std::string> reports;
    // Both observers write into reports, which is declared before them and so is built earlier and
    // destroyed later than their handles.
    UxHandle confirmed =
        UxNotificationCenter::defaultCenter().addObserver(PnSuggestedEventConfirmedNotification, nullptr,
            [this](const UxNotification& note) { reports.push_back("confirmed " + note.userInfo.at("uniqueKey")); });
    UxHandle rejected = UxNotificationCenter::defaultCenter().addObserver(PnSuggestedEventRejectedNotification, nullptr,
        [this](const UxNotification& note) { reports.push_back("rejected " + note.userInfo.at("uniqueKey")); });

    Ref<ShowingHost> showingHost;
    Ref<PnEventViewController> inspector;
};

TEST_F(FooterButtons, TheSendAndRevertRowTitlesFollowTheOffersTheHostAndTheProposal)
{
    // Empty braces mean two things in the rows: no answer from the host in the showsEvent column,
    // and a row that is hidden altogether in the titles column. The last two members have
    // defaults, so only the cases about them spell them out.
    const struct {
        std::string name;
        bool isMeeting;
        bool isEdited;
        bool isProposed;
        std::optional<bool> showsEvent;
        std::vector<std::string> titles;
        bool applies = false;
        bool hidesRevert = false;
    } cases[] = {
        {"unchanged", false, false, false, {}, {}},
        {"edited", false, true, false, {}, {"-", "Revert", "-"}},
        {"edited, shown", false, true, false, true, {"Show", "Revert", "-"}},
        {"edited, not shown", false, true, false, false, {"-", "Revert", "-"}},
        {"edited meeting", true, true, false, {}, {"-", "Revert", "Update"}},
        {"proposal", false, false, true, {}, {"-", "-", "Cancel"}},
        {"proposal, the host declines to show", false, false, true, false, {"Show Original", "-", "Cancel"}},
        {"proposal without a word on showing", false, true, true, std::nullopt, {"-", "Revert", "Cancel"}},
        {"edited, the host applies", false, true, false, {}, {"-", "Revert", "Apply"}, true},
        {"edited, revert only for scheduling", false, true, false, {}, {}, false, true},
        {"edited meeting, revert only for scheduling", true, true, false, {}, {"-", "Revert", "Update"}, false, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        showingHost->showsEvent = entry.showsEvent;
        showingHost->showsApplyButton = entry.applies;
        showingHost->hidesRevert = entry.hidesRevert;
        show(entry.isMeeting ? storedMeeting("Plan") : storedEvent("Plan"), entry.isProposed);
        // The edit comes after show(), because retitle() works on the inspector's current event.
        if (entry.isEdited)
            retitle();
        EXPECT_EQ(sendRevertTitles(), entry.titles);
        // None of these events is a suggestion, so the add and ignore row stays hidden throughout.
        EXPECT_THAT(addIgnoreTitles(), IsEmpty());
    }
}

TEST_F(FooterButtons, TheButtonsActAsTheyAreTitled)
{
    // An edited meeting with a host that shows events fills all three places: Show, Revert and
    // Update.
    showingHost->showsEvent = true;
    const auto meeting = storedMeeting("Plan");
    show(meeting);
    retitle();
    const auto row = inspector->sendRevertGadget();
    user.click(row->firstButton());
    EXPECT_THAT(host->calls, testing::Contains("showEvent"));

    // Revert puts the old title back on the same object. The row itself stays, since Show does not
    // depend on an edit.
    user.click(row->secondButton());
    EXPECT_EQ(meeting->title(), "Plan");
    EXPECT_THAT(sendRevertTitles(), ElementsAre("Show", "-", "-")) << "nothing is left to send or revert";

    // A second edit is needed, because after the revert there is no Update button to click. The
    // result is read through committed(), as the meeting object already carries the new title
    // before the click.
    retitle();
    user.click(row->thirdButton());
    EXPECT_EQ(committed(meeting)->title(), "Retitled");
}

TEST_F(FooterButtons, CancelWithdrawsTheProposalAndCommits)
{
    const auto event = storedInvitation("Plan", PnParticipantStatus::Accepted);
    event->setProposedStartDate(dateAt("2026-06-11 12:00"));
    event->setProposedEndDate(dateAt("2026-06-11 13:00"));
    // Stored again with the proposed dates, so that finding them gone later shows that Cancel
    // removed them from the store.
    stored(event);
    show(event, true);
    ASSERT_THAT(sendRevertTitles(), ElementsAre("-", "-", "Cancel"));
    user.click(inspector->sendRevertGadget()->thirdButton());
    EXPECT_EQ(committed(event)->proposedStartDate(), std::nullopt);
    EXPECT_EQ(committed(event)->proposedEndDate(), std::nullopt);
}

TEST_F(FooterButtons, ALoneSecondButtonIsCentredAndFirstAndThirdKeepToTheEdges)
{
    show(storedEvent("Plan"));
    retitle();
    const auto row = inspector->sendRevertGadget();
    const auto control = row->control();
    // Puts a button's bounds into the control's coordinates, so they can be compared with the
    // control's own bounds.
    const auto frameOf = [&](const Ref<PnUIButton>& button) {
        return button->convertRectToView(button->bounds(), control);
    };
    ASSERT_THAT(sendRevertTitles(), ElementsAre("-", "Revert", "-"));
    EXPECT_NEAR(frameOf(row->secondButton()).midX(), control->bounds().midX(), 0.5);
    EXPECT_GE(frameOf(row->secondButton()).width, 67);

    // A proposal whose host declines to show fills the two outer places and leaves the middle one
    // empty.
    showingHost->showsEvent = false;
    show(storedEvent("Plan"), true);
    ASSERT_THAT(sendRevertTitles(), ElementsAre("Show Original", "-", "Cancel"));
    const auto first = frameOf(inspector->sendRevertGadget()->firstButton());
    const auto third = frameOf(inspector->sendRevertGadget()->thirdButton());
    const auto bounds = inspector->sendRevertGadget()->control()->bounds();
    EXPECT_NEAR(first.x, bounds.x, 0.5);
    EXPECT_NEAR(third.maxX(), bounds.maxX(), 0.5);
    EXPECT_GE(third.x - first.maxX(), 8);
}

TEST_F(FooterButtons, APendingInvitationIsAnsweredByItsOwnRowUntilAProposalIsOffered)
{
    const auto invitation = storedInvitation("Plan");
    show(invitation);
    EXPECT_THAT(shownTitles(replyRow()), ElementsAre("Maybe", "Decline", "Accept"));
    EXPECT_THAT(sendRevertTitles(), IsEmpty());

    // The third reply is Accept. Once the answer is committed there is nothing left to ask, and
    // the row goes away.
    user.click(replyRow()->thirdButton());
    EXPECT_EQ(committed(invitation)->selfAttendee()->participantStatus(), PnParticipantStatus::Accepted);
    EXPECT_THAT(shownTitles(replyRow()), IsEmpty());
}

TEST_F(FooterButtons, AProposedTimeTakesThePlaceOfTheRepliesAndIsSentByPropose)
{
    const auto invitation = storedInvitation("Plan");
    show(invitation);
    // The dates are set behind the inspector's back, so it has to be told of the change and
    // refreshed, as in retitle(). The proposal flag stays off here, and the third button reads
    // "Propose" instead of "Cancel".
    invitation->setProposedStartDate(dateAt("2026-06-11 12:00"));
    invitation->setProposedEndDate(dateAt("2026-06-11 13:00"));
    inspector->saveCompleteChange();
    inspector->updateAllContainers();
    window->layoutIfNeeded();
    EXPECT_THAT(shownTitles(replyRow()), IsEmpty());
    ASSERT_THAT(sendRevertTitles(), ElementsAre("-", "Revert", "Propose"));
    EXPECT_EQ(inspector->yupButtonTitle(), "Propose");

    user.click(inspector->sendRevertGadget()->thirdButton());
    EXPECT_EQ(committed(invitation)->proposedStartDate(), dateAt("2026-06-11 12:00"));
}

TEST_F(FooterButtons, ACancelledInvitationStillOffersItsRowAndHiddenButtonsHideBoth)
{
    const auto cancelled = newEvent("Plan");
    cancelled->setOrganizer(PnOrganizer::organizerWithName("Olivia", UxURL::withString("mailto:olivia@example.org")));
    cancelled->addAttendee(person("Me", PnParticipantStatus::Pending));
    // Cancelled before it is stored, with the user's own reply still pending, so it is the status
    // that keeps the replies away.
    cancelled->setStatus(PnEventStatus::Canceled);
    stored(cancelled);
    show(cancelled);
    EXPECT_THAT(shownTitles(replyRow()), IsEmpty());
    EXPECT_THAT(sendRevertTitles(), testing::Contains("Delete"));
    EXPECT_EQ(inspector->yupButtonTitle(), std::nullopt) << "the strip offers nothing to send";

    // A pending invitation would normally show its replies, so two empty rows here come from the
    // setting alone.
    settings->hideButtons = true;
    show(storedInvitation("Plan"));
    EXPECT_THAT(shownTitles(replyRow()), IsEmpty());
    EXPECT_THAT(sendRevertTitles(), IsEmpty());
}

TEST_F(FooterButtons, ASuggestionIsAddedToTheDefaultCalendarAndOnlyThenConfirmed)
{
    const auto found = storedSuggestion("Dinner at Rosa's");
    show(found);
    ASSERT_THAT(addIgnoreTitles(), ElementsAre("Ignore", "-", "Add to Calendar"));
    EXPECT_THAT(sendRevertTitles(), IsEmpty());

    user.click(inspector->addIgnoreGadget()->thirdButton());
    // This local hides the fixture's stored() for the rest of the test. The event began in a
    // calendar meant for suggestions, so the check below shows it no longer sits in one.
    const auto stored = committed(found);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->calendar()->isSuggestedEventCalendar());
    EXPECT_THAT(reports, ElementsAre("confirmed mail-1234"));
}

TEST_F(FooterButtons, ASuggestionWhoseCommitFailsIsNotConfirmed)
{
    const auto found = storedSuggestion("Yoga");
    show(found);
    // The server withdraws it before the store has told the inspector.
    const auto elsewhere = anotherConnection();
    // The removal goes through a second connection, so the inspector still holds the event and
    // still offers its row. The button's handler is then called directly.
    ASSERT_TRUE(elsewhere->removeObject(elsewhere->eventWithIdentifier(found->occurrenceIdentifier())));
    ASSERT_TRUE(inspector->addIgnoreGadget()->shouldDisplay());
    inspector->addIgnoreGadget()->thirdButtonClicked();
    EXPECT_THAT(host->calls, testing::Not(testing::Contains("didCommitItem")));
    EXPECT_FALSE(committed(found));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(FooterButtons, IgnoringASuggestionReportsItAndDeletesIt)
{
    const auto found = storedSuggestion("Dinner at Rosa's");
    show(found);
    user.click(inspector->addIgnoreGadget()->firstButton());
    EXPECT_THAT(reports, ElementsAre("rejected mail-1234"));
    EXPECT_FALSE(committed(found));
    // With its event deleted, the inspector is left without an object.
    EXPECT_EQ(inspector->event(), nullptr);
}

TEST_F(FooterButtons, TheRowIsAsWideAsItsWidestTitles)
{
    show(storedEvent("Plan"));
    const auto& row = inspector->sendRevertGadget();
    EXPECT_EQ(PnUIThreeButtonGadget::longestStringFromArray({}), std::nullopt);
    EXPECT_EQ(PnUIThreeButtonGadget::longestStringFromArray({"Send", "Show Original", "Revert"}), "Show Original");
    const auto widthOf = [](const std::string& title) {
        const auto button = make<PnUIButton>();
        button->setTitle(title);
        return button->intrinsicContentSize().width;
    };
    // The unchanged event shows no buttons, yet the width already leaves room for the longest
    // titles, "Show Original" among them. The added 1 allows for rounding.
    EXPECT_GE(row->preferredWidth() + 1, widthOf("Show Original") + 16 + widthOf("Revert") + widthOf("Update"));
}

}
}
