/*
 * Drives a SectionedInspector through typing, commits, reverts, deletions and changes made
 * elsewhere in the store, then compares what the rows show, what the store holds and which calls
 * reached the host. A test calls show, edits through simulated clicks and keys, and reads the
 * stored state back with committed. The host's call log and the rows' counters keep growing from
 * the first show on, so a test clears them just before the step it measures. Changes saved
 * elsewhere reach the inspector through the run loop, which therefore has to go idle before the
 * rows are checked.
 */
#include "Dayloom/Pendraview/PnView.h"
#include "SectionedInspector.h"
#include "basework/UxRunLoop.h"
#include "pendra/PnRecurrenceRule.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Cancels every commit that would have to tell invitees of a change.
struct CancellingHost : RecordingHost {
    // The question is logged before it is answered, so a test can tell a commit that was cancelled
    // here from one that never got as far as asking.
    PnUnsentChangesDecision decisionForUnsentChanges(const Ref<PnEvent>&) override
    {
        calls.push_back("decisionForUnsentChanges");
        return PnUnsentChangesDecision::Cancel;
    }
};

struct InspectorFlow : testing::Test, InspectorFixture {
    // The inspector is made from the settings at this point, so a test changes settings before
    // calling this. A second call replaces the inspector that the fixture holds.
    Ref<SectionedInspector> show(const Ref<PnObject>& object)
    {
        inspector = make<SectionedInspector>(settings);
        showInspector(inspector, object);
        return inspector;
    }

    void typeIntoTitle(std::string_view text)
    {
        user.click(inspector->title->field);
        // End puts the caret behind the existing text, so typing appends: "Lunch" and "!" give
        // "Lunch!". Without it the result would depend on where the click left the caret.
        user.press(Key::End);
        user.type(text);
    }

    // Showing an object already refreshes rows, so this runs after show; otherwise the counts
    // would include that first pass.
    void resetCounters()
    {
        for (const auto& row : {inspector->title, inspector->place, inspector->notes, inspector->footerLine})
            row->refreshes = row->displayQuestions = 0;
        inspector->placeSummary->refreshes = inspector->notesSummary->refreshes = 0;
    }

    // The fixture's own reference. A test that wants the inspector destroyed has to clear this as
    // well as take the view out of the window.
    Ref<SectionedInspector> inspector;
};

TEST_F(InspectorFlow, KeystrokeRefreshesOnlyTheRowsThatFollowTheTitle)
{
    show(storedEvent("Lunch"));
    resetCounters();
    typeIntoTitle("!");

    // A lower bound leaves open how often a keystroke refreshes a row that follows the title. The
    // zeros below are the strict part: rows that don't follow it stay untouched.
    EXPECT_GT(inspector->title->refreshes, 0);
    EXPECT_GT(inspector->footerLine->refreshes, 0);
    EXPECT_EQ(inspector->placeSummary->refreshes, 0);
    EXPECT_EQ(inspector->notesSummary->refreshes, 0);
    // Nothing appeared or went, so no row was asked whether it displays.
    EXPECT_EQ(inspector->notes->displayQuestions, 0);
    EXPECT_EQ(inspector->place->displayQuestions, 0);
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch!");
}

TEST_F(InspectorFlow, ChangeKeysOfEachClassDecideWhichRowsRefresh)
{
    inspector = make<SectionedInspector>(settings);
    // The two rows mark the extremes: std::nullopt as change keys follows every change, while an
    // empty summary names no change at all.
    const auto everything = make<SummaryRow>(inspector, "every change", std::nullopt);
    const auto nothing = make<SummaryRow>(inspector, "no change", PnChangeSummary{});
    // Added before the inspector is shown, so both rows already take part when the object arrives.
    inspector->headerContainer()->addSubitems({everything, nothing});
    showInspector(inspector, storedEvent("Lunch"));

    struct Case {
        std::optional<PnChangeSummary> changes;
        int everything, nothing, title;
    };
    // An empty summary still doesn't exempt a row from everything. Title and notes changes give 1,
    // 0, 1, as the empty row matches neither, but a calendar change gives 1, 1, 1, and so does an
    // update without a summary.
    for (const auto& [changes, everythingRefreshes, nothingRefreshes, titleRefreshes] : std::vector<Case>{
             {PnChangeSummary{PnChangedLocation}, 1, 0, 0},
             {PnChangeSummary{PnChangedTitle, PnChangedNotes}, 1, 0, 1},
             {PnChangeSummary{PnChangedCalendar}, 1, 1, 1},
             {std::nullopt, 1, 1, 1},
         }) {
        everything->refreshes = nothing->refreshes = inspector->title->refreshes = 0;
        // A null pointer, from the last case, means that it is unknown what changed, so all three
        // rows refresh.
        inspector->updateContainersWithChanges(changes ? &*changes : nullptr);
        EXPECT_EQ(everything->refreshes, everythingRefreshes);
        EXPECT_EQ(nothing->refreshes, nothingRefreshes);
        EXPECT_EQ(inspector->title->refreshes, titleRefreshes);
    }
}

TEST_F(InspectorFlow, UninterestedRowKeepsItsVisibilityUntilAChangeConcernsIt)
{
    show(storedEvent("Lunch"));
    // Clearing the flag only alters what the row would answer if asked. The location change
    // doesn't concern a title row, so it stays visible until the title change below makes it
    // answer again.
    inspector->title->alwaysShown = false;
    const PnChangeSummary location{PnChangedLocation};
    inspector->updateContainersWithChanges(&location);
    EXPECT_TRUE(inspector->title->isVisible());
    EXPECT_FALSE(inspector->title->view()->isHidden());

    const PnChangeSummary title{PnChangedTitle};
    inspector->updateContainersWithChanges(&title);
    EXPECT_FALSE(inspector->title->isVisible());
    EXPECT_TRUE(inspector->title->view()->isHidden());
}

TEST_F(InspectorFlow, EditsAfterAnImplicitCommitAreKept)
{
    const auto event = storedEvent("Lunch");
    show(event);
    typeIntoTitle(" at noon");
    // The closing commit also gives up the editing context, while the event stays on show and its
    // field can still be typed into.
    EXPECT_TRUE(inspector->closeAndCommit());
    EXPECT_EQ(committed(event)->title(), "Lunch at noon");
    EXPECT_EQ(inspector->editingContext(), nullptr);

    // The next keystroke opens a context, which reports it to the rows that follow the title.
    resetCounters();
    typeIntoTitle("!");
    EXPECT_NE(inspector->editingContext(), nullptr);
    EXPECT_GT(inspector->footerLine->refreshes, 0);
    inspector->commitObject();
    EXPECT_EQ(committed(event)->title(), "Lunch at noon!");
    // The inspector keeps the very same instance through both commits, so references to it held by
    // callers stay current.
    EXPECT_EQ(inspector->object(), event);
}

TEST_F(InspectorFlow, AnotherObjectCommitsTheOneOnShowAndRefreshesEachRowOnce)
{
    const auto lunch = storedEvent("Lunch");
    show(lunch);
    typeIntoTitle(" at noon");
    resetCounters();
    // No commit is called for: setting another object commits the edited one first, which is how "
    // at noon" reaches the store.
    inspector->setObject(storedEvent("Dinner"));

    EXPECT_EQ(committed(lunch)->title(), "Lunch at noon");
    EXPECT_EQ(inspector->title->field->stringValue(), "Dinner");
    // The rows are not brought up to date with the event left behind, nor refreshed again once the next one ends
    // where it did.
    EXPECT_EQ(inspector->title->refreshes, 1);
    EXPECT_EQ(inspector->footerLine->refreshes, 1);
}

TEST_F(InspectorFlow, AfterAClosingCommitTheObjectOnShowStillFollowsTheStore)
{
    const auto event = storedEvent("Lunch");
    show(event);
    ASSERT_TRUE(inspector->closeAndCommit());
    // Going idle first gives late reports of the commit their chance to arrive; none of them may
    // open a context again.
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(inspector->editingContext(), nullptr);

    // A change from elsewhere is shown as it comes, and still no context is open.
    const auto elsewhere = committed(event);
    elsewhere->setTitle("Lunch, moved");
    ASSERT_TRUE(elsewhere->eventStore()->saveObject(elsewhere));
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch, moved");
    EXPECT_EQ(inspector->editingContext(), nullptr);
    typeIntoTitle("!");
    inspector->commitObject();
    EXPECT_EQ(committed(event)->title(), "Lunch, moved!");

    // Removed elsewhere, and the commit in the same turn finds the event gone rather than writing into nothing.
    ASSERT_TRUE(inspector->closeAndCommit());
    UxRunLoop::runUntilIdle();
    ASSERT_TRUE(elsewhere->eventStore()->removeObject(committed(event)));
    // Cleared so that the report checked below can only come from setObject, whose implicit commit
    // discovers the removal.
    host->calls.clear();
    inspector->setObject(storedEvent("Dinner"));
    EXPECT_THAT(host->calls, testing::Contains("eventDidBecomeNil"));
    EXPECT_EQ(committed(event), nullptr);
}

TEST_F(InspectorFlow, FailedImplicitCommitLeavesTheNextObjectShown)
{
    // Swapped in before show, so the inspector deals with the cancelling host from the start.
    host = make<CancellingHost>();
    const auto meeting = storedMeeting("Review");
    show(meeting);
    // A new attendee makes this a change that the commit has to ask about. Saving it still
    // succeeds, because the question is put at the commit and not at the save.
    as<PnEvent>(inspector->object())->addAttendee(person("Cy"));
    ASSERT_TRUE(inspector->saveCompleteChange());

    const auto lunch = storedEvent("Lunch");
    // The implicit commit of the meeting is cancelled by the host, yet the switch goes ahead: a
    // refused commit doesn't hold the inspector on the old object.
    inspector->setObject(lunch);
    EXPECT_THAT(host->calls, testing::Contains("decisionForUnsentChanges"));
    EXPECT_THAT(host->calls, testing::Not(testing::Contains("didCommitItem")));
    EXPECT_EQ(inspector->object(), lunch);

    // The meeting's old context would report this, had it been kept.
    const auto elsewhere = committed(meeting);
    elsewhere->setTitle("Review, moved");
    ASSERT_TRUE(elsewhere->eventStore()->saveObject(elsewhere));
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(inspector->object(), lunch);
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch");

    // The next object must be fully editable too, with a commit that no longer involves the
    // meeting.
    typeIntoTitle(" break");
    inspector->commitObject();
    EXPECT_EQ(committed(lunch)->title(), "Lunch break");
}

TEST_F(InspectorFlow, DeletionShowsNothingOnlyOnceItIsCommitted)
{
    struct Case {
        std::optional<PnSpan> span;
        bool isDeleted;
    };
    // Without a span from the host the deletion is called off; with ThisEvent it goes through.
    // Each pass stores a new series, so the second doesn't depend on the first.
    for (const auto& [span, isDeleted] : {Case{std::nullopt, false}, Case{PnSpan::ThisEvent, true}}) {
        const auto series = newEvent("Standup");
        series->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
        stored(series);
        show(series);
        host->span = span;

        inspector->deleteObject();
        // Comparing two booleans checks both directions at once: the event is gone from the store
        // exactly when the case says so.
        EXPECT_EQ(committed(series) == nullptr, isDeleted);
        EXPECT_EQ(inspector->object() == nullptr, isDeleted);
        if (!isDeleted) {
            EXPECT_FALSE(series->isDeleted());
            EXPECT_EQ(inspector->title->field->stringValue(), "Standup");
            // The mark is gone: the next commit keeps the event.
            host->span = PnSpan::ThisEvent;
            // A span is now available, so a deletion mark left behind by the refused attempt would
            // take effect in this commit.
            inspector->commitObject();
            EXPECT_NE(committed(series), nullptr);
        }
    }
}

TEST_F(InspectorFlow, HostMayReleaseTheInspectorFromInsideItsCommitCallback)
{
    show(storedEvent("Lunch"));
    // Weak references let the test watch the inspector, a field and a section go away without
    // keeping them alive.
    const Weak<PnViewController> weakInspector = inspector;
    const Weak<UxView> weakField = inspector->title->field;
    const Weak<PnUIGadgetContainer> weakSection = inspector->where;
    // Drops the window's content and the fixture's reference while commitObject is still running
    // further up the stack.
    host->onCommit = [&] {
        window->setContentView(make<UxView>());
        inspector = nullptr;
    };
    typeIntoTitle("!");
    // The temporary from lock() lives until the end of this statement, so the inspector survives
    // its own call even though the callback lets go of it.
    weakInspector.lock()->commitObject();
    // Work still queued may hold references, so the run loop is emptied before the weak ones are
    // expected to have expired.
    UxRunLoop::runUntilIdle();

    EXPECT_THAT(host->calls, testing::Contains("didCommitItem"));
    EXPECT_TRUE(weakInspector.expired());
    EXPECT_TRUE(weakField.expired());
    EXPECT_TRUE(weakSection.expired());
}

TEST_F(InspectorFlow, HostCallsComeInTheirOrder)
{
    show(storedEvent("Lunch"));
    typeIntoTitle("!");
    EXPECT_THAT(host->calls, ElementsAre("trackObjectSelection", "didSaveItem"));

    host->calls.clear();
    inspector->commitObject();
    // Typing has already saved, but the commit runs a save of its own first, hence the same two
    // calls ahead of didCommitItem.
    EXPECT_THAT(host->calls, ElementsAre("trackObjectSelection", "didSaveItem", "didCommitItem"));
}

TEST_F(InspectorFlow, HiddenInspectorIgnoresReportsAndRefusesFinishedEdits)
{
    const auto event = storedEvent("Lunch");
    show(event);
    inspector->viewContainer()->setHidden(true);
    EXPECT_FALSE(inspector->isActive());

    const auto elsewhere = committed(event);
    elsewhere->setTitle("Lunch, moved");
    ASSERT_TRUE(elsewhere->eventStore()->saveObject(elsewhere));
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch");
    // Refused before the host is involved, which is why trackObjectSelection is missing from the
    // log.
    EXPECT_FALSE(inspector->saveCompleteChange());
    EXPECT_THAT(host->calls, testing::Not(testing::Contains("trackObjectSelection")));

    // Shown again, the next report brings it up to date.
    inspector->viewContainer()->setHidden(false);
    elsewhere->setTitle("Lunch, moved again");
    ASSERT_TRUE(elsewhere->eventStore()->saveObject(elsewhere));
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch, moved again");
}

TEST_F(InspectorFlow, ObjectRemovedElsewhereIsReportedOnceAndCommitsNothing)
{
    const auto event = storedEvent("Lunch");
    show(event);
    const auto elsewhere = committed(event);
    ASSERT_TRUE(elsewhere->eventStore()->removeObject(elsewhere));
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(inspector->object(), nullptr);
    // An exact match, so a second report or any save or commit call would fail here.
    EXPECT_THAT(host->calls, ElementsAre("eventDidBecomeNil"));
}

TEST_F(InspectorFlow, SettingTheShownObjectAgainCommitsNothingAndARefetchIsUpdatedByItsDiff)
{
    const auto event = storedEvent("Lunch");
    show(event);
    // The same instance is recognised, so not even a save reaches the host.
    inspector->setObject(event);
    EXPECT_TRUE(host->calls.empty());

    const auto context = inspector->editingContext();
    // A different instance of the same event. Its title is changed without being saved, so the
    // title is what sets it apart from the one on show.
    const auto refetched = store->eventWithIdentifier(event->uniqueIdentifier());
    refetched->setTitle("Lunch, refetched");
    inspector->title->refreshes = inspector->place->displayQuestions = 0;
    inspector->setObject(refetched);
    EXPECT_THAT(host->calls, testing::Contains("didCommitItem"));
    EXPECT_NE(inspector->editingContext(), context);
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch, refetched");
    EXPECT_EQ(inspector->place->refreshes, 0);
}

TEST_F(InspectorFlow, CommitsAreRefusedWhileTheHostHearsOfOne)
{
    show(storedEvent("Lunch"));
    // Optional, so that a callback that never ran (empty) differs from a nested commit that was
    // refused (false); the comparison at the end accepts only the latter.
    std::optional<bool> nested;
    host->onCommit = [&] {
        nested = inspector->commitButtonPressed();
        EXPECT_FALSE(inspector->savePartialChange());
        EXPECT_FALSE(inspector->saveCompleteChange());
    };
    EXPECT_TRUE(inspector->commitButtonPressed());
    EXPECT_EQ(nested, false);
}

TEST_F(InspectorFlow, RevertSavesFirstAndThenGoesBackToTheCommittedState)
{
    const auto event = storedEvent("Lunch");
    show(event);
    typeIntoTitle(" at noon");
    host->calls.clear();
    inspector->revert();
    // There is no didCommitItem: the typed text is saved into the context and then undone, without
    // passing through a commit.
    EXPECT_THAT(host->calls, ElementsAre("trackObjectSelection", "didSaveItem"));
    EXPECT_EQ(event->title(), "Lunch");
    EXPECT_EQ(inspector->title->field->stringValue(), "Lunch");
}

TEST_F(InspectorFlow, WithoutAnEditingContextNothingIsSavedButCommitsAreReported)
{
    settings->disableEditingContext = true;
    const auto event = storedEvent("Lunch");
    show(event);
    EXPECT_EQ(inspector->editingContext(), nullptr);
    // With no edit pending, the missing context is no reason to refuse, and the host still hears
    // of a commit.
    EXPECT_TRUE(inspector->commitButtonPressed());
    EXPECT_THAT(host->calls, testing::Contains("didCommitItem"));

    // An edit cannot be saved, so neither can it be committed.
    typeIntoTitle("!");
    EXPECT_FALSE(inspector->savePartialChange());
    EXPECT_FALSE(inspector->saveCompleteChange());
    EXPECT_FALSE(inspector->commitButtonPressed());
    EXPECT_EQ(committed(event)->title(), "Lunch");
}

}
}
