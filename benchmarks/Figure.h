#pragma once

#include <string>

namespace dayloom {

/// A line of the closing report: the result of one benchmark over that of another, and the most it may be.
/// A benchmark's result is its counter "value" when it has one, else its time for one iteration.
struct Figure {
    /// Define figures as constants beside their benchmarks; they register themselves.
    Figure(std::string name, std::string measured, std::string yardstick, double budget);

    std::string name;
    std::string measured;
    std::string yardstick;
    double budget;
};

}
