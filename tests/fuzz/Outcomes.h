#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The programs that link the whole library are not instrumented for coverage, so what an input leads to steers the
// engine instead: an input that has an outcome not seen before joins the corpus.
namespace dayloom::fuzz {

constexpr std::size_t outcomesPerQuestion = 16;
__attribute__((
    section("__libfuzzer_extra_counters"), used)) inline std::uint8_t outcomes[64 * outcomesPerQuestion] = {};

/// Counts what a question came to: a small number, such as how many records an input gave, or a kind.
inline void mark(std::size_t question, std::size_t outcome)
{
    const auto index = question * outcomesPerQuestion + std::min(outcome, outcomesPerQuestion - 1);
    ++outcomes[index % std::size(outcomes)];
}

/// A check that failed: ends the run with the input that broke it.
inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

}
