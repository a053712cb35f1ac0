/*
 * Saves, imports and removes calendar objects for an event store. A commit validates each object,
 * copies its new attachments and gathers scheduling messages, then merges the records into the
 * tables in one write, and only after that write returns does it update the objects in memory.
 * Failures are thrown as `Failure` and become false with an error in the public methods, through
 * `attempt`. The messages go out last, so a commit that fails tells nobody of a change that was
 * not stored.
 */
#include "basework/UxString.h"
#include "pendra/PnEventSchedulingPrivate.h"
#include "pendra/PnEventStorePrivate.h"
#include "pendra/storage/SeriesPrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

void require(bool condition, PnErrorCode code)
{
    if (!condition)
        throw Failure{code};
}

/// The user's permission is judged by the item as it was committed, since the edit may have moved it.
void validatePermission(const PnCalendarItem& item)
{
    // Not null here, because validateItem has already refused an item without a calendar.
    const auto calendar = item.calendar();
    require(calendar->allowsContentModifications(), PnErrorCode::CalendarReadOnly);
    const auto committed = committedOf(item);
    // A new item, or one that stays in its calendar, needs only a calendar that can be modified.
    if (!committed || committed->get(field::container) == calendar->calendarIdentifier())
        return;
    // Whether the item may leave its old calendar is asked of a second object, built from the
    // committed record. The error is read only when the answer is no, and its code becomes the
    // code of the failure.
    std::optional<UxError> error;
    if (!as<PnCalendarItem>(objectFromRecord(item.eventStore(), kindOf(item), *committed))
             ->canMoveToCalendar(calendar, &error))
        throw Failure{static_cast<PnErrorCode>(error->code)};
}

void validateItem(const PnCalendarItem& item, Origin origin)
{
    const auto calendar = item.calendar();
    require(calendar && !calendar->isDeleted(), PnErrorCode::NoCalendar);
    require(calendar->entityType() == item.entityType(), PnErrorCode::WrongEntityType);
    // An import skips the permission check, so it can put items into a calendar that refuses the
    // user's edits.
    if (origin == Origin::User)
        validatePermission(item);

    const auto record = recordOf(item);
    // Only events need both dates; a reminder may go without.
    require(
        kindOf(item) != PnKind::Event || (record.get(field::start) && record.get(field::end)), PnErrorCode::NoDates);
    require(!areDatesInverted(record), PnErrorCode::DatesInverted);
    require(std::ranges::all_of(record.parts(slot::rules), isValidRule), PnErrorCode::InvalidRecurrenceRule);
}

/// One object on its way into the file.
struct Change {
    Ref<PnObject> object;
    // The committed record that the edit started from, and the common ancestor in the merge. Null
    // for an object that was never committed.
    std::shared_ptr<const Record> base;
    // The edited state. For an event that the user saves it comes from the copy on which invitees
    // were marked.
    Record live;
    /// What the file holds afterwards.
    std::optional<Record> stored;
};

// Asked of the tables within the write, since validate saw only the objects in memory and the
// calendar or account may have left the file meanwhile. A source has no container and passes.
void requireContainer(Tables& tables, PnKind kind, const Record& record)
{
    const auto container = record.get(field::container);
    if (kind == PnKind::Calendar)
        require(tables.object(PnKind::Source, container).has_value(), PnErrorCode::NoSource);
    else if (kind != PnKind::Source)
        require(tables.object(PnKind::Calendar, container).has_value(), PnErrorCode::NoCalendar);
}

void storeChange(Tables& tables, Change& change, PnSpan span)
{
    const auto kind = kindOf(*change.object);
    const auto address = Address::of(change.live);
    const auto current = load(tables, kind, address);
    // A base without a current record means that the object was committed once and has since gone
    // from the file. It is refused rather than created again.
    require(current || !change.base, PnErrorCode::ObjectGone);

    // The merge needs all three states. Without a base or a current record there is nothing to
    // merge, and the live state is stored whole.
    const auto merged = current && change.base ? merge(*change.base, change.live, *current) : change.live;
    requireContainer(tables, kind, merged);
    // An event already in the file may belong to a series, so the span decides how far its change
    // reaches. Anything else is put as one record, and an unchanged record is not written at all.
    if (current && kind == PnKind::Event && !isSame(*current, merged))
        storeOccurrence(tables, *current, merged, span);
    else if (!current || !isSame(*current, merged))
        tables.put(kind, merged);
    // Read back, because storing an occurrence can leave nothing at this address. adoptStoredState
    // then marks the object as deleted.
    change.stored = load(tables, kind, address);
    tables.removeDraft(address.identifier());
}

/// Copies newly attached files into the store's folder, and takes them out again unless the commit succeeds.
class AttachmentIntake {
public:
    explicit AttachmentIntake(const AttachmentFolder& folder)
        : _folder(folder)
    {
    }

    // Runs with a filled list when the commit throws. After keep() the list is empty and the files
    // stay.
    ~AttachmentIntake()
    {
        for (const auto& content : _copied)
            _folder.remove(content);
    }

    void take(const Change& change)
    {
        for (const auto& attachment : change.live.parts(slot::attachments)) {
            std::error_code ignored;
            // Skipped are attachments the base already had, those with a remote address and those
            // whose file is in the folder. A failed look at the folder counts as no file instead
            // of throwing.
            const bool isOld = change.base && counterpart(attachment, change.base->parts(slot::attachments));
            if (isOld || attachment.get(field::remote) || exists(_folder.pathFor(attachment), ignored))
                continue;
            const auto original = AttachmentFolder::originalOf(attachment);
            const auto copy = [&](const auto& destination) {
                return AttachmentFolder::copyFile(*original, destination);
            };
            // Noted before the copying starts, so that a copy that breaks off halfway is removed
            // too.
            _copied.push_back(attachment.get(field::content));
            // The original is tested first, since the copy function dereferences it.
            require(original && _folder.add(attachment, copy), PnErrorCode::AttachmentUnreadable);
        }
    }

    void keep() { _copied.clear(); }

private:
    // Borrowed, so the folder must outlive the intake.
    const AttachmentFolder& _folder;
    std::vector<std::string> _copied;
};

void adoptStoredState(PnEventStore::Private& connection, const Change& change)
{
    auto& object = *change.object;
    withState(object, [&](auto& state) {
        if (!state.store)
            state.store = refTo(&connection.store);
    });
    setDeleted(object, !change.stored);
    if (!change.stored)
        return;
    // Both states take the stored record, so the object also shows what the merge brought in from
    // the file.
    setLive(object, *change.stored);
    setCommitted(object, *change.stored);

    const bool isShared = kindOf(object) == PnKind::Source || kindOf(object) == PnKind::Calendar;
    if (isShared && object.eventStore().get() == &connection.store) {
        // A new or expired entry takes this object. One whose object is still alive is kept, so
        // that others go on sharing the same instance.
        if (auto& shared = connection.sharedObjects[object.uniqueIdentifier()]; shared.expired())
            shared = change.object;
    }
}

void deliver(PnEventStore::Private& connection, const std::vector<PnSchedulingMessage>& messages)
{
    // The handler is copied under the mutex and called after this lock is released. All the
    // messages go to that copy, even if setSchedulingHandler puts in another one meanwhile.
    std::unique_lock lock(connection.mutex);
    const auto handler = connection.schedulingHandler;
    lock.unlock();
    if (handler)
        std::ranges::for_each(messages, handler);
}

}

bool pendra::holdsSuggestions(const PnCalendar& calendar)
{
    return calendar.isSuggestedEventCalendar() || calendar.isNaturalLanguageSuggestedEventCalendar();
}

void pendra::validate(const PnObject& object, Origin origin)
{
    // Relies on the order of PnKind: kinds after Reminder are not stored on their own.
    require(kindOf(object) <= PnKind::Reminder, PnErrorCode::NotStorable);
    // An unchanged object passes without further checks, even in a calendar that is read-only.
    if (!object.isDifferentFromCommitted())
        return;
    if (const auto* item = dynamic_cast<const PnCalendarItem*>(&object))
        validateItem(*item, origin);
    if (const auto* calendar = dynamic_cast<const PnCalendar*>(&object)) {
        require(calendar->source() != nullptr, PnErrorCode::NoSource);
        require(!trimWhiteSpace(calendar->title().value_or("")).empty(), PnErrorCode::NoTitle);
    }
}

void PnEventStore::Private::commit(const std::vector<Ref<PnObject>>& objects, PnSpan span, Origin origin)
{
    std::vector<Change> changes;
    std::vector<PnSchedulingMessage> messages;
    AttachmentIntake intake(attachments);
    for (const auto& object : objects) {
        require(object != nullptr, PnErrorCode::NotStorable);
        validate(*object, origin);
        // Invitees are marked on a copy, so that they still count as uninvited if the commit fails.
        const auto outgoing = origin == Origin::User ? copyOf(as<PnEvent>(object)) : nullptr;
        if (outgoing)
            std::ranges::move(scheduleChange(outgoing, span), std::back_inserter(messages));
        // The base is taken from the object itself and the live state from the marked copy, if
        // there is one.
        changes.push_back({object, committedOf(*object), recordOf(outgoing ? *outgoing : *object)});
        intake.take(changes.back());
    }

    std::unique_lock lock(mutex);
    write([&](Tables& tables) {
        for (auto& change : changes)
            storeChange(tables, change, span);
    });
    // Must follow the write: until then a throw makes the intake take its copies out of the folder
    // again.
    intake.keep();
    for (const auto& change : changes)
        adoptStoredState(*this, change);
    lock.unlock();
    deliver(*this, messages);
}

void PnEventStore::Private::remove(const Ref<PnObject>& object, PnSpan span)
{
    require(object && kindOf(*object) <= PnKind::Reminder, PnErrorCode::NotStorable);
    const auto kind = kindOf(*object);
    const auto committed = committedOf(*object);
    // Deletability is judged by the committed state, so moving an item in memory to another
    // calendar does not make it deletable. Objects never committed pass.
    const auto item = committed ? as<PnCalendarItem>(objectFromRecord(refTo(&store), kind, *committed)) : nullptr;
    require(!item || !item->calendar() || item->isDeletable(), PnErrorCode::CalendarReadOnly);

    const auto address = Address::of(recordOf(*object));
    std::optional<Record> current;
    write([&](Tables& tables) {
        // The object may already be gone from the file. Then only its draft is removed, and it is
        // still marked as deleted.
        current = load(tables, kind, address);
        if (current && kind == PnKind::Event)
            removeOccurrence(tables, *current, span);
        else if (current)
            tables.remove(kind, *current);
        tables.removeDraft(address.identifier());
    });
    setDeleted(*object, true);
    // An event that was not in the file causes no messages.
    if (const auto event = as<PnEvent>(object); event && current)
        deliver(*this, scheduleRemoval(event, span));
}

bool PnEventStore::saveObject(const Ref<PnObject>& object, PnSpan span, std::optional<UxError>* error)
{
    return attempt(error, [&] { _private->commit({object}, span, Origin::User); });
}

bool PnEventStore::removeObject(const Ref<PnObject>& object, PnSpan span, std::optional<UxError>* error)
{
    return attempt(error, [&] { _private->remove(object, span); });
}

bool PnEventStore::importObjects(const std::vector<Ref<PnObject>>& objects, std::optional<UxError>* error)
{
    // All objects go into one write, and an invalid one stops the import before anything is
    // written.
    return attempt(error, [&] { _private->commit(objects, PnSpan::ThisEvent, Origin::Import); });
}

void PnEventStore::setSchedulingHandler(std::function<void(const PnSchedulingMessage&)> handler)
{
    const std::lock_guard lock(_private->mutex);
    _private->schedulingHandler = std::move(handler);
}

}
