/*
 * Times turning to the next month in the mini month view and in Qt's own calendar widget, both at
 * the same size and over the same span of months. Host is the delegate that answers the view's
 * questions about calendar and dates.
 */
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "Figure.h"
#include "paneforge/windows/UxWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure flip("month_flip", "flipMiniMonth", "flipQtCalendar", 1);

constexpr int side = 240;
/// Both go round the same ten years.
constexpr int monthsInRound = 120;

struct Host : UxObject, DlmMiniMonthViewDelegate {
    UxCalendar calendar() override { return UxCalendar::currentCalendar(); }
    int firstDayOfWeek() override { return 0; }
    UxDate firstDayOfMonthContainingDate(UxDate date) override
    {
        return calendar().startOfUnit(UxCalendarUnit::Month, date);
    }
    std::optional<UxDate> activeDate() override { return chosen; }
    void selectDate(UxDate date) override { chosen = date; }
    void showDate(UxDate date) override { chosen = date; }
    void saveChangesToEvent(const Ref<PnEvent>&) override { chosen.reset(); }

    // Starts as today, follows selectDate and showDate, and is emptied by saveChangesToEvent.
    std::optional<UxDate> chosen = UxDate::now();
};

void flipMiniMonth(benchmark::State& state)
{
    const auto style = make<DlmMiniMonthViewFormatter>();
    style->showsMonthName = style->showsNavigation = style->showsNeighboringDays = style->showsWeekNumbers = true;
    // Six rows hold any month, even one of 31 days that begins on the last day of a week.
    style->minimumNumberOfRows = 6;
    const auto host = make<Host>();
    const auto month = make<DlmDayMiniMonthView>(UxRect{}, style);
    month->setDelegate(host);
    const auto window = make<UxWindow>(UxRect{0, 0, side, side});
    window->setContentView(month);
    window->orderFront();
    QApplication::processEvents();
    int flips = 0;
    for (auto _ : state) {
        // Pass 0 shows the current month, passes 1 to 119 go forward, and pass 120 starts again,
        // so a long run stays within ten years.
        if (flips++ % monthsInRound == 0)
            month->updateWithDate(UxDate::now());
        else
            month->forwardOneMonth();
        window->displayIfNeeded();
    }
}
BENCHMARK(flipMiniMonth)->Unit(benchmark::kMicrosecond);

void flipQtCalendar(benchmark::State& state)
{
    QCalendarWidget calendar;
    calendar.setFixedSize(side, side);
    calendar.show();
    QApplication::processEvents();
    int flips = 0;
    for (auto _ : state) {
        // Counts before testing, since the new widget already shows the current month: the first
        // pass moves on, and the 120th returns.
        if (++flips % monthsInRound == 0)
            calendar.showToday();
        else
            calendar.showNextMonth();
        // The widget paints from the event loop, so this is where its new month is drawn.
        QApplication::processEvents();
    }
}
BENCHMARK(flipQtCalendar)->Unit(benchmark::kMicrosecond);

}
}
