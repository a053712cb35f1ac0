#include "Dayloom/DlmDateScrubberKeystrip.h"
#include "Figure.h"
#include "basework/UxClock.h"
#include "basework/dates/UxCalendar.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "paneforge/windows/UxWindow.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure scrubberJumpFigure("scrubber_jump", "scrubberJump", "plainForm", 1);

/// A calendar window in its day view that jumps between two dates.
struct DayView : DlmDateScrubberKeystripDelegate {
    long daysPerWeek() override { return 7; }
    long firstDayOfWeek() override { return 0; }
    std::string currentViewName() override { return "Daily"; }
    std::optional<UxDate> titleDateInCanvas() override { return date; }
    void goToDate(UxDate target) override { date = target; }

    std::optional<UxDate> date = UxClock::now();
};

/// Longer than any glide of the scrubber.
constexpr UxTimeInterval glideTime = 0.5;

/// The daily scrubber told to select a date 15 years away, which moves its origin and reloads all four scrubbers,
/// its glide run to the end on the clock, and the bar laid out and painted.
void scrubberJump(benchmark::State& state)
{
    UxClock::stopAt(UxClock::now());
    const auto host = std::make_shared<DayView>();
    const auto strip = make<DlmDateScrubberKeystrip>(host);
    const auto window = make<UxWindow>(UxRect{0, 0, 900, 120});
    window->setKeystrip(strip->keystrip());
    window->makeKeyAndOrderFront();
    const auto bar = UxKeystripBar::shared();
    bar->setEnabled(true);
    strip->updateKeystrip();
    bar->update();
    const auto barWindow = bar->window();
    if (!barWindow || strip->activeScrubber()->window() != barWindow)
        return state.SkipWithError("the bar does not show the scrubber");
    barWindow->displayIfNeeded();

    const auto today = UxCalendar::currentCalendar().startOfDayForDate(UxClock::now());
    const UxDate dates[] = {UxCalendar::currentCalendar().dateByAddingUnit(UxCalendarUnit::Year, 15, today), today};
    std::size_t next = 0;
    for (auto _ : state) {
        strip->setSelectedDate(dates[next]);
        next = 1 - next;
        UxClock::advance(glideTime);
        barWindow->displayIfNeeded();
    }
    const auto& scrubber = strip->activeScrubber();
    if (scrubber->selectedIndex() != DlmDateScrubberKeystrip::originIndex
        || !scrubber->itemViewForItemAtIndex(DlmDateScrubberKeystrip::originIndex))
        state.SkipWithError("the jump did not move the origin");
    bar->setEnabled(false);
}
BENCHMARK(scrubberJump)->Unit(benchmark::kMillisecond);

}
}
