#pragma once

#include "platform/audio/Recording.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Timer.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace quarrow::inline platform {

/// One playing of a sound, made by Sound::play. It plays to its end whether or not anybody holds it.
class SoundChannel final : public EventDispatcher {
public:
    /// The last pass has ended, by the Clock. A channel that is stopped never sends it.
    static constexpr EventType<> SOUND_COMPLETE{"soundComplete"};

    const std::string& soundName() const { return _soundName; }
    bool playing() const { return _playing; }
    /// Milliseconds into the sound; it stays where it was when the channel stopped.
    double position() const;

    double volume() const { return _volume; }
    void setVolume(double volume);

    void stop();
    void dispose() override;

private:
    friend Maker;
    friend class Sound;

    SoundChannel(std::string soundName, double startMs, int loops, double volume);

    /// Called as soon as the sound has its data.
    void begin(const Recording& recording);
    void complete();
    void release();

    std::string _soundName;
    double _startMs;
    int _passes;
    double _volume;
    bool _playing = true;
    double _passMs = 0;
    double _beganAtMs = 0;
    std::optional<double> _finalPosition;
    VoiceId _voice = 0;
    Weak<Timer> _end;
};

}
