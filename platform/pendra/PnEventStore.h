#pragma once

#include "basework/UxNotificationCenter.h"
#include "basework/UxURL.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnObject.h"

namespace dayloom {

class UxTaskGroup;

// Every connection posts these as their sender, on a later turn of the main queue, for commits from anywhere.
inline constexpr UxNotificationName PnEventStoreChangedNotification = "PnEventStoreChangedNotification";
inline constexpr UxNotificationName PnCalendarModifiedNotification = "PnCalendarModifiedNotification";
inline constexpr UxNotificationName PnCalendarSourceModifiedNotification = "PnCalendarSourceModifiedNotification";
/// The `PnCalendarPreferences` have changed.
inline constexpr UxNotificationName PnViewModelChangedNotification = "PnViewModelChangedNotification";

enum class PnAuthorizationStatus { Denied = 2, Authorized = 3 };

/// The occurrences that overlap the time from `startDate` up to, but not including, `endDate`.
struct PnEventPredicate {
    UxDate startDate;
    UxDate endDate;
    /// None for every calendar.
    std::optional<std::vector<std::string>> calendarIdentifiers;
};

/// What other people must be told after a commit. The store sends nothing itself.
struct PnSchedulingMessage {
    enum class Kind { Invitation, Update, Cancellation, Reply, Proposal, Forward };

    Kind kind;
    /// A snapshot.
    Ref<PnEvent> event;
    PnSpan span;
    std::vector<Ref<PnParticipant>> recipients;
};

/// A connection to a calendar database: one SQLite file, which several connections and processes may use at once.
/// Editing contexts belong to the main thread; everything else may be called from any.
class PnEventStore : public UxObject {
public:
    /// A fetch gives no more occurrences of one series than this.
    static constexpr int maximumOccurrencesPerSeries = 10000;

    PnEventStore();
    ~PnEventStore() override;

    /// Opens the file at `defaultPath`. If that fails the store is empty, and its commits answer with the error.
    void init();
    /// Opens or creates the file. Null for one that is foreign, damaged or from a newer version; it is left as it is.
    static Ref<PnEventStore> open(const std::string& path, std::optional<UxError>* error = nullptr);
    /// A store of its own that lasts as long as the object.
    static Ref<PnEventStore> inMemory();
    /// At first, "Calendar.sqlite" in `UxDataFolder`.
    static std::string defaultPath();
    static void setDefaultPath(const std::string& path);
    /// Empty in memory.
    std::string path() const;
    /// How many real seconds a commit waits for another writer; at first 5.
    void setLockTimeout(double seconds);

    /// Whether the user may read the file at `defaultPath`, or create it.
    static PnAuthorizationStatus authorizationStatusForEntityType(PnEntityType type);
    /// Answers on the main queue whether the file could be opened.
    void requestAccessToEntityType(
        PnEntityType type, std::function<void(bool granted, const std::optional<UxError>&)> completion);
    /// Empty from the moment the file is open.
    UxTaskGroup backingStoreAvailableGroup() const;
    /// With yes, a change of nothing but preferences posts no `PnEventStoreChangedNotification`.
    void setOnlyNotifyForAccountedChanges(bool only);

    std::vector<Ref<PnSource>> sources();
    std::vector<Ref<PnSource>> sourcesEnabledForEntityType(PnEntityType type);
    Ref<PnSource> sourceWithIdentifier(const std::string& identifier);
    std::vector<Ref<PnCalendar>> calendarsForEntityType(PnEntityType type);
    Ref<PnCalendar> calendarWithIdentifier(const std::string& identifier);
    /// The one that the preferences name, else the oldest that can be written to; may be null.
    Ref<PnCalendar> defaultCalendarForNewEvents();
    Ref<PnCalendar> defaultCalendarForNewReminders();
    /// Like `defaultCalendarForNewEvents`, but makes a local calendar when there is none.
    Ref<PnCalendar> acquireDefaultCalendarForNewEvents();

    // Each fetch of items makes new instances in their committed state.

    PnEventPredicate predicateForEvents(UxDate startDate, UxDate endDate,
        std::optional<std::vector<std::string>> calendarIdentifiers = std::nullopt) const;
    /// By start, with series expanded.
    std::vector<Ref<PnEvent>> eventsMatchingPredicate(const PnEventPredicate& predicate);
    /// Those whose title contains the text, ignoring case and accents, the last stored first. A series counts once.
    std::vector<Ref<PnEvent>> eventsWithTitleContaining(const std::string& text, int limit);
    /// Takes an occurrence's identifier; an `eventIdentifier` names the first occurrence.
    Ref<PnEvent> eventWithIdentifier(const std::string& identifier);
    Ref<PnReminder> reminderWithIdentifier(const std::string& identifier);
    std::vector<Ref<PnReminder>> remindersInCalendar(const Ref<PnCalendar>& list);

    /// Commits the user's edit of an item, calendar or account without a context.
    bool saveObject(
        const Ref<PnObject>& object, PnSpan span = PnSpan::ThisEvent, std::optional<UxError>* error = nullptr);
    /// Removing a calendar or an account removes all that is in it.
    bool removeObject(
        const Ref<PnObject>& object, PnSpan span = PnSpan::ThisEvent, std::optional<UxError>* error = nullptr);
    /// Commits what comes from a server or a file, all or nothing: read-only calendars take it, and nobody is invited.
    bool importObjects(const std::vector<Ref<PnObject>>& objects, std::optional<UxError>* error = nullptr);

    /// `lastSeen` is a copy of the object as the observer last saw it, for an object that was edited before its context
    /// opened: the context first takes in what other connections have committed since, or reports the object gone;
    /// the first save reports what changed since that sight, and a failed save goes back to it.
    Ref<PnEditingContext> openEditingContextWithObject(
        const Ref<PnObject>& object, Weak<PnEditingContextObserver> observer, const Ref<PnObject>& lastSeen = nullptr);
    /// These three store the fields that changed, in one transaction that has reached the disk when they answer yes.
    /// After an error the context stays open, with its live edits.
    bool commitChangesFromEditingContextWithoutClosing(
        const Ref<PnEditingContext>& context, std::optional<UxError>* error = nullptr);
    bool closeEditingContextAndCommitChanges(
        const Ref<PnEditingContext>& context, std::optional<UxError>* error = nullptr);
    /// Asks about unsent changes first. When they are deferred or reverted, answers whether the context was closed.
    bool closeEditingContext(const Ref<PnEditingContext>& context, std::optional<UxError>* error = nullptr);

    /// Keeps the live state of the occurrence until it is committed or deleted. Waits for neither disk nor lock.
    void saveDraftOfEvent(const Ref<PnEvent>& event);
    void deleteDraftOfEventWithOccurrenceID(const std::string& identifier);
    /// The event as it is committed now, with the edits of its draft live; null without a draft.
    Ref<PnEvent> draftOfEventWithOccurrenceID(const std::string& identifier);
    std::vector<Ref<PnEvent>> draftEvents();

    /// Called after each commit of this connection that others must hear of, on the committing thread.
    void setSchedulingHandler(std::function<void(const PnSchedulingMessage&)> handler);
    /// Writes what is at the URL to the path, on a background thread. Without one nothing is fetched: the store talks
    /// to no server, and a file URL in an item from elsewhere would name a file of this computer that others chose.
    using AttachmentDownloader = std::function<bool(const UxURL& url, const std::string& path)>;
    void setAttachmentDownloader(AttachmentDownloader downloader);

    struct Private;
    Private& privateData() const { return *_private; }

private:
    std::unique_ptr<Private> _private;
};

}
