/*
 * Traces the time elapsed since a named mark started, and costs only the enabled check when its
 * category is not traced. ZebPerfScope and ZebFlagForProfiling both go through ZebPerfLog.
 */
#include "zebcore/ZebPerfLog.h"

#include "zebcore/ZebLog.h"

#include <chrono>
#include <map>

namespace dayloom {

void ZebPerfLog(std::string_view category, ZebPerfPhase phase, std::string_view mark)
{
    if (!ZebLogIsEnabled(category, ZebLogLevel::Tracing))
        return;

    // Per thread and keyed by the mark alone: a mark must start and end on one thread, and two
    // categories using the same mark share its start.
    thread_local std::map<std::string, std::chrono::steady_clock::time_point> starts;
    const auto now = std::chrono::steady_clock::now();
    // A mark with no recorded start is entered now, so it reports 0 ms.
    auto& start = starts.try_emplace(std::string(mark), now).first->second;
    if (phase == ZebPerfPhase::Start) {
        start = now;
        ZebLog(category, ZebLogLevel::Tracing, "%@: start", mark);
    } else {
        ZebLog(category, ZebLogLevel::Tracing, "%@: %@ after %.3f ms", mark,
            phase == ZebPerfPhase::End ? "end" : "mark",
            std::chrono::duration<double, std::milli>(now - start).count());
    }
}

void ZebFlagForProfiling(std::string_view flag, ZebPerfPhase phase)
{
    ZebPerfLog(flag, phase, flag);
}

ZebPerfScope::ZebPerfScope(std::string_view category, std::string_view mark)
    : _category(category)
    , _mark(mark)
{
    ZebPerfLog(_category, ZebPerfPhase::Start, _mark);
}

ZebPerfScope::~ZebPerfScope()
{
    ZebPerfLog(_category, ZebPerfPhase::End, _mark);
}

}
