/*
 * Builds one scene of five labelled inspectors, one for each way an alarm is set up here: by date,
 * by place, by car connection, by place in a read-only inspector, and on a whole list. The scene
 * first makes the reminders and the list in the stage's store, then passes each to
 * `inspectorView`, which wraps it in a controller and returns the view that `showRows` lays out.
 */
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/recurrence-alerts/PnCalendarAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

constexpr double inspectorWidth = 300;

/// An inspector of the object, at the scene's width, kept alive by the stage.
template<class Inspector>
Ref<UxView> inspectorView(Stage& stage, const Ref<PnObject>& object, bool isReadOnly = false)
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    // Only the view is returned, so the stage must hold the controller, whose last local reference
    // ends with this function.
    const auto inspector = stage.keep(make<Inspector>(settings));
    inspector->setIsReadOnly(isReadOnly);
    inspector->setObject(object);
    const auto view = inspector->view();
    // The same constant goes to `showRows` below, so the inspectors and their rows change width
    // together.
    view->addConstraint(view->widthAnchor().constraintEqualToConstant(inspectorWidth));
    return view;
}

const Scene remindMe("remind-me", [](Stage& stage) {
    auto& store = *stage.store();
    const auto dated = sampleReminder(store, "Renew passport");

    const auto car = PnReminder::reminderWithEventStore(stage.store());
    car->setCalendar(store.defaultCalendarForNewReminders());
    car->setTitle("Fill up the tank");
    setProximity(*car, PnAlarmProximity::ConnectingToCar);

    const auto placed = PnReminder::reminderWithEventStore(stage.store());
    placed->setCalendar(store.defaultCalendarForNewReminders());
    placed->setTitle("Pick up the prints");
    setLocation(*placed, GvLocation{.coordinate = {53.7446, -0.3352}}, "12 Quay Street, Hull", "Photo lab", 400);

    // Its map only shows the place: the handle does not drag.
    const auto shown = PnReminder::reminderWithEventStore(stage.store());
    shown->setCalendar(store.defaultCalendarForNewReminders());
    shown->setTitle("Return the keys");
    setLocation(*shown, GvLocation{.coordinate = {53.7446, -0.3352}}, "12 Quay Street, Hull", "Photo lab", 250);
    setProximity(*shown, PnAlarmProximity::Leaving);

    const auto list = sampleCalendar(store, "Groceries");
    // The list borrows its alarm time from the sample reminder that the Date row also shows, so
    // both inspectors start from the same moment.
    setAlarmTime(*list, sampleReminder(store, "Renew passport")->dueDate());

    stage.showRows(
        {
            {"Date", inspectorView<PnReminderViewController>(stage, dated)},
            {"Place", inspectorView<PnReminderViewController>(stage, placed)},
            {"Car", inspectorView<PnReminderViewController>(stage, car)},
            {"Read-only", inspectorView<PnReminderViewController>(stage, shown, true)},
            {"List", inspectorView<PnReminderListViewController>(stage, list)},
        },
        inspectorWidth);
});

}
}
