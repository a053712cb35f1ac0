#pragma once

#include "basework/UxFormat.h"
#include "basework/UxHandle.h"
#include "basework/dates/UxDate.h"

#include <set>
#include <source_location>

namespace dayloom {

enum class ZebLogLevel { Tracing = 0, Warning = 1, Error = 2 };

struct ZebLogEntry {
    std::string category;
    ZebLogLevel level;
    std::string function;
    UxDate date;
    std::string message;
};

/// Messages below this level are dropped. Starts as `Warning`.
ZebLogLevel ZebLogCurrentLevel();
void ZebLogSetCurrentLevel(ZebLogLevel level);

/// The categories that are written at every level. Starts as the comma-separated variable `DAYLOOM_LOG`.
std::set<std::string, std::less<>> ZebLogWhiteList();
void ZebLogSetWhiteList(std::set<std::string, std::less<>> categories);

/// Sends messages to the writer in place of the previous one (at first, standard error) until the handle ends.
UxHandle ZebLogRedirect(std::function<void(const ZebLogEntry&)> writer);

bool ZebLogIsEnabled(std::string_view category, ZebLogLevel level);
/// Writes the entry whatever its level.
void ZebLogActual(const ZebLogEntry& entry);

/// The calls that led to this one, innermost first, one a line, named as far as the binary tells.
std::string ZebCallStackSymbols();

/// A format that remembers the function it was written in.
struct ZebLogFormat {
    ZebLogFormat(const char* text, std::source_location location = std::source_location::current())
        : text(text)
        , function(location.function_name())
    {
    }

    const char* text;
    const char* function;
};

/// Formats and writes a message, if its level or category is wanted. Safe on any thread.
template<class... Arguments>
void ZebLog(std::string_view category, ZebLogLevel level, ZebLogFormat format, const Arguments&... arguments)
{
    if (ZebLogIsEnabled(category, level)) {
        ZebLogActual({std::string(category), level, format.function, UxDate::now(),
            stringWithFormat(format.text, arguments...)});
    }
}

}
