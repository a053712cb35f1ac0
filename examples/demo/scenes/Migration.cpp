#include "Dayloom/panels/DlmMigrationController.h"
#include "Scene.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/text/UxTextField.h"
#include "zeblink/ZebAgentConnection.h"
#include "zeblink/ZebAgentLink.h"
#include "zebstore/ZebMigrationNotifications.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace dayloom::demo {
namespace {

/// Whether the scene has heard the last of the notifications that it had posted.
struct Hearing : UxObject {
    std::mutex mutex;
    std::condition_variable heard;
    bool isHeard = false;
    UxHandle observation;
};

/// Hears the scene's last notification, before any other observer: the error sheet answers its own with a modal run.
Ref<Hearing> listenFor(Stage& stage, std::string_view last)
{
    const auto hearing = stage.keep(make<Hearing>());
    hearing->observation = UxDistributedNotificationCenter::defaultCenter().addObserver(
        last, [weak = Weak<Hearing>(hearing)](const UxNotification&) {
            if (const auto hearing = weak.lock()) {
                const std::lock_guard lock(hearing->mutex);
                hearing->isHeard = true;
                hearing->heard.notify_all();
            }
        });
    return hearing;
}

/// Each "NAME" or "NAME=OBJECT" is posted by a second run of this program, as the persistence service posts from its
/// own process; the scene's background work lasts until the last is heard, so that a picture shows what it did.
/// Without a desktop bus to carry them they are posted here.
void postFromAnotherProcess(const Ref<Hearing>& hearing, const std::vector<std::string>& notifications)
{
    auto& center = UxDistributedNotificationCenter::defaultCenter();
    if (UxDesktopBusAddress().empty()) {
        std::fputs("dayloom-demo: there is no desktop bus, so the scene posts its notifications itself\n", stderr);
        for (const auto& notification : notifications) {
            const auto equals = notification.find('=');
            center.post(notification.substr(0, equals), {},
                equals == notification.npos ? std::nullopt : std::optional(notification.substr(equals + 1)));
        }
        return;
    }
    UxQueue::global().async([hearing, notifications, &center] {
        // The scene listens on the bus before the other process posts.
        center.flush();
        std::vector<std::string> arguments{"/proc/self/exe"};
        for (const auto& notification : notifications)
            arguments.insert(arguments.end(), {"--post", notification});
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t poster = 0;
        if (posix_spawn(&poster, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) == 0)
            waitpid(poster, nullptr, 0);
        std::unique_lock lock(hearing->mutex);
        hearing->heard.wait_for(lock, std::chrono::seconds(5), [&] { return hearing->isHeard; });
    });
}

/// The persistence service while it migrates the store: not available, and moving nothing to a server.
struct MigratingService : UxObject, ZebAgentConnection {
    void isPersistenceAvailable(Reply reply, Failure) override { reply(false); }
    void isLocalToServerInProgress(ZebDataClass, Reply reply, Failure) override { reply(false); }
    void refreshAll(int) override {}
};

struct CalendarWindow : UxObject, DlmWindowDelegate {
    Ref<UxWindow> mainWindow() override { return window.lock(); }
    Weak<UxWindow> window;
};

Ref<DlmMigrationController> startMigrationPanel(Stage& stage)
{
    const auto calendar = make<UxView>();
    const auto label = UxTextField::labelWithString("The calendar window");
    calendar->addSubview(label);
    calendar->addConstraints({label->centerXAnchor().constraintEqualTo(calendar->centerXAnchor()),
        label->centerYAnchor().constraintEqualTo(calendar->centerYAnchor())});
    stage.show(calendar, {640, 420});
    const auto host = stage.keep(make<CalendarWindow>());
    host->window = stage.window();
    ZebAgentLink::agent()->setConnection(stage.keep(make<MigratingService>()));
    const auto controller = stage.keep(make<DlmMigrationController>(host));
    controller->beginListeningForMigrationOfSchemaAndDataClasses(1);
    return controller;
}

const Scene migration("migration", [](Stage& stage) {
    const auto hearing = listenFor(stage, ZebDistributedSchemaMigrationProgressNotification);
    startMigrationPanel(stage);
    postFromAnotherProcess(hearing,
        {std::string(ZebDistributedSchemaMigrationBegunNotification),
            std::string(ZebDistributedSchemaMigrationProgressNotification) + "=35"});
});

const Scene migrationError("migration-error", [](Stage& stage) {
    const auto hearing = listenFor(stage, ZebMigrationErrorNotification);
    startMigrationPanel(stage);
    postFromAnotherProcess(hearing, {std::string(ZebMigrationErrorNotification)});
});

}
}
