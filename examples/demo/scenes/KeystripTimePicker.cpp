/*
 * Lays out six time pickers in labelled rows, each with its own start and end, and gives the
 * window a date strip for the shared bar. The dates come from one calendar, read after the active
 * time zone is set, because the start of a day and the hours counted from it depend on the zone.
 * The pickers share one delegate that supplies the working hours, while the strip has a delegate
 * of its own.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmDatePickerKeystrip.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "Scene.h"
#include "basework/UxClock.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "zebcore/ZebChronometry.h"

namespace dayloom::demo {
namespace {

struct WorkingDay : UxObject, DlmEventTimeViewControllerDelegate {
    int beginningWorkHour() override { return 9; }
    int endingWorkHour() override { return 17; }
};

/// Takes what the bar's strip is given, as an event would.
struct Dates : UxObject, DlmDatePickerKeystripDelegate {
    void datePickerTimeIsChanging() override {}
    void datePickerTimeChanged() override {}
    void datePickerAllDayChanged() override {}
    bool allDayModificationsAllowed() override { return true; }
};

constexpr double pickerWidth = 700;
constexpr double bandInset = 5;

/// The picker on a band of the strip's colour, as the bar shows it.
Ref<UxView> band(Stage& stage, const Ref<WorkingDay>& workingDay, UxDate start, UxDate end, bool allDay = false)
{
    // The function returns only the view, so the stage holds on to the controller that drives it.
    const auto picker = stage.keep(make<DlmEventTimeViewController>(workingDay));
    picker->setStartDate(start);
    picker->setEndDate(end);
    picker->setAllDay(allDay);
    const auto view = picker->view();

    const auto band = make<UxView>();
    band->setAppearance(make<UxAppearance>(UxAppearanceNameDark));
    band->layer()->setBackgroundColor(UxColor::withWhite(0.08));
    band->layer()->setCornerRadius(6);
    band->addSubview(view);
    // The trailing and bottom constraints run from the band to the picker, which keeps the inset
    // positive on all four sides. The band comes out 700 + 2 × 5 = 710 wide, the width passed to
    // showRows below.
    UxLayoutConstraint::activateConstraints({
        view->leadingAnchor().constraintEqualTo(band->leadingAnchor(), bandInset),
        band->trailingAnchor().constraintEqualTo(view->trailingAnchor(), bandInset),
        view->topAnchor().constraintEqualTo(band->topAnchor(), bandInset),
        band->bottomAnchor().constraintEqualTo(view->bottomAnchor(), bandInset),
        view->widthAnchor().constraintEqualToConstant(pickerWidth),
    });
    picker->updateView();
    return band;
}

const Scene timePicker("keystrip-time-picker", [](Stage& stage) {
    // The change days are those of New York, whatever zone the host was given.
    ZebChronometry::setActiveTimeZone(UxTimeZone::withName("America/New_York"));
    const auto calendar = ZebChronometry::activeCalendar();
    const auto today = calendar.startOfDayForDate(UxDate::now());
    // Counts from the start of the given day: on a day without a clock change, at(today, 8, 30) is
    // 8:30.
    const auto at = [&](UxDate day, int hour, int minute = 0) {
        return dateByAddingMinutes(dateByAddingHours(day, hour, calendar), minute, calendar);
    };
    const auto day = [&](int days) { return dateByAddingDays(today, days, calendar); };
    const auto workingDay = stage.keep(make<WorkingDay>());

    UxDateComponents fallBack;
    fallBack.year = 2026;
    fallBack.month = 11;
    fallBack.day = 1;
    // The first Sunday of November 2026, when New York's clocks go from 2:00 back to 1:00. The
    // date is fixed so that this row has its 25-hour day whenever the scene runs.
    const auto changeDay = calendar.dateFromComponents(fallBack);

    // An all-day end is the midnight after the last day: day(1) to day(4) covers days 1, 2 and 3.
    stage.showRows(
        {
            {"One hour, in the working day", band(stage, workingDay, at(today, 10), at(today, 11))},
            {"Early in the morning", band(stage, workingDay, at(today, 7), at(today, 8, 30))},
            {"A day and a half", band(stage, workingDay, at(today, 18), at(day(2), 6))},
            {"Most of a week", band(stage, workingDay, at(day(1), 9), at(day(5), 17))},
            {"All day, three days", band(stage, workingDay, day(1), day(4), true)},
            {"The clocks go back", band(stage, workingDay, at(changeDay, 0, 30), at(changeDay, 3))},
        },
        pickerWidth + 2 * bandInset);

    // The bar shows the first of them with its All Day toggle, as an event's Time popover does.
    const auto strip =
        stage.keep(make<DlmDatePickerKeystrip>(Weak<DlmDatePickerKeystripDelegate>(stage.keep(make<Dates>()))));
    // The strip received its delegate as a weak reference, so it is the stage that keeps the
    // delegate alive.
    strip->setBarStyle(static_cast<int>(DlmDatePickerKeystrip::BarStyle::AllDayToggle));
    strip->setStartDate(at(today, 10));
    strip->setEndDate(at(today, 11));
    strip->updateKeystrip();
    stage.window()->setKeystrip(strip->keystrip());
    UxKeystripBar::shared()->setEnabled(true);
    UxKeystripBar::shared()->update();
});

}
}
