/*
 * Sets up small inspectors that show one row each: a calendar picker, a title field or a notes
 * field. Each init runs the base init, makes its row and passes it to showOnlyRow, which adds it
 * to the body and refreshes the inspector.
 */
#include "Dayloom/Pendraview/inspectors/PnShareSheetViewControllers.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnUIShareSheetGadgets.h"
#include "Dayloom/PnUICalendarPopUpButton.h"
#include "Dayloom/gadgets/PnUICalendarGadget.h"

namespace dayloom {
namespace {

// Needs the base init to have run. Without a body container the row is not added, but the update
// still takes place.
void showOnlyRow(PnViewController& inspector, const Ref<PnUIGadget>& row)
{
    if (inspector.bodyContainer())
        inspector.bodyContainer()->addSubitem(row);
    inspector.updateAllContainers();
}

}

void PnShareSheetReminderCalendarViewController::init(Ref<PnViewControllerSettings> settings)
{
    PnViewController::init(std::move(settings));
    const auto row = make<PnUICalendarGadget>(refTo(this));
    row->calendarPicker()->setShowButtonBorder(false);
    row->calendarPicker()->setShowCalendarSwatch(false);
    showOnlyRow(*this, row);
}

void PnShareSheetReminderTitleViewController::init(Ref<PnViewControllerSettings> settings)
{
    PnViewController::init(std::move(settings));
    showOnlyRow(*this, make<PnUIShareSheetTitleGadget>(refTo(this)));
}

void PnShareSheetReminderNotesViewController::init(Ref<PnViewControllerSettings> settings)
{
    PnViewController::init(std::move(settings));
    showOnlyRow(*this, make<PnUIShareSheetNotesGadget>(refTo(this)));
}

}
