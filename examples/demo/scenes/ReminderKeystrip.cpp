#include "Dayloom/keystrip/DlmReminderTimeWheelViewController.h"
#include "Scene.h"
#include "basework/UxClock.h"

namespace dayloom::demo {
namespace {

const Scene reminderKeystrip("keystrip-reminder", [](Stage& stage) {
    const auto wheel =
        stage.keep(make<DlmReminderTimeWheelViewController>(Weak<DlmReminderTimeWheelViewControllerDelegate>()));
    wheel->setSelectionDate(UxClock::now());
    const auto view = wheel->view();
    view->addConstraint(view->widthAnchor().constraintEqualToConstant(500));
    stage.showRows({{"Time", view}}, 500);
});

}
}
