/*
 * Checks an event store from the outside: fetching and searching, news between connections, the
 * default calendar, reading from several threads, attachments and a store that cannot be opened.
 * Tests write through the fixture's store and read back with committed() or through another
 * connection, so that what they see comes from the store and not from the live object. Attachment
 * tests also look into the folder whose path is the store's path plus "-attachments", where copies
 * of files are kept. Work queued for the main thread is seen once the run loop has run.
 */
#include "StoreTest.h"
#include "basework/UxFiles.h"
#include "basework/UxTaskGroup.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnCalendarPreferences.h"

#include <atomic>

namespace dayloom {
namespace {

namespace fs = std::filesystem;
using EventStore = StoreTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Joins the titles in order, each closed by a semicolon, so one comparison covers order and
// number. Every event must have a title, as it is dereferenced unchecked.
std::string titles(const std::vector<Ref<PnEvent>>& events)
{
    std::string text;
    for (const auto& event : events)
        text += *event->title() + ';';
    return text;
}

// The file goes into the scratch folder, so two calls with the same name in one test refer to the
// same path.
UxURL fileWith(const std::string& name, std::string_view contents)
{
    writeToFileAtomically(contents, scratchFolder() / name);
    return UxURL::fileURLWithPath((scratchFolder() / name).native());
}

TEST_F(EventStore, AFetchExcludesBothEndsThatOnlyTouch)
{
    // An event that begins exactly when the window ends is left out, and so is the one below that
    // ends at the moment the window begins.
    storedEvent("starts at end", "2026-06-11");
    storedEvent("late", "2026-06-10 23:59");
    storedEvent("ends at start", "2026-06-09 23:00");
    // An event without length at the very start of the window does count, although it too just
    // touches it.
    storedEvent("moment", "2026-06-10", "2026-06-10");
    storedEvent("long", "2020-01-01", "2030-01-01");
    const auto yesterday = newEvent("yesterday", "2026-06-09");
    yesterday->setAllDay(true);
    stored(yesterday);
    // The order is by start: 2020 first, then midnight, then 23:59. The all-day event of the day
    // before ends where the window begins and is absent.
    EXPECT_EQ(titles(events("2026-06-10", "2026-06-11")), "long;moment;late;");
}

TEST_F(EventStore, TitlesAreSearchedLooselyAndLiterally)
{
    for (const char* title : {"Café with Ben", "100% done", "Old CAFE"})
        storedEvent(title);
    storedReminder("Cafe");
    // Case and accents are ignored, the reminder stays out, and of the two matches the later
    // stored one comes first.
    EXPECT_EQ(titles(store->eventsWithTitleContaining("cafe", 5)), "Old CAFE;Café with Ben;");
    EXPECT_EQ(titles(store->eventsWithTitleContaining("cafe", 1)), "Old CAFE;");
    // Taken as a wildcard, the percent sign would match all three titles; taken literally, it
    // matches one.
    EXPECT_EQ(titles(store->eventsWithTitleContaining("%", 5)), "100% done;");
}

TEST_F(EventStore, SavingJunkCommitsNothingElseAndHidesTheEvent)
{
    const auto event = storedInvitation("Win a prize");
    // This edit is left unsaved on purpose. Setting the junk mark stores the mark at once, but the
    // travel time stays 600 on the live event and 0 in the store.
    event->setTravelTime(600);
    event->setIsJunk(true, true);
    EXPECT_EQ(committed(event)->junkStatus(), PnJunkStatus::Junk);
    EXPECT_EQ(committed(event)->travelTime(), 0);
    EXPECT_EQ(event->travelTime(), 600);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(EventStore, EachConnectionAnnouncesChangesAsTheirSender)
{
    const auto widget = anotherConnection();
    const auto widgetCalendar = widget->calendarWithIdentifier(calendar->calendarIdentifier());
    widget->setOnlyNotifyForAccountedChanges(true);
    std::vector<UxNotificationName> heard;
    // Declared after the list, so the handles are destroyed before the list that their callbacks
    // write to.
    std::vector<UxHandle> observations;
    // Each observer is limited to the widget's connection as the sender, so changes made through
    // the other store are heard only if the widget's store announces them itself.
    for (const auto name : {PnEventStoreChangedNotification, PnCalendarModifiedNotification,
             PnCalendarSourceModifiedNotification, PnViewModelChangedNotification})
        observations.push_back(UxNotificationCenter::defaultCenter().addObserver(
            name, widget.get(), [&, name](auto&) { heard.push_back(name); }));
    // Delivers what is pending and empties the list, so each expectation covers just the steps
    // since the previous one.
    const auto news = [&] {
        UxRunLoop::runPending();
        return std::exchange(heard, {});
    };

    const auto event = storedEvent("Lunch");
    EXPECT_THAT(news(), ElementsAre(PnEventStoreChangedNotification));
    // Saving an unchanged event and saving a draft both change nothing that others can see, so
    // neither is announced.
    store->saveObject(event);
    store->saveDraftOfEvent(event);
    EXPECT_THAT(news(), IsEmpty());

    calendar->setTitle("Office");
    store->saveObject(calendar);
    EXPECT_THAT(news(), ElementsAre(PnCalendarModifiedNotification, PnEventStoreChangedNotification));
    // The calendar object that the widget already holds is updated in place; it need not be
    // fetched again.
    EXPECT_EQ(widgetCalendar->title(), "Office");

    PnCalendarPreferences::calendarPreferences(store)->setDisabledCalendarsForMainWindow({"x"});
    EXPECT_THAT(news(), ElementsAre(PnViewModelChangedNotification));
    EXPECT_THAT(PnCalendarPreferences::calendarPreferences(widget)->disabledCalendarsForMainWindow(), ElementsAre("x"));

    // Removing the source takes its calendars and events with it, which is why three kinds of news
    // follow, source first.
    store->removeObject(account);
    EXPECT_THAT(news(),
        ElementsAre(
            PnCalendarSourceModifiedNotification, PnCalendarModifiedNotification, PnEventStoreChangedNotification));
    EXPECT_TRUE(widgetCalendar->isDeleted());
    EXPECT_FALSE(committed(event));
}

TEST_F(EventStore, TheDefaultCalendarIsChosenOrMade)
{
    const auto home = storedCalendar("Home");
    EXPECT_EQ(store->acquireDefaultCalendarForNewEvents(), calendar);
    EXPECT_EQ(store->defaultCalendarForNewReminders(), list);
    // Until a preference is set the first calendar is the default; afterwards the preferred one
    // is.
    PnCalendarPreferences::calendarPreferences(store)->setDefaultCalendarIdentifier(
        PnEntityType::Event, home->calendarIdentifier());
    EXPECT_EQ(store->defaultCalendarForNewEvents(), home);

    const auto empty = PnEventStore::inMemory();
    // Asking for the default makes nothing and gives null in an empty store. Acquiring it creates
    // a calendar in a local source.
    EXPECT_EQ(empty->defaultCalendarForNewEvents(), nullptr);
    const auto made = empty->acquireDefaultCalendarForNewEvents();
    EXPECT_EQ(made->source()->sourceType(), PnSourceType::Local);
    EXPECT_THAT(empty->calendarsForEntityType(PnEntityType::Event), ElementsAre(made));
}

TEST_F(EventStore, BackgroundThreadsReadWhileTheMainOneEdits)
{
    const auto event = edit(storedMeeting("Review"));
    const auto home = storedCalendar("Home");
    std::atomic<int> goodReads = 0;
    for (int i = 0; i < 60; ++i) {
        // The tasks refer to locals of this test, so they must have finished before it returns;
        // running the loop until idle at the end sees to that.
        UxQueue::global().async([&] {
            // A read counts only if all four parts hold. The event and calendar counts stay at one
            // and two throughout, however far the edits have got.
            goodReads += events().size() == 1 && store->calendarsForEntityType(PnEntityType::Event).size() == 2
                && event->canMoveToCalendar(home) && calendar->title();
        });
        event->setTitle(std::to_string(i));
        event->addAttendee(person("Guest" + std::to_string(i)));
        calendar->setTitle(std::to_string(i));
        // Commits fall on 0, 10, 20, 30, 40 and 50, so reads meet both uncommitted edits and
        // commits under way.
        if (i % 10 == 0) {
            EXPECT_TRUE(commit());
        }
    }
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(goodReads, 60);
}

TEST_F(EventStore, ReleasingItsObjectsFreesTheStore)
{
    auto other = anotherConnection();
    auto event = other->eventWithIdentifier(storedInvitation("Review")->uniqueIdentifier());
    auto open = other->openEditingContextWithObject(event, {});
    EXPECT_TRUE(event->selfAttendee());
    // The exchange gives up the test's own reference, which leaves the event and the context as
    // holders. If these and the store held each other in a circle, the weak reference would not
    // expire.
    const Weak<PnEventStore> watched = std::exchange(other, nullptr);
    event = nullptr;
    open = nullptr;
    EXPECT_TRUE(watched.expired());
}

TEST_F(EventStore, AnAttachedFileOutlivesItsOriginalUntilNoEventHoldsIt)
{
    const auto original = fileWith("Plan 1.txt", "the plan");
    const auto event = newEvent("Review");
    event->addAttachment(PnAttachment::attachmentWithFilepath(original));
    EXPECT_EQ(event->attachments()[0]->urlOnDisk(), original);
    ASSERT_TRUE(store->saveObject(event));
    // Before the save the attachment pointed at the original; from here on only the store's own
    // copy can supply the contents.
    fs::remove(original.path());

    const auto followUp = newEvent("Follow-up");
    followUp->setAttachments(event->attachments());
    ASSERT_TRUE(store->saveObject(followUp));
    // Two events share the file now, so removing the first must leave it in place for the second.
    store->removeObject(event);
    const auto read = committed(followUp);
    const auto copy = read->attachments().at(0)->urlOnDisk().value();
    EXPECT_EQ(copy.lastPathComponent(), "Plan 1.txt");
    EXPECT_EQ(contentsOfFile(copy.path()), "the plan");

    followUp->setAttachments({});
    store->saveObject(followUp);
    // With the last holder gone the file goes too. The check throws if the folder is missing, so
    // the folder itself has to remain.
    EXPECT_TRUE(fs::is_empty(store->path() + "-attachments"));
}

TEST_F(EventStore, AnUnreadableAttachmentFailsTheWholeCommit)
{
    const auto event = edit(storedEvent("Review"));
    event->addAttachment(PnAttachment::attachmentWithFilepath(fileWith("good", "good")));
    // The device opens like a file but has no end, so a copy that read until the end would not
    // finish.
    event->addAttachment(PnAttachment::attachmentWithFilepath(UxURL::fileURLWithPath("/dev/zero")));
    EXPECT_FALSE(commit());
    EXPECT_EQ(failure(), PnErrorCode::AttachmentUnreadable);
    EXPECT_FALSE(committed(event)->hasAttachment());
    // The readable file comes first in the list, yet no copy of it may remain once the commit has
    // failed.
    EXPECT_TRUE(fs::is_empty(store->path() + "-attachments"));
}

TEST_F(EventStore, ADownloadIsMadeAndReportedOnceAndStaysInTheFolder)
{
    std::atomic<int> downloads = 0;
    store->setAttachmentDownloader([&](const UxURL& url, const std::string& path) {
        ++downloads;
        // Only one host succeeds. For the other the function returns false and writes nothing.
        return url.host() == "example.org" && writeToFileAtomically("slides", path);
    });
    const auto event = newEvent("Review");
    // The suggested name tries to climb out of the folder; the last check of the test shows that
    // the file stays inside.
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/1"), "../../escape"));
    event->addAttachment(PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://down.example/2"), "lost"));
    edit(stored(event));
    EXPECT_EQ(event->attachments()[0]->urlOnDisk(), std::nullopt);
    // Three rounds make two downloads in total: the finished file is not fetched again and the
    // failed one is not retried.
    for (int i = 0; i < 3; ++i) {
        event->downloadAttachments();
        UxRunLoop::runUntilIdle();
    }
    EXPECT_EQ(downloads, 2);
    EXPECT_THAT(editor->reports, ElementsAre(PnChangeSummary{PnChangedAttachmentsModified}));
    // A download fills in the attachment without counting as an edit of the event.
    EXPECT_FALSE(event->isDifferentFromCommitted() || event->attachments()[1]->isCached());
    // The canonical path has its parent steps resolved, so going up twice must lead to the
    // attachments folder: each file lies in a subfolder of its own.
    EXPECT_EQ(fs::canonical(event->attachments()[0]->urlOnDisk()->path()).parent_path().parent_path(),
        store->path() + "-attachments");
}

TEST_F(EventStore, WithoutADownloaderNoFileIsFetchedForAnAttachmentFromElsewhere)
{
    const auto event = newEvent("Invitation");
    // The remote address here is a local file URL, and its contents must not be taken in as if
    // they had been downloaded.
    event->addAttachment(PnAttachment::attachmentWithRemoteURL(fileWith("private.txt", "mine"), "agenda.txt"));
    stored(event);
    event->downloadAttachments();
    UxRunLoop::runUntilIdle();
    EXPECT_FALSE(event->attachments()[0]->isCached());
    EXPECT_FALSE(fs::exists(store->path() + "-attachments"));
}

TEST_F(EventStore, ADefaultStoreThatCannotBeOpenedSaysSo)
{
    const CapturedLog log;
    // The usable case has to come first, because the second one changes the default path, which
    // the next store made here will use.
    for (const bool isUsable : {true, false}) {
        // The path runs through a regular file as if it were a folder, so no database can be
        // created there.
        if (!isUsable)
            PnEventStore::setDefaultPath(fileWith("obstacle", "").path() + "/Calendar.sqlite");
        const auto opened = make<PnEventStore>();
        bool isAvailable = false;
        // Being optional, it tells a callback that was given false from one that was not called,
        // so even the unusable store must reply.
        std::optional<bool> isGranted;
        opened->backingStoreAvailableGroup().notify(UxQueue::main(), [&] { isAvailable = true; });
        opened->requestAccessToEntityType(PnEntityType::Event, [&](bool granted, auto&) { isGranted = granted; });
        UxRunLoop::runPending();
        EXPECT_EQ(isAvailable, isUsable);
        EXPECT_EQ(isGranted, isUsable);
        EXPECT_EQ(
            PnEventStore::authorizationStatusForEntityType(PnEntityType::Event) == PnAuthorizationStatus::Authorized,
            isUsable);
        EXPECT_EQ(opened->acquireDefaultCalendarForNewEvents() != nullptr, isUsable);
    }
    EXPECT_TRUE(log.contains("could not be opened"));
}

}
}
