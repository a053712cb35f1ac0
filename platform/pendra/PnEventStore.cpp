/*
 * Gives a connection its read, write and fetch paths, on which the public lookups are thin layers.
 * Each access takes the connection's mutex and runs through the database's own read or write call;
 * a failed read is logged and answers false, while a failed write throws a Failure that attempt
 * can turn into a UxError. Fetching turns records into objects, with one shared instance for each
 * source or calendar still in use and new instances for items. Without an open database, reads
 * give nothing and writes throw the error kept from opening.
 */
#include "basework/UxFiles.h"
#include "basework/UxFormat.h"
#include "pendra/PnCalendarPreferences.h"
#include "pendra/PnEventStorePrivate.h"
#include "pendra/PnReminder.h"
#include "pendra/storage/SeriesPrivate.h"
#include "zebcore/ZebLog.h"

#include <algorithm>
#include <unistd.h>

namespace dayloom {

using namespace pendra;

namespace {

// Guards chosenDefaultPath, which belongs to the whole process and not to one store.
std::mutex defaultPathMutex;
std::string chosenDefaultPath;

Ref<PnCalendar> defaultCalendar(PnEventStore& store, PnEntityType type)
{
    auto calendars = store.calendarsForEntityType(type);
    // Filtering comes before the preference is consulted, so a preferred calendar that is
    // read-only, has lost its source or has its source disabled for this type is passed over in
    // favor of the first one left.
    std::erase_if(calendars, [&](const auto& calendar) {
        const auto source = calendar->source();
        return !calendar->allowsContentModifications() || !source || !source->isEnabledForEntityType(type);
    });
    const auto chosen = PnCalendarPreferences::calendarPreferences(refTo(&store))->defaultCalendarIdentifier(type);
    const auto found = std::ranges::find(calendars, chosen.value_or(""), &PnCalendar::calendarIdentifier);
    if (found != calendars.end())
        return *found;
    return calendars.empty() ? nullptr : calendars.front();
}

Ref<PnSource> localSource(PnEventStore& store)
{
    for (const auto& source : store.sourcesEnabledForEntityType(PnEntityType::Event)) {
        if (source->sourceType() == PnSourceType::Local)
            return source;
    }
    // This new source is not stored yet; the caller has to commit it together with what it puts
    // inside.
    const auto source = PnSource::sourceWithEventStore(refTo(&store), PnSourceType::Local);
    source->setTitle(localizedString("On This Computer", {}, "Pendra"));
    return source;
}

}

bool pendra::attempt(std::optional<UxError>* error, const std::function<void()>& body)
{
    // Only a Failure is caught; any other exception passes through. The error is written on
    // failure alone, so callers can tell success from an optional that is still empty.
    try {
        body();
        return true;
    } catch (const Failure& failure) {
        if (error)
            *error = PnError(failure.code);
        return false;
    }
}

std::optional<Record> pendra::load(Tables& tables, PnKind kind, const Address& address)
{
    // An event's address may name one occurrence of a series, which has to be worked out from the
    // stored series; other kinds are looked up by identifier directly.
    return kind == PnKind::Event ? loadOccurrence(tables, address) : tables.object(kind, address.identifier());
}

PnEventStore::Private::Private(PnEventStore& store)
    : store(store)
{
    // Balanced by the leave in open, which comes only once the database is in place.
    availability.enter();
}

bool PnEventStore::Private::read(const TableAccess& body)
{
    // Doubles as the result: it stays empty unless attempt reports a failure.
    std::optional<UxError> error;
    const std::lock_guard lock(mutex);
    if (!database)
        return false;
    Tables tables(*database);
    if (!attempt(&error, [&] { database->read([&] { body(tables); }); }))
        ZebLog(logCategory, ZebLogLevel::Error, "Could not read %@: %@", path, error->localizedDescription);
    return !error;
}

void PnEventStore::Private::write(const TableAccess& body)
{
    const std::lock_guard lock(mutex);
    // Reports why the file could not be opened, as init recorded it, so every later commit answers
    // with that same error.
    if (!database)
        throw Failure{openFailure};
    Tables tables(*database);
    std::vector<std::string> abandoned;
    // Waiting drafts go first and in the same transaction, so the body already sees them in the
    // tables and can replace or delete them.
    database->write([&] {
        writeWaitingDrafts(tables);
        body(tables);
        abandoned = tables.abandonedContents();
    });
    // Reached only if the transaction succeeded. After a failure the drafts go on waiting for the
    // next write, and no attachment is removed; a rollback could not bring deleted files back.
    waitingDrafts.clear();
    for (const auto& content : abandoned)
        attachments.remove(content);
    scheduleLookForChanges();
    tellOtherConnections();
}

std::vector<Ref<PnObject>> PnEventStore::Private::fetch(
    PnKind kind, const std::function<std::vector<Record>(Tables&)>& body)
{
    const bool isShared = kind == PnKind::Source || kind == PnKind::Calendar;
    std::vector<Record> records;
    // For sources and calendars the lock is held from the read until the objects are registered,
    // so two threads cannot each make an instance of the same one. Items are never shared, so
    // their lock is released early. As read locks the mutex again, it has to be one that the same
    // thread may lock twice.
    std::unique_lock lock(mutex);
    read([&](Tables& tables) { records = body(tables); });
    if (!isShared)
        lock.unlock();

    std::vector<Ref<PnObject>> objects;
    for (auto& record : records) {
        // The map holds weak references, so an entry may outlive its object and is then filled
        // anew. A living instance is returned as it is and the record just read is dropped;
        // bringing it up to date is the work of refresh.
        auto* shared = isShared ? &sharedObjects[record.get(field::uid)] : nullptr;
        const auto existing = shared ? shared->lock() : nullptr;
        objects.push_back(existing ? existing : objectFromRecord(refTo(&store), kind, std::move(record)));
        if (shared)
            *shared = objects.back();
    }
    return objects;
}

Ref<PnObject> PnEventStore::Private::fetchOne(PnKind kind, const std::string& identifier)
{
    // An identifier that matches nothing gives an empty list here and null below, just as a failed
    // read does.
    const auto objects = fetch(kind, [&](Tables& tables) {
        const auto record = load(tables, kind, Address::parse(identifier));
        return record ? std::vector{*record} : std::vector<Record>();
    });
    return objects.empty() ? nullptr : objects.front();
}

PnEventStore::PnEventStore()
    : _private(std::make_unique<Private>(*this))
{
}

PnEventStore::~PnEventStore()
{
    // The empty body is enough, because write stores the waiting drafts by itself. Going through
    // attempt keeps a Failure from leaving the destructor.
    if (!_private->waitingDrafts.empty())
        attempt(nullptr, [&] { _private->write([](Tables&) {}); });
}

void PnEventStore::init()
{
    // Opening is separate from construction because it registers a weak reference to the store,
    // which exists only once a shared pointer owns the object. A failure is kept for later commits
    // and access requests, and the store stays usable but empty.
    std::optional<UxError> error;
    if (!attempt(&error, [&] { _private->open(defaultPath()); })) {
        _private->openFailure = static_cast<PnErrorCode>(error->code);
        ZebLog(logCategory, ZebLogLevel::Error, "Could not open %@: %@", defaultPath(), error->localizedDescription);
    }
}

Ref<PnEventStore> PnEventStore::open(const std::string& path, std::optional<UxError>* error)
{
    const auto store = std::make_shared<PnEventStore>();
    return attempt(error, [&] { store->_private->open(path); }) ? store : nullptr;
}

Ref<PnEventStore> PnEventStore::inMemory()
{
    return open("");
}

std::string PnEventStore::defaultPath()
{
    const std::lock_guard lock(defaultPathMutex);
    return chosenDefaultPath.empty() ? UxDataFolder() + "/Calendar.sqlite" : chosenDefaultPath;
}

void PnEventStore::setDefaultPath(const std::string& path)
{
    const std::lock_guard lock(defaultPathMutex);
    chosenDefaultPath = path;
}

std::string PnEventStore::path() const
{
    return _private->path;
}

void PnEventStore::setLockTimeout(double seconds)
{
    // Has no effect while no database is open.
    const std::lock_guard lock(_private->mutex);
    if (_private->database)
        _private->database->setLockTimeout(seconds);
}

PnAuthorizationStatus PnEventStore::authorizationStatusForEntityType(PnEntityType)
{
    std::error_code ignored;
    // Made absolute so that the climb through the parents ends at the root instead of running out
    // of a relative path.
    const auto file = std::filesystem::absolute(defaultPath(), ignored);
    auto nearest = file;
    while (!exists(nearest, ignored) && nearest.has_relative_path())
        nearest = nearest.parent_path();
    // An existing file must be readable; otherwise the nearest existing ancestor must be a
    // writable folder. For /data/a/b/Calendar.sqlite with only /data present, /data is checked. An
    // ordinary file in the middle of the path fails the folder test.
    const bool isAllowed = nearest == file ? access(file.c_str(), R_OK) == 0
                                           : is_directory(nearest, ignored) && access(nearest.c_str(), W_OK) == 0;
    return isAllowed ? PnAuthorizationStatus::Authorized : PnAuthorizationStatus::Denied;
}

void PnEventStore::requestAccessToEntityType(
    PnEntityType, std::function<void(bool, const std::optional<UxError>&)> completion)
{
    // The answer is settled now but delivered through the main queue, so the completion never runs
    // inside this call.
    const auto error = _private->database ? std::nullopt : std::optional(PnError(_private->openFailure));
    UxQueue::main().async([completion = std::move(completion), error] { completion(!error, error); });
}

UxTaskGroup PnEventStore::backingStoreAvailableGroup() const
{
    return _private->availability;
}

void PnEventStore::setOnlyNotifyForAccountedChanges(bool only)
{
    _private->onlyNotifiesForAccountedChanges = only;
}

std::vector<Ref<PnSource>> PnEventStore::sources()
{
    return castAll<PnSource>(
        _private->fetch(PnKind::Source, [](Tables& tables) { return tables.objects(PnKind::Source); }));
}

std::vector<Ref<PnSource>> PnEventStore::sourcesEnabledForEntityType(PnEntityType type)
{
    auto enabled = sources();
    std::erase_if(enabled, [&](const auto& source) { return !source->isEnabledForEntityType(type); });
    return enabled;
}

Ref<PnSource> PnEventStore::sourceWithIdentifier(const std::string& identifier)
{
    return as<PnSource>(_private->fetchOne(PnKind::Source, identifier));
}

std::vector<Ref<PnCalendar>> PnEventStore::calendarsForEntityType(PnEntityType type)
{
    auto calendars = castAll<PnCalendar>(
        _private->fetch(PnKind::Calendar, [](Tables& tables) { return tables.objects(PnKind::Calendar); }));
    std::erase_if(calendars, [&](const auto& calendar) { return calendar->entityType() != type; });
    return calendars;
}

Ref<PnCalendar> PnEventStore::calendarWithIdentifier(const std::string& identifier)
{
    return as<PnCalendar>(_private->fetchOne(PnKind::Calendar, identifier));
}

Ref<PnCalendar> PnEventStore::defaultCalendarForNewEvents()
{
    return defaultCalendar(*this, PnEntityType::Event);
}

Ref<PnCalendar> PnEventStore::defaultCalendarForNewReminders()
{
    return defaultCalendar(*this, PnEntityType::Reminder);
}

Ref<PnCalendar> PnEventStore::acquireDefaultCalendarForNewEvents()
{
    if (const auto calendar = defaultCalendarForNewEvents())
        return calendar;
    const auto source = localSource(*this);
    const auto calendar = PnCalendar::calendarForEntityType(PnEntityType::Event, source);
    calendar->setTitle(localizedString("Calendar", {}, "Pendra"));
    // Both go into one import, so a new calendar cannot be stored without the source it belongs
    // to. If the import fails, the new objects are dropped and the caller gets null.
    return importObjects({source, calendar}) ? calendar : nullptr;
}

PnEventPredicate PnEventStore::predicateForEvents(
    UxDate startDate, UxDate endDate, std::optional<std::vector<std::string>> calendarIdentifiers) const
{
    return {startDate, endDate, std::move(calendarIdentifiers)};
}

std::vector<Ref<PnEvent>> PnEventStore::eventsMatchingPredicate(const PnEventPredicate& predicate)
{
    // Equal or reversed dates give nothing, without a visit to the database.
    if (!(predicate.startDate < predicate.endDate))
        return {};
    return castAll<PnEvent>(
        _private->fetch(PnKind::Event, [&](Tables& tables) { return occurrencesMatching(tables, predicate); }));
}

std::vector<Ref<PnEvent>> PnEventStore::eventsWithTitleContaining(const std::string& text, int limit)
{
    return castAll<PnEvent>(_private->fetch(PnKind::Event, [&](Tables& tables) {
        auto records = tables.eventsWithTitleContaining(text, limit);
        // Each stored record is replaced one for one, so the limit and the order from the search
        // still hold; a series counts as one result, whatever its length.
        for (auto& record : records)
            record = Series(record).firstOccurrence();
        return records;
    }));
}

Ref<PnEvent> PnEventStore::eventWithIdentifier(const std::string& identifier)
{
    return as<PnEvent>(_private->fetchOne(PnKind::Event, identifier));
}

Ref<PnReminder> PnEventStore::reminderWithIdentifier(const std::string& identifier)
{
    return as<PnReminder>(_private->fetchOne(PnKind::Reminder, identifier));
}

std::vector<Ref<PnReminder>> PnEventStore::remindersInCalendar(const Ref<PnCalendar>& list)
{
    const auto identifier = list ? list->calendarIdentifier() : "";
    return castAll<PnReminder>(_private->fetch(
        PnKind::Reminder, [&](Tables& tables) { return tables.objectsIn(PnKind::Reminder, identifier); }));
}

}
