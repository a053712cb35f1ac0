/*
 * Converts between live objects, whose parts are objects too, and nested records that can be
 * compared, merged and committed. `setLive` takes a record apart into values and part objects, and
 * `recordOf` puts them together again. Beside its live state an object keeps its last committed
 * record, which serves as the base of merges and as the measure of whether it was edited. Parts
 * lead outwards through a weak owner link, items and calendars through a container identifier. The
 * mutex of an object is not recursive, so state is copied out and unlocked before another object
 * is called.
 */
#include "basework/UxUUID.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnObjectPrivate.h"
#include "pendra/PnReminder.h"
#include "pendra/PnStructuredLocation.h"
#include "pendra/storage/SeriesPrivate.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

Ref<PnObject> makeObject(PnKind kind)
{
    switch (kind) {
    case PnKind::Source: return make<PnSource>();
    case PnKind::Calendar: return make<PnCalendar>();
    case PnKind::Event: return make<PnEvent>();
    case PnKind::Reminder: return make<PnReminder>();
    case PnKind::Organizer: return make<PnOrganizer>();
    case PnKind::Attendee: return make<PnAttendee>();
    case PnKind::Sharee: return make<PnSharee>();
    case PnKind::Alarm: return make<PnAlarm>();
    case PnKind::Location: return make<PnStructuredLocation>();
    case PnKind::Rule: return make<PnRecurrenceRule>();
    case PnKind::Attachment: return make<PnAttachment>();
    case PnKind::Preferences: break;
    }
    UxAssertionFailure("This kind of record has no object");
}

// Tells the entries of a record that hold parts from plain values. `setLive` makes objects of the
// names listed here and keeps other names as values, so a new slot needs a row.
std::optional<PnKind> kindInSlot(std::string_view name)
{
    static constexpr std::pair<std::string_view, PnKind> slots[] = {{slot::alarms, PnKind::Alarm},
        {slot::attachments, PnKind::Attachment}, {slot::attendees, PnKind::Attendee},
        {slot::endLocation, PnKind::Location}, {slot::location, PnKind::Location}, {slot::organizer, PnKind::Organizer},
        {slot::rules, PnKind::Rule}, {slot::sharees, PnKind::Sharee}, {slot::travelStart, PnKind::Location}};
    const auto found = std::ranges::find(slots, name, [](const auto& entry) { return entry.first; });
    return found != std::end(slots) ? std::optional(found->second) : std::nullopt;
}

void setOwner(PnObject& part, PnObject& owner, std::string_view slot)
{
    // Read before the part is locked, so that two mutexes are never held at once. The part stores
    // it beside the weak link because `adopt` needs it even after the owner is gone.
    const auto uid = get(owner, field::uid);
    withState(part, [&](auto& state) {
        state.owner = refTo(&owner);
        state.ownerUID = uid;
        state.slot = slot;
    });
}

// Clears the answers and sending state that go with one event; the attendee's name, address and
// role stay.
void forgetInvitation(PnObject& attendee)
{
    withState(attendee, [](auto& state) {
        for (const auto name : {field::reply.name, field::scheduleStatus.name, field::forceSend.name,
                 field::comment.name, field::proposedStart.name, field::proposedEnd.name})
            state.values.assign(name, nullptr);
    });
}

/// The part itself, made the object's; or a copy, when it belongs somewhere else.
Ref<PnObject> adopt(PnObject& object, std::string_view slot, Ref<PnObject> part)
{
    const auto owner = ownerOf(*part);
    const auto [ownerUID, ownerSlot] =
        withState(*part, [](auto& state) { return std::pair(state.ownerUID, state.slot); });
    // Only a living owner forces a copy. A part that was removed from this same slot still points
    // here and comes back as the same instance.
    if (owner && (owner.get() != &object || ownerSlot != slot))
        part = part->copy();
    // An attendee of event A put into event B starts without a reply; put into a copy of A it
    // keeps the reply, since the copy has the same uid. One that never had an owner is left as it
    // is.
    if (slot == slot::attendees && !ownerUID.empty() && ownerUID != get(object, field::uid))
        forgetInvitation(*part);
    setOwner(*part, object, slot);
    return part;
}

void append(std::vector<Ref<PnObject>>& parts, PnObject& object, std::string_view slot, const Ref<PnObject>& part)
{
    if (!part || std::ranges::count(parts, part))
        return;
    const auto adopted = adopt(object, slot, part);
    const auto uid = get(*adopted, field::uid);
    // `removePart` and `partsForRecords` tell parts apart by identifier, so a second part with the
    // same one gets a fresh uid. Parts without an identifier are exempt.
    if (!uid.empty() && std::ranges::count(parts, uid, &PnObject::uniqueIdentifier))
        set(*adopted, field::uid, UxUUIDString());
    parts.push_back(adopted);
}

void storeParts(PnObject& object, std::string_view slot, std::vector<Ref<PnObject>> parts)
{
    // The swap leaves the old list in the parameter, so parts that lose their last reference are
    // destroyed after the lock is released.
    withState(object, [&](auto& state) { state.parts[std::string(slot)].swap(parts); });
}

std::vector<Ref<PnObject>> partsForRecords(
    PnObject& object, std::string_view slot, PnKind kind, const Record::Parts& records)
{
    auto unused = partsOf(object, slot);
    std::vector<Ref<PnObject>> parts;
    for (const auto& record : records) {
        // Instances are reused so that pointers held by callers show the new values. Parts without
        // an identifier match on the empty string and are thus reused by position: with two rules
        // and three records, the first two rules stay and a third is made.
        const auto existing = std::ranges::find(unused, record.get(field::uid), &PnObject::uniqueIdentifier);
        const auto part = existing != unused.end() ? *existing : makeObject(kind);
        // A used instance leaves the list, so that two records cannot end up in one object.
        std::erase(unused, part);
        setOwner(*part, object, slot);
        setLive(*part, record);
        parts.push_back(part);
    }
    return parts;
}

}

Record pendra::recordOf(const PnObject& object)
{
    // Values and parts are taken under one lock and so belong together; the parts are then read
    // under their own locks.
    auto [record, slots] = withState(object, [](auto& state) { return std::pair(state.values, state.parts); });
    for (const auto& [slot, parts] : slots) {
        Record::Parts records;
        for (const auto& part : parts)
            records.push_back(recordOf(*part));
        record.setParts(slot, std::move(records));
    }
    return std::move(record);
}

void pendra::setLive(PnObject& object, const Record& record)
{
    Record values;
    for (const auto& entry : record.fields) {
        if (!kindInSlot(entry.first))
            values.fields.insert(values.fields.end(), entry);
    }
    // The values must be in place before the parts are built, because `setOwner` reads the uid
    // from them.
    withState(object, [&](auto& state) { state.values = std::move(values); });

    decltype(PnObject::Private::State::parts) slots;
    for (const auto& [name, value] : record.fields) {
        if (const auto kind = kindInSlot(name))
            slots[name] = partsForRecords(object, name, *kind, record.parts(name));
    }
    // The whole map is replaced, so a slot that the record lacks loses its parts.
    withState(object, [&](auto& state) { state.parts.swap(slots); });
    if (kindOf(object) == PnKind::Attachment)
        updateCacheState(object);
}

std::shared_ptr<const Record> pendra::committedOf(const PnObject& object)
{
    // `setCommitted` puts another record in place of this one and never alters it, so a caller can
    // go on reading what it got without the lock.
    return withState(object, [](auto& state) { return state.committed; });
}

void pendra::setCommitted(PnObject& object, Record record)
{
    withState(object, [&](auto& state) { state.committed = std::make_shared<const Record>(std::move(record)); });
}

void pendra::setDeleted(PnObject& object, bool deleted)
{
    withState(object, [&](auto& state) { state.isDeleted = deleted; });
}

// The former committed state is the base of the merge, so it has to be read before it is replaced.
// An object without one keeps its live state whole and only gains the committed record.
void pendra::absorb(PnObject& object, const Record& committed)
{
    const auto base = committedOf(object);
    if (base && isSame(*base, committed))
        return;
    if (base)
        setLive(object, merge(*base, recordOf(object), committed));
    setCommitted(object, committed);
}

Ref<PnObject> pendra::objectFromRecord(const Ref<PnEventStore>& store, PnKind kind, Record committed)
{
    auto object = makeObject(kind);
    withState(*object, [&](auto& state) { state.store = store; });
    setLive(*object, committed);
    // The record is moved away here, so `setLive` has to come first.
    setCommitted(*object, std::move(committed));
    return object;
}

Ref<PnObject> pendra::ownerOf(const PnObject& part)
{
    return withState(part, [](auto& state) { return state.owner.lock(); });
}

Ref<PnObject> pendra::containerOf(const PnObject& object)
{
    const auto identifier = get(object, field::container);
    if (identifier.empty())
        return nullptr;
    auto container = withState(object, [](auto& state) { return state.container; });
    // The field decides, not the kept pointer: `setLive` can change the identifier from "a" to "b"
    // without touching the pointer, which then fails this test and is fetched anew.
    if (container && container->uniqueIdentifier() == identifier)
        return container;

    const auto store = object.eventStore();
    if (!store)
        return nullptr;
    if (kindOf(object) == PnKind::Calendar)
        container = store->sourceWithIdentifier(identifier);
    else
        container = store->calendarWithIdentifier(identifier);
    // The old container is handed out of the function, so that it is released after the lock. If
    // the store found nothing, null is kept and the next call asks again.
    withState(object, [&](auto& state) { return std::exchange(state.container, container); });
    return container;
}

void pendra::setContainer(PnObject& object, const Ref<PnObject>& container)
{
    set(object, field::container, container ? container->uniqueIdentifier() : "");
    withState(object, [&](auto& state) { return std::exchange(state.container, container); });
}

// Climbs one step per call, the owner before the container: from an alarm to its event, to the
// calendar, to the source. A missing link anywhere gives null.
Ref<PnSource> pendra::sourceOf(const PnObject& object)
{
    auto outer = ownerOf(object);
    if (!outer)
        outer = containerOf(object);
    return !outer || kindOf(*outer) == PnKind::Source ? std::static_pointer_cast<PnSource>(outer) : sourceOf(*outer);
}

bool pendra::sourceSupports(const PnObject& object, PnSourceCapability capability)
{
    const auto source = sourceOf(object);
    return source && source->supports(capability);
}

std::vector<Ref<PnObject>> pendra::partsOf(const PnObject& object, std::string_view slot)
{
    return withState(object, [&](auto& state) {
        const auto found = state.parts.find(slot);
        return found != state.parts.end() ? found->second : std::vector<Ref<PnObject>>();
    });
}

void pendra::addPart(PnObject& object, std::string_view slot, const Ref<PnObject>& part)
{
    // The list is copied out and stored back under a second lock, which relies on there being only
    // one editing thread.
    auto parts = partsOf(object, slot);
    append(parts, object, slot, part);
    storeParts(object, slot, std::move(parts));
}

void pendra::removePart(PnObject& object, std::string_view slot, const Ref<PnObject>& part)
{
    auto parts = partsOf(object, slot);
    // Compares by `isEqual`, so a copy or a refetched instance removes the part too. Parts without
    // an identifier go by value: of two equal rules, both are removed.
    std::erase_if(parts, [&](const auto& other) { return other->isEqual(part); });
    storeParts(object, slot, std::move(parts));
}

void pendra::setParts(PnObject& object, std::string_view slot, const std::vector<Ref<PnObject>>& parts)
{
    std::vector<Ref<PnObject>> adopted;
    for (const auto& part : parts)
        append(adopted, object, slot, part);
    storeParts(object, slot, std::move(adopted));
}

PnObject::PnObject(PnKind kind)
    : _private(new Private{kind})
{
    // Kinds without a uid are compared by value in `isEqual`.
    if (kind != PnKind::Location && kind != PnKind::Rule && kind != PnKind::Organizer)
        _private->state.values.set(field::uid, UxUUIDString());
}

PnObject::~PnObject() = default;

Ref<PnObject> PnObject::copy() const
{
    const auto copy = makeObject(kindOf(*this));
    // The copy takes over everything, including the committed record, the store and, for a part,
    // the link to the original's owner.
    auto state = withState(*this, [](auto& state) { return state; });
    for (auto& [slot, parts] : state.parts) {
        for (auto& part : parts) {
            part = part->copy();
            // No lock is needed, as no other thread knows the new part yet. Its `ownerUID` and
            // slot are already right, because the copied owner keeps its uid.
            part->_private->state.owner = copy;
        }
    }
    copy->_private->state = std::move(state);
    return copy;
}

std::string PnObject::uniqueIdentifier() const
{
    return withState(*this, [](auto& state) { return Address::of(state.values).identifier(); });
}

bool PnObject::isEqual(const Ref<PnObject>& other) const
{
    if (!other || kindOf(*other) != kindOf(*this))
        return false;
    const auto identifier = uniqueIdentifier();
    // With an identifier, an edited copy still equals its original; without one, the whole records
    // must match.
    return identifier.empty() ? isSame(recordOf(*this), recordOf(*other)) : identifier == other->uniqueIdentifier();
}

Ref<PnEventStore> PnObject::eventStore() const
{
    const auto owner = ownerOf(*this);
    return owner ? owner->eventStore() : withState(*this, [](auto& state) { return state.store; });
}

bool PnObject::isNew() const
{
    // A part has no say of its own: `partsForRecords` never gives it a committed record, so only
    // the owner can tell. `isDifferentFromCommitted` asks the owner for the same reason.
    const auto owner = ownerOf(*this);
    return owner ? owner->isNew() : !committedOf(*this);
}

bool PnObject::isDeleted() const
{
    return withState(*this, [](auto& state) { return state.isDeleted; });
}

bool PnObject::isDifferentFromCommitted() const
{
    if (const auto owner = ownerOf(*this))
        return owner->isDifferentFromCommitted();
    const auto committed = committedOf(*this);
    return !committed || !isSame(*committed, recordOf(*this));
}

void PnObject::addChangesFromObject(const Ref<PnObject>& other)
{
    if (!isEqual(other))
        return;
    const auto base = committedOf(*other);
    // The other's committed record is the base, so what it changed since then is carried over into
    // the live state here. Without a base its whole state is taken. The committed record of this
    // object stays, so the edits still count as uncommitted.
    setLive(*this, base ? merge(*base, recordOf(*other), recordOf(*this)) : recordOf(*other));
}

std::optional<std::string> PnTitledObject::title() const
{
    return get(*this, field::title);
}

void PnTitledObject::setTitle(const std::optional<std::string>& title)
{
    set(*this, field::title, title);
}

std::optional<std::string> PnTitledObject::notes() const
{
    return get(*this, field::notes);
}

void PnTitledObject::setNotes(const std::optional<std::string>& notes)
{
    set(*this, field::notes, noneIfEmpty(notes));
}

}
