#include "Dayloom/Pendraview/inspectors/PnShareSheetViewControllers.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnUIShareSheetGadgets.h"

namespace dayloom {
namespace {

void showOnlyRow(PnViewController& inspector, const Ref<PnUIGadget>& row)
{
    if (inspector.bodyContainer())
        inspector.bodyContainer()->addSubitem(row);
    inspector.updateAllContainers();
}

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
