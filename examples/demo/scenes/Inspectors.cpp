/*
 * Puts inspectors for events, reminders, calendars and shared items on the stage, one state to a
 * scene. Most scenes take the same path: get or build an object, adjust the settings, create the
 * inspector with a host, give it the object, show its view and move focus into it. Scenes that
 * need an opened section or a saved edit do that to the returned inspector afterwards. The share
 * sheets and the calendar popover leave this path and place their views themselves.
 */
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/DlmCalendarInfoViewController.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/Pendraview/inspectors/PnShareSheetViewControllers.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/dates/UxCalendar.h"
#include "paneforge/controls/UxButton.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnReminder.h"

namespace dayloom::demo {
namespace {

constexpr double inspectorWidth = 300;
constexpr double shareSheetWidth = 280;

struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool displayApplyButton() override { return true; }
    bool timeZoneSupportEnabled() override { return true; }
};

Ref<PnReminderViewControllerSettings> usualSettings()
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    settings->allowsCustomPickers = true;
    settings->showCalendarPopUp = true;
    return settings;
}

// Builds the inspector but shows nothing, which lets the share sheets place several on one stage.
// The object comes last, when the host is already there to answer.
template<class Inspector>
Ref<Inspector> inspect(Stage& stage, const Ref<PnObject>& object, const Ref<PnReminderViewControllerSettings>& settings)
{
    const auto host = stage.keep(make<Host>());
    const auto inspector = stage.keep(make<Inspector>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(object);
    return inspector;
}

template<class Inspector = PnEventViewController>
Ref<Inspector> show(Stage& stage, const Ref<PnObject>& object,
    const Ref<PnReminderViewControllerSettings>& settings = usualSettings(), UxSize size = {inspectorWidth, 0})
{
    const auto inspector = inspect<Inspector>(stage, object, settings);
    stage.show(inspector->view(), size);
    // Comes after the view is shown, as focus belongs to a window and the view must be in one
    // first.
    inspector->makeFirstResponder();
    return inspector;
}

}

// Stands outside the unnamed namespaces so that code in other files can call it, while the
// templates it rests on stay private here.
Ref<PnEventViewController> showEventInspector(Stage& stage, const Ref<PnEvent>& event)
{
    return show(stage, event);
}

namespace {

const Scene event("event", [](Stage& stage) { show(stage, sampleEvent(*stage.store(), "Design review")); });

const Scene eventExpanded("event-expanded", [](Stage& stage) {
    show(stage, sampleEvent(*stage.store(), "Lunch with Sam"))->dateTimeContainer()->setExpanded(true);
});

const Scene eventNew("event-new", [](Stage& stage) {
    constexpr UxTimeInterval hour = 3600;
    const auto event = PnEvent::eventWithEventStore(stage.store());
    event->setCalendar(stage.store()->acquireDefaultCalendarForNewEvents());
    // Starts at the next full hour and lasts one: at 14:20 the hour began at 14:00, so the event
    // runs from 15:00 to 16:00. At exactly 15:00 it still moves on, to 16:00.
    event->setStartDate(UxCalendar::currentCalendar().startOfUnit(UxCalendarUnit::Hour, UxDate::now()) + hour);
    event->setEndDate(*event->startDate() + hour);
    show(stage, event);
});

const Scene eventInvitation(
    "event-invitation", [](Stage& stage) { show(stage, sampleEvent(*stage.store(), "Roadmap workshop")); });

const Scene eventReadOnly("event-read-only", [](Stage& stage) {
    const auto settings = usualSettings();
    settings->isReadOnly = true;
    show(stage, sampleEvent(*stage.store(), "String quartet"), settings);
});

const Scene eventMini("event-mini", [](Stage& stage) {
    const auto settings = usualSettings();
    settings->miniInspector = true;
    show(stage, sampleEvent(*stage.store(), "Call with the printer"), settings);
});

const Scene eventFixedWide("event-fixed-wide", [](Stage& stage) {
    const auto settings = usualSettings();
    settings->canResizeWindow = false;
    settings->useWideSpacing = true;
    settings->leftMargin = settings->rightMargin = settings->leftDividerMargin = settings->rightDividerMargin = 20;
    const auto event = sampleEvent(*stage.store(), "Design review");
    const auto inspector = show(stage, event, settings, {380, 480});
    // Edits the event after the inspector is on screen, so that the save has a change to take in.
    // Done earlier, it would just be part of the first display.
    event->setLocation("Studio 3");
    inspector->saveCompleteChange();
});

const Scene reminder("reminder",
    [](Stage& stage) { show<PnReminderViewController>(stage, sampleReminder(*stage.store(), "Renew passport")); });

const Scene calendar(
    "calendar", [](Stage& stage) { show<PnCalendarViewController>(stage, sampleCalendar(*stage.store(), "Home")); });

const Scene reminderList("reminder-list",
    [](Stage& stage) { show<PnReminderListViewController>(stage, sampleCalendar(*stage.store(), "Errands")); });

const Scene shareSheet("share-sheet", [](Stage& stage) {
    const auto reminder = PnReminder::reminderWithEventStore(stage.store());
    reminder->setCalendar(stage.store()->defaultCalendarForNewReminders());
    reminder->setTitle("Try this lemon tart");
    reminder->setNotes("The pastry rests overnight, so start on Friday.\nhttps://example.org/recipes/lemon-tart");
    const auto settings = make<PnReminderViewControllerSettings>();
    settings->canResizeWindow = true;
    // Each sheet is as wide as the extension's column, whatever its one row would ask for.
    const auto sheet = [&]<class Inspector>(std::type_identity<Inspector>) {
        const auto view = inspect<Inspector>(stage, reminder, settings)->view();
        view->addConstraint(view->widthAnchor().constraintEqualToConstant(shareSheetWidth));
        return view;
    };
    stage.showRows(
        {
            {"List", sheet(std::type_identity<PnShareSheetReminderCalendarViewController>())},
            {"Title", sheet(std::type_identity<PnShareSheetReminderTitleViewController>())},
            {"Notes", sheet(std::type_identity<PnShareSheetReminderNotesViewController>())},
        },
        shareSheetWidth);
});

const Scene calendarPopover("calendar-popover", [](Stage& stage) {
    const auto info = stage.keep(make<DlmCalendarInfoViewController>());
    const auto content = make<UxView>();
    const auto button = UxButton::buttonWithTitle("Sport");
    // The button's action holds this closure, so the closure must not hold the button in turn: a
    // strong reference would keep both alive for each other. info is a raw pointer to an object
    // that the stage keeps, and the closure is tied to it through weakly.
    const auto open = weakly(info.get(), [info = info.get(), store = stage.store(), anchor = Weak<UxView>(button)] {
        info->setCalendar(sampleCalendar(*store, "Sport"));
        info->showPopoverRelativeToRect({}, anchor.lock(), UxRectEdge::MaxY);
    });
    button->setAction(open);
    content->addSubview(button);
    DlmAutoLayout::alignView(button, content, UxLayoutAttribute::CenterX);
    DlmAutoLayout::alignView(button, content, UxLayoutAttribute::Top, 20);
    content->setTranslatesAutoresizingMaskIntoConstraints(true);
    stage.show(content, {380, 260});
    // Layout runs before the popover opens, since the popover is placed by the button. The direct
    // call then does what a click would.
    stage.window()->layoutIfNeeded();
    open();
});

}
}
