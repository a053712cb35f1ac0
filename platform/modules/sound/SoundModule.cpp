#include "paneforge/windows/UxSoundModulePrivate.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace dayloom {
namespace {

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
        // Of Qt's two back ends only FFmpeg reads AIFF, Ogg and WAV alike without further plugins.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        return !QMediaDevices::audioOutputs().isEmpty();
    }

    std::unique_ptr<UxSoundModule::Player> makePlayer(const std::string& path, std::function<void()> changed) override
    {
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
