/*
 * Exercises an editing context, in which edits to a live object pass into a saved state held by
 * the context and reach the store with a commit. Tests change the object that edit() returns, save
 * or commit through the context, then compare three views: the live object, the copy read back by
 * committed() and the reports gathered by the delegate, editor. Changes made through another
 * connection arrive by way of the main run loop, so tests let it run before they look for them.
 * Later tests cover reverting, refusal of invalid objects, closing, deleting, merging and drafts.
 */
#include "StoreTest.h"
#include "basework/UxQueue.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnRecurrenceRule.h"

namespace dayloom {
namespace {

using EditingContext = StoreTest;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = PnParticipantStatus;

// Both saves succeed on an untouched event without a report. After that each save reports just
// what changed since the save before it.
TEST_F(EditingContext, SavesReportAndOnlyTheCommitStores)
{
    const auto event = edit(storedEvent("Lunch"));
    // Work left over from storing and opening runs here, so that the reports checked below stem
    // from the edits.
    UxRunLoop::runPending();
    EXPECT_TRUE(context->savePartialChange());
    EXPECT_TRUE(context->saveCompleteChange());
    EXPECT_THAT(editor->reports, IsEmpty());

    event->setTitle("Lunch at noon");
    EXPECT_TRUE(context->savePartialChange());
    event->setNotes("Bring the plan");
    EXPECT_TRUE(context->saveCompleteChange());
    // Both saves have succeeded by now, yet the store still gives the old title, because nothing
    // has been committed.
    EXPECT_EQ(committed(event)->title(), "Lunch");

    EXPECT_TRUE(commit());
    UxRunLoop::runPending();
    // The partial save reports the title, the complete save names the notes alone because the
    // title was already reported, and the commit adds an empty summary.
    EXPECT_THAT(editor->reports,
        ElementsAre(PnChangeSummary{PnChangedTitle}, PnChangeSummary{PnChangedNotes}, PnChangeSummary()));
    EXPECT_EQ(editor->shown, event);
    EXPECT_EQ(committed(event)->title(), "Lunch at noon");
    EXPECT_FALSE(event->isDifferentFromCommitted());
    // The size is asserted first because the next line indexes the list. The entry holds the event
    // as it was before the commit, hence the title "Lunch".
    ASSERT_EQ(editor->undoable.size(), 1u);
    EXPECT_EQ(as<PnEvent>(editor->undoable[0].first)->title(), "Lunch");
}

TEST_F(EditingContext, EveryCommitIsReportedAndReportsComeOnTheMainThread)
{
    const auto event = edit(storedEvent("Lunch"));
    // Nothing was edited, but the commit still yields a report, with an empty summary.
    EXPECT_TRUE(commit());
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary()));

    // Another connection commits on a background thread.
    UxQueue::global().async([theirs = committed(event)] {
        // The task works on a copy read beforehand and captured by value, so it shares ownership
        // of that copy and leaves the live event to the main thread.
        theirs->setTitle("Brunch");
        theirs->eventStore()->saveObject(theirs);
    });
    // Running pending work once could come too early, before the background task has saved, so the
    // loop runs until the title arrives or the limit of 20 is reached.
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return event->title() == "Brunch"; }, 20));
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary(), PnChangeSummary{PnChangedTitle}));
    EXPECT_EQ(editor->shown, event);
    EXPECT_TRUE(editor->onMainThread);
}

TEST_F(EditingContext, WithoutDelegatesAnEditIsForThisOccurrenceAndIsSent)
{
    std::string sent;
    // Titles are appended, not assigned, so a second message would lengthen the text and fail the
    // comparison below.
    store->setSchedulingHandler([&](const PnSchedulingMessage& message) { sent += *message.event->title(); });
    const auto series = newEvent("Review");
    series->addAttendee(person("Ben", Status::Pending));
    series->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    stored(series);
    // The one-day window picks out the second day of the daily series that begins on 10 June. With
    // no match, at(0) throws and ends the test here.
    const auto second = store->eventsMatchingPredicate({dateAt("2026-06-11"), dateAt("2026-06-12")}).at(0);
    const auto open = store->openEditingContextWithObject(second, {});
    second->setTitle("Moved review");
    second->setStartDate(dateAt("2026-06-11 14:00"));
    second->setEndDate(dateAt("2026-06-11 15:00"));
    // There is no delegate to ask what to do with the changes, so closing saves them, sends the
    // message and answers true.
    EXPECT_TRUE(store->closeEditingContext(open));
    EXPECT_EQ(sent, "Moved review");

    std::string titles;
    // The window spans three days. Only the middle title differs, which shows that the edit was
    // stored for one occurrence and left the days before and after it alone.
    for (const auto& event : events("2026-06-10", "2026-06-13"))
        titles += *event->title() + ';';
    EXPECT_EQ(titles, "Review;Moved review;Review;");
}

TEST_F(EditingContext, ChangesWithoutAKeyAreReportedToo)
{
    // A new recurrence rule shows up in no key of the summary, so the report comes with an empty
    // one. The reminder's completion and the calendar's colour below behave alike.
    edit(storedEvent("Lunch"))->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Weekly, 1));
    context->saveCompleteChange();
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary()));

    // Exactly one report is expected again, although the step above had one too, so each edit()
    // has to begin with an empty list.
    edit(storedReminder("Milk"))->setCompleted(true);
    context->saveCompleteChange();
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary()));

    edit(calendar)->setColor(RwColor::fromHex(0x336699));
    context->saveCompleteChange();
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary()));
}

// Reverting works in two stages: first back to the last complete save, then, when nothing newer is
// left to discard, back to the committed state.
TEST_F(EditingContext, RevertAfterAFailedSaveGoesOnlyToTheSavedState)
{
    const auto event = edit(storedMeeting("Review"));
    const auto ben = event->attendees().front();
    event->setTitle("Design review");
    ben->setParticipantRole(PnParticipantRole::Optional);
    context->saveCompleteChange();

    // The start moves to 15:00 while the end stays at 13:00. A partial save accepts such a halfway
    // state, but a complete save refuses it.
    event->setStartDate(dateAt("2026-06-10 15:00"));
    EXPECT_TRUE(context->savePartialChange());
    EXPECT_EQ(event->endDate(), dateAt("2026-06-10 13:00"));
    EXPECT_FALSE(context->saveCompleteChange(&error));
    EXPECT_EQ(failure(), PnErrorCode::DatesInverted);
    // Neither the partial save nor the failed complete one moved the point of return, so the title
    // from the earlier complete save survives and the start goes back to 12:00.
    context->revert();
    EXPECT_EQ(event->title(), "Design review");
    EXPECT_EQ(event->startDate(), dateAt("2026-06-10 12:00"));
    // The revert is itself reported, and names just the field that it put back.
    EXPECT_EQ(editor->reports.back(), PnChangeSummary{PnChangedStartDate});

    // The live object now equals the saved state, so this second call goes on to the committed
    // one, and the title and role edits are undone.
    context->revert();
    EXPECT_FALSE(event->isDifferentFromCommitted());
    // The list holds the attendee fetched before the edits, so a reference kept by a caller stays
    // valid across both reverts.
    EXPECT_THAT(event->attendees(), ElementsAre(ben));
    EXPECT_EQ(ben->participantRole(), PnParticipantRole::Required);
}

TEST_F(EditingContext, InvalidObjectsAreRefused)
{
    const auto readOnly = storedCalendar("Holidays");
    readOnly->setAllowsContentModifications(false);
    const auto elsewhere = storedCalendar("Home", storedSource("Local", PnSourceType::Local));
    // Each entry spoils a valid event in one respect and names the code expected for it. The
    // functions return nothing and act on the live event.
    const std::pair<PnErrorCode, std::function<void(PnEvent&)>> cases[] = {
        {PnErrorCode::NoCalendar, [](auto& event) { event.setCalendar(nullptr); }},
        {PnErrorCode::WrongEntityType, [&](auto& event) { event.setCalendar(list); }},
        {PnErrorCode::CalendarReadOnly, [&](auto& event) { event.setCalendar(readOnly); }},
        {PnErrorCode::InvitationCannotMove, [&](auto& event) { event.setCalendar(elsewhere); }},
        {PnErrorCode::NoDates, [](auto& event) { event.setEndDate(std::nullopt); }},
        {PnErrorCode::InvalidRecurrenceRule,
            [](auto& event) {
                // With an interval of 0 the rule could not advance from one day to the next.
                event.setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 0));
            }},
    };
    // An invitation is needed for the case that moves the event to a calendar in another source.
    const auto event = edit(storedInvitation("Review"));
    for (const auto& [code, spoil] : cases) {
        spoil(*event);
        EXPECT_FALSE(context->saveCompleteChange(&error));
        EXPECT_EQ(failure(), code);
        // A commit makes the same checks as the complete save and fails with the same code, so it
        // cannot be used to get round them.
        EXPECT_FALSE(commit());
        EXPECT_EQ(failure(), code);
        // Without this the damage would pile up, and a later case could fail with the code of an
        // earlier one.
        context->revert();
    }
}

TEST_F(EditingContext, OnlyThePlainSaveAsksAboutDeclining)
{
    const auto event = edit(storedInvitation("Review", Status::Accepted));
    editor->declines = false;
    event->selfAttendee()->setParticipantStatus(Status::Declined);
    // The delegate's refusal makes the save return false without an error, so a caller has to tell
    // a cancelled save from a failed one by the missing error. The status also goes back to
    // Accepted.
    EXPECT_FALSE(context->saveCompleteChange(&error));
    EXPECT_EQ(failure(), std::nullopt);
    EXPECT_EQ(event->selfAttendee()->participantStatus(), Status::Accepted);

    event->selfAttendee()->setParticipantStatus(Status::Declined);
    // This variant takes the decision as made and does not ask. The plain save after it finds no
    // new decline, so the log keeps its single question.
    EXPECT_TRUE(context->saveCompleteChangeWithImpliedCommitDecision());
    EXPECT_TRUE(context->saveCompleteChange());
    EXPECT_EQ(editor->log, "decline? cancelled ");
}

TEST_F(EditingContext, ClosingAsksAboutUnsentChanges)
{
    using enum PnUnsentChangesDecision;
    // The first two fields are the delegate's replies; the rest is the expected outcome. Sending
    // closes the context even if the delegate wants it open. With Cancel and staysOpen false the
    // context closes although the answer is false, and the live title keeps the edit. Defer is the
    // one decision that leaves a draft.
    const struct {
        PnUnsentChangesDecision decision;
        bool staysOpen, answer, isOpen, hasDraft;
        const char *live, *stored;
    } cases[] = {
        {Send, true, true, false, false, "New", "New"},
        {Defer, true, false, true, true, "New", "Old"},
        {Defer, false, true, false, true, "New", "Old"},
        {Cancel, true, false, true, false, "New", "Old"},
        {Cancel, false, false, false, false, "New", "Old"},
        {Revert, true, false, true, false, "Old", "Old"},
        {Revert, false, true, false, false, "Old", "Old"},
    };
    for (const auto& expected : cases) {
        // The distance from the start of the table gives the index of the case, which names the
        // row in a failure message.
        SCOPED_TRACE(&expected - cases);
        const auto event = edit(storedMeeting("Old"));
        editor->decision = expected.decision;
        editor->staysOpen = expected.staysOpen;
        event->setTitle("New");
        EXPECT_EQ(store->closeEditingContext(context), expected.answer);
        EXPECT_EQ(editor->log, expected.decision == Defer ? "unsent? deferred " : "unsent? ");
        EXPECT_EQ(context->isOpen(), expected.isOpen);
        EXPECT_EQ(store->draftOfEventWithOccurrenceID(event->occurrenceIdentifier()) != nullptr, expected.hasDraft);
        EXPECT_EQ(event->title(), expected.live);
        EXPECT_EQ(committed(event)->title(), expected.stored);
    }

    // Closing a plain event asks nothing and commits the edit.
    const auto plain = edit(storedEvent("Old"));
    plain->setTitle("New");
    EXPECT_TRUE(store->closeEditingContext(context));
    EXPECT_EQ(editor->log, "");
    EXPECT_EQ(committed(plain)->title(), "New");
}

TEST_F(EditingContext, DeletingMarksAndTheCommitRemoves)
{
    const auto event = edit(storedEvent("Lunch"));
    event->setTitle("Gone");
    // The draft is made so that the end of the test can show the commit removing it along with the
    // event.
    store->saveDraftOfEvent(event);
    // This only marks the live object as deleted; the stored event is still found until the
    // commit.
    context->deleteAllObjects();
    EXPECT_TRUE(event->isDeleted());
    EXPECT_TRUE(committed(event));

    EXPECT_TRUE(commit());
    UxRunLoop::runPending();
    EXPECT_EQ(editor->reports.size(), 1u);
    EXPECT_EQ(editor->shown, nullptr);
    EXPECT_FALSE(committed(event));
    EXPECT_THAT(store->draftEvents(), IsEmpty());
    EXPECT_TRUE(store->closeEditingContext(context));
}

TEST_F(EditingContext, ChangesFromElsewhereMergeWithLiveEdits)
{
    const auto event = edit(storedMeeting("Review"));
    event->setTitle("Design review");
    // One side changes the role and the other, below, the status of the same attendee, so the
    // merge must work within an attendee as well.
    event->attendees().front()->setParticipantRole(PnParticipantRole::Optional);
    event->addAlarm(PnAlarm::alarmWithRelativeOffset(-300));
    context->saveCompleteChange();

    const auto theirs = committed(event);
    theirs->setTitle("Their title");
    theirs->setLocation("Room 4");
    theirs->attendees().front()->setParticipantStatus(Status::Accepted);
    theirs->addAlarm(PnAlarm::alarmWithRelativeOffset(-600));
    ASSERT_TRUE(theirs->eventStore()->importObjects({theirs}));
    UxRunLoop::runPending();
    EXPECT_EQ(editor->reports.size(), 2u);
    // Their title is missing from the summary because the live title was edited here and wins the
    // clash, so it does not change.
    EXPECT_EQ(
        editor->reports.back(), (PnChangeSummary{PnChangedLocation, PnChangedAttendeesModified, PnChangedAlarmsAdded}));

    // The saved state has taken in their change as well.
    event->setEndDate(std::nullopt);
    // An event without an end date is refused, so the saved state stays as it was. The revert then
    // returns to that state, and the commit would lose their location and alarm had the merge
    // reached just the live object.
    context->saveCompleteChange();
    context->revert();
    ASSERT_TRUE(commit());
    const auto result = committed(event);
    EXPECT_EQ(result->title(), "Design review");
    EXPECT_EQ(result->location(), "Room 4");
    // Both added alarms remain, the one at -300 from here and the one at -600 from there.
    EXPECT_EQ(result->alarms().size(), 2u);
    EXPECT_EQ(result->attendees().front()->participantRole(), PnParticipantRole::Optional);
    EXPECT_EQ(result->attendees().front()->participantStatus(), Status::Accepted);
}

// Merging date fields one by one could mix two edits: a start of 12:30 from here with an end of
// 12:15 from there would be inverted. The later commit therefore supplies its whole set, 12:30 to
// 13:00.
TEST_F(EditingContext, ClashingDatesAreTakenWholeFromTheLaterCommit)
{
    const std::function<void(PnEvent&)> theirEdits[] = {
        [](auto& event) { event.setAllDay(true); },
        [](auto& event) { event.setEndDate(dateAt("2026-06-10 12:15")); },
    };
    for (const auto& theirEdit : theirEdits) {
        const auto event = storedEvent("Lunch");
        const auto theirs = committed(event);
        theirEdit(*theirs);
        ASSERT_TRUE(theirs->eventStore()->saveObject(theirs));
        event->setStartDate(dateAt("2026-06-10 12:30"));
        ASSERT_TRUE(store->saveObject(event));
        EXPECT_EQ(committed(event)->startDate(), dateAt("2026-06-10 12:30"));
        EXPECT_EQ(committed(event)->endDate(), dateAt("2026-06-10 13:00"));
    }
}

TEST_F(EditingContext, ADeletionElsewhereIsNotUndoneByACommit)
{
    const auto event = edit(storedEvent("Lunch"));
    event->setTitle("Late lunch");
    ASSERT_TRUE(anotherConnection()->removeObject(committed(event)));
    // The commit fails instead of storing the event again.
    EXPECT_FALSE(commit());
    EXPECT_EQ(failure(), PnErrorCode::ObjectGone);

    UxRunLoop::runPending();
    EXPECT_EQ(editor->reports.size(), 1u);
    // The context lets go of its object once the news has been delivered, and that counts as one
    // report.
    EXPECT_EQ(context->object(), nullptr);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(EditingContext, AStaleObjectCatchesUpAfterOpeningAndAReleasedContextIsSilent)
{
    const auto event = storedEvent("Lunch");
    // Every call reads a fresh copy, saves it through that copy's own store and then runs the
    // loop, so that the news is delivered before it returns.
    const auto rename = [&](const char* title) {
        const auto theirs = committed(event);
        theirs->setTitle(title);
        theirs->eventStore()->saveObject(theirs);
        UxRunLoop::runPending();
    };
    rename("Brunch");
    edit(event);
    // The rename came before the context was opened. Opening does not report at once; the new
    // title shows after pending work has run.
    EXPECT_THAT(editor->reports, IsEmpty());
    UxRunLoop::runPending();
    EXPECT_EQ(event->title(), "Brunch");

    // Dropping the last reference ends the reports, so the second rename adds nothing to the list.
    context = nullptr;
    rename("Dinner");
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary{PnChangedTitle}));
}

TEST_F(EditingContext, DraftsOutliveTheConnectionAndStayUnseen)
{
    const auto event = edit(storedEvent("Lunch"));
    const auto unsaved = newEvent("Never stored");
    event->setTitle("Lunch wi");
    store->saveDraftOfEvent(event);
    event->setTitle("Lunch with Ben");
    // A second draft of the same event replaces the first, so with the unsaved one there are two
    // drafts, not three.
    store->saveDraftOfEvent(event);
    store->saveDraftOfEvent(unsaved);
    UxRunLoop::runPending();
    EXPECT_THAT(editor->reports, IsEmpty());
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0]->title(), "Lunch");

    const auto later = anotherConnection();
    EXPECT_EQ(later->draftEvents().size(), 2u);
    const auto reopened = later->draftOfEventWithOccurrenceID(event->occurrenceIdentifier());
    EXPECT_EQ(reopened->title(), "Lunch with Ben");
    EXPECT_TRUE(reopened->isDifferentFromCommitted());
    EXPECT_TRUE(later->draftOfEventWithOccurrenceID(unsaved->occurrenceIdentifier())->isNew());

    // Saving the reopened draft also removes it, since just the other one is deleted by hand
    // before the list is found empty.
    EXPECT_TRUE(later->saveObject(reopened));
    later->deleteDraftOfEventWithOccurrenceID(unsaved->occurrenceIdentifier());
    EXPECT_THAT(store->draftEvents(), IsEmpty());
    EXPECT_EQ(committed(event)->title(), "Lunch with Ben");
}

}
}
