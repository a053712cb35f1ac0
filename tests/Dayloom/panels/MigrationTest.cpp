/*
 * Runs a DlmMigrationController against a fake persistence agent, a clock that moves only when
 * told to, and posted notifications, and checks which sheet is up after each step. The
 * controller's question about persistence waits in the agent until the test answers it or moves
 * the clock past the timeout. Start, advance and post each let background work finish before they
 * return, so the state can be read at once; after a bare answer the test has to settle, or post
 * something, first. The two error tests work differently, since their sheet runs modally inside
 * the notification and is handled from an observer.
 */
#include "Dayloom/panels/DlmMigrationController.h"
#include "basework/UxClock.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxRunLoop.h"
#include "basework/UxSystemLog.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWindowSheets.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"
#include "zeblink/ZebAgentLink.h"
#include "zebstore/ZebMigrationNotifications.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

/// An agent whose answers the test gives, late or never.
struct FakeAgent : UxObject, ZebAgentConnection {
    // Only stores the callbacks, so an agent the test never answers looks like one that hangs. The
    // lock is needed because the question comes from a probe's thread while the test answers from
    // its own.
    void isPersistenceAvailable(Reply reply, Failure failed) override
    {
        const std::lock_guard lock(mutex);
        waiting.push_back({std::move(reply), std::move(failed)});
        ++questions;
    }
    // Unlike the question above, this one is answered at once, on the caller's thread, with the
    // present value of isMoving.
    void isLocalToServerInProgress(ZebDataClass dataClass, Reply reply, Failure) override
    {
        askedFor = dataClass;
        reply(isMoving);
    }
    void refreshAll(int flags) override { refreshes.push_back(flags); }

    /// Answers every question still waiting.
    void answer(bool available)
    {
        std::vector<std::pair<Reply, Failure>> answering;
        {
            // The list is taken out under the lock and the replies run after it is released. A
            // reply that led to a new question on this thread would otherwise lock the same mutex
            // twice; such a question now waits for the next answer.
            const std::lock_guard lock(mutex);
            answering = std::exchange(waiting, {});
        }
        for (const auto& [reply, failed] : answering)
            reply(available);
    }

    std::mutex mutex;
    std::vector<std::pair<Reply, Failure>> waiting;
    // Atomic, because the tests read it without taking the mutex.
    std::atomic<int> questions = 0;
    std::atomic<bool> isMoving = false;
    std::optional<ZebDataClass> askedFor;
    std::vector<int> refreshes;
};

struct Host : UxObject, DlmWindowDelegate {
    // The window is held weakly, so the host does not keep it alive; once the window is gone this
    // gives null.
    Ref<UxWindow> mainWindow() override { return window.lock(); }
    Weak<UxWindow> window;
};

struct Migration : testing::Test, WindowFixture {
    Migration()
    {
        // The fake has to be in place before start, or the first probe would go to another
        // connection.
        ZebAgentLink::agent()->setConnection(agent);
        showInWindow(make<UxView>(), {600, 400});
        // The controller already exists by now, as member initialisers run before this body; the
        // host can name its window only from here on.
        host->window = window;
        halted = UxDistributedNotificationCenter::defaultCenter().addObserver(
            ZebDistributedMigrationHaltedNotification, [this](const UxNotification&) { ++halts; });
    }
    ~Migration()
    {
        // A probe waits on the stopped clock until an answer comes.
        agent->answer(true);
        settle();
        // The controller goes while the fake is still connected, and the link is cleared last.
        controller.reset();
        ZebAgentLink::agent()->setConnection(nullptr);
    }

    // The argument picks the wording and the data class asked about: 1 speaks of calendars, 0 of
    // reminders.
    void start(int dataClasses = 1)
    {
        controller->beginListeningForMigrationOfSchemaAndDataClasses(dataClasses);
        settle();
    }
    /// Lets the background answers and the main queue run, until every probe's thread waits on the clock, which the
    /// test may then move on.
    void settle() { UxRunLoop::runUntilIdle(); }
    // The clock moves in one jump. A wait that begins only while things settle counts from the new
    // time, so consecutive waits need a call each, such as 2 and then 15.
    void advance(UxTimeInterval seconds)
    {
        UxClock::advance(seconds);
        settle();
    }
    void post(std::string_view name, std::optional<std::string> object = std::nullopt)
    {
        UxDistributedNotificationCenter::defaultCenter().post(name, {}, object);
        settle();
    }
    // Before a sheet has been built there may be no text field; that reads as empty text.
    std::string sheetText() const { return controller->textField() ? controller->textField()->stringValue() : ""; }

    Ref<FakeAgent> agent = make<FakeAgent>();
    Ref<Host> host = make<Host>();
    Ref<DlmMigrationController> controller = make<DlmMigrationController>(host);
    UxHandle halted;
    int halts = 0;
};

TEST_F(Migration, ASilentAgentOpensTheTimedOutSheetAndALateAvailableClosesIt)
{
    start();
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
    // The probe gives up after 2 seconds without an answer, and that opens the sheet.
    advance(2);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeStoreTimedOut);
    EXPECT_EQ(sheetText(), "Updating calendars…");
    EXPECT_EQ(UxAttachedSheet(*window), controller->window());
    EXPECT_EQ(UxApplication::modalWindow(), controller->window()) << "the sheet is application-modal";
    // The answer comes after the timeout, yet it must still count and close the sheet.
    agent->answer(true);
    settle();
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
    EXPECT_FALSE(UxAttachedSheet(*window));
    EXPECT_FALSE(UxApplication::modalWindow());
    EXPECT_FALSE(controller->isListeningForSchemaChanges());
}

TEST_F(Migration, ATimedOutSheetGivesUpAfterFourProbes)
{
    start(0);
    advance(2);
    EXPECT_EQ(sheetText(), "Updating reminders…");
    // Each round covers one poll: 2 seconds until its probe times out and 15 until the next. The
    // loop also ends when the type becomes None, which converts to false, so a sheet that closed
    // early would show up in the count of questions below.
    for (int round = 0; round < 4 && controller->sheetCurrentlyDisplayedType(); ++round) {
        advance(2);
        advance(15);
    }
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
    EXPECT_EQ(agent->questions, 5) << "the first probe and four polls";
}

TEST_F(Migration, ALateRefusalAfterATimeOutStartsNoSecondChain)
{
    start();
    agent->answer(true);
    post(ZebDistributedSchemaMigrationBegunNotification);
    ASSERT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeSchemaMigration);
    // Each round: the poll's probe times out after 2 seconds, and the agent then says no after 3.
    for (int round = 0; round < 6; ++round) {
        const int asked = agent->questions;
        advance(2);
        advance(1);
        agent->answer(false);
        settle();
        advance(14);
        EXPECT_EQ(agent->questions, asked + 1) << "round " << round;
    }
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeSchemaMigration);
}

TEST_F(Migration, ProgressOpensTheSheetAndSetsTheBarToWhatItCarries)
{
    start();
    agent->answer(true);
    // Progress alone opens the sheet; no begun notification has come before it.
    post(ZebDistributedSchemaMigrationProgressNotification, "42.5");
    ASSERT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeSchemaMigration);
    EXPECT_FALSE(controller->progressBar()->isIndeterminate());
    EXPECT_DOUBLE_EQ(controller->progressBar()->doubleValue(), 42.5);
    // Text that is no number sets the bar to 0 instead of leaving it at 42.5, and so does a
    // notification without an object.
    post(ZebDistributedSchemaMigrationProgressNotification, "not a number");
    EXPECT_DOUBLE_EQ(controller->progressBar()->doubleValue(), 0);
    post(ZebDistributedSchemaMigrationProgressNotification);
    EXPECT_DOUBLE_EQ(controller->progressBar()->doubleValue(), 0);
    post(ZebDistributedSchemaMigrationFinishedNotification);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
    // No sheet is up at this point, and the call has to cope with that.
    controller->closeMigrationPanel();
    post(ZebDistributedSchemaMigrationBegunNotification);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone) << "schema is followed no more";
}

TEST_F(Migration, ProgressOnATimedOutSheetChangesItsTextAndStartsNoSecondPoll)
{
    start();
    advance(2);
    ASSERT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeStoreTimedOut);
    const int asked = agent->questions;
    // The timed-out sheet is already polling, so it is given the new type and goes on with the
    // poll it has.
    post(ZebDistributedSchemaMigrationProgressNotification, "10");
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeSchemaMigration);
    EXPECT_EQ(agent->questions, asked);
}

TEST_F(Migration, NoTypeOpensNothingAndAnOpenSheetKeepsItsType)
{
    std::vector<std::string> lines;
    const auto log = UxSystemLogRedirect([&](std::string_view line) { lines.emplace_back(line); });
    start();
    agent->answer(true);
    // None of these three is the type of a sheet, so no sheet and no modal state may result.
    for (const int type : {0, 4, -1})
        controller->startMigrationPanelWithType(type);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
    EXPECT_FALSE(UxApplication::modalWindow());

    controller->startMigrationPanelWithType(DlmMigrationSheetTypeSchemaMigration);
    controller->updateMigrationPanelTextForType(0);
    controller->updateMigrationPanelTextForType(7);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeSchemaMigration);
    EXPECT_EQ(sheetText(), "Updating calendars…");
    controller->closeMigrationPanel();
    EXPECT_FALSE(UxApplication::modalWindow()) << "the sheet can still be closed";
    // The two lines come from the text updates with 0 and 7; the three refused starts do not log
    // this message.
    EXPECT_EQ(std::ranges::count(lines, "Attempted to update migration sheet text for None type"), 2);
}

TEST_F(Migration, AMoveShowsItsSheetUntilTheAgentSaysItIsDone)
{
    // Set before start, because the controller asks about a move once persistence is available.
    agent->isMoving = true;
    start(0);
    agent->answer(true);
    settle();
    EXPECT_EQ(agent->askedFor, ZebDataClass::Reminders);
    ASSERT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeLocalToServer);
    EXPECT_EQ(sheetText(), "Moving reminder lists to server account…");
    // Half a minute passes with the move still on and the sheet stays; after the flag is cleared,
    // the same span is enough for the controller to ask again and close it.
    advance(30);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeLocalToServer);
    agent->isMoving = false;
    advance(30);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
    EXPECT_FALSE(controller->isListeningForSchemaChanges());
}

TEST_F(Migration, TheErrorSheetTellsThePersistenceServiceWhenItIsDismissed)
{
    start();
    agent->answer(true);
    controller->startMigrationPanelWithType(DlmMigrationSheetTypeLocalToServer);
    // The error sheet runs modally from inside the notification; the user answers it there.
    bool answered = false;
    const auto running = UxNotificationCenter::defaultCenter().addObserver(
        UxApplicationDidBeginModalRunNotification, nullptr, [&](const UxNotification&) {
            // The block acts on the first modal run only; a later one returns here.
            if (std::exchange(answered, true))
                return;
            EXPECT_TRUE(controller->isDisplayingError());
            // The error sheet has taken the place of the moving sheet opened above.
            EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeNone);
            // A second error while the first is still showing must not add another sheet or
            // another halt; the count of 1 at the end depends on it.
            post(ZebMigrationErrorNotification);
            user.click(viewWithText(controller->error()->contentView(), "Try Again"));
        });
    // This call returns only after the button inside the observer has ended the modal run, so the
    // checks below see the finished state.
    post(ZebMigrationErrorNotification);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(controller->isDisplayingError());
    EXPECT_EQ(halts, 1);
    EXPECT_THAT(agent->refreshes, testing::ElementsAre(0));
    EXPECT_FALSE(UxApplication::modalWindow());
}

TEST_F(Migration, AProgressSheetOpenedOverTheErrorSheetDismissesItAndStaysModal)
{
    start();
    agent->answer(true);
    bool opened = false;
    const auto running = UxNotificationCenter::defaultCenter().addObserver(
        UxApplicationDidBeginModalRunNotification, nullptr, [&](const UxNotification&) {
            if (std::exchange(opened, true))
                return;
            // Opening a sheet from inside the error's modal run ends that run. The halt is still
            // sent once, and when the run has unwound the new sheet must be the modal window, not
            // lose that state along with the old one.
            controller->startMigrationPanelWithType(DlmMigrationSheetTypeSchemaMigration);
            EXPECT_FALSE(controller->isDisplayingError());
        });
    post(ZebMigrationErrorNotification);
    EXPECT_EQ(halts, 1);
    EXPECT_EQ(controller->sheetCurrentlyDisplayedType(), DlmMigrationSheetTypeSchemaMigration);
    EXPECT_EQ(UxApplication::modalWindow(), controller->window());
    controller->closeMigrationPanel();
    EXPECT_FALSE(UxApplication::modalWindow());
}

}
}
