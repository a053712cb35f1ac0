#pragma once

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "paneforge/windows/UxWindow.h"

#include <functional>

namespace dayloom {

class PnCalendar;
class PnEventStore;

/// An inspector as a host shows it beside its calendar: margins of 14 points, and a window that grows with it.
Ref<PnViewControllerSettings> inspectorSettings();

/// The calendar "Work" of a server account that the person owns, whose events may have invitees.
Ref<PnCalendar> accountCalendar(
    const Ref<PnEventStore>& store, const std::string& ownerName, const std::string& ownerAddress);

/// An event of the store's default calendar, starting tomorrow, saved and fetched again as a host would show it.
/// `fill` sets what else it has before it is saved.
Ref<PnEvent> storedEvent(
    const Ref<PnEventStore>& store, const std::string& title, const std::function<void(PnEvent&)>& fill = {});

/// An event inspector in a window of its own, shown and painted once.
struct ShownInspector {
    explicit ShownInspector(const Ref<PnEvent>& event, UxSize size = {320, 400},
        Ref<PnViewControllerSettings> settings = inspectorSettings());

    /// Opens the date section at once on a clock that then stands still, and paints.
    void expandDateSection();

    Ref<PnEventViewController> inspector;
    Ref<UxWindow> window;
};

/// The first row of that class in the section, or none.
template<class Row>
Ref<Row> rowIn(const PnUIGadgetContainer& section)
{
    for (const auto& item : section.subItems()) {
        if (auto row = as<Row>(item))
            return row;
    }
    return nullptr;
}

}
