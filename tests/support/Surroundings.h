#pragma once

#include "basework/dates/UxDate.h"
#include "zebcore/ZebLog.h"

#include <filesystem>
#include <mutex>
#include <vector>

namespace dayloom {

/// Wednesday, 10 June 2026, 09:00 UTC: where the clock stands at the start of every test.
inline constexpr UxDate startOfTest = UxDate::withTimeIntervalSince1970(1781082000);

/// An empty folder that belongs to the running test and is removed after it.
std::filesystem::path scratchFolder();

/// Collects what is logged while it lives. Without one, a logged layout conflict fails the test.
struct CapturedLog {
    CapturedLog();
    /// Safe while other threads log.
    bool contains(std::string_view text) const;

    std::vector<ZebLogEntry> entries;
    /// Any thread may log; the entries are added one at a time.
    mutable std::mutex mutex;
    UxHandle redirection;
};

/// Runs a bus of the test's own, which takes connections once this returns, until the handle ends. Ending it waits
/// for the bus to be gone, so that nothing of it is left to meet the next test. An empty handle when it cannot start.
UxHandle startPrivateBus(const std::string& address);

/// Keeps the process away from the user's home, desktop, locale and zone. Call it before making the application.
void isolateProcess();
/// Runs the tests, each in the same fresh surroundings.
int runAllTests(int argc, char** argv);
/// Ends the process with the tests' result, once the application is gone.
[[noreturn]] void endTests(int result);

}
