#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dayloom {

/// What the sound module offers: players of local audio files that play and report in the main thread's Qt loop.
/// Only standard types cross it, since the module links Qt Multimedia and nothing of ours.
class UxSoundModule {
public:
    static constexpr int interfaceVersion = 1;

    class Player {
    public:
        virtual ~Player() = default;
        /// Starts from the beginning.
        virtual void play() = 0;
        virtual void stop() = 0;
        virtual bool isPlaying() const = 0;
        /// Zero or less while the length is not known.
        virtual long long durationInMilliseconds() const = 0;
        virtual long long positionInMilliseconds() const = 0;
        /// What the back end reported when it could not play the file.
        virtual std::optional<std::string> error() const = 0;
    };

    /// Whether there is an audio device to play to.
    virtual bool hasOutput() = 0;
    /// A player of the file at `path`; `changed` is called in the main thread's loop whenever the playing, the
    /// length, the position or the error changes. Main thread only.
    virtual std::unique_ptr<Player> makePlayer(const std::string& path, std::function<void()> changed) = 0;

protected:
    ~UxSoundModule() = default;
};

}
