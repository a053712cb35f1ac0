#include "Dayloom/keystrip/DlmEventTimeViewController.h"
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "Figure.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxKeystripRangeView.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/windows/UxWindow.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

const Figure stripDragFigure("strip_drag_frame", "stripDragFrame", "plainForm", 0.5);

/// Keeps the dates, as the event's strip does.
struct KeepingDates : DlmEventTimeViewControllerDelegate {
    int beginningWorkHour() override { return 9; }
    int endingWorkHour() override { return 17; }
    void eventTimeIsChanging() override
    {
        start = picker->startDate();
        end = picker->endDate();
    }

    DlmEventTimeViewController* picker = nullptr;
    std::optional<UxDate> start;
    std::optional<UxDate> end;
};

constexpr double stripWidth = 1000;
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
    const auto picker = make<DlmEventTimeViewController>(keeper);
    keeper->picker = picker.get();
    const auto content = make<UxView>(UxRect{0, 0, stripWidth + 20, 40});
    const auto view = picker->view();
    content->addSubview(view);
    UxLayoutConstraint::activateConstraints({view->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 10),
        view->topAnchor().constraintEqualTo(content->topAnchor(), 5),
        view->widthAnchor().constraintEqualToConstant(stripWidth)});
    const auto window = make<UxWindow>(UxRect{0, 0, stripWidth + 20, 40});
    window->setContentView(content);
    window->makeKeyAndOrderFront();

    const auto touch = [&](UxTouchPhase phase, double x) {
        UxEvent event;
        event.type = UxEventType::DirectTouch;
        event.touchPhase = phase;
        event.locationInWindow = view->convertPointToView({x, 15}, nullptr);
        return event;
    };
    const auto beginDrag = [&] {
        const auto start = UxClock::now() + 86400;
        picker->setStartDate(start);
        picker->setEndDate(start + eventLength);
        picker->updateView();
        window->displayIfNeeded();
        const auto range = picker->rangeView()->convertRectToView(picker->rangeView()->bounds(), view.get());
        picker->touchesBeganWithEvent(touch(UxTouchPhase::Began, range.maxX() - 2));
        picker->touchesMovedWithEvent(touch(UxTouchPhase::Moved, stripWidth - 10));
        window->displayIfNeeded();
    };
    beginDrag();
    if (picker->accordionViewController()->level() != 4)
        return state.SkipWithError("the event is not shown in twelve-hour items");

    int frames = 0;
    for (auto _ : state) {
        UxClock::advance(0.01);
        window->displayIfNeeded();
        if (++frames % framesPerDrag == 0) {
            state.PauseTiming();
            picker->touchesEndedWithEvent(touch(UxTouchPhase::Ended, stripWidth - 10));
            beginDrag();
            state.ResumeTiming();
        }
    }
    state.counters["views"] = static_cast<double>(picker->accordionViewController()->stackView()->views().size()) * 12;
}
BENCHMARK(stripDragFrame)->Unit(benchmark::kMillisecond);

}
}
