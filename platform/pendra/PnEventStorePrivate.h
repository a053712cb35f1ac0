#pragma once

#include "basework/UxTaskGroup.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnObjectPrivate.h"
#include "pendra/storage/AttachmentFolderPrivate.h"
#include "pendra/storage/TablesPrivate.h"

#include <atomic>

namespace dayloom::pendra {

using TableAccess = std::function<void(Tables&)>;

/// Whose change it is: the user's are checked against permissions and cause invitations.
enum class Origin { User, Import };

/// Runs the body, and turns a `Failure` into no with an error.
bool attempt(std::optional<UxError>* error, const std::function<void()>& body);
/// Throws unless the live state may be committed.
void validate(const PnObject& object, Origin origin);
bool holdsSuggestions(const PnCalendar& calendar);
/// The object as it is in the file now.
std::optional<Record> load(Tables& tables, PnKind kind, const Address& address);

}

namespace dayloom {

struct PnEventStore::Private {
    using Record = pendra::Record;

    explicit Private(PnEventStore& store);

    void open(const std::string& path);

    /// Logs a failure and answers no.
    bool read(const pendra::TableAccess& body);
    /// Throws. Afterwards every connection to the file looks for changes.
    void write(const pendra::TableAccess& body);
    /// The objects for the records that the body reads. Calendars and accounts come as their shared instances.
    std::vector<Ref<PnObject>> fetch(PnKind kind, const std::function<std::vector<Record>(pendra::Tables&)>& body);
    Ref<PnObject> fetchOne(PnKind kind, const std::string& identifier);

    /// These throw. An occurrence that a commit puts past the end of its series is left marked as deleted.
    void commit(const std::vector<Ref<PnObject>>& objects, PnSpan span, pendra::Origin origin);
    void remove(const Ref<PnObject>& object, PnSpan span);

    /// Merges the file's state into the object. Answers no when the object is gone.
    bool refresh(PnObject& object);
    void scheduleLookForChanges();
    void lookForChanges();
    void tellOtherConnections();

    void setDraft(const std::string& identifier, std::optional<pendra::Draft> draft);
    void writeWaitingDrafts(pendra::Tables& tables);
    void tryToWriteDrafts();

    void download(const Ref<PnAttachment>& attachment);

    PnEventStore& store;
    std::string path;
    pendra::AttachmentFolder attachments;
    UxTaskGroup availability;
    UxHandle fileWatch;
    std::atomic<bool> isLookScheduled = false;
    std::atomic<bool> onlyNotifiesForAccountedChanges = false;

    // For the main thread.
    pendra::Revisions announcedRevisions;
    std::vector<Weak<PnEditingContext>> contexts;

    /// Guards what follows.
    std::recursive_mutex mutex;
    /// Null when the file could not be opened.
    std::unique_ptr<pendra::Database> database;
    PnErrorCode openFailure = PnErrorCode::CannotOpen;
    std::map<std::string, Weak<PnObject>> sharedObjects;
    /// Drafts, and removals of drafts, that found the file locked.
    std::map<std::string, std::optional<pendra::Draft>> waitingDrafts;
    UxHandle draftRetry;
    std::set<std::string> triedDownloads;
    AttachmentDownloader downloader;
    std::function<void(const PnSchedulingMessage&)> schedulingHandler;
};

}
