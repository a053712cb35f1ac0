#pragma once

#include "basework/UxNotificationCenter.h"
#include "basework/dates/UxDate.h"
#include "paneforge/windows/UxApplication.h"

#include <atomic>
#include <mutex>

namespace dayloom {

class UxProgressIndicator;
class UxTextField;
class UxWindow;

/// The host's answer to where the sheets go.
class DlmWindowDelegate {
public:
    virtual ~DlmWindowDelegate() = default;
    virtual Ref<UxWindow> mainWindow() = 0;
};

/// The progress sheets, by what keeps the store from being used.
enum DlmMigrationSheetType : int {
    DlmMigrationSheetTypeNone = 0,
    /// The schema is being migrated, or the agent says the store is unavailable.
    DlmMigrationSheetTypeSchemaMigration = 1,
    /// The agent did not answer within 2 seconds, or its connection failed.
    DlmMigrationSheetTypeStoreTimedOut = 2,
    /// Local data is being moved to a server account.
    DlmMigrationSheetTypeLocalToServer = 3,
};

/// Shows an application-modal sheet with a progress bar and a line of text on the host's main window while the
/// store cannot be used, and an error sheet when a move to a server fails. It follows the persistence service's
/// distributed notifications and asks the calendar agent, once at start and then while a sheet is shown. The host
/// creates one, keeps it, and starts it once. Main thread only, but for the agent's answers.
class DlmMigrationController : public UxObject {
public:
    void init(Ref<DlmWindowDelegate> windowDelegate);
    ~DlmMigrationController() override;

    /// Starts everything: 0 stands for reminders, any other value for calendars. Call it once the main window exists.
    void beginListeningForMigrationOfSchemaAndDataClasses(int dataClasses);
    void stopListeningForSchemaChanges();
    void stopListeningForLocalToServer();

    /// A type other than 1 to 3 opens nothing.
    void startMigrationPanelWithType(int type);
    /// A type other than 1 to 3 leaves the sheet and its type as they are.
    void updateMigrationPanelTextForType(int type);
    void closeMigrationPanel();
    void handleProgress(const UxNotification& notification);
    void showErrorPanel();
    /// The error sheet's two buttons; both tell the persistence service that the move has halted.
    void dismissErrorPanel();
    void tryMigrationAgain();

    void periodicallyCheckForPersistence(std::uint64_t count = 0);
    void firstTimeCheckForLocalToServerMigration() { periodicallyCheckForLocalToServerMigration(true); }
    void periodicallyCheckForLocalToServerMigration(bool firstTry = false);

    int sheetCurrentlyDisplayedType() const { return _sheetCurrentlyDisplayedType; }
    bool isDisplayingError() const { return _displayingError; }
    bool isListeningForSchemaChanges() const { return _listeningForSchemaChanges; }

    // Outlets, which loading a layout with the controller as owner fills.
    Ref<UxProgressIndicator> progressBar() const;
    void setProgressBar(Ref<UxProgressIndicator> bar);
    Ref<UxTextField> textField() const;
    void setTextField(Ref<UxTextField> field);
    Ref<UxWindow> window() const;
    void setWindow(Ref<UxWindow> window);
    Ref<UxWindow> error() const;
    void setError(Ref<UxWindow> window);

private:
    using ProbeReply = std::function<void(bool available, bool timedOut)>;

    void _startSheet(const Ref<UxWindow>& sheet);
    void _stopSheet(const Ref<UxWindow>& sheet);
    void _replyIfPersistenceIsAvailableWithTimeout(ProbeReply reply);
    static bool _isPersistenceUnavailableForMigrationType(int type) { return type == 1 || type == 2; }
    bool _stateDisplayedIsPersistenceUnavailable() const;
    void _showSheetIfSchemaMigratingOrAgentNotResponding();
    void _schemaChangeBegun(const UxNotification& notification);
    void _migrateToServerBegun(const UxNotification& notification);
    /// Runs the work on the main queue after the delay; the work keeps the controller until then.
    void _later(UxTimeInterval delay, std::function<void(DlmMigrationController&)> work);

    Ref<DlmWindowDelegate> _mainWindowDelegate;
    std::atomic<int> _sheetCurrentlyDisplayedType = DlmMigrationSheetTypeNone;
    UxModalSession _modalSession;
    bool _displayingError = false;
    int _dataClasses = 0;
    bool _listeningForSchemaChanges = false;
    mutable std::mutex _outletMutex;
    Ref<UxProgressIndicator> _progressBar;
    Ref<UxTextField> _textField;
    Ref<UxWindow> _window;
    Ref<UxWindow> _error;
    std::vector<UxHandle> _schemaObservations;
    std::vector<UxHandle> _localToServerObservations;
    std::vector<UxHandle> _pendingChecks;
};

}
