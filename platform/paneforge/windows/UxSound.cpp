#include "paneforge/windows/UxSound.h"

#include "basework/UxFiles.h"
#include "basework/UxModule.h"
#include "basework/UxQueue.h"
#include "paneforge/windows/UxSoundModulePrivate.h"
#include "zebcore/ZebLog.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace dayloom {
namespace {

/// Of Qt's two media back ends only FFmpeg reads AIFF, Ogg and WAV alike without further plugins. Qt reads the choice
/// from the environment, which may change only while no other thread can be reading it: as the program starts, before
/// its main function. A choice the user made stands.
[[maybe_unused]] const bool choseMediaBackEnd = setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0;

/// Null where the module is missing, which is logged once.
UxSoundModule* soundModule()
{
    static UxSoundModule* const module = [] {
        std::string error;
        auto* loaded = UxModule::load<UxSoundModule>("sound", &error);
        if (!loaded)
            ZebLog("sound", ZebLogLevel::Error, "%@", error);
        return loaded;
    }();
    return module;
}

}

struct UxSound::Player {
    std::unique_ptr<UxSoundModule::Player> player;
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
        auto* module = soundModule();
        if (!module || !module->hasOutput())
            return false;
        // The module reports from inside the main thread's loop; the sound may be gone by then, or go in the handler.
        auto player = module->makePlayer(_path, [alive = weak_from_this(), this] {
            auto self = alive.lock();
            if (!self)
                return;
            if (const auto handler = _changeHandler)
                handler();
            // The handler let go of the last reference. The report comes from inside the player, which must not be
            // destroyed before it has returned, so the sound goes on a later turn; until then it reports to nobody, as
            // what the handler holds may be gone with its owner. The handler itself goes with the sound.
            if (self.use_count() == 1)
                UxQueue::main().async([self = std::move(self), handler = std::exchange(_changeHandler, nullptr)] {});
        });
        _player = std::make_unique<Player>(Player{std::move(player)});
    }
    if (_player->player->error())
        return false;
    _player->player->play();
    return true;
}

void UxSound::stop()
{
    if (_player)
        _player->player->stop();
}

bool UxSound::isPlaying() const
{
    return _player && _player->player->isPlaying();
}

std::optional<UxTimeInterval> UxSound::duration() const
{
    if (!_player || _player->player->durationInMilliseconds() <= 0)
        return std::nullopt;
    return _player->player->durationInMilliseconds() / 1000.0;
}

UxTimeInterval UxSound::currentTime() const
{
    return _player ? _player->player->positionInMilliseconds() / 1000.0 : 0;
}

std::optional<std::string> UxSound::error() const
{
    return _player ? _player->player->error() : std::nullopt;
}

void UxSound::setChangeHandler(std::function<void()> handler)
{
    _changeHandler = std::move(handler);
}

}
