/*
 * Lets the user move an event or reminder to another calendar through a pop-up button. A choice is
 * stored on the item and saved, then the application is told to select that calendar, and finally
 * the composite that holds this gadget lays itself out anew. The composite is held weakly and may
 * be absent.
 */
#include "Dayloom/gadgets/PnUICalendarGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUICalendarPopUpButton.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "paneforge/text/UxAttributedString.h"
#include "pendra/PnCalendarItem.h"

namespace dayloom {

void PnUICalendarGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _calendarPicker = make<PnUICalendarPopUpButton>(viewController);
    // Bound weakly, so that the picker does not keep the gadget that owns it alive.
    _calendarPicker->setAction(weakly(this, &PnUICalendarGadget::calendarSelected));
    // Stays hidden until updateWithChanges has an item to show.
    _calendarPicker->setHidden(true);
    _calendarPicker->setFont(viewController->gadgetFont());
    _calendarPicker->setShowCalendarName(viewController->useWideSpacing());
    _calendarPicker->setShowCalendarSwatch(true);
    _calendarPicker->setShowButtonBorder(true);
    setFirstKeyView(_calendarPicker);
    setLastKeyView(_calendarPicker);
}

// Call after init, which creates the picker used here.
void PnUICalendarGadget::setCompositeParent(const Ref<PnUITitleCalendarCompositeGadget>& parent)
{
    _compositeParent = parent;
    _calendarPicker->setGadget(parent);
}

void PnUICalendarGadget::calendarSelected()
{
    const auto item = this->item();
    const auto chosen = _calendarPicker->selectedCalendar();
    // Nothing is saved or announced unless there are both an item and a chosen calendar.
    if (!item || !chosen)
        return;
    item->setCalendar(chosen);
    saveCompleteChange();
    if (const auto controller = viewController()) {
        // Reads the calendar back from the item, so the application follows what the item now
        // holds.
        if (const auto delegate = controller->applicationDelegate())
            delegate->selectCalendar(item->calendar());
    }
    // The new calendar's name may have another width, which preferredWidth reports.
    if (const auto parent = compositeParent())
        parent->updateConstraints();
}

std::optional<PnChangeSummary> PnUICalendarGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedCalendar};
}

Ref<UxView> PnUICalendarGadget::control() const
{
    return _calendarPicker;
}

bool PnUICalendarGadget::shouldDisplay() const
{
    // Read-only, an item without a calendar has nothing to show; otherwise the picker is needed
    // even then, to choose one.
    if (isReadOnly()) {
        const auto item = this->item();
        return item && item->calendar();
    }
    return true;
}

// Measures the title alone, in the content text attributes; swatch, border and arrow are not
// included. Gives 0 with no selection or no controller.
double PnUICalendarGadget::preferredWidth() const
{
    const auto selected = _calendarPicker->selectedItem();
    const auto controller = viewController();
    if (!selected || !controller)
        return 0;
    return UxAttributedString(selected->title(), controller->contentTextAttributes()).size().width;
}

// Ignores which keys changed and sets the picker up afresh each time.
void PnUICalendarGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto item = this->item();
    if (!item) {
        _calendarPicker->setHidden(true);
        return;
    }
    _calendarPicker->setIsReadOnly(isReadOnly());
    _calendarPicker->setItem(item);
    _calendarPicker->setHidden(false);
}

}
