#include "support/Surroundings.h"

#include "basework/UxBundle.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "zebcore/ZebChronometry.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    : redirection(ZebLogRedirect([this](const ZebLogEntry& entry) {
        const std::lock_guard lock(mutex);
        entries.push_back(entry);
    }))
{
}

bool CapturedLog::contains(std::string_view text) const
{
    const std::lock_guard lock(mutex);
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

    for (const char* name :
        {"DAYLOOM_TEST_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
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

UxHandle startPrivateBus(const std::string& address)
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
    const auto addressOption = "--address=" + address;
    const char* arguments[] = {
        "dbus-daemon", "--session", "--nofork", "--print-address=3", addressOption.c_str(), nullptr};
    pid_t pid = 0;
    const bool didSpawn =
        posix_spawnp(&pid, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);

    // The bus prints its address once it listens, and the pipe closes without one when it fails to start.
    char first = 0;
    const bool isListening = didSpawn && read(pipe[0], &first, 1) == 1;
    close(pipe[0]);
    if (!didSpawn)
        return {};
    UxHandle bus([pid] {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    });
    return isListening ? std::move(bus) : UxHandle();
}

int runAllTests(int argc, char** argv)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings);
    return RUN_ALL_TESTS();
}

void endTests(int result)
{
    // The multimedia module that plays sounds closes its sound-server connection among the exit handlers while its
    // own thread may still be reading from it, which now and then crashes a process that has played a sound after
    // every test passed. Such a process ends without the exit handlers, once the leak check has looked. The thread
    // checker's report is made by an exit handler, so there the process ends as any other.
#if !defined(__SANITIZE_THREAD__)
    if (dlopen("libQt6Multimedia.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
        std::fflush(nullptr);
        std::_Exit(result);
    }
#endif
    std::exit(result);
}

}
