/*
 * Times one press of the add button in the alert rows of a shown inspector, from the click to the
 * painted window. The setup builds the event and opens its date section once; each iteration then
 * adds a row and takes it away again off the clock.
 */
#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Figure.h"
#include "ShownInspector.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure alertRowsFigure("alert_rows_add", "alertRowsAdd", "plainForm", 0.5);

/// "+" on an event with ten alerts: the rows rebuilt, laid out and painted.
void alertRowsAdd(benchmark::State& state)
{
    const auto store = make<PnEventStore>();
    ShownInspector shown(storedEvent(store, "Quarterly planning",
                             [](PnEvent& event) {
                                 // Ten different offsets, from 5 to 50 minutes before the start,
                                 // so that no two alerts are alike.
                                 for (int index = 1; index <= 10; ++index)
                                     event.addAlarm(PnAlarm::alarmWithRelativeOffset(-300.0 * index));
                             }),
        {320, 700});
    shown.expandDateSection();
    const auto& window = shown.window;
    const auto rows = rowIn<PnUIAlarmCompositeGadget>(*shown.inspector->dateTimeContainer());
    if (!rows || rows->alarmGadgets().size() != 10)
        return state.SkipWithError("the event does not show its ten alerts");

    for (auto _ : state) {
        rows->alarmGadgets().front()->addButton()->performClick();
        window->displayIfNeeded();
        state.PauseTiming();
        if (rows->alarmGadgets().size() != 11)
            return state.SkipWithError("\"+\" adds no row");
        // Brings the rows back to ten, so that the next click starts from the same state. The
        // repaint happens while the clock is stopped, or the next iteration would pay for it.
        rows->setShowingNewAlarm(false);
        rows->updateWithDiff(nullptr);
        window->displayIfNeeded();
        state.ResumeTiming();
    }
}
BENCHMARK(alertRowsAdd)->Unit(benchmark::kMillisecond);

}
}
