#include "paneforge/windows/UxSound.h"

#include "basework/UxFiles.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <filesystem>

namespace dayloom {

struct UxSound::Player {
    QAudioOutput output;
    QMediaPlayer player;
    std::optional<std::string> error;
};

UxSound::~UxSound() = default;

Ref<UxSound> UxSound::soundNamed(std::string_view name)
{
    // The names come from alarms that other calendars sent, so they must not reach outside the folders.
    if (name.empty() || name.find('/') != name.npos || name.find('\0') != name.npos || name.front() == '.')
        return nullptr;
    using enum UxSearchPathDomain;
    for (const auto domain : {User, Local, Network, System}) {
        const auto folder = UxSoundsFolder(domain);
        if (folder.empty())
            continue;
        for (const auto extension : UxSoundFileExtensions) {
            auto path = folder + "/" + std::string(name) + "." + std::string(extension);
            if (std::filesystem::is_regular_file(path))
                return make<UxSound>(std::move(path), std::string(name));
        }
    }
    return nullptr;
}

Ref<UxSound> UxSound::soundWithContentsOfURL(const UxURL& url)
{
    if (!url.isFileURL())
        return nullptr;
    const auto path = url.path();
    if (!std::filesystem::is_regular_file(path))
        return nullptr;
    return make<UxSound>(path, std::filesystem::path(path).stem().string());
}

void UxSound::init(std::string path, std::string name)
{
    UxObject::init();
    _path = std::move(path);
    _name = std::move(name);
}

bool UxSound::play()
{
    if (!_player) {
        // Of Qt's two back ends only FFmpeg reads AIFF, Ogg and WAV alike without further plugins.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        _player = std::make_unique<Player>();
        auto& player = _player->player;
        player.setAudioOutput(&_player->output);
        // Qt reports from inside the main thread's loop; the sound may be gone by then.
        const auto changed = [alive = weak_from_this(), this] {
            if (alive.lock() && _changeHandler)
                _changeHandler();
        };
        QObject::connect(&player, &QMediaPlayer::playbackStateChanged, changed);
        QObject::connect(&player, &QMediaPlayer::durationChanged, changed);
        QObject::connect(&player, &QMediaPlayer::positionChanged, changed);
        QObject::connect(
            &player, &QMediaPlayer::errorOccurred, [changed, this](QMediaPlayer::Error, const QString& text) {
                _player->error = text.isEmpty() ? std::string("The sound cannot be played.") : text.toStdString();
                changed();
            });
        player.setSource(QUrl::fromLocalFile(QString::fromStdString(_path)));
    }
    if (_player->error)
        return false;
    _player->player.setPosition(0);
    _player->player.play();
    return true;
}

void UxSound::stop()
{
    if (_player)
        _player->player.stop();
}

bool UxSound::isPlaying() const
{
    return _player && _player->player.playbackState() == QMediaPlayer::PlayingState;
}

std::optional<UxTimeInterval> UxSound::duration() const
{
    if (!_player || _player->player.duration() <= 0)
        return std::nullopt;
    return _player->player.duration() / 1000.0;
}

UxTimeInterval UxSound::currentTime() const
{
    return _player ? _player->player.position() / 1000.0 : 0;
}

std::optional<std::string> UxSound::error() const
{
    return _player ? _player->error : std::nullopt;
}

void UxSound::setChangeHandler(std::function<void()> handler)
{
    _changeHandler = std::move(handler);
}

}
