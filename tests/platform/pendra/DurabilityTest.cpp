/*
 * Checks that the event store keeps what it has acknowledged, and keeps its file whole, through
 * damage, locks, failing writes, killed writers and a second process. Most tests fill the
 * fixture's store, let go of it with disconnect(), and then open the same path again in some other
 * way: as a new store, as a plain SQLite connection, on a disk that fails on demand, or in a
 * forked process. What counts is read back through a fresh connection, so objects still in memory
 * cannot hide a loss. Letting go comes first wherever the file is replaced or the process forks.
 */
#include "StoreTest.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnStructuredLocation.h"
#include "support/FaultyDisk.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dayloom {
namespace {

namespace fs = std::filesystem;

/// A connection that goes round the store.
struct RawConnection {
    explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &connection); }
    ~RawConnection() { sqlite3_close(connection); }

    /// The first column of the last row.
    std::string run(const char* sql)
    {
        std::string answer;
        // SQLite calls this once for each row, so later rows overwrite earlier ones, and zero
        // tells it to go on. A statement without rows leaves the answer empty.
        const auto keep = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql, keep, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        return answer;
    }

    // The R-tree has a check function of its own, so a file passes only when both checks answer
    // ok.
    bool isSound() { return run("PRAGMA integrity_check") == "ok" && run("SELECT rtreecheck('spans')") == "ok"; }

    sqlite3* connection = nullptr;
};

/// Runs the body in another process, which tells numbers through a pipe. SQLite's connections do not survive a fork,
/// so none may be open at that moment.
class OtherProcess {
public:
    using Tell = std::function<void(int)>;

    explicit OtherProcess(const std::function<void(const Tell&)>& body)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // The pipe is made before the fork, so that both processes hold its ends.
        _process = fork();
        if (_process == 0) {
            body([&](int number) { std::ignore = write(ends[1], &number, sizeof number); });
            // Leaves without running destructors or exit handlers, which in the child are copies
            // of the test program's own.
            _exit(0);
        }
        // While this process held a writing end, reading would never come to an end after the
        // child's death, and hear() would block for good.
        close(ends[1]);
        _pipe = ends[0];
    }

    // Killing comes first, since a body that writes forever would keep waitpid waiting. After the
    // wait the process is surely gone and no longer touches the file.
    ~OtherProcess()
    {
        kill();
        waitpid(_process, nullptr, 0);
        close(_pipe);
    }

    /// None once the process has ended.
    std::optional<int> hear()
    {
        int number = 0;
        return read(_pipe, &number, sizeof number) == sizeof number ? std::optional(number) : std::nullopt;
    }

    void kill()
    {
        // A failed fork leaves -1 here, and kill with -1 would signal every process the user may
        // signal.
        if (_process > 0)
            ::kill(_process, SIGKILL);
    }

    /// Waits for one number, or two in odd rounds, kills the process up to the delay later, and answers the last
    /// number it told before it died.
    int lastToldWhenKilledWithin(int longestDelayInMicroseconds, int round, std::minstd_rand& random)
    {
        // The first number shows that the process has opened the store and begun. In odd rounds
        // the second one shows that a commit has gone through, so the stored number is bound to
        // grow over the rounds.
        int told = hear().value();
        if (round % 2)
            told = hear().value();
        usleep(random() % longestDelayInMicroseconds);
        kill();
        // Numbers written before the death are still in the pipe. Reading on until it ends finds
        // the last one, which may be far beyond those waited for above.
        while (const auto number = hear())
            told = *number;
        return told;
    }

private:
    pid_t _process;
    int _pipe;
};

class Durability : public StoreTest {
protected:
    // Drops every reference the fixture holds to the store or its objects, and proves through the
    // weak one that nothing else keeps the store alive.
    void disconnect()
    {
        const Weak<PnEventStore> watched = store;
        store = nullptr;
        account = nullptr;
        calendar = list = nullptr;
        context = nullptr;
        editor = nullptr;
        ASSERT_TRUE(watched.expired());
    }

    /// Weekly through June, with one detached occurrence. Answers the identifier of the first.
    std::string storedSeries()
    {
        // The first of June is a Monday, so the month holds five occurrences, on the 1st, 8th,
        // 15th, 22nd and 29th. Saving a change to the fourth alone detaches it from the series.
        const auto event = newEvent("0", "2026-06-01 09:00");
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Weekly, 1));
        stored(event);
        const auto fourth = events().at(3);
        fourth->setTravelTime(60);
        store->saveObject(fourth);
        return event->uniqueIdentifier();
    }

    // Reads through a new store and joins the titles in order of the events: the untouched series
    // gives "00000".
    std::string titles() const
    {
        std::string text;
        for (const auto& event :
            PnEventStore::open(path)->eventsMatchingPredicate({dateAt("2026-06-01"), dateAt("2026-07-01")}))
            text += *event->title();
        return text;
    }

    /// Variant `number` of an event with everything at once: people with their replies, alerts, a custom repeat,
    /// a place and notes. Each variant differs from the next in all of them.
    static void giveEverything(PnEvent& event, int number)
    {
        // The title and the letter of the notes follow the number itself; the people, alerts,
        // repeat and place follow only its remainder by four. A reader can therefore compare those
        // with one of four known texts, whatever number was reached.
        const int variant = number % 4;
        event.setTitle(std::to_string(number));
        event.setNotes(notesFor(number));
        event.setStructuredLocation(PnStructuredLocation::locationWithTitle("Room " + std::to_string(variant)));
        event.setTravelTime(900.0 * variant);
        if (!event.organizer())
            event.setOrganizer(PnOrganizer::organizerWithName("Me", UxURL::withString("mailto:me@example.org")));
        for (const auto& attendee : event.attendees())
            event.removeAttendee(attendee);
        const PnParticipantStatus replies[] = {PnParticipantStatus::Pending, PnParticipantStatus::Accepted,
            PnParticipantStatus::Declined, PnParticipantStatus::Tentative};
        // Even variants have three people and odd ones four, starting one letter further each
        // time: variant 0 has A, B and C, variant 1 has B, C, D and E.
        for (int index = 0; index < 3 + variant % 2; ++index)
            event.addAttendee(
                person(std::string(1, char('A' + (index + variant) % 6)), replies[(index + variant) % 4]));
        for (const auto& alarm : event.alarms())
            event.removeAlarm(alarm);
        event.addAlarm(PnAlarm::alarmWithRelativeOffset(-300.0 * (1 + variant)));
        if (variant % 2) {
            const auto withSound = PnAlarm::alarmWithRelativeOffset(-86400);
            withSound->setSoundName("Bell");
            event.addAlarm(withSound);
        }
        // The intervals for variants 0 to 3 are 1, 2, 3 and 1. The first and the last still
        // differ, by the second weekday and by the count of 6 against 9.
        PnRecurrencePattern pattern{PnRecurrenceFrequency::Weekly, 1 + variant % 3, {{3, 0}}};
        if (variant >= 2)
            pattern.daysOfTheWeek.push_back({5, 0});
        event.setSingleRecurrenceRule(
            make<PnRecurrenceRule>(pattern, PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(6 + variant)));
    }

    // The length goes 0, 2500, 5000, 7500 and back to 0, so the record grows and shrinks from one
    // commit to the next. Number 3 gives 7500 times the letter d.
    static std::string notesFor(int number) { return std::string(2500 * (number % 4), char('a' + number % 26)); }

    /// What the event holds besides its title and notes, as one text, in an order of its own.
    static std::string contentsOf(const PnEvent& event)
    {
        std::vector<std::string> people;
        for (const auto& attendee : event.attendees())
            people.push_back(
                attendee->emailAddress().value_or("") + ' ' + std::to_string(int(attendee->participantStatus())));
        std::vector<std::string> alerts;
        for (const auto& alarm : event.alarms())
            alerts.push_back(std::to_string(alarm->relativeOffset()) + ' ' + alarm->soundName().value_or(""));
        // Sorted, because the order in which people and alerts are read back is not part of the
        // comparison.
        std::ranges::sort(people);
        std::ranges::sort(alerts);
        std::string text = event.location().value_or("") + " | " + std::to_string(event.travelTime());
        for (const auto& line : people)
            text += " | " + line;
        for (const auto& line : alerts)
            text += " | " + line;
        for (const auto& rule : event.recurrenceRules()) {
            const auto pattern = rule->pattern();
            text += " | every " + std::to_string(pattern.interval) + " weeks on";
            for (const auto& day : pattern.daysOfTheWeek)
                text += ' ' + std::to_string(day.dayOfTheWeek);
            text += ", " + std::to_string(rule->recurrenceEnd().value_or(PnRecurrenceEnd{}).occurrenceCount) + " times";
        }
        return text;
    }

    /// A series of every variant, as another connection reads it back.
    std::vector<std::string> storedVariants()
    {
        std::vector<std::string> variants;
        for (int variant = 0; variant < 4; ++variant) {
            const auto event = newEvent("", "2026-06-02 10:00", "2026-06-02 11:00");
            giveEverything(*event, variant);
            stored(event);
            // Taken from the file and not from the event just set, so later comparisons hold
            // stored contents against stored contents.
            variants.push_back(contentsOf(*anotherConnection()->eventWithIdentifier(event->uniqueIdentifier())));
        }
        // Were the texts of two variants alike, a half-written event could pass for a whole one.
        EXPECT_NE(variants[0], variants[1]);
        return variants;
    }

    // Kept apart from the store, because disconnect() lets go of the store and the tests still
    // need the path. The base class is built first, so the store exists by now.
    const std::string path = store->path();
};

TEST_F(Durability, TheFilesArePrivate)
{
    // The write-ahead log and the shared memory file hold event data too, so they need the same
    // permissions as the database.
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(fs::status(path + suffix).permissions(), fs::perms::owner_read | fs::perms::owner_write) << suffix;
}

TEST_F(Durability, FilesThatAreNotOursAreRefusedUntouched)
{
    disconnect();
    // Read after the store has closed: SQLite then moves the write-ahead log into the main file,
    // which is complete by itself.
    const auto good = *contentsOfFile(path);
    // The connection is a temporary and closes at the end of its line, before the bytes are read.
    // Empty contents are a new database to SQLite.
    const auto afterSQL = [&](std::string_view contents, const char* sql) {
        writeToFileAtomically(contents, path);
        RawConnection(path).run(sql);
        return *contentsOfFile(path);
    };
    // A file counts as foreign when it is no database or has other tables, as newer when its
    // version is ahead, and as damaged when it is ours with something missing. The last case keeps
    // just the 100 bytes of SQLite's header, so it still looks like a database from the front.
    const std::pair<std::string, PnErrorCode> cases[] = {
        {std::string(5000, 'x'), PnErrorCode::ForeignFile},
        {afterSQL("", "CREATE TABLE recipes (name)"), PnErrorCode::ForeignFile},
        {afterSQL(good, "PRAGMA user_version = 2"), PnErrorCode::NewerFile},
        {afterSQL(good, "DROP TABLE drafts"), PnErrorCode::DamagedFile},
        {good.substr(0, good.size() / 2), PnErrorCode::DamagedFile},
        {good.substr(0, 100) + std::string(good.size() - 100, '\x7f'), PnErrorCode::DamagedFile},
    };
    for (const auto& [contents, code] : cases) {
        writeToFileAtomically(contents, path);
        EXPECT_EQ(PnEventStore::open(path, &error), nullptr);
        EXPECT_EQ(failure(), code);
        // The bytes must be the same after the refusal, so opening may not repair, upgrade or add
        // anything first.
        EXPECT_TRUE(contentsOfFile(path) == contents);
    }
}

TEST_F(Durability, ADamagedRecordIsLoggedAndNeitherDeletedNorOverwritten)
{
    const CapturedLog log;
    const auto event = edit(storedEvent("Lunch"));
    storedEvent("Dinner");
    // Cuts the record short behind the store's back. The title column is matched in lower case.
    RawConnection(path).run("UPDATE objects SET record = substr(record, 1, 40) WHERE title = 'lunch'");
    UxRunLoop::runPending();
    // The event being edited stays in the editor with what was last read, although its record can
    // no longer be.
    EXPECT_EQ(context->object(), event);
    EXPECT_TRUE(log.contains("damaged"));
    EXPECT_EQ(titles(), "Dinner");
    event->setTitle("Brunch");
    // Writing the whole event again would replace what is left of the damaged record, so the
    // commit must refuse.
    EXPECT_FALSE(commit());
    EXPECT_EQ(failure(), PnErrorCode::DamagedFile);
}

TEST_F(Durability, ALockFailsTheCommitAndOnlyDelaysTheDraft)
{
    const auto event = edit(storedEvent("Lunch"));
    event->setTitle("Brunch");
    RawConnection writer(path);
    // Takes the write lock at once without changing anything; others can still read.
    writer.run("BEGIN IMMEDIATE");

    // With a timeout this long, a draft that waited for the lock would hang the test. It has to
    // return at once and be listed by this store before it is in the file.
    store->setLockTimeout(1e6);
    store->saveDraftOfEvent(event);
    EXPECT_EQ(store->draftEvents().size(), 1u);
    store->setLockTimeout(0.01);
    EXPECT_FALSE(store->closeEditingContext(context, &error));
    EXPECT_EQ(failure(), PnErrorCode::Locked);

    writer.run("ROLLBACK");
    // The draft is written later, by the clock, once the lock is gone. The other connection sees
    // it only then.
    UxClock::advance(1);
    EXPECT_EQ(anotherConnection()->draftEvents().size(), 1u);
    EXPECT_TRUE(commit());
    EXPECT_EQ(titles(), "Brunch");
}

TEST_F(Durability, AReadOnlyFileIsShownAndRefusesCommits)
{
    storedEvent("Lunch");
    const FaultyDisk disk;
    disk.isReadOnly = true;
    // Opened again after the disk has become read-only, so the store under test is one that met it
    // that way.
    store = anotherConnection();
    const auto event = edit(events().at(0));
    context->deleteAllObjects();
    EXPECT_FALSE(commit());
    EXPECT_EQ(failure(), PnErrorCode::FileReadOnly);
    // The refused commit also takes the deletion back, so the event is shown as before.
    EXPECT_FALSE(event->isDeleted());
}

TEST_F(Durability, ACommitWaitsForTheDiskAndADraftDoesNot)
{
    const FaultyDisk disk;
    store = anotherConnection();
    const auto event = newEvent("Lunch");
    // Opening the store may have flushed as well, so counting starts here.
    disk.flushes = 0;
    store->saveDraftOfEvent(event);
    EXPECT_EQ(disk.flushes, 0);
    store->saveObject(event);
    EXPECT_GT(disk.flushes, 0);
}

TEST_F(Durability, AWriteThatFailsAtAnyPointLeavesAllOrNothing)
{
    storedSeries();
    disconnect();
    const auto original = *contentsOfFile(path);
    const FaultyDisk disk;

    int failures = 0;
    // Each round starts from the same file and lets one more disk operation pass before the fault.
    // The loop ends with the first commit that gets through, when every earlier point has had its
    // turn.
    for (bool isDone = false; !isDone; ++failures) {
        SCOPED_TRACE(failures);
        writeToFileAtomically(original, path);
        store = PnEventStore::open(path);
        // Changing the second occurrence and all after it gives "01111": the first keeps its
        // title, and the detached fourth has to follow along with the rest.
        edit(events().at(1))->setTitle("1");
        editor->span = PnSpan::FutureEvents;

        disk.fault = failures % 2 ? SQLITE_FULL : SQLITE_IOERR;
        disk.operationsLeft = failures;
        isDone = commit();
        // Switches the fault off, so that reading back and the second commit meet a healthy disk.
        disk.operationsLeft = -1;
        if (!isDone) {
            EXPECT_EQ(failure(), failures % 2 ? PnErrorCode::DiskFull : PnErrorCode::DiskFailure);
            EXPECT_EQ(titles(), "00000");
            // The same edit is committed again without being made anew, so a failure must leave it
            // in the editor.
            ASSERT_TRUE(commit());
        }
        disconnect();
        EXPECT_EQ(titles(), "01111");
        ASSERT_TRUE(RawConnection(path).isSound());
    }
    // Guards against a test that proves nothing: at least ten rounds must really have failed.
    EXPECT_GT(failures, 10);
}

TEST_F(Durability, KillingAWriterLosesNoAcknowledgedCommit)
{
    const auto identifier = storedSeries();
    disconnect();

    // Each commit rewrites the series and its detached occurrence, over several pages.
    const auto notesFor = [](int number) { return std::string(3000 * (number % 4), 'a' + number % 26); };
    const auto writeForever = [&](const OtherProcess::Tell& tell) {
        const auto connection = PnEventStore::open(path);
        const auto event = connection->eventWithIdentifier(identifier);
        int number = std::stoi(*event->title());
        do {
            // Telling a number says that it is in the file: at first because it was read from
            // there, later because saveObject has answered true for it.
            tell(number++);
            event->setTitle(std::to_string(number));
            event->setNotes(notesFor(number));
        } while (connection->saveObject(event, PnSpan::FutureEvents));
    };

    // With the same seed from the test program, the delays come in the same order again.
    std::minstd_rand random(testing::UnitTest::GetInstance()->random_seed());
    int stored = 0;
    for (int round = 0; round < 200; ++round) {
        // The temporary is gone at the end of this line, so the writer is dead and waited for
        // before the file is opened.
        const int acknowledged = OtherProcess(writeForever).lastToldWhenKilledWithin(2000, round, random);

        const auto first = PnEventStore::open(path)->eventWithIdentifier(identifier);
        stored = std::stoi(*first->title());
        // Death before the commit leaves the number last told. Death after it, but before the next
        // telling, leaves one more. Anything lower is a lost commit.
        ASSERT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
        // One commit covers both the series and its detached occurrence, so different numbers in
        // them would mean that half of it was stored.
        for (const auto& event : {first, first->detachedEvents().at(0)}) {
            ASSERT_EQ(event->title(), std::to_string(stored));
            ASSERT_TRUE(event->notes().value_or("") == notesFor(stored));
        }
        ASSERT_TRUE(RawConnection(path).isSound());
    }
    // Each of the 100 odd rounds waits for a second number and so adds at least one commit,
    // starting from 0.
    EXPECT_GE(stored, 100);
}

TEST_F(Durability, AnEventWithPeopleAlertsAndARepeatIsWholeOrAsBeforeWhicheverWritesFail)
{
    const auto variants = storedVariants();
    const auto identifier = [&] {
        const auto event = newEvent("", "2026-06-02 10:00", "2026-06-02 11:00");
        giveEverything(*event, 0);
        return stored(event)->uniqueIdentifier();
    }();
    disconnect();
    const auto original = *contentsOfFile(path);
    const FaultyDisk disk;
    const auto read = [&] { return PnEventStore::open(path)->eventWithIdentifier(identifier); };

    // The first failure comes at each write in turn; after it, every write fails, or every second or third.
    for (const int every : {0, 1, 2, 3}) {
        int first = 0;
        for (bool isDone = false; !isDone; ++first) {
            SCOPED_TRACE(testing::Message() << "failing from write " << first << ", then every " << every);
            writeToFileAtomically(original, path);
            store = PnEventStore::open(path);
            giveEverything(*edit(store->eventWithIdentifier(identifier)), 1);
            editor->span = PnSpan::FutureEvents;

            disk.fault = first % 2 ? SQLITE_FULL : SQLITE_IOERR;
            disk.failEvery = every;
            disk.failures = 0;
            disk.operationsLeft = first;
            const bool committed = commit();
            disk.operationsLeft = -1;
            // A commit can succeed although some write failed on the way, so success alone does
            // not end the loop. The last round is the one that met no failure at all.
            isDone = committed && disk.failures == 0;
            if (!committed) {
                ASSERT_THAT(failure(), testing::AnyOf(PnErrorCode::DiskFull, PnErrorCode::DiskFailure));
                const auto before = read();
                // A commit that reports failure must have left nothing behind, in the title or in
                // any other part.
                ASSERT_EQ(before->title(), "0");
                ASSERT_EQ(contentsOf(*before), variants[0]);
                // The edit is still there to be committed once the disk mends.
                ASSERT_TRUE(commit());
            }
            disconnect();
            const auto after = read();
            ASSERT_EQ(after->title(), "1");
            ASSERT_TRUE(after->notes().value_or("") == notesFor(1));
            ASSERT_EQ(contentsOf(*after), variants[1]);
            ASSERT_TRUE(RawConnection(path).isSound());
        }
        EXPECT_GT(first, 10);
    }
}

TEST_F(Durability, KillingAWriterOfAnEventWithPeopleAlertsAndARepeatLeavesItWhole)
{
    // DAYLOOM_KILL_ROUNDS=1000 runs it longer by hand.
    const char* rounds = std::getenv("DAYLOOM_KILL_ROUNDS");
    // An unset or empty variable means 200 rounds.
    const int roundCount = rounds && *rounds ? std::atoi(rounds) : 200;
    const auto variants = storedVariants();
    const auto identifier = [&] {
        const auto event = newEvent("", "2026-06-02 10:00", "2026-06-02 11:00");
        giveEverything(*event, 0);
        return stored(event)->uniqueIdentifier();
    }();
    disconnect();

    const auto writeForever = [&](const OtherProcess::Tell& tell) {
        const auto connection = PnEventStore::open(path);
        const auto written = connection->eventWithIdentifier(identifier);
        int number = std::stoi(*written->title());
        do {
            tell(number++);
            giveEverything(*written, number);
        } while (connection->saveObject(written, PnSpan::FutureEvents));
    };

    std::minstd_rand random(testing::UnitTest::GetInstance()->random_seed());
    int stored = 0;
    int unacknowledged = 0;
    for (int round = 0; round < roundCount; ++round) {
        SCOPED_TRACE(round);
        const int acknowledged = OtherProcess(writeForever).lastToldWhenKilledWithin(3000, round, random);

        // The first opening after the kill, so whatever the dead writer left unfinished has to be
        // sorted out here.
        const auto read = PnEventStore::open(path)->eventWithIdentifier(identifier);
        ASSERT_TRUE(read);
        stored = std::stoi(*read->title());
        ASSERT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
        // Counts the rounds in which the kill fell between the commit and its telling.
        unacknowledged += stored == acknowledged + 1;
        ASSERT_TRUE(read->notes().value_or("") == notesFor(stored));
        // The number picks the text: 6 must come with the contents of variant 2, though its notes
        // are its own.
        ASSERT_EQ(contentsOf(*read), variants[stored % 4]);
        ASSERT_TRUE(RawConnection(path).isSound());
    }
    // Half the rounds are odd, and each of those brings at least one commit.
    EXPECT_GE(stored, roundCount / 2);
    std::printf("%d kills, %d of them after the commit reached the file and before the writer heard of it\n",
        roundCount, unacknowledged);
}

TEST_F(Durability, ADraftSurvivesACrash)
{
    storedEvent("Lunch");
    disconnect();
    // The body tells nothing, so hear() comes back only when the process has died. It dies right
    // after the draft is saved, with no chance to close the store, and what the call has written
    // by then is all that can survive.
    OtherProcess([&](const auto&) {
        store = PnEventStore::open(path);
        const auto event = events().at(0);
        event->setTitle("Lunch wi");
        store->saveDraftOfEvent(event);
        raise(SIGKILL);
    }).hear();
    EXPECT_EQ(PnEventStore::open(path)->draftEvents().at(0)->title(), "Lunch wi");
}

TEST_F(Durability, TwoProcessesEditOneEventAndHearOfEachOther)
{
    constexpr int edits = 20;
    storedEvent("Lunch");
    disconnect();
    // Forked while no store is open; each process then opens its own.
    OtherProcess other([&](const auto& tell) {
        store = PnEventStore::open(path);
        const auto event = events().at(0);
        for (int i = 1; i <= edits; ++i) {
            // Told before the edit, so that this process writes at about the same moment as the
            // one that hears it.
            tell(i);
            event->setNotes(std::to_string(i));
            event->addAlarm(PnAlarm::alarmWithRelativeOffset(-i));
            store->saveObject(event);
        }
        // The last edit waits for a sign, so that only the watch on the file can bring it to the other process.
        while (events().at(0)->location() != "Go")
            usleep(1000);
        event->setNotes("Last");
        store->saveObject(event);
    });
    store = PnEventStore::open(path);
    const auto event = edit(events().at(0));
    for (int i = 1; i <= edits; ++i) {
        other.hear();
        event->setTitle(std::to_string(i));
        event->addAlarm(PnAlarm::alarmWithRelativeOffset(i));
        // Must succeed although the other process keeps changing the same event: one side sets the
        // title and the other the notes, and both add alerts.
        ASSERT_TRUE(commit());
    }
    UxRunLoop::runPending();
    // Left uncommitted on purpose, to see whether a change from outside overwrites it.
    event->setTitle("Not yet committed");
    RawConnection sign(path);
    // The other store may hold the lock for a moment, so this connection waits up to ten seconds
    // instead of failing at once.
    sqlite3_busy_timeout(sign.connection, 10000);
    sign.run(R"(UPDATE objects SET record = json_set(record, '$.location', json('[{"title":"Go"}]')) WHERE kind = 3)");

    // The notes can only come from the other process, which writes them after it has seen the
    // sign. They must reach the event while it is being edited.
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return event->notes() == "Last"; }, 20));
    EXPECT_EQ(event->title(), "Not yet committed");
    EXPECT_EQ(committed(event)->title(), std::to_string(edits));
    // Twenty alerts from each side, with offsets -1 to -20 and 1 to 20: forty in all, so neither
    // process has overwritten the other's.
    EXPECT_EQ(committed(event)->alarms().size(), 2u * edits);
}

}
}
