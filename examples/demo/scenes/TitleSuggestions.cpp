/*
 * Opens an event inspector and types one letter into its title, so that the suggestions appear.
 * The host must be attached before the event is set and the view shown, since it answers whether
 * suggestions should detect times.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Scene.h"
#include "basework/UxRunLoop.h"
#include "basework/dates/UxCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

namespace dayloom::demo {
namespace {

// One object fills both roles that the inspector asks for, window controller and application
// delegate.
struct Host : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool wantsTimeDetectionForSuggestions() override { return true; }
};

const Scene titleSuggestions("title-suggestions", [](Stage& stage) {
    constexpr UxTimeInterval hour = 3600;
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto host = stage.keep(make<Host>());
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);

    const auto event = PnEvent::eventWithEventStore(stage.store());
    event->setCalendar(stage.store()->acquireDefaultCalendarForNewEvents());
    // 13 * 3600 = 46800 seconds after the start of today, so the event runs from 13:00 to 14:00 on
    // an ordinary day.
    event->setStartDate(UxCalendar::currentCalendar().startOfUnit(UxCalendarUnit::Day, UxDate::now()) + 13 * hour);
    event->setEndDate(*event->startDate() + hour);
    inspector->setObject(event);
    stage.show(inspector->view(), {300, 360});

    // As if the user had begun to type a title that the store knows.
    const auto field = inspector->titleGadget()->titleGadget()->titleField();
    stage.window()->layoutIfNeeded();
    // Selecting the text starts editing, which gives the field the editor that the next line types
    // into.
    field->selectText();
    field->currentEditor()->insertText("L");
    UxRunLoop::runUntilIdle();
});

}
}
