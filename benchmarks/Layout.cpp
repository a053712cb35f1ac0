/*
 * Times the constraint layout in two ways: how the cost grows from 100 to 1,000 views that do not
 * depend on each other, and what changing one constant costs compared with building the same
 * connected row anew. fillWithRow makes the constraints for all three benchmarks.
 */
#include "Figure.h"
#include "paneforge/views/UxView.h"

#include <benchmark/benchmark.h>

namespace dayloom {
namespace {

// Arg adds its value to the benchmark's name after a slash, so these two are the runs of
// independentViews with 1,000 and with 100 views.
const Figure growth("layout_growth", "independentViews/1000", "independentViews/100", 12);
const Figure edit("layout_edit", "editConnectedSystem", "buildConnectedSystem", 0.05);

/// Fills the container with a row of views, each tied to the one before by one of its four constraints.
/// Answers the width constraint of the middle one.
Ref<UxLayoutConstraint> fillWithRow(UxView& container, int count)
{
    // Stays null when count is 0. With 125 views it is the width at index 62, which has as many
    // views before it as after it.
    Ref<UxLayoutConstraint> middle;
    // The first view is tied to the container's leading edge, each later one to the trailing edge
    // of its predecessor, so a change of one width moves everything after it.
    auto edge = container.leadingAnchor();
    for (int index = 0; index < count; ++index) {
        const auto view = make<UxView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container.addSubview(view);
        const auto width = view->widthAnchor().constraintEqualToConstant(10, UxLayoutPriorityDefaultHigh);
        container.addConstraints({view->leadingAnchor().constraintEqualTo(edge, 2), width,
            view->topAnchor().constraintGreaterThanOrEqualTo(container.topAnchor(), 2),
            view->bottomAnchor().constraintEqualTo(container.bottomAnchor(), -2, UxLayoutPriorityDefaultLow)});
        edge = view->trailingAnchor();
        middle = index == count / 2 ? width : middle;
    }
    return middle;
}

void independentViews(benchmark::State& state)
{
    Ref<UxView> root;
    for (auto _ : state) {
        // Making the views and releasing them is not laying them out.
        state.PauseTiming();
        root = make<UxView>();
        root->layoutSubtreeIfNeeded();
        for (int index = 0; index < state.range(); ++index) {
            const auto view = make<UxView>(UxRect{0, 0, 100, 20});
            root->addSubview(view);
            // Each view's five children are tied only to each other and to that view, so no
            // constraint links one row to another.
            fillWithRow(*view, 5);
        }
        state.ResumeTiming();
        root->layoutSubtreeIfNeeded();
    }
}
BENCHMARK(independentViews)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void buildConnectedSystem(benchmark::State& state)
{
    for (auto _ : state) {
        const auto root = make<UxView>(UxRect{0, 0, 2000, 20});
        fillWithRow(*root, 125);
        root->layoutSubtreeIfNeeded();
    }
}
BENCHMARK(buildConnectedSystem)->Unit(benchmark::kMicrosecond);

void editConnectedSystem(benchmark::State& state)
{
    const auto root = make<UxView>(UxRect{0, 0, 2000, 20});
    const auto width = fillWithRow(*root, 125);
    root->layoutSubtreeIfNeeded();
    for (auto _ : state) {
        // Goes from 10 to 20 and back to 10, so that each pass really changes the constant and
        // leaves something to lay out.
        width->setConstant(30 - width->constant());
        root->layoutSubtreeIfNeeded();
    }
}
BENCHMARK(editConnectedSystem)->Unit(benchmark::kMicrosecond);

}
}
