/*
 * Opens the database and carries the news of commits to other connections, editing contexts and
 * observers. Commits in this process are announced through OpenStores, others through a file
 * watch, and both lead to lookForChanges. That compares the revision of each kind with those last
 * announced, then updates shared objects, lets contexts follow and finally posts notifications.
 * Attachments downloaded in the background report their arrival along the same path.
 */
#include "basework/UxFileWatcher.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEditingContextPrivate.h"
#include "pendra/PnEventStorePrivate.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace dayloom {

using namespace pendra;

namespace {

/// Connections in this process hear of each other's commits directly, and not only once the system tells of the file.
class OpenStores {
public:
    static OpenStores& instance()
    {
        // Never destroyed, so a store that commits while the process is shutting down still finds
        // it.
        static auto& stores = *new OpenStores;
        return stores;
    }

    void add(const std::string& path, std::function<void()> tell, const Weak<UxObject>& store)
    {
        const std::lock_guard lock(_mutex);
        // Stores do not sign off when they go; their entries are swept out when the next one is
        // added, and tellAll skips them until then.
        std::erase_if(_entries, [](const Entry& entry) { return entry.store.expired(); });
        _entries.push_back({path, std::move(tell), store});
    }

    void tellAll(const std::string& path)
    {
        const std::lock_guard lock(_mutex);
        for (const auto& entry : _entries) {
            // Paths are compared as plain text, which works because open stores them in canonical
            // form. The committing store is told as well; its extra look finds equal revisions and
            // posts nothing.
            if (entry.path == path && !entry.store.expired())
                UxQueue::main().async(entry.tell);
        }
    }

private:
    struct Entry {
        std::string path;
        std::function<void()> tell;
        Weak<UxObject> store;
    };

    std::mutex _mutex;
    std::vector<Entry> _entries;
};

void refreshSharedObjects(PnEventStore::Private& connection)
{
    const std::lock_guard lock(connection.mutex);
    std::erase_if(connection.sharedObjects, [&](const auto& entry) {
        const auto object = entry.second.lock();
        return !object || !connection.refresh(*object);
    });
}

}

void PnEventStore::Private::open(const std::string& givenPath)
{
    std::error_code error;
    if (!givenPath.empty())
        path = weakly_canonical(std::filesystem::absolute(givenPath, error), error);
    if (error)
        throw Failure{PnErrorCode::CannotOpen};

    // Kept in a local until the revisions are read, so an exception from either step leaves the
    // store without a database. Starting from the current revisions keeps existing contents from
    // being announced as changes.
    auto opened = std::make_unique<Database>(path);
    announcedRevisions = Tables(*opened).revisions();
    database = std::move(opened);
    availability.leave();
    if (path.empty())
        return;

    attachments.placeBeside(path);
    const auto look = weakly(&store, [this] { lookForChanges(); });
    OpenStores::instance().add(path, look, store.weak_from_this());
    fileWatch = UxFileWatcher::watch(path, look);
}

void PnEventStore::Private::tellOtherConnections()
{
    if (path.empty())
        return;
    OpenStores::instance().tellAll(path);
    // A commit goes to SQLite's log; other processes watch the file itself.
    utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

void PnEventStore::Private::scheduleLookForChanges()
{
    // Several commits before the main queue gets its turn share a single look.
    if (!isLookScheduled.exchange(true))
        UxQueue::main().async(weakly(&store, [this] { lookForChanges(); }));
}

void PnEventStore::Private::lookForChanges()
{
    // Cleared before reading, so a commit that lands during this look schedules another one.
    isLookScheduled = false;
    Revisions current;
    if (!read([&](Tables& tables) { current = tables.revisions(); }))
        return;
    // Replaced only after a successful read, so changes missed by a failed one are announced next
    // time. It happens before anything is posted, so a look started by an observer does not
    // announce the same change twice.
    auto previous = std::exchange(announcedRevisions, current);
    const auto changed = [&](PnKind kind) { return previous[kind] != current[kind]; };

    const bool containersChanged = changed(PnKind::Source) || changed(PnKind::Calendar);
    if (containersChanged)
        refreshSharedObjects(*this);
    std::erase_if(contexts, [](const auto& context) { return context.expired(); });
    // Walks a copy, since following the store may open or close contexts and so alter the list.
    for (const auto& context : std::vector(contexts)) {
        if (const auto open = context.lock())
            open->privateData().followStore();
    }

    const auto postIf = [this](bool condition, UxNotificationName name) {
        if (condition)
            UxNotificationCenter::defaultCenter().post(name, &store);
    };
    postIf(changed(PnKind::Source), PnCalendarSourceModifiedNotification);
    postIf(changed(PnKind::Calendar), PnCalendarModifiedNotification);
    postIf(changed(PnKind::Preferences), PnViewModelChangedNotification);
    postIf(containersChanged || changed(PnKind::Event) || changed(PnKind::Reminder)
            || (changed(PnKind::Preferences) && !onlyNotifiesForAccountedChanges),
        PnEventStoreChangedNotification);
}

bool PnEventStore::Private::refresh(PnObject& object)
{
    const std::lock_guard lock(mutex);
    const auto committed = committedOf(object);
    std::optional<Record> stored;
    // Only a successful read that finds no record counts as a deletion. An object that was never
    // committed, or a failed read, answers true; otherwise a passing database error would mark
    // existing objects as deleted.
    if (!committed || !read([&](Tables& tables) { stored = load(tables, kindOf(object), Address::of(*committed)); }))
        return true;
    if (stored)
        absorb(object, *stored);
    else
        setDeleted(object, true);
    return stored.has_value();
}

void PnEventStore::Private::download(const Ref<PnAttachment>& attachment)
{
    const auto record = recordOf(*attachment);
    const auto url = record.get(field::url);
    const std::lock_guard lock(mutex);
    // The insertion stands last, so nothing is noted as tried while there is no URL or downloader.
    // Each content is tried once, even if that fails, until a downloader is set again.
    if (!url || !downloader || !triedDownloads.insert(record.get(field::content)).second)
        return;

    const auto didArrive = weakly(&store, [this, weakAttachment = Weak<PnObject>(attachment)] {
        if (const auto arrived = weakAttachment.lock())
            updateCacheState(*arrived);
        tellOtherConnections();
        lookForChanges();
    });
    // Works on copies of the record, the URL and the downloader, so the background thread neither
    // touches the attachment nor minds a replaced downloader. The mutex is not held while
    // fetching.
    UxQueue::global().async(weakly(&store, [this, record, url, didArrive, fetchFile = downloader] {
        if (attachments.add(record, [&](const auto& destination) { return fetchFile(*url, destination); }))
            UxQueue::main().async(didArrive);
    }));
}

void PnEventStore::setAttachmentDownloader(AttachmentDownloader downloader)
{
    const std::lock_guard lock(_private->mutex);
    _private->downloader = std::move(downloader);
    _private->triedDownloads.clear();
}

}
