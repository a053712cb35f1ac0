#include "Dayloom/keystrip/DlmDatePickerKeystrip.h"
#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "Figure.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxKeystripRangeView.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "paneforge/windows/UxWindow.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure stripDragFigure("strip_drag_frame", "stripDragFrame", "plainForm", 0.5);

/// Keeps the dates, as the event's strip does.
struct KeepingDates : DlmDatePickerKeystripDelegate {
    void datePickerTimeIsChanging() override
    {
        start = strip->startDate();
        end = strip->endDate();
    }
    void datePickerTimeChanged() override {}
    void datePickerAllDayChanged() override {}
    bool allDayModificationsAllowed() override { return true; }

    DlmDatePickerKeystrip* strip = nullptr;
    std::optional<UxDate> start;
    std::optional<UxDate> end;
};

/// The bar of a window this wide gives the picker some 1,000 points beside the All Day toggle.
constexpr double windowWidth = 1090;
/// Long enough that twelve-hour items show it, with the end held against the trailing handle.
constexpr UxTimeInterval eventLength = 4 * 86400;
/// Frames of one drag before it is begun again, so that it stays at twelve-hour items.
constexpr int framesPerDrag = 100;

/// One periodic event of a drag held against the trailing handle: the positions and dates, the delegate told, the
/// range's constraints made again, the items narrowed, and the strip laid out and painted.
void stripDragFrame(benchmark::State& state)
{
    UxClock::stopAt(UxClock::now());
    const auto keeper = std::make_shared<KeepingDates>();
    const auto strip = make<DlmDatePickerKeystrip>(keeper);
    keeper->strip = strip.get();
    strip->setBarStyle(static_cast<int>(DlmDatePickerKeystrip::BarStyle::AllDayToggle));
    const auto& picker = strip->eventTimeController();
    const auto window = make<UxWindow>(UxRect{0, 0, windowWidth, 120});
    window->setKeystrip(strip->keystrip());
    window->makeKeyAndOrderFront();
    const auto bar = UxKeystripBar::shared();
    bar->setEnabled(true);
    bar->update();
    const auto view = picker->view();
    const auto barWindow = bar->window();
    if (!barWindow || !view->window())
        return state.SkipWithError("the bar does not show the picker");
    const double stripWidth = view->frame().width;

    const auto touch = [&](UxTouchPhase phase, double x) {
        UxEvent event;
        event.type = UxEventType::DirectTouch;
        event.touchPhase = phase;
        event.locationInWindow = view->convertPointToView({x, 15}, nullptr);
        return event;
    };
    const auto beginDrag = [&] {
        const auto start = UxClock::now() + 86400;
        strip->setStartDate(start);
        strip->setEndDate(start + eventLength);
        strip->updateKeystrip();
        barWindow->displayIfNeeded();
        const auto range = picker->rangeView()->convertRectToView(picker->rangeView()->bounds(), view.get());
        picker->touchesBeganWithEvent(touch(UxTouchPhase::Began, range.maxX() - 2));
        picker->touchesMovedWithEvent(touch(UxTouchPhase::Moved, stripWidth - 10));
        barWindow->displayIfNeeded();
    };
    beginDrag();
    if (picker->accordionViewController()->level() != 4)
        return state.SkipWithError("the event is not shown in twelve-hour items");

    int frames = 0;
    for (auto _ : state) {
        UxClock::advance(0.01);
        barWindow->displayIfNeeded();
        if (++frames % framesPerDrag == 0) {
            state.PauseTiming();
            picker->touchesEndedWithEvent(touch(UxTouchPhase::Ended, stripWidth - 10));
            beginDrag();
            state.ResumeTiming();
        }
    }
    state.counters["views"] = static_cast<double>(picker->accordionViewController()->stackView()->views().size()) * 12;
    picker->touchesEndedWithEvent(touch(UxTouchPhase::Ended, stripWidth - 10));
    bar->setEnabled(false);
}
BENCHMARK(stripDragFrame)->Unit(benchmark::kMillisecond);

}
}
