#pragma once

#include <string_view>

namespace dayloom {

enum class ZebPerfPhase { Start = 0, End = 1, Intermediate = 2 };

/// Traces a performance mark with the real time since its start, when the category is being traced.
void ZebPerfLog(std::string_view category, ZebPerfPhase phase, std::string_view mark);

/// A performance mark whose category is its own name: put the flag on the logger's white list to see it.
void ZebFlagForProfiling(std::string_view flag, ZebPerfPhase phase);

/// Starts a performance mark and ends it with the scope. Both texts must outlive it.
class [[nodiscard]] ZebPerfScope {
public:
    ZebPerfScope(std::string_view category, std::string_view mark);
    ZebPerfScope(const ZebPerfScope&) = delete;
    ~ZebPerfScope();

private:
    std::string_view _category;
    std::string_view _mark;
};

}
