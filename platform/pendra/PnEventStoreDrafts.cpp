/*
 * Keeps drafts of events in the store's file, and in memory while the file is locked. Each change
 * goes into `waitingDrafts` first, and tryToWriteDrafts then writes the whole map at once and
 * clears it on success. Lookups ask the map before the file, so they see a change that is still
 * waiting.
 */
#include "pendra/PnEventStorePrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

constexpr UxTimeInterval draftRetryDelay = 0.25;

std::optional<Draft> findDraft(PnEventStore::Private& connection, const std::string& identifier)
{
    const std::lock_guard lock(connection.mutex);
    // The entry found may be empty. It stands for a removal not yet written and hides the draft
    // still in the file.
    if (const auto waiting = connection.waitingDrafts.find(identifier); waiting != connection.waitingDrafts.end())
        return waiting->second;
    std::optional<Draft> draft;
    connection.read([&](Tables& tables) { draft = tables.draft(identifier); });
    return draft;
}

}

void PnEventStore::Private::setDraft(const std::string& identifier, std::optional<Draft> draft)
{
    const std::lock_guard lock(mutex);
    if (!database)
        return;
    // A later change replaces a waiting one for the same identifier, so only the newest gets
    // written.
    waitingDrafts[identifier] = std::move(draft);
    tryToWriteDrafts();
}

void PnEventStore::Private::writeWaitingDrafts(Tables& tables)
{
    for (const auto& [identifier, draft] : waitingDrafts) {
        if (draft)
            tables.putDraft(identifier, *draft);
        else
            tables.removeDraft(identifier);
    }
}

void PnEventStore::Private::tryToWriteDrafts()
{
    // setDraft already holds the mutex here, which works because it is recursive; the retry comes
    // without it.
    const std::lock_guard lock(mutex);
    if (waitingDrafts.empty())
        return;
    Tables tables(*database);
    std::optional<UxError> error;
    // Only a locked file starts a retry. After another error the entries stay in the map and go
    // along with the next attempt.
    if (attempt(&error, [&] { database->writeHastily([&] { writeWaitingDrafts(tables); }); }))
        waitingDrafts.clear();
    else if (error->code == static_cast<int>(PnErrorCode::Locked))
        draftRetry = UxQueue::main().after(draftRetryDelay, weakly(&store, [this] { tryToWriteDrafts(); }));
}

void PnEventStore::saveDraftOfEvent(const Ref<PnEvent>& event)
{
    if (!event || event->isDeleted())
        return;
    const auto base = committedOf(*event);
    _private->setDraft(
        event->occurrenceIdentifier(), Draft{base ? std::optional(*base) : std::nullopt, recordOf(*event)});
}

void PnEventStore::deleteDraftOfEventWithOccurrenceID(const std::string& identifier)
{
    // Without this check, deleting a draft that does not exist would still cause a write.
    if (findDraft(*_private, identifier))
        _private->setDraft(identifier, std::nullopt);
}

Ref<PnEvent> PnEventStore::draftOfEventWithOccurrenceID(const std::string& identifier)
{
    const auto draft = findDraft(*_private, identifier);
    if (!draft)
        return nullptr;
    const auto event = makeIn<PnEvent>(refTo(this));
    setLive(*event, draft->live);
    if (draft->base)
        setCommitted(*event, *draft->base);
    if (_private->refresh(*event))
        return event;
    // The occurrence went with its series or its calendar.
    _private->setDraft(identifier, std::nullopt);
    return nullptr;
}

std::vector<Ref<PnEvent>> PnEventStore::draftEvents()
{
    // Held throughout, so that no other thread changes the waiting drafts between the two
    // collections and the lookups.
    const std::lock_guard lock(_private->mutex);
    std::set<std::string> identifiers;
    _private->read([&](Tables& tables) {
        for (auto& identifier : tables.draftIdentifiers())
            identifiers.insert(std::move(identifier));
    });
    // The set drops identifiers found in both places. Those waiting for removal get in too, but
    // their lookup below gives null.
    for (const auto& [identifier, draft] : _private->waitingDrafts)
        identifiers.insert(identifier);

    std::vector<Ref<PnEvent>> events;
    for (const auto& identifier : identifiers) {
        if (const auto event = draftOfEventWithOccurrenceID(identifier))
            events.push_back(event);
    }
    return events;
}

}
