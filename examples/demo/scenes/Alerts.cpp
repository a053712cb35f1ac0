#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "SampleData.h"
#include "Scene.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"
#include "pendra/PnStructuredLocation.h"

namespace dayloom::demo {
namespace {

constexpr double inspectorWidth = 300;
constexpr UxTimeInterval minutes = 60;

Ref<PnAlarm> alarmBefore(UxTimeInterval offset)
{
    return PnAlarm::alarmWithRelativeOffset(-offset);
}

/// An event of the sample week, on its own calendar's account, whose alarms the scene sets.
Ref<PnEvent> eventWithAlarms(Stage& stage, const std::string& title, std::vector<Ref<PnAlarm>> alarms)
{
    const auto event = sampleEvent(*stage.store(), title);
    for (const auto& alarm : event->alarms())
        event->removeAlarm(alarm);
    for (const auto& alarm : alarms)
        event->addAlarm(alarm);
    return event;
}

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
    lunch->calendar()->source()->setDefaultAlarmOffset(-15 * minutes);
    auto byDefault = lunch->defaultAlarms().front();
    const auto mail = alarmBefore(30 * minutes);
    mail->setEmailAddress("me@example.org");
    for (const auto& alarm : {byDefault, mail, alarmBefore(10 * minutes)})
        lunch->addAlarm(alarm);
    lunch->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Enabled);

    const auto travel =
        eventWithAlarms(stage, "Design review", {alarmBefore(30 * minutes), alarmBefore(120 * minutes)});
    travel->setTravelTime(20 * minutes);

    const auto plus = eventWithAlarms(stage, "Roadmap workshop", {alarmBefore(5 * minutes)});

    const auto views = {expandedInspector(stage, none), expandedInspector(stage, lunch),
        expandedInspector(stage, travel), expandedInspector(stage, plus)};
    std::vector<std::pair<std::string, Ref<UxView>>> rows;
    const char* captions[] = {"None", "Default, time to leave, e-mail", "Travel time", "\u201c+\u201d"};
    std::size_t index = 0;
    for (const auto& inspector : views)
        rows.emplace_back(captions[index++], inspector->view());
    stage.showRows(rows, inspectorWidth);
    if (const auto rowsOfPlus = alertRowsOf(*std::data(views)[3]); rowsOfPlus && !rowsOfPlus->alarmGadgets().empty())
        rowsOfPlus->alarmGadgets().front()->showAddAlarmView();
});

}
}
