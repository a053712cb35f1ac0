/*
 * Shows the calendar chooser for events and a reminder, with and without the calendar's name, and
 * once as read-only. One helper sets up the buttons, so the rows differ just in the item and two
 * flags.
 */
#include "Dayloom/PnUICalendarPopUpButton.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnEvent.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

Ref<PnUICalendarPopUpButton> chooser(const Ref<PnCalendarItem>& item, bool showName, bool isReadOnly = false)
{
    auto button = make<PnUICalendarPopUpButton>(nullptr);
    button->setShowCalendarName(showName);
    button->setShowCalendarSwatch(true);
    button->setShowButtonBorder(true);
    button->setIsReadOnly(isReadOnly);
    button->setItem(item);
    return button;
}

const Scene calendarChooser("calendar-chooser", [](Stage& stage) {
    auto& store = *stage.store();
    // A chooser holds its item weakly.
    const auto review = stage.keep(sampleEvent(store, "Design review"));
    const auto lunch = stage.keep(sampleEvent(store, "Lunch with Sam"));
    const auto passport = stage.keep(sampleReminder(store, "Renew passport"));
    // The first and third rows share one event and both show the name, so any difference between
    // them comes from the read-only flag.
    stage.showRows({
        {"Event", chooser(review, true)},
        {"Large swatch", chooser(lunch, false)},
        {"Read-only", chooser(review, true, true)},
        {"Reminder", chooser(passport, true)},
    });
});

}
}
