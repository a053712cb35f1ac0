/*
 * Runs the benchmarks and prints, for each figure whose two benchmarks both gave a result, its
 * name, the ratio of measured to yardstick, and its budget, which is shown but not enforced.
 * Figures register themselves as they are constructed, main turns the filter into a pattern of
 * benchmark names, and Recorder collects the results as runs are reported. A first argument that
 * starts with the first paint option bypasses all this.
 */
#include "Figure.h"
#include "FirstPaint.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

namespace dayloom {
namespace {

// A local static, since figures in other source files are constructed before main in no fixed
// order, and the list must exist for the first of them.
std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

/// Keeps the best result of each benchmark, since other work on the machine can only make a run slower.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            ConsoleReporter::ReportRuns({run});
            const auto counter = run.counters.find("value");
            const double result =
                counter != run.counters.end() ? counter->second.value : run.real_accumulated_time / run.iterations;
            // The key leaves out options such as a minimum time, so that it matches a figure's
            // name for it, as in "dayFetch/1000".
            const auto& name = run.run_name;
            auto& best = results.try_emplace(name.function_name + (name.args.empty() ? "" : "/" + name.args), result)
                             .first->second;
            best = std::min(best, result);
        }
    }

    std::map<std::string, double> results;
};

std::string benchmarksFor(const std::string& filter)
{
    // The filter old_series becomes ^(seriesFetch/10957|seriesFetch/7)(/[a-z].*)?$, whose tail
    // admits options but no further number. An empty filter matches every figure; one that matches
    // none is used as a pattern itself.
    std::string names;
    for (const auto& figure : figures()) {
        if (figure.name.find(filter) != std::string::npos)
            names += (names.empty() ? "" : "|") + figure.measured + "|" + figure.yardstick;
    }
    return names.empty() ? filter : "^(" + names + ")(/[a-z].*)?$";
}

}

Figure::Figure(std::string name, std::string measured, std::string yardstick, double budget)
    : name(std::move(name))
    , measured(std::move(measured))
    , yardstick(std::move(yardstick))
    , budget(budget)
{
    figures().push_back(*this);
}

}

int main(int argc, char** argv)
{
    using namespace dayloom;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && std::string_view(argv[1]).starts_with(firstPaintOption))
        return firstPaint(std::string_view(argv[1]).substr(firstPaintOption.size()), argv[2], 1, argv);
    // Initialize takes its own flags out of argv, which leaves the filter first.
    benchmark::Initialize(&argc, argv);
    const std::string filter = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);

    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder, benchmarksFor(filter));
    std::puts("");
    for (const auto& figure : figures()) {
        if (recorder.results.contains(figure.measured) && recorder.results.contains(figure.yardstick)) {
            std::printf("%s %.3g %g\n", figure.name.c_str(),
                recorder.results[figure.measured] / recorder.results[figure.yardstick], figure.budget);
        }
    }
}
