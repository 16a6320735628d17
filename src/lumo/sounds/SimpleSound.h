#pragma once

#include "platform/audio/Sound.h"

#include <optional>

namespace quarrow::inline lumo {

/// One sound with its own start, loops, volume and mute switch, which says when it has ended.
class SimpleSound : public EventDispatcher {
public:
    static constexpr EventType<> SOUND_COMPLETE_EVENT = SoundChannel::SOUND_COMPLETE;

    /// The name is looked up by SoundManager::GetSound; a sound that is not found never plays.
    explicit SimpleSound(std::string_view soundName, double startTime = 0, int loops = 0, double volume = 1);

    /// Empty when it cannot play. Once starting has failed, it is never tried again.
    virtual Ref<SoundChannel> play(std::optional<double> startTime = {});
    void stop();
    void mute() { setMuted(true); }
    void unMute() { setMuted(false); }

    const Ref<SoundChannel>& soundChannel() const { return _channel; }

    void dispose() override;

protected:
    SimpleSound(const Ref<Sound>& sound, double startTime, int loops, double volume)
        : _sound(sound), _startTime(startTime), _loops(loops), _volume(volume) {}

    const Ref<Sound>& sound() const { return _sound; }

private:
    void setMuted(bool muted);
    double audibleVolume() const;

    Ref<Sound> _sound;
    double _startTime;
    int _loops;
    double _volume;
    Ref<SoundChannel> _channel;
    bool _muted = false;
    bool _failed = false;
};

}
