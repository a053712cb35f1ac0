#include "support/Surroundings.h"

#include "basework/UxBundle.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "zebcore/ZebChronometry.h"

#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

std::filesystem::path homeFolder;

class FreshSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        UxClock::stopAt(startOfTest);
        UxTimeZone::setDefaultTimeZone(UxTimeZone::utc());
        UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_US"));
        ZebChronometry::setActiveTimeZone(std::nullopt);
        ZebChronometry::setActiveCalendar(std::nullopt);
        UxBundle::setMainBundleIdentifier(std::nullopt);
        _log = ZebLogRedirect([](const ZebLogEntry& entry) {
            if (entry.category.ends_with(".layout"))
                ADD_FAILURE() << entry.message;
            else
                std::fprintf(stderr, "[%s] %s\n", entry.category.c_str(), entry.message.c_str());
        });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        UxRunLoop::runUntilIdle();
        _log.cancel();
        std::filesystem::remove_all(scratchFolder());
        std::filesystem::remove_all(UxConfigurationFolder());
        std::filesystem::remove_all(UxDataFolder());
    }

    UxHandle _log;
};

}

std::filesystem::path scratchFolder()
{
    const auto folder = homeFolder / "scratch";
    std::filesystem::create_directories(folder);
    return folder;
}

CapturedLog::CapturedLog()
    : redirection(ZebLogRedirect([this](const ZebLogEntry& entry) { entries.push_back(entry); }))
{
}

bool CapturedLog::contains(std::string_view text) const
{
    return std::ranges::any_of(
        entries, [&](const auto& entry) { return entry.message.find(text) != std::string::npos; });
}

void isolateProcess()
{
    // A death test starts this program again and never returns; it uses its parent's folder.
    const char* inherited = std::getenv("DAYLOOM_TEST_HOME");
    auto pattern = (std::filesystem::temp_directory_path() / "dayloom-test-XXXXXX").string();
    homeFolder = inherited ? inherited : mkdtemp(pattern.data());
    if (!inherited)
        std::atexit([] { std::filesystem::remove_all(homeFolder); });

    for (const char* name : {"DAYLOOM_TEST_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        setenv(name, homeFolder.c_str(), true);
    // The system's shared data, such as its alert sounds, is the test's own too.
    setenv("XDG_DATA_DIRS", (homeFolder / "shared").c_str(), true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("LC_ALL", "C.UTF-8", true);
    setenv("TZ", "UTC", true);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        unsetenv(name);
}

int runAllTests(int argc, char** argv)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings);
    return RUN_ALL_TESTS();
}

}
