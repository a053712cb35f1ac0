/*
 * Checks which log entries get through, what they look like, and that entries from several threads
 * stay whole. CapturedLog collects the entries, and messagesIn() turns them into short lines that
 * can be compared at once. The level and the white list are set through free functions and outlive
 * a test, so the fixture puts them back afterwards.
 */
#include "support/Surroundings.h"
#include "zebcore/ZebPerfLog.h"
#include "zebcore/ZebUsageReports.h"

#include <gmock/gmock.h>
#include <thread>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Gives each entry as category, level number and message, such as "a 1 kept and 2". Tracing is 0,
// Warning 1 and Error 2.
std::vector<std::string> messagesIn(const CapturedLog& log)
{
    std::vector<std::string> messages;
    for (const auto& entry : log.entries)
        messages.push_back(entry.category + " " + std::to_string(static_cast<int>(entry.level)) + " " + entry.message);
    return messages;
}

struct Logger : testing::Test {
    ~Logger() override
    {
        ZebLogSetCurrentLevel(ZebLogLevel::Warning);
        ZebLogSetWhiteList({});
    }

    CapturedLog log;
};

TEST_F(Logger, WritesWhatItsLevelOrItsWhiteListLetThrough)
{
    ZebLog("a", ZebLogLevel::Tracing, "dropped");
    ZebLog("a", ZebLogLevel::Warning, "%@ and %d", "kept", 2);
    // A listed category passes whatever its level: "b" gets through at Tracing although the
    // current level is Warning. Others still need the level, so "a" at Warning is dropped once the
    // level is Error.
    ZebLogSetWhiteList({"b"});
    ZebLog("b", ZebLogLevel::Tracing, "listed");
    ZebLogSetCurrentLevel(ZebLogLevel::Error);
    ZebLog("a", ZebLogLevel::Warning, "below the level");
    ZebLog("a", ZebLogLevel::Error, "at the level");
    EXPECT_THAT(messagesIn(log), ElementsAre("a 1 kept and 2", "b 0 listed", "a 2 at the level"));

    // Each entry says where it was written, and when by the one clock.
    EXPECT_THAT(log.entries[0].function, testing::HasSubstr("WritesWhatItsLevelOrItsWhiteListLetThrough"));
    EXPECT_EQ(log.entries[0].date, startOfTest);
}

TEST_F(Logger, PerformanceMarksAndUsageReportsAreTracedOnlyWhenAskedFor)
{
    // Marks and usage reports are written at level 0, below the usual Warning, so nothing appears
    // until their categories are listed.
    ZebPerfLog("profile.x", ZebPerfPhase::Start, "open");
    tq_log_calendar_suggestions(true, 2);
    EXPECT_TRUE(log.entries.empty());

    // The inner block matters: the scope writes its start when built and its end when destroyed,
    // so the end must come before the next flag is written.
    ZebLogSetWhiteList({"profile.x", "profile.calendar.inspector.updateWithChanges", std::string(ZebLogUsage)});
    {
        const ZebPerfScope scope("profile.x", "PnViewController commit");
        ZebPerfLog("profile.x", ZebPerfPhase::Intermediate, "PnViewController commit");
    }
    ZebFlagForProfiling("profile.calendar.inspector.updateWithChanges", ZebPerfPhase::Start);
    tq_log_calendar_suggestions(true, 2);
    const auto messages = messagesIn(log);
    // The checks below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0], "profile.x 0 PnViewController commit: start");
    EXPECT_THAT(messages[1], testing::MatchesRegex("profile.x 0 PnViewController commit: mark after [0-9.]+ ms"));
    EXPECT_THAT(messages[2], testing::MatchesRegex("profile.x 0 PnViewController commit: end after [0-9.]+ ms"));
    EXPECT_EQ(messages[3],
        "profile.calendar.inspector.updateWithChanges 0 profile.calendar.inspector.updateWithChanges: start");
    EXPECT_EQ(messages[4], std::string(ZebLogUsage) + " 0 suggestions: chosen 1, index 2");
}

TEST_F(Logger, ThreadsWriteWholeEntries)
{
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        // The thread number is captured by value, since the loop goes on changing its variable
        // while the thread runs.
        threads.emplace_back([thread] {
            for (int line = 0; line < 50; ++line)
                ZebLog("threads", ZebLogLevel::Error, "%d:%d", thread, line);
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Four threads of 50 lines make 200 entries. Their order is left open; only the count and the
    // unbroken form of each message are checked.
    ASSERT_EQ(log.entries.size(), 200u);
    for (const auto& entry : log.entries)
        EXPECT_THAT(entry.message, testing::MatchesRegex("[0-3]:[0-9]+"));
}

}
}
