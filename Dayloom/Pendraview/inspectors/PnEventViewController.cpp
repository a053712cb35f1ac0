/*
 * Runs the inspector of an event on top of PnViewController and looks after what is not yet
 * committed. Whenever an event is saved or reported as changed by the store, updateDraft brings
 * the stored draft into line with it, and while an event is shown, sudden termination is held off
 * so that applicationWillTerminate can still write one. A refresh takes the difference from the
 * committed event first, which hasUnsentChanges then relies on. Drops are offered to the rows in a
 * fixed order until one takes them.
 */
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/keystrip/DlmEventViewKeystrip.h"

#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnUIGadget.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "basework/UxRunLoop.h"
#include "basework/UxScopedValue.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"
#include "zebcore/ZebPerfLog.h"
#include "zebstore/ZebRecordStore.h"

namespace dayloom {
namespace {

constexpr PnChangeSummary spanChanges{PnChangedStartDate, PnChangedEndDate, PnChangedTimeZone};

/// A row that declines a drop hands it back to its inspector, which must not route it a second time.
bool isRoutingDrop = false;

/// Leaves the store with a draft exactly when the event has uncommitted edits.
void updateDraft(const Ref<PnEvent>& event)
{
    const auto store = event ? event->eventStore() : nullptr;
    if (!store)
        return;
    // An event that has been deleted loses its draft even if it still differs from the committed
    // one.
    if (event->isDifferentFromCommitted() && !event->isDeleted())
        store->saveDraftOfEvent(event);
    else
        store->deleteDraftOfEventWithOccurrenceID(event->occurrenceIdentifier());
}

}

PnEventViewController::~PnEventViewController()
{
    _holdSuddenTermination(false);
}

Ref<PnEvent> PnEventViewController::event() const
{
    return as<PnEvent>(object());
}

void PnEventViewController::setEvent(const Ref<PnEvent>& event)
{
    std::optional<ZebPerfScope> mark;
    // The title is logged only as a hash, which shows whether it changed without writing out its
    // text. A missing title hashes like an empty one.
    ZebLog(DlmSharedUx_Log_InspectorUpdate, ZebLogLevel::Tracing,
        "set event on inspector with eventOccurrenceID: %@ (title: %ld)", event ? event->eventOccurrenceID() : "(null)",
        event ? std::hash<std::string>()(event->title().value_or("")) : 0);
    if (event)
        mark.emplace(DlmSharedUx_Log_Inspector, "PnEventViewController setEvent");
    setObject(event);
}

void PnEventViewController::setObject(Ref<PnObject> object)
{
    PnViewController::setObject(std::move(object));
    // The argument has been moved from, so the event is read back from the base class.
    _holdSuddenTermination(event() != nullptr);
    if (_eventViewKeystrip)
        _eventViewKeystrip->setEvent(event());
}

void PnEventViewController::makeFirstResponder()
{
    PnViewController::makeFirstResponder();
    // This makes the title the first stop when the user tabs on from the inspector's root view.
    view()->setNextKeyView(_titleGadget->titleGadget()->control());
}

void PnEventViewController::selectTitleText()
{
    _titleGadget->selectTitleWithTrailingCursor(false);
}

void PnEventViewController::selectTitleTextWithTrailingCursor()
{
    _titleGadget->selectTitleWithTrailingCursor(true);
}

// Passes on only real changes, which keeps the store's disable and enable calls paired: true,
// true, false leads to one disable and one enable. The destructor relies on this to release a hold
// exactly once.
void PnEventViewController::_holdSuddenTermination(bool holds)
{
    if (std::exchange(_holdsSuddenTermination, holds) == holds)
        return;
    if (holds)
        ZebRecordStore::disableSuddenTermination();
    else
        ZebRecordStore::enableSuddenTermination();
}

void PnEventViewController::updateWithChangesFromEvent(const Ref<PnEvent>& other)
{
    if (!isSameObject(event(), other))
        return;
    event()->addChangesFromObject(other);
    saveCompleteChange();
}

void PnEventViewController::updateContainersWithChanges(const PnChangeSummary* changes)
{
    ZebLog(DlmSharedUx_Log_InspectorUpdate, ZebLogLevel::Tracing, "update inspector containers with %ld changes",
        changes ? changes->size() : 0);
    // Taken before the containers update, so that a row asking hasUnsentChanges during the refresh
    // gets an answer for the present state.
    _diffFromCommitted = event() ? event()->diffFromCommitted() : nullptr;
    PnViewController::updateContainersWithChanges(changes);
}

std::optional<PnChangeSummary> PnEventViewController::oldObjectDidUpdateTo(
    const Ref<PnObject>& oldObject, const Ref<PnObject>& newObject)
{
    UxAssert(UxRunLoop::isMainThread(), "The store must report to an inspector on the main queue");
    if (!isActive())
        return std::nullopt;
    const StayAlive alive(*this);
    // Fetched before the base class handles the update, as the event may be gone afterwards while
    // its draft still has to be deleted.
    const auto store = eventStore();
    const auto changes = PnViewController::oldObjectDidUpdateTo(oldObject, newObject);
    _holdSuddenTermination(event() != nullptr);
    ZebLog(DlmSharedUx_Log_InspectorUpdate, ZebLogLevel::Tracing, "updated inspector event with %ld changes",
        changes ? changes->size() : 0);

    // The host hears only of changes to the start, the end or the time zone; a new title alone
    // does not reach it.
    if (const auto host = windowController(); host && event() && changes && changes->intersects(spanChanges))
        host->eventSpanHasChanged(event());
    // The footer's rows have refreshed by now, and the strip's confirm and cancel buttons follow what they offer.
    if (_eventViewKeystrip && event()
        && (_eventViewKeystrip->isInterestedInChanges(changes ? &*changes : nullptr)
            || _eventViewKeystrip->areEscapeTitlesStale()))
        _eventViewKeystrip->updateKeystrip();
    if (newObject)
        updateDraft(as<PnEvent>(newObject));
    else if (store && oldObject)
        store->deleteDraftOfEventWithOccurrenceID(oldObject->uniqueIdentifier());
    return changes;
}

bool PnEventViewController::saveCompleteChangeWithImpliedCommitDecision(bool implied)
{
    if (isClosing())
        return false;
    // Saving may replace or clear the shown object, so the edited event is held here for its
    // draft. After a successful commit it no longer differs and the draft goes; after a failure
    // the draft keeps the edits.
    const auto edited = event();
    const bool isSaved = PnViewController::saveCompleteChangeWithImpliedCommitDecision(implied);
    updateDraft(edited);
    return isSaved;
}

void PnEventViewController::applicationWillTerminate()
{
    // Text that is still in a field counts as an edit too.
    if (const auto window = this->window())
        window->makeFirstResponder(nullptr);
    // Uncommitted edits are kept as a draft and the base class is not called; it gets its turn
    // only when there are none.
    if (isObjectDifferentFromCommitted())
        updateDraft(event());
    else
        PnViewController::applicationWillTerminate();
}

// Works with the difference taken at the last refresh, so an edit counts only once the containers
// have been updated.
bool PnEventViewController::hasUnsentChanges() const
{
    const auto shown = event();
    return shown
        && (shown->isDifferentAndRequiresRescheduleWithDiff(_diffFromCommitted)
            || shown->isDifferentAndHasUnscheduledAttendeesWithDiff(_diffFromCommitted));
}

bool PnEventViewController::shouldDisplayURLS() const
{
    const auto shown = event();
    if (!shown)
        return false;
    // With links shown as text, these two kinds of link get no row. Any other link, or none,
    // leaves the decision to the calendar's account, and an event without a calendar shows no row.
    if (const auto url = shown->URL();
        url && settings()->showLinksAsText && (isMailURL(url->absoluteString()) || isWqbookURL(url->absoluteString())))
        return false;
    const auto account = shown->calendar() ? shown->calendar()->source() : nullptr;
    return account && account->supportsURLs();
}

bool PnEventViewController::shouldDisplayAttachments() const
{
    const auto shown = event();
    // An event that does not allow changes to its attachments still shows the row if it has one.
    return shown && !settings()->disableAttachments
        && (shown->allowsAttachmentModifications() || shown->hasAttachment());
}

bool PnEventViewController::performDragOperation(const UxDraggingInfo& info)
{
    if (isRoutingDrop || isReadOnly())
        return false;
    const StayAlive alive(*this);
    const UxScopedValue routing(isRoutingDrop, true);
    const auto& pasteboard = *info.draggingPasteboard;
    const auto takes = [&](const Ref<PnUILayoutItem>& row) { return row && row->performDragOperation(info); };
    const auto claimsAndTakes = [&](const Ref<PnUILayoutItem>& row) {
        return row && pasteboard.availableTypeFromArray(row->claimedPboardTypes()) && takes(row);
    };

    // Attendees come first, because the notes row further down is offered a drop of any type and
    // could take it before them.
    if (_attendeesGadget && pasteboard.availableTypeFromArray(_attendeesGadget->claimedPboardTypes())
        && takes(_attendeesGadget))
        return true;
    const bool hasFiles = pasteboard.hasType(UxFilenamesPboardType);
    // With attachments disabled a drop of files ends here, so that it does not reach the notes
    // either.
    if (hasFiles && settings()->disableAttachments)
        return false;
    // The first row to accept ends the search. Files that the attachment row declines go on to the
    // link row if the pasteboard also holds a URL, then to the notes, and last to the containers
    // that claim one of the types.
    return (hasFiles && takes(_attachmentGadget)) || (pasteboard.hasType(UxURLPboardType) && takes(_urlGadget))
        || takes(_notesGadget) || claimsAndTakes(headerContainer()) || claimsAndTakes(bodyContainer())
        || claimsAndTakes(footerContainer());
}

void PnEventViewController::objectWasCommitted()
{
    // Done only on commit, so attendees who were typed in and then discarded do not turn up among
    // the recent ones.
    if (_attendeesGadget)
        _attendeesGadget->addNewAttendeesToRecents();
}

std::optional<std::string> PnEventViewController::newPlaceholderTitleString() const
{
    return localizedString("New Event");
}

std::optional<std::string> PnEventViewController::emptyPlaceholderTitleString() const
{
    return localizedString("Event Title");
}

}
