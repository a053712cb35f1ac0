/*
 * Stacks sample events as list rows in one view, to show the plain, selected and dimmed looks
 * together. Each row spans the width less a margin and hangs from the row before it, so the order
 * of the titles is the order on screen.
 */
#include "Dayloom/calendar-views/DlmDayViewListView.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

namespace dayloom::demo {
namespace {

const Scene eventList("event-list", [](Stage& stage) {
    auto& store = *stage.store();
    const auto rows = make<UxView>();
    const UxLayoutViews none;
    Ref<UxView> previous;
    // In the order of their start, as a list of days shows them.
    for (const std::string title : {"Stand-up", "Design review", "Call with the printer", "Lunch with Sam",
             "Vendor demo", "Roadmap workshop", "Noor's birthday"}) {
        const auto row = DlmDayViewListView::viewWithEvent(sampleEvent(store, title));
        row->setSelected(title == "Design review");
        row->setDimmed(title == "Vendor demo");
        rows->addSubview(row);
        rows->addConstraints({row->leadingAnchor().constraintEqualTo(rows->leadingAnchor(), 8),
            row->trailingAnchor().constraintEqualTo(rows->trailingAnchor(), -8),
            previous ? row->topAnchor().constraintEqualTo(previous->bottomAnchor())
                     : row->topAnchor().constraintEqualTo(rows->topAnchor(), 8)});
        previous = row;
    }
    // Only a lower bound, so the container may be taller than its rows without stretching them. By
    // now previous is the last row.
    rows->addConstraint(rows->bottomAnchor().constraintGreaterThanOrEqualTo(previous->bottomAnchor(), 8));
    stage.show(rows, {260, 0});
});

}
}
