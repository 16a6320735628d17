#pragma once

#include "lumo/sounds/SimpleSound.h"

namespace quarrow::inline lumo {

/// The manager's record of a sound: its volume, and its channel while it plays.
class SoundData final : public Object {
public:
    SoundData(const Ref<Sound>& sound, double ownVolume, const Ref<SoundChannel>& playingOn)
        : volume(ownVolume), channel(playingOn), _sound(sound) {}
    SoundData(const Ref<SimpleSound>& sound, double ownVolume) : volume(ownVolume), _simpleSound(sound) {}

    bool isPlaying() const { return static_cast<bool>(channel); }

    void pause();
    void resume();
    /// As pause(), but forgetting the position.
    void stop();
    void setMuted(bool muted);

    void dispose() override;

    double volume;
    Ref<SoundChannel> channel;

private:
    /// One of the two is set.
    Ref<Sound> _sound;
    Ref<SimpleSound> _simpleSound;
    std::optional<double> _position;
};

}
