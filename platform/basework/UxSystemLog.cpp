/*
 * Passes each line to the current writer, or to syslog without one, under the mutex that also
 * guards changes of writer.
 */
#include "basework/UxSystemLog.h"

#include <mutex>
#include <string>
#include <syslog.h>

namespace dayloom {
namespace {

std::mutex writerMutex;
std::function<void(std::string_view)> currentWriter;

}

void UxSystemLog(std::string_view line)
{
    const std::lock_guard lock(writerMutex);
    // Runs under the lock, so the writer must not log here itself.
    if (currentWriter)
        return currentWriter(line);
    const std::string text(line);
    syslog(LOG_USER | LOG_NOTICE, "%s", text.c_str());
}

UxHandle UxSystemLogRedirect(std::function<void(std::string_view)> writer)
{
    const std::lock_guard lock(writerMutex);
    auto previous = std::exchange(currentWriter, std::move(writer));
    // Nested redirects must end in reverse order, as each restores the writer it replaced.
    return UxHandle([previous = std::move(previous)]() mutable {
        const std::lock_guard lock(writerMutex);
        currentWriter = std::move(previous);
    });
}

}
