/*
 * Keeps a sheet over the main window while the store is migrated or out of reach, and removes it
 * when a notification or a poll reports the end. Listening starts the observers and the first
 * checks; both lead to the same methods for opening, relabelling and closing the sheet. The
 * displayed type ties them together: None means that no migration sheet is up, and the polls end
 * themselves when the type no longer fits. Replies can come on other threads, so they may read the
 * type there but change the sheet on the main queue.
 */
#include "Dayloom/panels/DlmMigrationController.h"

#include "Dayloom/panels/DlmMigrationLayouts.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "basework/UxSemaphore.h"
#include "basework/UxSystemLog.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWindowSheets.h"
#include "zebcore/ZebLog.h"
#include "zeblink/ZebAgentLink.h"
#include "zebstore/ZebMigrationNotifications.h"

#include <charconv>

namespace dayloom {
namespace {

constexpr UxTimeInterval probePatience = 2;
constexpr UxTimeInterval pollInterval = 15;
constexpr UxTimeInterval agentRetryInterval = 5;
constexpr UxTimeInterval moveCheckInterval = 30;
constexpr std::uint64_t mostTimedOutProbes = 4;

template<class... Arguments>
void logMigration(ZebLogFormat format, const Arguments&... arguments)
{
    ZebLog(ZebStoreUx_Log_Migrate, ZebLogLevel::Tracing, format, arguments...);
}

std::string describe(const Ref<UxWindow>& window)
{
    return window ? "<window \"" + window->title() + "\">" : "(null)";
}

/// The share that a progress notification carries; 0 for none, and for what is no number.
double progressOf(const UxNotification& notification)
{
    if (!notification.objectString)
        return 0;
    const auto& text = *notification.objectString;
    double value = 0;
    // Reads a number from the start of the text, whatever the user's locale: "0.25" gives 0.25,
    // while an empty text or "half" gives 0. Text after the number is ignored.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

}

void DlmMigrationController::init(Ref<DlmWindowDelegate> windowDelegate)
{
    _mainWindowDelegate = std::move(windowDelegate);
    // The sheets are later loaded by layout name, so the layouts are registered before any of them
    // can be asked for.
    DlmRegisterMigrationLayouts();
}

DlmMigrationController::~DlmMigrationController()
{
    stopListeningForLocalToServer();
    stopListeningForSchemaChanges();
}

void DlmMigrationController::beginListeningForMigrationOfSchemaAndDataClasses(int dataClasses)
{
    logMigration("Listening for migration notifications...");
    // Set before the first probe below, whose answer opens a sheet only while this flag holds.
    _listeningForSchemaChanges = true;
    _dataClasses = dataClasses;
    _sheetCurrentlyDisplayedType = DlmMigrationSheetTypeNone;
    auto& center = UxDistributedNotificationCenter::defaultCenter();
    _schemaObservations.push_back(center.addObserver(ZebDistributedSchemaMigrationProgressNotification,
        weakly(this, [this](const UxNotification& notification) { handleProgress(notification); })));
    _schemaObservations.push_back(center.addObserver(ZebDistributedSchemaMigrationBegunNotification,
        weakly(this, [this](const UxNotification& notification) { _schemaChangeBegun(notification); })));
    _schemaObservations.push_back(center.addObserver(
        ZebDistributedSchemaMigrationFinishedNotification, weakly(this, &DlmMigrationController::closeMigrationPanel)));
    _showSheetIfSchemaMigratingOrAgentNotResponding();
    _localToServerObservations.push_back(center.addObserver(ZebMigrationStartedNotification,
        weakly(this, [this](const UxNotification& notification) { _migrateToServerBegun(notification); })));
    _localToServerObservations.push_back(
        center.addObserver(ZebMigrationErrorNotification, weakly(this, &DlmMigrationController::showErrorPanel)));
    _localToServerObservations.push_back(center.addObserver(
        ZebDistributedMigrationFinishedNotification, weakly(this, &DlmMigrationController::closeMigrationPanel)));
    firstTimeCheckForLocalToServerMigration();
}

void DlmMigrationController::stopListeningForSchemaChanges()
{
    // Besides dropping the observers, this keeps a probe that is still unanswered from opening a
    // sheet.
    _listeningForSchemaChanges = false;
    _schemaObservations.clear();
}

void DlmMigrationController::stopListeningForLocalToServer()
{
    _localToServerObservations.clear();
}

void DlmMigrationController::startMigrationPanelWithType(int type)
{
    // The error sheet has to go first: dismissing it resets the displayed type to None, which
    // would wipe out the type of a sheet opened before it.
    if (_displayingError)
        dismissErrorPanel();
    if (_sheetCurrentlyDisplayedType != DlmMigrationSheetTypeNone) {
        logMigration("Attempted to display a new migration sheet when a sheet was already displayed, giving up");
        return;
    }
    // A sheet without a type of its own could never be closed again.
    if (type < DlmMigrationSheetTypeSchemaMigration || type > DlmMigrationSheetTypeLocalToServer) {
        if (type == DlmMigrationSheetTypeNone)
            UxSystemLog("Attempted to update migration sheet text for None type");
        return;
    }
    logMigration("Displaying a new migration sheet");
    // Loading the layout with this object as its owner has to come before the window, bar and text
    // field are read.
    UxLayouts::loadLayout(DlmLibraryBundleIdentifier, DlmMigrationLayoutName, *this);
    const auto sheet = window();
    _startSheet(sheet);
    const auto bar = progressBar();
    bar->setIndeterminate(true);
    bar->setUsesThreadedAnimation(true);
    bar->startAnimation();
    // This also records the type, which marks the sheet as displayed, and starts the matching
    // poll.
    updateMigrationPanelTextForType(type);
    // Unlike the error sheet, this one does not block here: the session is kept, handleProgress
    // gives it turns and closeMigrationPanel ends it.
    _modalSession = UxApplication::beginModalSessionForWindow(sheet);
}

void DlmMigrationController::updateMigrationPanelTextForType(int type)
{
    if (type < DlmMigrationSheetTypeSchemaMigration || type > DlmMigrationSheetTypeLocalToServer) {
        if (type == DlmMigrationSheetTypeNone)
            UxSystemLog("Attempted to update migration sheet text for None type");
        return;
    }
    // The new type must be in place before a poll starts, because a poll returns at once when the
    // type does not fit. The old type tells whether a persistence poll is already under way.
    const int previous = _sheetCurrentlyDisplayedType.exchange(type);
    std::string text = "…";
    // Zero stands for reminders and any other value for calendars; the check for a move to the
    // server asks the agent by the same rule.
    const bool isCalendars = _dataClasses != 0;
    if (type == DlmMigrationSheetTypeStoreTimedOut) {
        ZebLog(ZebStoreUx_Log_Migrate, ZebLogLevel::Error,
            "Timed out attempting to connect to database, displaying 'Updating calendars'");
    }
    if (type == DlmMigrationSheetTypeSchemaMigration || type == DlmMigrationSheetTypeStoreTimedOut) {
        text = localizedString(isCalendars ? "Updating calendars…" : "Updating reminders…", "");
        // One poll for each time the store is unavailable, also when a timed-out sheet becomes a migration's.
        if (!_isPersistenceUnavailableForMigrationType(previous))
            periodicallyCheckForPersistence();
    } else {
        text = localizedString(
            isCalendars ? "Moving calendars to server account…" : "Moving reminder lists to server account…", "");
        periodicallyCheckForLocalToServerMigration();
    }
    if (const auto field = textField())
        field->setStringValue(text);
}

void DlmMigrationController::closeMigrationPanel()
{
    // A poll and a notification may both report the end. The first close sets the type to None, so
    // the second does nothing.
    if (_sheetCurrentlyDisplayedType == DlmMigrationSheetTypeNone)
        return;
    // Once a sheet has closed, schema notifications no longer open another until listening begins
    // again. The observers for a move to the server stay.
    stopListeningForSchemaChanges();
    if (const auto bar = progressBar())
        bar->stopAnimation();
    // The member is emptied as the session is taken out, so the same session cannot be ended
    // twice.
    UxApplication::endModalSession(std::exchange(_modalSession, {}));
    _stopSheet(window());
}

void DlmMigrationController::handleProgress(const UxNotification& notification)
{
    // Progress can arrive before any sheet is up, and then opens one. It also turns a timed-out
    // sheet into a migration's, as the store is evidently at work; a sheet for a move to the
    // server keeps its type.
    const int shown = _sheetCurrentlyDisplayedType;
    if (shown == DlmMigrationSheetTypeNone)
        startMigrationPanelWithType(DlmMigrationSheetTypeSchemaMigration);
    else if (shown == DlmMigrationSheetTypeStoreTimedOut)
        updateMigrationPanelTextForType(DlmMigrationSheetTypeSchemaMigration);
    const auto self = refTo(this);
    // The turn may handle the end of the migration and take the sheet away.
    UxApplication::runModalSession(_modalSession);
    // Fetched after the modal turn rather than before, since that turn may have changed the
    // outlets.
    const auto bar = progressBar();
    if (!bar)
        return;
    // The bar starts out indeterminate and changes over at the first progress report.
    if (bar->isIndeterminate())
        bar->setIndeterminate(false);
    bar->setDoubleValue(progressOf(notification));
    bar->display();
}

void DlmMigrationController::showErrorPanel()
{
    // The migration sheet and its modal session end before the error's own modal loop starts. This
    // happens even when an error is already displayed.
    closeMigrationPanel();
    if (_displayingError)
        return;
    ZebLog(ZebStoreUx_Log_Migrate, ZebLogLevel::Error, "Migration error %@", describe(error()));
    // Set before the modal loop, which does not return until it is stopped, so that a further
    // error arriving meanwhile is ignored.
    _displayingError = true;
    UxLayouts::loadLayout(DlmLibraryBundleIdentifier, DlmMigrationErrorLayoutName, *this);
    const auto sheet = error();
    _startSheet(sheet);
    const auto self = refTo(this);
    UxApplication::runModalForWindow(sheet);
}

void DlmMigrationController::dismissErrorPanel()
{
    UxApplication::stopModal();
    _stopSheet(error());
    // Goes out for each dismissal, including the one after a retry and the one that makes room for
    // a new migration sheet.
    UxDistributedNotificationCenter::defaultCenter().post(ZebDistributedMigrationHaltedNotification);
    _displayingError = false;
}

void DlmMigrationController::tryMigrationAgain()
{
    logMigration("Retrying migration");
    ZebAgentLink::agent()->refreshAllWithFlags(0);
    dismissErrorPanel();
}

void DlmMigrationController::periodicallyCheckForPersistence(std::uint64_t count)
{
    if (!_stateDisplayedIsPersistenceUnavailable())
        return;
    const auto self = refTo(this);
    // The limit applies to a timed-out sheet; a known schema migration is polled for as long as it
    // lasts. Counts 0 to 3 probe and count 4 gives up. If each probe runs into its 2 seconds and
    // the next follows 15 seconds later, that is about 68 seconds after the first.
    if (count < mostTimedOutProbes || _sheetCurrentlyDisplayedType == DlmMigrationSheetTypeSchemaMigration) {
        _replyIfPersistenceIsAvailableWithTimeout([self, count](bool available, bool) {
            if (available) {
                // The type is read again because the sheet may have closed or changed while the
                // probe was out.
                if (self->_stateDisplayedIsPersistenceUnavailable())
                    UxQueue::main().async([self] { self->closeMigrationPanel(); });
                return;
            }
            ZebLog(ZebStoreUx_Log_Database, ZebLogLevel::Tracing,
                "Periodic check of database status, count %lu, state: %i", count,
                self->_sheetCurrentlyDisplayedType.load());
            // The list of pending checks has no lock, so the reply moves to the main queue before
            // it calls _later.
            UxQueue::main().async([self, count] {
                self->_later(
                    pollInterval, [count](auto& controller) { controller.periodicallyCheckForPersistence(count + 1); });
            });
        });
        return;
    }
    ZebLog(ZebStoreUx_Log_Database, ZebLogLevel::Error,
        "After %d attempts to connect to persistence, gave up and closed the migration panel, despite having no "
        "useful data to display.",
        mostTimedOutProbes);
    UxQueue::main().async([self] { self->closeMigrationPanel(); });
}

void DlmMigrationController::periodicallyCheckForLocalToServerMigration(bool firstTry)
{
    logMigration("Checking for local to server migration (first try:%d)", firstTry);
    // The first check runs without a sheet, to find out whether one is needed. Later ones belong
    // to a displayed sheet and end with it.
    if (!firstTry && _sheetCurrentlyDisplayedType != DlmMigrationSheetTypeLocalToServer)
        return;
    const auto agent = ZebAgentLink::agent();
    if (!agent) {
        logMigration("We don't have an agent yet, let's check again in 5 seconds");
        // Passes firstTry on unchanged; otherwise a first check without a sheet would stop at the
        // test above.
        _later(agentRetryInterval,
            [firstTry](auto& controller) { controller.periodicallyCheckForLocalToServerMigration(firstTry); });
        return;
    }
    const auto answer = [self = refTo(this)](bool inProgress) {
        if (inProgress) {
            logMigration("There's a migration in progress");
            // With a sheet up, the question is put again after 30 seconds. If a move ends 50
            // seconds after its sheet opened, the checks at about 0 and 30 seconds find it running
            // and the one at 60 closes the sheet, unless a notification did so earlier.
            if (self->_sheetCurrentlyDisplayedType != DlmMigrationSheetTypeNone) {
                UxQueue::main().async([self] {
                    self->_later(moveCheckInterval,
                        [](auto& controller) { controller.periodicallyCheckForLocalToServerMigration(); });
                });
            } else {
                // Opening this sheet starts the next check through the text update, so none is
                // scheduled here.
                UxQueue::main().async(
                    [self] { self->startMigrationPanelWithType(DlmMigrationSheetTypeLocalToServer); });
            }
        } else if (self->_sheetCurrentlyDisplayedType == DlmMigrationSheetTypeLocalToServer) {
            logMigration("Nope, no migration, closing panel");
            UxQueue::main().async([self] { self->closeMigrationPanel(); });
        } else {
            logMigration("Nope, no migration");
        }
    };
    if (_dataClasses != 0) {
        logMigration("Checking for calendar...");
        agent->isLocalToServerInProgressForEvents(answer);
    } else {
        logMigration("Checking for reminders...");
        agent->isLocalToServerInProgressForReminders(answer);
    }
}

Ref<UxProgressIndicator> DlmMigrationController::progressBar() const
{
    // One mutex guards all four outlets. It covers the reference, not the object behind it; the
    // caller's own reference keeps that object alive if the outlet is replaced meanwhile.
    const std::lock_guard lock(_outletMutex);
    return _progressBar;
}

void DlmMigrationController::setProgressBar(Ref<UxProgressIndicator> bar)
{
    const std::lock_guard lock(_outletMutex);
    _progressBar = std::move(bar);
}

Ref<UxTextField> DlmMigrationController::textField() const
{
    const std::lock_guard lock(_outletMutex);
    return _textField;
}

void DlmMigrationController::setTextField(Ref<UxTextField> field)
{
    const std::lock_guard lock(_outletMutex);
    _textField = std::move(field);
}

Ref<UxWindow> DlmMigrationController::window() const
{
    const std::lock_guard lock(_outletMutex);
    return _window;
}

void DlmMigrationController::setWindow(Ref<UxWindow> window)
{
    const std::lock_guard lock(_outletMutex);
    _window = std::move(window);
}

// This is the window of the error sheet, not an error value.
Ref<UxWindow> DlmMigrationController::error() const
{
    const std::lock_guard lock(_outletMutex);
    return _error;
}

void DlmMigrationController::setError(Ref<UxWindow> window)
{
    const std::lock_guard lock(_outletMutex);
    _error = std::move(window);
}

void DlmMigrationController::_startSheet(const Ref<UxWindow>& sheet)
{
    const auto mainWindow = _mainWindowDelegate->mainWindow();
    logMigration("Showing migration sheet: %@ for window: %@", describe(sheet), describe(mainWindow));
    if (!mainWindow || !sheet)
        return;
    // A sheet hangs from its parent window, so that window comes to the front first.
    mainWindow->makeKeyAndOrderFront();
    UxBeginSheet(*mainWindow, sheet, {});
}

void DlmMigrationController::_stopSheet(const Ref<UxWindow>& sheet)
{
    logMigration(
        "Stopping migration sheet, old state: %i sheet: %@", _sheetCurrentlyDisplayedType.load(), describe(sheet));
    // Reset even when there is no window to take down, and for the error sheet as well. The log
    // above comes first because it reports the old type.
    _sheetCurrentlyDisplayedType = DlmMigrationSheetTypeNone;
    if (const auto mainWindow = _mainWindowDelegate->mainWindow(); mainWindow && sheet)
        UxEndSheet(*mainWindow, sheet);
    // Done apart from ending the sheet, so that the window also disappears when the main window is
    // gone.
    if (sheet)
        sheet->orderOut();
}

void DlmMigrationController::_replyIfPersistenceIsAvailableWithTimeout(ProbeReply reply)
{
    // Whoever answers first takes the flag in one step; of the rest only a late "available" still gets through, so
    // that the sheet closes, and no probe answers "not available" twice.
    struct Probe {
        std::atomic<bool> isAnswered = false;
        UxSemaphore answered;
    };
    const auto probe = std::make_shared<Probe>();
    const auto answer = [probe, reply](bool available, bool timedOut) {
        // Signalled before the reply, so that the waiting thread below is released however long
        // the reply takes.
        probe->answered.signal();
        reply(available, timedOut);
    };
    // Serves both a failed link to the agent and a probe that ran out of time, so a failed link is
    // reported as timed out too.
    const auto fallback = [probe, answer] {
        if (!probe->isAnswered.exchange(true))
            answer(false, true);
    };
    const auto link = ZebAgentLink::agentWithErrorBlock(fallback);
    link->isPersistenceAvailableWithReply([probe, answer](bool available) {
        logMigration("Is persistence available? %d", available);
        // If 2 seconds pass, the fallback replies "not available, timed out". An "available" at
        // second 5 finds the flag taken but still gets through, whereas a "not available" is
        // dropped. A reply must therefore cope with being called twice.
        if (!probe->isAnswered.exchange(true) || available)
            answer(available, false);
    });
    // The wait happens on a global queue, so the caller is not held up for the 2 seconds.
    UxQueue::global().async([probe, fallback] {
        if (!probe->answered.wait(probePatience))
            fallback();
    });
}

bool DlmMigrationController::_stateDisplayedIsPersistenceUnavailable() const
{
    return _isPersistenceUnavailableForMigrationType(_sheetCurrentlyDisplayedType);
}

void DlmMigrationController::_showSheetIfSchemaMigratingOrAgentNotResponding()
{
    _replyIfPersistenceIsAvailableWithTimeout([self = refTo(this)](bool available, bool timedOut) {
        UxQueue::main().async([self, available, timedOut] {
            if (available) {
                if (self->_stateDisplayedIsPersistenceUnavailable()) {
                    logMigration("Persistence is available, closing migration panel");
                    self->closeMigrationPanel();
                } else {
                    logMigration("Persistence is available");
                }
                return;
            }
            // No answer in time gives the timed-out sheet, whose polling is limited; a plain "not
            // available" is taken for a schema migration.
            const int type = timedOut ? DlmMigrationSheetTypeStoreTimedOut : DlmMigrationSheetTypeSchemaMigration;
            // Tested on the main queue when the answer is handled, because a notification may have
            // opened a sheet, or a close ended the listening, since the probe was sent.
            if (self->_sheetCurrentlyDisplayedType == DlmMigrationSheetTypeNone && self->_listeningForSchemaChanges) {
                logMigration("Persistence is unavailable, showing migration panel with type %lu", type);
                self->startMigrationPanelWithType(type);
            }
        });
    });
}

void DlmMigrationController::_schemaChangeBegun(const UxNotification& notification)
{
    if (!_listeningForSchemaChanges) {
        logMigration("Received schema change begun notification more than once, ignoring later notifications");
        return;
    }
    logMigration("Received schema change notification %@, starting migration panel", notification.name);
    startMigrationPanelWithType(DlmMigrationSheetTypeSchemaMigration);
}

void DlmMigrationController::_migrateToServerBegun(const UxNotification& notification)
{
    // A sheet that is already up stays as it is, whatever its type.
    if (_sheetCurrentlyDisplayedType != DlmMigrationSheetTypeNone)
        return;
    logMigration("Received migrate to server notification %@, starting migration panel", notification.name);
    startMigrationPanelWithType(DlmMigrationSheetTypeLocalToServer);
}

void DlmMigrationController::_later(UxTimeInterval delay, std::function<void(DlmMigrationController&)> work)
{
    // Handles that no longer stand for anything are cleared out first, so that long polling does
    // not make the list grow with each round.
    std::erase_if(_pendingChecks, [](const UxHandle& check) { return !check; });
    // The work holds a reference to the controller, which therefore lives at least until the
    // waiting check has run or been dropped.
    _pendingChecks.push_back(
        UxQueue::main().after(delay, [self = refTo(this), work = std::move(work)] { work(*self); }));
}

}
