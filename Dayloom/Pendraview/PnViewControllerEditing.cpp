/*
 * Carries one store object through the inspector as it is shown, edited, saved, committed,
 * reverted or deleted. The gadgets write into `_object`, a save hands that to the editing context,
 * and a commit passes it on to the store. Changes come back through `oldObjectDidUpdateTo`, which
 * replaces `_object` and its snapshot and refreshes the rows. After a commit that closes the
 * context, a store watch stands in until the next save or commit opens another. Host and store
 * calls can reenter these methods, hence the scoped flags and local references.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxScopedValue.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendarItem.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnObjectChangeSummarizer.h"
#include "zebcore/ZebPerfLog.h"

namespace dayloom {

Ref<PnCalendarItem> PnViewController::item() const
{
    return as<PnCalendarItem>(_object);
}

bool PnViewController::isSameObject(const Ref<PnObject>& object, const Ref<PnObject>& other)
{
    return object && other && object->uniqueIdentifier() == other->uniqueIdentifier();
}

bool PnViewController::isActive() const
{
    return _object && !_isClosing && !_viewContainer->isHiddenOrHasHiddenAncestor();
}

bool PnViewController::isObjectDifferentFromCommitted() const
{
    return _object && _object->isDifferentFromCommitted();
}

void PnViewController::setObject(Ref<PnObject> object)
{
    const StayAlive alive(*this);
    // Setting the same instance again only settles the layout. Null goes through even when nothing
    // is shown, and so does another instance with the same identifier, which is compared with the
    // one on show.
    if (!object || object != _object)
        _showObject(std::move(object));
    updateBottomConstraint();
    for (const auto& container : _containers())
        container->updateScrollState();
}

void PnViewController::_showObject(Ref<PnObject> object)
{
    if (_object) {
        // True only when another object follows, so that updates arriving during the commit skip
        // the rows. Before null the rows still follow, since the host may suppress the refresh for
        // nil further down.
        const UxScopedValue leaving(_isLeavingObject, object != nullptr);
        closeAndCommit();
    }
    // The commit above may just have started this watch for the old object, so the cancel has to
    // come after it.
    _storeWatch.cancel();

    // A context whose commit failed is still open; dropped, it stops reporting, and its draft stays.
    _editingContext = object && !_settings->disableEditingContext ? _editingContextForObject(object) : nullptr;
    std::optional<PnChangeSummary> changes;
    // Has to run before `_object` is replaced. A different object leaves the summary empty, and
    // the rows are then all refreshed.
    if (isSameObject(_object, object))
        changes = PnObjectChangeSummarizer::diffSummaryBetweenObject(_object, object);
    // A copy, because the rows edit `_object` in place and later comparisons need its earlier
    // state.
    _lastSnapshottedObject = copyOf(object);

    _viewContainer->removeConstraint(_bottomConstraint);
    _previousBottomConstraint = std::exchange(_bottomConstraint, nullptr);
    _object = object;
    _eventStore = object ? object->eventStore() : nullptr;
    for (const auto& container : _containers())
        container->setObject(object);

    const auto host = windowController();
    if (object || !host || !host->shouldSkipUpdatesIfEventIsNil())
        updateContainersWithChanges(changes ? &*changes : nullptr);
    if (_scrollView)
        _scrollView->setShouldScrollToTop(true);
    // With a host that delays this, the first partial or complete save does the tracking.
    if (!host || !host->shouldDelayTrackingItemSelectionUntilEditing())
        _trackObjectSelection();
}

Ref<PnEditingContext> PnViewController::_editingContextForObject(
    const Ref<PnObject>& object, const Ref<PnObject>& lastSeen)
{
    const auto store = object->eventStore();
    if (!store)
        return nullptr;
    const auto context = store->openEditingContextWithObject(object, refTo(this), lastSeen);
    if (const auto delegate = applicationDelegate()) {
        context->setDecisionDelegate(delegate->decisionDelegate());
        context->setCommitDelegate(delegate->commitDelegate());
        context->setUndoDelegate(delegate->undoDelegate());
    }
    context->setCommitDelegate(refTo(this));
    return context;
}

// Yes does not promise a context: it is also the answer without an object, for a deleted one and
// with contexts disabled, so callers still test `_editingContext`.
bool PnViewController::_reopenEditingContextIfNeeded()
{
    // An object stays on show, and editable, after a commit has closed its context; the next save or commit opens
    // another. Meanwhile nothing followed the store, and the rows may have changed the object, so the context first
    // takes in what others committed, or reports the object gone, and then starts from the object as the rows last
    // showed it: it reports their change, and a failed save goes back before it.
    if (_editingContext || !_object || _object->isDeleted() || _settings->disableEditingContext)
        return true;
    _storeWatch.cancel();
    _editingContext = _editingContextForObject(_object, _lastSnapshottedObject);
    // Opening can call `oldObjectDidUpdateTo` with null, which clears `_object`.
    return _object != nullptr;
}

void PnViewController::_watchStoreWithoutContext()
{
    const auto store = eventStore();
    if (_editingContext || !_object || _object->isDeleted() || _settings->disableEditingContext || !store)
        return;
    _storeWatch = UxNotificationCenter::defaultCenter().addObserver(PnEventStoreChangedNotification, store.get(),
        weakly(this, [this](const UxNotification&) { _storeDidChangeWithoutContext(); }));
}

void PnViewController::_storeDidChangeWithoutContext()
{
    // A hidden inspector lets the change pass. Its snapshot stays as it was, so the next context
    // opened from it still takes the change in.
    if (_editingContext || !_object || !isActive())
        return;
    // A context opened from the object as last shown takes in what others committed and reports it, or the object's
    // removal. It is let go at once: the object is shown as it is stored, and the context stays closed until an edit.
    const StayAlive alive(*this);
    _editingContextForObject(_object, _lastSnapshottedObject);
}

std::optional<PnChangeSummary> PnViewController::oldObjectDidUpdateTo(
    const Ref<PnObject>&, const Ref<PnObject>& newObject)
{
    if (!isActive())
        return std::nullopt;
    const StayAlive alive(*this);
    _object = newObject;
    if (!newObject) {
        // `_object` is already null, so this takes the keyboard out of the fields and commits
        // nothing.
        closeAndCommit();
        _eventStore.reset();
        if (const auto host = windowController())
            host->eventDidBecomeNil();
        return std::nullopt;
    }

    _eventStore = newObject->eventStore();
    // The snapshot moves on even when the rows are not refreshed below. After updates to B and
    // then C, the second summary compares B with C.
    const auto before = std::exchange(_lastSnapshottedObject, newObject->copy());
    if (_skipUpdatingUIBecauseWeAreAttemptingToClose)
        return std::nullopt;
    const auto changes = PnObjectChangeSummarizer::diffSummaryBetweenObject(before, newObject);
    if (!_isLeavingObject)
        updateContainersWithChanges(&changes);
    return changes;
}

void PnViewController::saveCancelled()
{
    updateAllContainers();
}

bool PnViewController::contextShouldStayOpenWhenCommitIsReverted()
{
    const auto host = windowController();
    return !host || !host->shouldCloseOnRevert();
}

void PnViewController::_trackObjectSelection()
{
    if (const auto delegate = applicationDelegate())
        delegate->trackObjectSelection(Ref(_object));
}

bool PnViewController::savePartialChange()
{
    // Unlike a complete save, this does not ask for `isActive`, so a hidden inspector can still
    // report a partial edit.
    if (_isClosing)
        return false;
    const StayAlive alive(*this);
    if (!_reopenEditingContextIfNeeded())
        return false;
    _trackObjectSelection();
    if (const auto host = windowController())
        host->didSaveItem();
    return _editingContext && _editingContext->savePartialChange();
}

bool PnViewController::saveCompleteChangeWithImpliedCommitDecision(bool implied)
{
    if (!isActive())
        return false;
    const StayAlive alive(*this);
    if (!_reopenEditingContextIfNeeded())
        return false;
    _trackObjectSelection();
    bool isSaved = false;
    // Held locally, since the save can call out and the member may be replaced before the error is
    // handled.
    if (const auto context = _editingContext) {
        const UxScopedValue saving(_isAwaitingSaveResponseFromEditingContext, true);
        std::optional<UxError> error;
        isSaved = implied ? context->saveCompleteChangeWithImpliedCommitDecision(&error)
                          : context->saveCompleteChange(&error);
        // Only an error reverts the context here; a plain no without one leaves the draft alone.
        if (error) {
            context->revert();
            if (const auto host = windowController())
                host->controllerCouldNotSaveWithError(*error);
        }
    }
    if (const auto host = windowController())
        host->didSaveItem();
    return isSaved;
}

void PnViewController::savePendingChanges()
{
    for (const auto& container : _containers())
        container->savePendingChanges();
}

bool PnViewController::commitFromCommitButton(bool fromButton)
{
    if (_isClosing)
        return false;
    const StayAlive alive(*this);
    const ZebPerfScope mark(DlmSharedUx_Log_Inspector, "PnViewController commit");
    // Comes before the pending changes are written, because opening a context may replace
    // `_object`, and they belong in the object that gets committed.
    _reopenEditingContextIfNeeded();
    savePendingChanges();
    // A deleted object skips the save and goes straight to the commit, which is how `deleteObject`
    // gets through. With no object the first test fails, so `_object` is not dereferenced.
    const bool needsSaving = isObjectDifferentFromCommitted() && !_object->isDeleted();
    // A button press counts as the user's decision; a commit from closing passes false and leaves
    // the decision open.
    if (needsSaving && !saveCompleteChangeWithImpliedCommitDecision(fromButton))
        return false;
    if (!_commitEditingContext(fromButton))
        return false;
    objectWasCommitted();
    if (const auto host = windowController()) {
        // While the host reacts, saves, commits and deletions that it calls back into return at
        // once.
        const UxScopedValue closing(_isClosing, true);
        host->didCommitItem();
    }
    return true;
}

// Without a context or a store there is nothing to commit, and that counts as success. Otherwise a
// commit from closing takes the first branch, a button whose host closes on commit the second, and
// a button with no host the third.
bool PnViewController::_commitEditingContext(bool fromButton)
{
    const auto context = _editingContext;
    const auto store = eventStore();
    if (!context || !store)
        return true;

    const auto host = windowController();
    const bool closes = !fromButton || (host && host->shouldCloseOnCommit());
    std::optional<UxError> error;
    bool isCommitted = false;
    if (!fromButton) {
        isCommitted = store->closeEditingContext(context, &error);
    } else if (closes) {
        const UxScopedValue skipping(_skipUpdatingUIBecauseWeAreAttemptingToClose, true);
        isCommitted = store->closeEditingContextAndCommitChanges(context, &error);
    } else {
        isCommitted = store->commitChangesFromEditingContextWithoutClosing(context, &error);
    }
    if (error)
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "The commit failed: %@", error->localizedDescription);
    // The host may have shown another object during the commit; its newer context must not be
    // dropped. The member is cleared before the watch starts, because the watch refuses while a
    // context is open.
    if (isCommitted && closes && _editingContext == context) {
        _editingContext = nullptr;
        _watchStoreWithoutContext();
    }
    return isCommitted;
}

bool PnViewController::closeAndCommit()
{
    const StayAlive alive(*this);
    if (const auto window = this->window()) {
        // Moving the keyboard to the root view ends editing in a field before the commit reads the
        // object. A focus outside the inspector stays where it is.
        if (const auto focused = as<UxView>(window->firstResponder());
            focused && focused->isDescendantOf(_viewContainer))
            window->makeFirstResponder(_viewContainer);
    }
    return !_object || commitFromCommitButton(false);
}

void PnViewController::revert()
{
    const StayAlive alive(*this);
    _reopenEditingContextIfNeeded();
    // The unsaved edit goes into the context first, without a prompt, and is then reverted
    // together with the rest.
    if (isObjectDifferentFromCommitted())
        saveCompleteChangeWithImpliedCommitDecision(true);
    if (const auto context = _editingContext)
        context->revert();
}

void PnViewController::deleteObject()
{
    if (_isClosing)
        return;
    const StayAlive alive(*this);
    _reopenEditingContextIfNeeded();
    if (const auto context = _editingContext) {
        // Updates reported during the deletion are ignored, so `_object` survives for the commit.
        // The flag has to be down again before `commitButtonPressed`, which refuses while closing.
        const UxScopedValue closing(_isClosing, true);
        context->deleteAllObjects();
    }
    // The store takes the mark back when the commit does not happen. The host may also have moved on already.
    const auto deleted = _object;
    // If the host has put another object on show meanwhile, that one stays.
    if (commitButtonPressed() && (!_object || _object == deleted))
        setObject(nullptr);
}

void PnViewController::applicationWillTerminate()
{
    // Ends editing first, so that a field's last text can still reach the object.
    if (const auto window = this->window())
        window->makeFirstResponder(nullptr);
    if (const auto store = eventStore(); store && _editingContext)
        store->closeEditingContextAndCommitChanges(Ref(_editingContext));
}

}
