/*
 * Guides the editing of one object from opening to closing and tells an observer about each new
 * state. Beside the live object, a context keeps three states: the one last reported, the one last
 * saved as complete, and the committed one that the edits build on. Saving only moves the saved
 * state forward; committing writes to the store, after the delegates have answered what is in
 * question. Answers and reports run outside code that may commit, close or release the context, so
 * the object and the open flag are looked at again afterwards.
 */
#include "basework/UxScopedValue.h"
#include "pendra/PnEditingContextPrivate.h"
#include "pendra/PnEventSchedulingPrivate.h"
#include "pendra/PnEventStorePrivate.h"
#include "pendra/PnObjectChangeSummarizer.h"
#include "pendra/storage/SeriesPrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

using Context = PnEditingContext::Private;
using Closing = Context::Closing;

/// Asks the delegate, or gives the answer that its interface has by default.
template<class Delegate, class Question, class... Arguments>
auto ask(const Weak<Delegate>& delegate, Question question, const Arguments&... arguments)
{
    Delegate byDefault;
    // Holding the delegate keeps it alive until it has answered, even if its owner lets go of it
    // meanwhile.
    const auto alive = delegate.lock();
    return ((alive ? *alive : byDefault).*question)(arguments...);
}

template<class Question>
auto askUser(Context& context, Question question, const Ref<PnEvent>& event)
{
    // While this is set, commit() turns back at once, so a question cannot lead to a second commit
    // inside the first.
    const UxScopedValue asking(context.isAsking, true);
    return ask(context.decisionDelegate, question, event);
}

/// Answers no, with the former reply put back, when the user has just declined and does not mean it.
bool confirmDecline(Context& context)
{
    const auto event = as<PnEvent>(context.object);
    const auto me = event ? event->selfAttendee() : nullptr;
    if (!me || me->participantStatus() != PnParticipantStatus::Declined)
        return true;
    // Only a fresh decline is questioned. If the saved state was accepted, the user is asked, and
    // a no puts the acceptance back. If it was declined already, or the user was not among its
    // attendees, there is no other reply to return to and the decline stands.
    const auto* savedMe = counterpart(recordOf(*me), context.saved.parts(slot::attendees));
    const auto formerReply = savedMe ? savedMe->get(field::reply) : PnParticipantStatus::Declined;
    if (formerReply == PnParticipantStatus::Declined
        || askUser(context, &PnDecisionDelegate::shouldDeclineEvent, event))
        return true;
    me->setParticipantStatus(formerReply);
    return false;
}

std::optional<PnSpan> chooseSpan(Context& context)
{
    const auto event = as<PnEvent>(context.object);
    const auto committed = event ? committedOf(*event) : nullptr;
    // An event that was never committed has no series to split, so nothing is asked. Deleting asks
    // for any recurring event, changing only where the edit leaves the span open. An empty answer
    // means that the user cancelled.
    if (committed && (event->isDeleted() ? isRecurring(*committed) : isSpanInQuestion(*committed, recordOf(*event))))
        return askUser(context, &PnDecisionDelegate::spanForEvent, event);
    return PnSpan::ThisEvent;
}

PnUnsentChangesDecision decideAboutUnsentChanges(Context& context)
{
    const auto event = as<PnEvent>(context.object);
    if (!event || event->isDeleted() || !hasUnsentChanges(*event))
        return PnUnsentChangesDecision::Send;
    return askUser(context, &PnDecisionDelegate::decisionForUnsentChanges, event);
}

void revertToCommitted(Context& context)
{
    const auto committed = committedOf(*context.object);
    // An object that was never committed returns to the state in which its context was opened.
    context.saved = context.base = committed ? *committed : context.base;
    setLive(*context.object, context.base);
    context.store->deleteDraftOfEventWithOccurrenceID(context.object->uniqueIdentifier());
}

bool cancelCommit(Context& context, Closing closing)
{
    // The deletion was only marked and did not take place, so the object becomes editable again.
    if (context.object)
        setDeleted(*context.object, false);
    if (closing != Closing::No
        && !ask(context.commitDelegate, &PnCommitDelegate::contextShouldStayOpenWhenCommitIsCanceled))
        context.isOpen = false;
    return false;
}

bool deferCommit(Context& context)
{
    context.store->saveDraftOfEvent(as<PnEvent>(context.object));
    ask(context.commitDelegate, &PnCommitDelegate::commitDeferredForObjects, std::vector{context.object});
    // The flag is read after the report, so a context that was closed during it stays closed. The
    // answer to the caller is whether the context has closed.
    context.isOpen =
        context.isOpen && ask(context.commitDelegate, &PnCommitDelegate::contextShouldStayOpenWhenCommitIsDeferred);
    return !context.isOpen;
}

bool revertInsteadOfCommit(Context& context)
{
    revertToCommitted(context);
    context.reportIfChanged();
    context.isOpen =
        context.isOpen && ask(context.commitDelegate, &PnCommitDelegate::contextShouldStayOpenWhenCommitIsReverted);
    return !context.isOpen;
}

/// Answers no when the file refused the change.
bool storeObject(Context& context, PnSpan span, std::optional<UxError>* error)
{
    const auto object = context.object;
    auto& connection = context.store->privateData();
    // Without a difference there is nothing to write, but a draft left from earlier is now out of
    // date.
    if (!object->isDeleted() && !object->isDifferentFromCommitted()) {
        context.store->deleteDraftOfEventWithOccurrenceID(object->uniqueIdentifier());
        return true;
    }

    // Taken before the write, after which the committed state is already the new one.
    const auto committed = committedOf(*object);
    if (!attempt(error, [&] {
            object->isDeleted() ? connection.remove(object, span) : connection.commit({object}, span, Origin::User);
        })) {
        // A refused deletion is unmarked, so that the object can be edited further.
        setDeleted(*object, false);
        return false;
    }
    const auto undoDelegate = context.undoDelegate.lock();
    // The undo delegate gets the states before and after: null before for a new object, null after
    // for a deleted one. An object that was deleted without ever being committed left no change to
    // undo. The copy keeps later edits out of the undo step.
    if (undoDelegate && (committed || !object->isDeleted())) {
        undoDelegate->didCommitChange(
            committed ? objectFromRecord(context.store, kindOf(*object), *committed) : nullptr,
            object->isDeleted() ? nullptr : object->copy());
    }
    return true;
}

bool commitContext(const Ref<PnEditingContext>& context, Closing closing, std::optional<UxError>* error)
{
    // The caller's reference may be cleared from inside a report.
    const auto keep = context;
    return keep && keep->privateData().commit(closing, error);
}

}

bool Context::saveCompleteChange(std::optional<UxError>* error, bool mayAsk)
{
    if (!isOpen || !object)
        return false;
    // A deleted object need not be valid. The result is remembered because revert() goes back less
    // far after a failed save.
    didSaveFail = !object->isDeleted() && !attempt(error, [&] { validate(*object, Origin::User); });
    if (didSaveFail)
        return false;
    const bool isConfirmed = !mayAsk || confirmDecline(*this);
    if (!object)
        return false;
    // If the user took the decline back, the saved state stays where it was, and the observer
    // hears of the restored reply and then of the cancelled save.
    if (isConfirmed)
        saved = recordOf(*object);
    reportIfChanged();
    if (const auto listener = observer.lock(); listener && !isConfirmed)
        listener->saveCancelled();
    return isConfirmed;
}

bool Context::commit(Closing closing, std::optional<UxError>* error)
{
    // Closing a context that is already closed succeeds; committing in it without closing fails.
    // While a question is open in an open context, each further call answers false.
    if (!isOpen || isAsking)
        return !isOpen && closing != Closing::No;
    didSaveFail = false;

    // While a question is open, the object may be deleted elsewhere.
    const auto decision =
        closing == Closing::AskingAboutUnsentChanges ? decideAboutUnsentChanges(*this) : PnUnsentChangesDecision::Send;
    if (object && decision == PnUnsentChangesDecision::Defer)
        return deferCommit(*this);
    if (object && decision == PnUnsentChangesDecision::Revert)
        return revertInsteadOfCommit(*this);
    // Cancelling either question leads to the same end: no span, nothing stored.
    const auto span = decision == PnUnsentChangesDecision::Cancel ? std::nullopt : chooseSpan(*this);
    if (!span)
        return cancelCommit(*this, closing);

    // If the object has vanished meanwhile, there is nothing to store, and closing still succeeds.
    if (object && !storeObject(*this, *span, error))
        return false;
    if (object)
        didCommit();
    if (closing != Closing::No)
        isOpen = false;
    return true;
}

void Context::didCommit()
{
    if (object->isDeleted())
        return reportGone();
    // Saved edits are now part of the committed state, so both start again from it.
    saved = base = *committedOf(*object);
    report();
}

void Context::followStore()
{
    if (!isOpen || !object)
        return;
    // Refreshing comes first: it brings the live object up to date, or tells that the store no
    // longer has it.
    if (!store->privateData().refresh(*object))
        return reportGone();
    for (const auto& attachment : partsOf(*object, slot::attachments))
        updateCacheState(*attachment);

    const auto committed = committedOf(*object);
    if (committed && !isSame(*committed, base)) {
        // The old base is the common ground of what was saved here and what was committed
        // elsewhere, so it may only be replaced after the merge.
        saved = merge(base, saved, *committed);
        base = *committed;
        // The arrival of an attachment's contents leaves the committed record as it was, so it is
        // looked for separately.
        report();
    } else if (PnObjectChangeSummarizer::diffSummaryBetweenObject(reported, object)
                   .contains(PnChangedAttachmentsModified)) {
        report();
    }
}

void Context::report()
{
    const auto current = object;
    // The new state is recorded before the observer is called, so that a report caused from inside
    // the call compares with it and does not repeat this one. The local reference keeps the object
    // alive if the observer's reaction clears the member.
    const auto old = std::exchange(reported, current->copy());
    if (const auto listener = observer.lock())
        listener->oldObjectDidUpdateTo(old, current);
}

void Context::reportIfChanged()
{
    if (!isSame(recordOf(*reported), recordOf(*object)))
        report();
}

void Context::reportGone()
{
    // Cleared before the report, so that an observer calling back finds no object to save or
    // commit.
    object = nullptr;
    const auto old = std::exchange(reported, nullptr);
    if (const auto listener = observer.lock())
        listener->oldObjectDidUpdateTo(old, nullptr);
}

PnEditingContext::PnEditingContext()
    : _private(std::make_unique<Private>())
{
}

PnEditingContext::~PnEditingContext() = default;

Ref<PnObject> PnEditingContext::object() const
{
    return _private->object;
}

bool PnEditingContext::isOpen() const
{
    return _private->isOpen;
}

void PnEditingContext::setDecisionDelegate(Weak<PnDecisionDelegate> delegate)
{
    _private->decisionDelegate = std::move(delegate);
}

void PnEditingContext::setCommitDelegate(Weak<PnCommitDelegate> delegate)
{
    _private->commitDelegate = std::move(delegate);
}

void PnEditingContext::setUndoDelegate(Weak<PnUndoDelegate> delegate)
{
    _private->undoDelegate = std::move(delegate);
}

bool PnEditingContext::savePartialChange()
{
    // The observer may drop the last reference to the context during the report.
    const auto keep = refTo(this);
    if (!isOpen() || !object())
        return false;
    // Unlike a complete save, this neither validates nor moves the saved state. It also forgets a
    // failed save, so the next revert() goes back to the committed state.
    _private->didSaveFail = false;
    _private->reportIfChanged();
    return true;
}

bool PnEditingContext::saveCompleteChange(std::optional<UxError>* error)
{
    return refTo(this)->_private->saveCompleteChange(error, true);
}

bool PnEditingContext::saveCompleteChangeWithImpliedCommitDecision(std::optional<UxError>* error)
{
    // The caller has already made the decision, so a decline is not questioned.
    return refTo(this)->_private->saveCompleteChange(error, false);
}

void PnEditingContext::revert()
{
    const auto keep = refTo(this);
    if (!isOpen() || !object())
        return;
    setDeleted(*object(), false);
    // After a failed save only the edits since the last good one are dropped. The flag is cleared
    // in the same step, so reverting again goes all the way to the committed state.
    if (std::exchange(_private->didSaveFail, false))
        setLive(*object(), _private->saved);
    else
        revertToCommitted(*_private);
    _private->reportIfChanged();
}

void PnEditingContext::deleteAllObjects()
{
    // Only a mark: the next commit removes the object, while revert() or a cancelled commit takes
    // the mark away.
    if (isOpen() && object())
        setDeleted(*object(), true);
}

Ref<PnEditingContext> PnEventStore::openEditingContextWithObject(
    const Ref<PnObject>& object, Weak<PnEditingContextObserver> observer, const Ref<PnObject>& lastSeen)
{
    if (!object)
        return nullptr;
    const auto context = make<PnEditingContext>();
    auto& state = context->privateData();
    const auto committed = committedOf(*object);
    state.store = refTo(this);
    state.object = object;
    state.observer = std::move(observer);
    // With a state the caller saw earlier, reports start from that one, so the observer learns
    // what has changed since.
    const auto& seen = lastSeen ? lastSeen : object;
    state.reported = seen->copy();
    state.saved = recordOf(*seen);
    state.base = committed ? *committed : state.saved;
    _private->contexts.push_back(context);
    // The object may have been fetched before the latest commit. One seen before is caught up at once, since the
    // save or commit that opens its context is about to act on it.
    if (lastSeen)
        state.followStore();
    _private->scheduleLookForChanges();
    return context;
}

bool PnEventStore::commitChangesFromEditingContextWithoutClosing(
    const Ref<PnEditingContext>& context, std::optional<UxError>* error)
{
    return commitContext(context, Closing::No, error);
}

bool PnEventStore::closeEditingContextAndCommitChanges(
    const Ref<PnEditingContext>& context, std::optional<UxError>* error)
{
    return commitContext(context, Closing::Committing, error);
}

bool PnEventStore::closeEditingContext(const Ref<PnEditingContext>& context, std::optional<UxError>* error)
{
    // Of the three ways to commit, only this one asks about unsent changes, and so only here can
    // the commit be deferred or turned into a revert.
    return commitContext(context, Closing::AskingAboutUnsentChanges, error);
}

}
