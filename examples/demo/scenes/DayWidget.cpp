#include "Dayloom/calendar-views/DlmDayViewGadget.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetController.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetDefaultAppearance.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxBundle.h"
#include "basework/dates/UxCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace dayloom::demo {
namespace {

/// The stock look, with the host's proposals drawn as tentative.
struct WidgetAppearance : DlmDayViewGadgetDefaultAppearance {
    bool shouldDisplayPreviewEventsAsTentative() override { return true; }
    double heightBeforeFirstEvent() override { return 6; }
    double heightAfterLastEvent() override { return 6; }
};

/// The widget keeps a connection of its own, so the samples must be in a file that two connections can share.
Ref<PnEventStore> sharedSampleStore(Stage& stage)
{
    if (const auto path = stage.store()->path(); !path.empty())
        return stage.store();
    // One file for each run, since runs side by side, of checks or of other programs, share the folder.
    static const auto path =
        (std::filesystem::temp_directory_path() / ("dayloom-day-widget-" + std::to_string(getpid()) + ".sqlite"))
            .string();
    std::atexit([] {
        std::error_code ignored;
        for (const auto* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix, ignored);
    });
    return openSampleStore(path);
}

Ref<PnEvent> event(const Ref<PnEventStore>& store, const std::string& title, double start, double end)
{
    const auto calendar = UxCalendar::currentCalendar();
    const auto today = calendar.startOfDayForDate(UxDate::now());
    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(sampleCalendar(*store, "Home"));
    event->setTitle(title);
    event->setStartDate(today + start * 3600);
    event->setEndDate(today + end * 3600);
    return event;
}

const Scene dayWidget("day-widget", [](Stage& stage) {
    // The demo stands in for the widget's own process, where the boxes speak for themselves.
    UxBundle::setMainBundleIdentifier("com.vorlent.Tempix.Todaypane");
    const auto store = sharedSampleStore(stage);
    PnEventStore::setDefaultPath(store->path());
    const auto appearance = stage.keep(make<WidgetAppearance>());
    const auto controller = stage.keep(DlmDayViewGadgetController::controllerWithAppearanceDelegate(appearance, {}));

    const auto designWeek = event(store, "Design Week", 0, 24);
    designWeek->setAllDay(true);
    controller->setPreviewEvents(DlmEventList{designWeek, event(store, "Team photo", 13.5, 14)});
    // Saved by another connection after the widget has fetched: it must come in by the store's notice alone.
    store->saveObject(event(store, "Coffee with Lena", 16.75, 17.25));

    constexpr double margin = 16;
    const auto content = make<UxView>();
    const auto gadget = controller->dayViewGadget();
    content->addSubview(gadget);
    content->addConstraints({gadget->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin),
        gadget->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -margin),
        gadget->topAnchor().constraintEqualTo(content->topAnchor(), margin),
        content->bottomAnchor().constraintGreaterThanOrEqualTo(gadget->bottomAnchor(), margin),
        gadget->widthAnchor().constraintEqualToConstant(320)});
    stage.show(content);
});

}
}
