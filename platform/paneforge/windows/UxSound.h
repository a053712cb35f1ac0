#pragma once

#include "basework/UxObject.h"
#include "basework/UxURL.h"
#include "basework/dates/UxDate.h"

namespace dayloom {

/// The extensions of the audio files that a sound may be read from, in the order a name is looked for.
inline constexpr std::string_view UxSoundFileExtensions[] = {"aiff", "aif", "oga", "ogg", "wav"};

/// An alert sound from a local file. The audio back end is loaded when the first sound plays, and the sound plays and
/// reports in the main thread's loop.
class UxSound : public UxObject {
public:
    ~UxSound() override;

    /// The file of that name in the sound folders of the user, this machine, the network and the system, searched in
    /// that order; none when there is none, or when the name is not a plain file name.
    static Ref<UxSound> soundNamed(std::string_view name);
    /// A local file, read when the sound plays; none for a remote URL or a missing file.
    static Ref<UxSound> soundWithContentsOfURL(const UxURL& url);

    void init(std::string path, std::string name);

    /// The file's name without its extension.
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }

    /// Starts from the beginning; answers false when the sound cannot be played at all, as where there is no audio
    /// device.
    bool play();
    void stop();
    bool isPlaying() const;
    /// The length as decoded; none until it is known.
    std::optional<UxTimeInterval> duration() const;
    /// How far it has played.
    UxTimeInterval currentTime() const;
    /// What the back end reported when it could not play the sound.
    std::optional<std::string> error() const;
    /// Called in the main thread's loop whenever the playing, the length, the position or the error changes. The
    /// handler may let go of the sound, which then goes on a later turn of the loop and calls it no more.
    void setChangeHandler(std::function<void()> handler);

private:
    struct Player;

    std::string _path;
    std::string _name;
    std::function<void()> _changeHandler;
    std::unique_ptr<Player> _player;
};

}
