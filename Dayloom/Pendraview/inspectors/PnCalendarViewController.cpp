/*
 * Assembles the inspectors of a calendar and of a reminder list from rows, leaving their updating
 * to PnViewController. The base init has to run first, since it provides the containers that are
 * filled here, and updateAllContainers has to come last, once the rows exist. The reminder list
 * builds the whole calendar inspector and then appends its own section.
 */
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/people/PnUIShareesGadget.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/gadgets/PnUIPublicCalendarGadget.h"
#include "Dayloom/gadgets/PnUISubscriptionURLGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"
#include "basework/UxFormat.h"
#include "pendra/PnCalendar.h"

namespace dayloom {

void PnCalendarViewController::init(Ref<PnViewControllerSettings> settings)
{
    PnViewController::init(std::move(settings));
    headerContainer()->addSubitemsByClasses<PnUITitleGadget>();
    headerContainer()->setSpacing(0, 9, 0);
    _buildBody();
    footerContainer()->addSubitemsByClasses<PnUIDoneButtonGadget>();
    footerContainer()->setSpacing(13, 0, 0);
    updateAllContainers();
}

void PnCalendarViewController::_buildBody()
{
    const auto& body = bodyContainer();
    const auto sharees = make<PnUIGadgetContainer>(refTo(this));
    sharees->setSelectsFirstKeyViewOnClick(true);
    sharees->setAccessibilityDescription(localizedString("Attendees section"));
    // Both dividers follow the section's own visibility, so none is left behind when it is hidden.
    // The callbacks are bound weakly because the section stores them itself and would otherwise
    // keep itself alive.
    sharees->setShouldDisplayDividerAboveBlock(weakly(sharees.get(), &PnUIGadgetContainer::shouldDisplay));
    sharees->setShouldDisplayDividerBelowBlock(weakly(sharees.get(), &PnUIGadgetContainer::shouldDisplay));
    sharees->addSubitem(make<PnUIShareesGadget>(refTo(this)));
    body->addSubitem(sharees);
    const auto publicRow = make<PnUIPublicCalendarGadget>(refTo(this));
    const auto subscriptionRow = make<PnUISubscriptionURLGadget>(refTo(this));
    body->addSubitems({publicRow, subscriptionRow});
    body->setSpacingBetween(5, *publicRow, *subscriptionRow);

    const auto familySummary = make<PnUIFamilySummaryGadget>(refTo(this));
    body->addSubitem(familySummary);
    // The two items named here are not neighbours: the public row and the subscription row were
    // added between them.
    body->setSpacingBetween(8, *sharees, *familySummary);
}

Ref<PnCalendar> PnCalendarViewController::calendar() const
{
    return as<PnCalendar>(object());
}

void PnCalendarViewController::setCalendar(const Ref<PnCalendar>& calendar)
{
    // This takes the same path as any other object of an inspector; the popover passes null here
    // to empty it.
    setObject(calendar);
}

std::optional<std::string> PnCalendarViewController::newPlaceholderTitleString() const
{
    return localizedString("New Calendar");
}

std::optional<std::string> PnCalendarViewController::emptyPlaceholderTitleString() const
{
    return localizedString("Calendar Title");
}

void PnReminderListViewController::init(Ref<PnViewControllerSettings> settings)
{
    PnCalendarViewController::init(std::move(settings));
    const auto remindSection = PnUIGadgetContainer::fixedContainer(refTo(this));
    // The spacing belongs to this section alone, which is why the alerts get a container of their
    // own instead of going straight into the body.
    remindSection->setSpacing(10, 9, 0);
    remindSection->addSubitemsByClasses<PnUIRemindGadget>();
    bodyContainer()->addSubitem(remindSection);
    bodyContainer()->setShouldDisplayDividerBelowBlock(PnUIGadgetContainer::always);
    // The base init has already updated the containers, but before this section was added, so a
    // second update is needed.
    updateAllContainers();
}

std::optional<std::string> PnReminderListViewController::newPlaceholderTitleString() const
{
    return localizedString("New Reminder List");
}

std::optional<std::string> PnReminderListViewController::emptyPlaceholderTitleString() const
{
    return localizedString("Reminder List Title");
}

}
