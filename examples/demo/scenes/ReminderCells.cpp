#include "Dayloom/recurrence-alerts/ZrtTableCellView.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

/// Completes the reminder whose box was clicked, as a host's list would.
struct CompletionHost : UxObject, ZrtTableCellViewController {
    void cellWasClicked(ZrtTableCellView& cell) override
    {
        cell.reminder()->setCompleted(!cell.reminder()->isCompleted());
        cell.updateWithReminder(cell.reminder());
    }
};

const Scene reminderCells("reminder-cells", [](Stage& stage) {
    auto& store = *stage.store();
    const auto host = stage.keep(make<CompletionHost>());
    const auto rows = make<UxView>();
    Ref<UxView> previous;
    for (const std::string title :
        {"Return library books", "Water the plants", "Renew passport", "Book train tickets", "Oat milk"}) {
        const auto cell = make<ZrtTableCellView>(sampleReminder(store, title), host, 8);
        rows->addSubview(cell);
        rows->addConstraints({cell->leadingAnchor().constraintEqualTo(rows->leadingAnchor()),
            cell->trailingAnchor().constraintEqualTo(rows->trailingAnchor()),
            previous ? cell->topAnchor().constraintEqualTo(previous->bottomAnchor(), 4)
                     : cell->topAnchor().constraintEqualTo(rows->topAnchor(), 8)});
        previous = cell;
    }
    // A title too long for one line wraps beside its due text.
    const auto wrapped = PnReminder::reminderWithEventStore(stage.store());
    wrapped->setCalendar(store.defaultCalendarForNewReminders());
    wrapped->setTitle("Take the recycling and the garden waste out before the lorry comes round on Thursday");
    wrapped->setDueDate(sampleReminder(store, "Renew passport")->dueDate());
    const auto cell = make<ZrtTableCellView>(wrapped, host, 8);
    rows->addSubview(cell);
    rows->addConstraints({cell->leadingAnchor().constraintEqualTo(rows->leadingAnchor()),
        cell->trailingAnchor().constraintEqualTo(rows->trailingAnchor()),
        cell->topAnchor().constraintEqualTo(previous->bottomAnchor(), 4),
        rows->bottomAnchor().constraintGreaterThanOrEqualTo(cell->bottomAnchor(), 8)});
    // As wide as a host's sidebar, so that the long title has to wrap.
    rows->addConstraint(rows->widthAnchor().constraintEqualToConstant(280));
    // The titles wrap at the width that a first layout gives them, and the window then fits their height.
    rows->setFrame({0, 0, 280, 400});
    rows->layoutSubtreeIfNeeded();
    stage.show(rows, {280, 0});
});

}
}
