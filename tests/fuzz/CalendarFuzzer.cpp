/*
 * Reads the whole input as iCalendar data and traps if a busy time comes out with an empty address
 * or a span that does not end after it begins.
 */
#include "zeblink/ZebICalendarPrivate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dayloom;
    for (const auto& [address, spans] : ical::busyTimesInCalendarData({reinterpret_cast<const char*>(data), size})) {
        if (address.empty())
            __builtin_trap();
        // A span that is read ends after it begins.
        for (const auto& span : spans) {
            // Equal dates trap as well.
            if (!(span.range.startDate < span.range.endDate))
                __builtin_trap();
        }
    }
    return 0;
}
