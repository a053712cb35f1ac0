#include "Dayloom/panels/DlmMigrationController.h"
#include "Scene.h"
#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/text/UxTextField.h"
#include "zebstore/ZebMigrationNotifications.h"

namespace dayloom::demo {
namespace {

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
    const auto controller = stage.keep(make<DlmMigrationController>(host));
    controller->beginListeningForMigrationOfSchemaAndDataClasses(1);
    return controller;
}

// The persistence service posts these from its own process; here the scene stands in for it on the same centre.
const Scene migration("migration", [](Stage& stage) {
    startMigrationPanel(stage);
    UxQueue::main().async([] {
        auto& center = UxDistributedNotificationCenter::defaultCenter();
        center.post(ZebDistributedSchemaMigrationBegunNotification);
        center.post(ZebDistributedSchemaMigrationProgressNotification, {}, "35");
    });
});

const Scene migrationError("migration-error", [](Stage& stage) {
    startMigrationPanel(stage);
    UxQueue::main().async([] { UxDistributedNotificationCenter::defaultCenter().post(ZebMigrationErrorNotification); });
});

}
}
