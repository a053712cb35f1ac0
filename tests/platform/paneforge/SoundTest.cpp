#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxSound.h"
#include "support/Surroundings.h"

#include <QDebug>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace dayloom {
namespace {

constexpr double longestWait = 20;

/// Half a second of a 440 Hz tone, 16-bit mono at 44.1 kHz, as an AIFF file.
void writeTone(const std::filesystem::path& path)
{
    constexpr std::uint32_t frames = 22050;
    std::string data;
    const auto put = [&](std::uint64_t value, int bytes) {
        for (int index = bytes - 1; index >= 0; --index)
            data += static_cast<char>((value >> (8 * index)) & 0xff);
    };
    data += "FORM";
    put(4 + 8 + 18 + 8 + 8 + frames * 2, 4);
    data += "AIFFCOMM";
    put(18, 4);
    put(1, 2);
    put(frames, 4);
    put(16, 2);
    // 44100 as an 80-bit extended number: exponent 16383 + 15, then the mantissa with its leading one.
    put(0x400e, 2);
    put(0xac44000000000000ULL, 8);
    data += "SSND";
    put(8 + frames * 2, 4);
    put(0, 4);
    put(0, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        put(static_cast<std::uint16_t>(std::lround(8000 * std::sin(frame * 2 * M_PI * 440 / 44100))), 2);
    std::ofstream(path, std::ios::binary) << data;
}

/// The tone, written to the test's folder as "tone.aiff" and opened as a sound.
Ref<UxSound> generatedTone()
{
    const auto path = scratchFolder() / "tone.aiff";
    writeTone(path);
    return UxSound::soundWithContentsOfURL(UxURL::fileURLWithPath(path.string()));
}

/// Whether the test must find an audio device: in CI, where a null sink is started for it.
bool audioIsRequired()
{
    return std::getenv("DAYLOOM_REQUIRE_AUDIO") != nullptr;
}

/// Plays the sound until it has been decoded and has moved on.
void expectItPlays(const Ref<UxSound>& sound, std::optional<UxTimeInterval> length)
{
    int changes = 0;
    sound->setChangeHandler([&] { ++changes; });
    if (!sound->play() && !audioIsRequired())
        GTEST_SKIP() << "no audio device here";
    ASSERT_TRUE(sound->isPlaying() || sound->play());
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return sound->duration() || sound->error(); }, longestWait));
    ASSERT_EQ(sound->error(), std::nullopt);
    if (length) {
        EXPECT_NEAR(*sound->duration(), *length, 0.05);
    }
    EXPECT_GT(*sound->duration(), 0);
    EXPECT_TRUE(UxRunLoop::runUntil([&] { return sound->currentTime() > 0 || sound->error(); }, longestWait));
    EXPECT_EQ(sound->error(), std::nullopt);
    EXPECT_GT(changes, 0);
    sound->stop();
    EXPECT_FALSE(sound->isPlaying());
}

TEST(Sounds, AGeneratedAiffDecodesToItsLengthAndPlays)
{
    const auto sound = generatedTone();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->name(), "tone");
    expectItPlays(sound, 0.5);
}

TEST(Sounds, AHandlerMayReleaseTheLastReferenceWhenThePlayingEnds)
{
    auto sound = generatedTone();
    const Weak<UxSound> watched = sound;
    int endings = 0;
    // The count lives in the handler, and so in the sound, which the handler lets go of before it counts.
    sound->setChangeHandler([&sound, &endings, count = std::make_shared<int>(0)] {
        if (!sound || sound->isPlaying() || !sound->duration())
            return;
        sound = nullptr;
        endings = ++*count;
    });
    if (!sound->play() && !audioIsRequired())
        GTEST_SKIP() << "no audio device here";
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return watched.expired(); }, longestWait));
    EXPECT_EQ(endings, 1);
}

TEST(Sounds, NoHandlerRunsOnceTheHostHasLetGoOfTheSound)
{
    auto sound = generatedTone();
    const Weak<UxSound> watched = sound;
    // The sound is let go of at the first report, while it plays on and goes on reporting until it goes.
    bool isReleased = false;
    int laterCalls = 0;
    sound->setChangeHandler([&] {
        if (isReleased) {
            ++laterCalls;
            return;
        }
        isReleased = true;
        sound = nullptr;
    });
    if (!sound->play() && !audioIsRequired())
        GTEST_SKIP() << "no audio device here";
    ASSERT_TRUE(UxRunLoop::runUntil([&] { return watched.expired(); }, longestWait));
    EXPECT_TRUE(isReleased);
    EXPECT_EQ(laterCalls, 0);
}

TEST(Sounds, TheMediaBackEndIsChosenBeforeAnySoundIsMade)
{
    // The environment may change only while no other thread reads it, so the choice is made as the program starts.
    const char* chosen = std::getenv("QT_MEDIA_BACKEND");
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "ffmpeg");
}

/// What the process writes to its standard error while it lives, through Qt's messages or straight to the file.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        const int file = open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
        messages().clear();
        _previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            messages() += message.toStdString() + "\n";
        });
    }
    ~StandardErrorCapture() { restore(); }

    /// Stops capturing and answers all that was written.
    std::string restore()
    {
        if (_saved >= 0) {
            qInstallMessageHandler(_previous);
            std::fflush(stderr);
            dup2(_saved, STDERR_FILENO);
            close(_saved);
            _saved = -1;
        }
        std::ifstream file(_path);
        return messages() + std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    static std::string& messages()
    {
        static std::string text;
        return text;
    }
    std::filesystem::path _path = scratchFolder() / "stderr.txt";
    int _saved = -1;
    QtMessageHandler _previous = nullptr;
};

TEST(Sounds, ASoundOfTheDesktopThemePlaysWithoutAWordOnStandardError)
{
    const auto path = "/usr/share/sounds/freedesktop/stereo/bell.oga";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "the sound theme is not installed";
    StandardErrorCapture capture;
    expectItPlays(UxSound::soundWithContentsOfURL(UxURL::fileURLWithPath(path)), std::nullopt);
    // The host's own debug output still comes through once the back end is loaded.
    qDebug() << "from the host";
    const auto written = capture.restore();
    EXPECT_THAT(written, testing::HasSubstr("from the host\n"));
    // Neither the back end's list of codecs nor the decoder's own log lines ("[vorbis @ 0x…] …").
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("codecs"))) << written;
    EXPECT_THAT(written, testing::Not(testing::ContainsRegex("\\[[a-z0-9_]+ @ 0x"))) << written;
}

TEST(Sounds, NamesAreLookedUpInTheSoundFoldersOnly)
{
    const auto user = std::filesystem::path(UxSoundsFolder(UxSearchPathDomain::User));
    std::filesystem::create_directories(user);
    writeTone(user / "Chime.wav");
    writeTone(user / "Ping.AIFF");
    const auto chime = UxSound::soundNamed("Chime");
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(chime->path(), (user / "Chime.wav").string());
    for (const auto* name : {"Ping", "../sounds/Chime", "", ".hidden", "Missing"})
        EXPECT_EQ(UxSound::soundNamed(name), nullptr) << name;
    EXPECT_EQ(UxSound::soundWithContentsOfURL(*UxURL::withString("https://example.org/Chime.wav")), nullptr);
    EXPECT_EQ(UxSound::soundWithContentsOfURL(UxURL::fileURLWithPath((user / "None.wav").string())), nullptr);
    std::filesystem::remove_all(user);
}

}
}
