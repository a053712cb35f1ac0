/*
 * Three scenes about alerts: the alert rows in event inspectors, the editor for a custom alert in
 * several states, and that editor opened as a popup on a row. Events come from the sample week
 * with their alarms replaced, or are made anew and left unsaved. An event goes into an inspector
 * that the stage keeps, and the alarm gadgets are then looked up among the sub-items of its date
 * and time container. Showing comes before anything that needs a window or measured rows.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Dayloom/recurrence-alerts/PnUICustomAlarmView.h"
#include "Dayloom/recurrence-alerts/PnUICustomAlarmViewController.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"
#include "pendra/PnStructuredLocation.h"

namespace dayloom::demo {
namespace {

constexpr double inspectorWidth = 300;
// Seconds in one minute, so that 15 * minutes is an interval of 900.
constexpr UxTimeInterval minutes = 60;

/// The scene's width, or the width that inspectors ask for with the margins the scenes give them, if that is more:
/// some languages have longer labels and alert titles than others.
double widthForInspectors()
{
    const auto settings = settingsWithMargins();
    return std::max(inspectorWidth,
        static_cast<double>(PnViewController::preferredWidth()) + settings->leftMargin + settings->rightMargin);
}

// Takes the lead time as a positive number and negates it, since a relative offset before the
// start is negative: 10 * minutes becomes -600.
Ref<PnAlarm> alarmBefore(UxTimeInterval offset)
{
    return PnAlarm::alarmWithRelativeOffset(-offset);
}

/// An event of the sample week, on its own calendar's account, whose alarms the scene sets.
Ref<PnEvent> eventWithAlarms(Stage& stage, const std::string& title, std::vector<Ref<PnAlarm>> alarms)
{
    const auto event = sampleEvent(*stage.store(), title);
    // The sample event may bring alarms of its own. They go first, so that the event ends up with
    // just the ones passed in, or with none for an empty list.
    for (const auto& alarm : event->alarms())
        event->removeAlarm(alarm);
    for (const auto& alarm : alarms)
        event->addAlarm(alarm);
    return event;
}

// The stage keeps the inspector, so it outlives the scene function that made it. The object is set
// before the container is expanded, and callers look for the alert rows in that expanded
// container.
Ref<PnEventViewController> expandedInspector(Stage& stage, const Ref<PnEvent>& event)
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    settings->allowsCustomPickers = true;
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setObject(event);
    inspector->dateTimeContainer()->setExpanded(true);
    return inspector;
}

// Finds the rows by type rather than by position, so other sub-items may come and go around them.
// The result is null when no sub-item is a composite of alarms.
Ref<PnUIAlarmCompositeGadget> alertRowsOf(const PnEventViewController& inspector)
{
    for (const auto& item : inspector.dateTimeContainer()->subItems()) {
        if (auto rows = as<PnUIAlarmCompositeGadget>(item))
            return rows;
    }
    return nullptr;
}

const Scene alerts("alerts", [](Stage& stage) {
    const auto none = eventWithAlarms(stage, "Focus time", {});

    const auto lunch = eventWithAlarms(stage, "Lunch with Sam", {});
    // The default belongs to the calendar's account, not to the event, and is set to -900 seconds
    // before the event is asked for its default alarms on the next line.
    lunch->calendar()->source()->setDefaultAlarmOffset(-15 * minutes);
    auto byDefault = lunch->defaultAlarms().front();
    const auto mail = alarmBefore(30 * minutes);
    mail->setEmailAddress("me@example.org");
    for (const auto& alarm : {byDefault, mail, alarmBefore(10 * minutes)})
        lunch->addAlarm(alarm);
    // Together with the three alarms above, this makes the row that the second caption calls "time
    // to leave".
    lunch->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Enabled);

    const auto travel =
        eventWithAlarms(stage, "Design review", {alarmBefore(30 * minutes), alarmBefore(120 * minutes)});
    travel->setTravelTime(20 * minutes);

    const auto plus = eventWithAlarms(stage, "Roadmap workshop", {alarmBefore(5 * minutes)});

    // The order matters twice: captions are matched to these inspectors by position, and the last
    // one is picked out again by its index further down.
    const auto views = {expandedInspector(stage, none), expandedInspector(stage, lunch),
        expandedInspector(stage, travel), expandedInspector(stage, plus)};
    std::vector<std::pair<std::string, Ref<UxView>>> rows;
    const char* captions[] = {"None", "Default, time to leave, e-mail", "Travel time", "\u201c+\u201d"};
    std::size_t index = 0;
    for (const auto& inspector : views)
        rows.emplace_back(captions[index++], inspector->view());
    // The inspectors have laid out their rows by now, which gives the width that the longest of them asks for.
    stage.showRows(rows, widthForInspectors());
    // An initializer list has no subscript operator, hence std::data; index 3 is the "Roadmap
    // workshop" inspector. The extra row is opened after showRows, once the inspector's view is in
    // place, and is left out if there is no gadget to ask.
    if (const auto rowsOfPlus = alertRowsOf(*std::data(views)[3]); rowsOfPlus && !rowsOfPlus->alarmGadgets().empty())
        rowsOfPlus->alarmGadgets().front()->showAddAlarmView();
});

/// An editor on the first alert row of an event of its own, in an inspector that the scene keeps.
Ref<PnUICustomAlarmView> editorFor(Stage& stage, const Ref<PnEvent>& event)
{
    // The event needs at least one alarm, because the editor is built on the first gadget. The
    // callers below pass events with exactly one, so the first gadget is the one that the caption
    // describes.
    const auto inspector = expandedInspector(stage, event);
    const auto rows = alertRowsOf(*inspector);
    auto editor = make<PnUICustomAlarmView>(rows->alarmGadgets().front());
    // The editor is sized by constraints in the scene's rows, not by a frame of its own.
    editor->setTranslatesAutoresizingMaskIntoConstraints(false);
    return editor;
}

// Builds an event in the default calendar but does not save it, so these titles do not pile up in
// the sample store.
Ref<PnEvent> newEvent(Stage& stage, const std::string& title, bool allDay, std::vector<Ref<PnAlarm>> alarms)
{
    const auto event = PnEvent::eventWithEventStore(stage.store());
    event->setCalendar(stage.store()->acquireDefaultCalendarForNewEvents());
    event->setTitle(title);
    // One day from now in seconds, with the end an hour later, so the event lies in the future
    // whenever the demo runs.
    const auto start = UxDate::now() + 86400;
    event->setStartDate(start);
    event->setEndDate(start + 3600);
    event->setAllDay(allDay);
    for (const auto& alarm : alarms)
        event->addAlarm(alarm);
    return event;
}

const Scene customAlert("custom-alert", [](Stage& stage) {
    const auto sound = alarmBefore(10 * minutes);
    sound->setSoundName("bell");
    const auto mail = alarmBefore(2 * 60 * minutes);
    mail->setEmailAddress("sam@example.org");
    const auto file = alarmBefore(30 * minutes);
    file->setBookmark(UxURL::fileURLWithPath("/home/sam/Documents/Agenda.txt").bookmarkData());
    // An absolute alarm has a date of its own and does not follow the event: three days from now
    // is two days after the event's start.
    const auto dated = PnAlarm::alarmWithAbsoluteDate(UxDate::now() + 3 * 86400);
    // Six editors, each with an event and inspector of its own, so no two share a row. The all-day
    // offset of -140400 seconds is 39 hours; counted back from midnight, that is 09:00 two days
    // earlier.
    stage.showRows({
        {"Message", editorFor(stage, newEvent(stage, "Review", false, {alarmBefore(15 * minutes)}))},
        {"With sound", editorFor(stage, newEvent(stage, "Review", false, {sound}))},
        {"Email", editorFor(stage, newEvent(stage, "Review", false, {mail}))},
        {"Missing file", editorFor(stage, newEvent(stage, "Review", false, {file}))},
        {"All-day", editorFor(stage, newEvent(stage, "Holiday", true, {PnAlarm::alarmWithRelativeOffset(-140400)}))},
        {"On a date", editorFor(stage, newEvent(stage, "Review", false, {dated}))},
    });
});

const Scene alertSounds("alert-sounds", [](Stage& stage) {
    const auto sound = alarmBefore(10 * minutes);
    sound->setSoundName("bell");
    const auto inspector = expandedInspector(stage, newEvent(stage, "Dentist", false, {sound}));
    stage.show(inspector->view(), {widthForInspectors(), 420});
    // Lays the window out first, because the popup is placed against the row's control and needs
    // its final position.
    stage.window()->layoutIfNeeded();
    const auto row = alertRowsOf(*inspector)->alarmGadgets().front();
    const auto controller = stage.keep(make<PnUICustomAlarmViewController>(row));
    controller->popup()->prepareToPopupOnView(row->control(), row->control()->superview());
    // Opened at once rather than with its animation, which a picture would catch halfway, with its sound menu open.
    const auto parent = controller->popup()->attach();
    controller->popup()->openWithAnimation(false);
    parent->addChildWindow(controller->popup()->window());
    // The outer block starts after the scene function has returned. It queues the click before
    // starting the modal run, as runModalForWindow does not return until the run ends; queued
    // afterwards, the click would come too late to open the menu. Both blocks hold the controller
    // by value.
    UxQueue::main().async([controller] {
        UxQueue::main().async([controller] { controller->alarmView()->auxButton()->performClick(); });
        // OK and Cancel have done their work on the row when the run ends; the window then closes, as from the row.
        UxApplication::runModalForWindow(controller->popup()->window());
        controller->popup()->window()->orderOut();
    });
});

}
}
