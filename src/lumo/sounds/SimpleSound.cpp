/*
 * Plays one platform sound on one channel and reports its end through SOUND_COMPLETE_EVENT. The
 * mute switch is kept apart from the volume, so that it acts on the current channel as well as on
 * later plays.
 */
#include "lumo/sounds/SimpleSound.h"

#include "lumo/sounds/SoundFactory.h"
#include "lumo/sounds/SoundManager.h"

namespace quarrow::inline lumo {

// The factor of the volume table is applied here; the protected constructor takes its volume as it
// is. A table entry of 0.1 turns a volume of 0.5 into 0.05.
SimpleSound::SimpleSound(std::string_view soundName, double startTime, int loops, double volume)
    : SimpleSound(SoundManager::GetSound(soundName), startTime, loops,
                  volume * SoundManager::instance().soundConstants().factorOf(soundName)) {}

Ref<SoundChannel> SimpleSound::play(std::optional<double> startTime) {
    if (!_sound || _failed) {
        return nullptr;
    }
    _channel = _sound->play(startTime.value_or(_startTime), _loops, audibleVolume());
    if (!_channel) {
        _failed = true;
        // A failed start also counts as an end, so that whoever waits for the event goes on.
        dispatch(SOUND_COMPLETE_EVENT);
        return nullptr;
    }
    _channel->once(SoundChannel::SOUND_COMPLETE, this, [this] { dispatch(SOUND_COMPLETE_EVENT); });
    return _channel;
}

void SimpleSound::stop() {
    if (_channel) {
        _channel->stop();
        // Removing the sample listeners keeps a generated sound from delivering more blocks.
        SoundFactory::stopStream(_sound);
    }
}

void SimpleSound::dispose() {
    // Has to come first, since stop() still needs the sound that is released below.
    stop();
    _channel = nullptr;
    if (_sound) {
        std::exchange(_sound, nullptr)->close();
    }
    EventDispatcher::dispose();
}

void SimpleSound::setMuted(bool muted) {
    _muted = muted;
    if (_channel) {
        _channel->setVolume(audibleVolume());
    }
}

double SimpleSound::audibleVolume() const {
    return _muted ? 0 : _volume;
}

}
