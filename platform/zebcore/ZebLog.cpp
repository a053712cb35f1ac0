/*
 * Filters messages by level and category and passes them to one replaceable writer. The level,
 * white list and writer sit in a single process-wide Logger, and each function that touches them
 * takes its mutex. Callers ask ZebLogIsEnabled first, because ZebLogActual does no filtering.
 */
#include "zebcore/ZebLog.h"

#include "basework/UxString.h"

#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <memory>
#include <mutex>

namespace dayloom {
namespace {

void writeToStandardError(const ZebLogEntry& entry)
{
    constexpr const char* levelNames[] = {"trace", "warning", "error"};
    // The function name is cut at its first parenthesis, so "void f(int)" prints as "void f".
    std::fprintf(stderr, "%.3f %s [%s] %s (%s)\n", entry.date.timeIntervalSince1970(),
        levelNames[static_cast<int>(entry.level)], entry.category.c_str(), entry.message.c_str(),
        entry.function.substr(0, entry.function.find('(')).c_str());
}

struct Logger {
    Logger()
    {
        if (const char* categories = std::getenv("DAYLOOM_LOG")) {
            for (auto& category : componentsSeparatedBy(categories, ","))
                whiteList.insert(std::move(category));
        }
    }

    // Recursive because the writer runs with the lock held: a writer that logs or reads the level
    // on the same thread would otherwise deadlock.
    std::recursive_mutex mutex;
    ZebLogLevel level = ZebLogLevel::Warning;
    std::set<std::string, std::less<>> whiteList;
    std::function<void(const ZebLogEntry&)> writer = writeToStandardError;
};

Logger& logger()
{
    // Never destroyed, so code that logs during static destruction still finds it.
    static auto& instance = *new Logger;
    return instance;
}

}

ZebLogLevel ZebLogCurrentLevel()
{
    const std::lock_guard lock(logger().mutex);
    return logger().level;
}

void ZebLogSetCurrentLevel(ZebLogLevel level)
{
    const std::lock_guard lock(logger().mutex);
    logger().level = level;
}

std::set<std::string, std::less<>> ZebLogWhiteList()
{
    const std::lock_guard lock(logger().mutex);
    return logger().whiteList;
}

void ZebLogSetWhiteList(std::set<std::string, std::less<>> categories)
{
    const std::lock_guard lock(logger().mutex);
    logger().whiteList = std::move(categories);
}

UxHandle ZebLogRedirect(std::function<void(const ZebLogEntry&)> writer)
{
    const std::lock_guard lock(logger().mutex);
    // Each handle puts back the writer it displaced, so nested redirections must end in reverse
    // order.
    return UxHandle([previous = std::exchange(logger().writer, std::move(writer))] {
        const std::lock_guard lock(logger().mutex);
        logger().writer = previous;
    });
}

bool ZebLogIsEnabled(std::string_view category, ZebLogLevel level)
{
    const std::lock_guard lock(logger().mutex);
    // At level Warning, an Error passes for any category, but a Tracing message needs its category
    // on the list.
    return logger().level <= level || logger().whiteList.contains(category);
}

void ZebLogActual(const ZebLogEntry& entry)
{
    const std::lock_guard lock(logger().mutex);
    logger().writer(entry);
}

std::string ZebCallStackSymbols()
{
    void* frames[64];
    const int count = backtrace(frames, std::size(frames));
    // The array and its strings are one malloc block, freed once. It is null on failure, and the
    // text is then empty.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // The first frame is this function.
    for (int index = 1; symbols && index < count; ++index) {
        text += symbols.get()[index];
        text += '\n';
    }
    return text;
}

}
