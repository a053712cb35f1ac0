#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Figure.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure alertRowsFigure("alert_rows_add", "alertRowsAdd", "plainForm", 0.5);

Ref<PnUIAlarmCompositeGadget> alertRowsOf(const PnEventViewController& inspector)
{
    for (const auto& item : inspector.dateTimeContainer()->subItems()) {
        if (auto rows = as<PnUIAlarmCompositeGadget>(item))
            return rows;
    }
    return nullptr;
}

/// "+" on an event with ten alerts: the rows rebuilt, laid out and painted.
void alertRowsAdd(benchmark::State& state)
{
    const auto store = make<PnEventStore>();
    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(store->acquireDefaultCalendarForNewEvents());
    event->setTitle("Quarterly planning");
    const auto start = UxDate::now() + 86400;
    event->setStartDate(start);
    event->setEndDate(start + 5400);
    for (int index = 1; index <= 10; ++index)
        event->addAlarm(PnAlarm::alarmWithRelativeOffset(-300.0 * index));
    store->saveObject(event);

    const auto settings = make<PnViewControllerSettings>();
    settings->canResizeWindow = true;
    settings->leftMargin = settings->rightMargin = 14;
    const auto inspector = make<PnEventViewController>(settings);
    const auto window = make<UxWindow>(UxRect{0, 0, 320, 700});
    inspector->setObject(store->eventWithIdentifier(event->eventIdentifier()));
    window->setContentViewController(inspector);
    window->makeKeyAndOrderFront();
    UxClock::stopAt(UxClock::now());
    inspector->dateTimeContainer()->setExpanded(true);
    UxClock::advance(1);
    UxRunLoop::runPending();
    window->displayIfNeeded();
    const auto rows = alertRowsOf(*inspector);
    if (!rows || rows->alarmGadgets().size() != 10)
        return state.SkipWithError("the event does not show its ten alerts");

    for (auto _ : state) {
        rows->alarmGadgets().front()->addButton()->performClick();
        window->displayIfNeeded();
        state.PauseTiming();
        if (rows->alarmGadgets().size() != 11)
            return state.SkipWithError("\"+\" adds no row");
        rows->setShowingNewAlarm(false);
        rows->updateWithDiff(nullptr);
        window->displayIfNeeded();
        state.ResumeTiming();
    }
}
BENCHMARK(alertRowsAdd)->Unit(benchmark::kMillisecond);

}
}
