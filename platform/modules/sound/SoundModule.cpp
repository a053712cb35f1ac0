#include "paneforge/windows/UxSoundModulePrivate.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string_view>

namespace dayloom {
namespace {

/// While it lives, debug messages of the default category are dropped: Qt's media back end writes its list of codecs
/// there as it starts. Only that moment is hushed, so the host's own debug output keeps the rules the host gave it.
class QuietDefaultDebug {
public:
    QuietDefaultDebug() { previous = QLoggingCategory::installFilter(filter); }
    ~QuietDefaultDebug() { QLoggingCategory::installFilter(previous); }
    QuietDefaultDebug(const QuietDefaultDebug&) = delete;
    QuietDefaultDebug& operator=(const QuietDefaultDebug&) = delete;

private:
    static void filter(QLoggingCategory* category)
    {
        if (previous)
            previous(category);
        if (std::strcmp(category->categoryName(), "default") == 0)
            category->setEnabled(QtDebugMsg, false);
    }
    static inline QLoggingCategory::CategoryFilter previous = nullptr;
};

/// FFmpeg, which the back end decodes with, writes its warnings straight to stderr; a sound that cannot be played is
/// reported through the player instead. The back end links FFmpeg's utility library, so once the back end is loaded
/// that library is found among the loaded objects and told to keep quiet.
void quietDecoderLog()
{
    std::string path;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            const auto slash = name.rfind('/');
            if (name.substr(slash == std::string_view::npos ? 0 : slash + 1).starts_with("libavutil.so")) {
                *static_cast<std::string*>(found) = name;
                return 1;
            }
            return 0;
        },
        &path);
    if (path.empty())
        return;
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    constexpr int quiet = -8;
    if (const auto setLevel = reinterpret_cast<void (*)(int)>(dlsym(library, "av_log_set_level")))
        setLevel(quiet);
    dlclose(library);
}

/// Loads the back end on first use, without its start-up chatter.
void startBackEnd()
{
    static const bool started = [] {
        const QuietDefaultDebug quiet;
        // Making a player is what loads the decoders and writes their list.
        QMediaPlayer probe;
        (void)QMediaDevices::audioOutputs();
        quietDecoderLog();
        return true;
    }();
    (void)started;
}

class FilePlayer final : public UxSoundModule::Player {
public:
    FilePlayer(const std::string& path, std::function<void()> changed)
    {
        _player.setAudioOutput(&_output);
        const auto report = [changed = std::move(changed)] {
            if (changed)
                changed();
        };
        QObject::connect(&_player, &QMediaPlayer::playbackStateChanged, report);
        QObject::connect(&_player, &QMediaPlayer::durationChanged, report);
        QObject::connect(&_player, &QMediaPlayer::positionChanged, report);
        QObject::connect(
            &_player, &QMediaPlayer::errorOccurred, [this, report](QMediaPlayer::Error, const QString& text) {
                _error = text.isEmpty() ? std::string("The sound cannot be played.") : text.toStdString();
                report();
            });
        _player.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }

    void play() override
    {
        _player.setPosition(0);
        _player.play();
    }
    void stop() override { _player.stop(); }
    bool isPlaying() const override { return _player.playbackState() == QMediaPlayer::PlayingState; }
    long long durationInMilliseconds() const override { return _player.duration(); }
    long long positionInMilliseconds() const override { return _player.position(); }
    std::optional<std::string> error() const override { return _error; }

private:
    QAudioOutput _output;
    QMediaPlayer _player;
    std::optional<std::string> _error;
};

class Module final : public UxSoundModule {
public:
    bool hasOutput() override
    {
        startBackEnd();
        return !QMediaDevices::audioOutputs().isEmpty();
    }

    std::unique_ptr<UxSoundModule::Player> makePlayer(const std::string& path, std::function<void()> changed) override
    {
        startBackEnd();
        return std::make_unique<FilePlayer>(path, std::move(changed));
    }
};

}
}

extern "C" __attribute__((visibility("default"))) void* dayloom_module_interface(int interfaceVersion)
{
    static dayloom::Module module;
    return interfaceVersion == dayloom::UxSoundModule::interfaceVersion ? static_cast<dayloom::UxSoundModule*>(&module)
                                                                        : nullptr;
}
