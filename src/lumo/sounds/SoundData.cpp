/*
 * Pauses a sound by stopping its channel and noting the position, and resumes it on a new channel.
 * An empty channel therefore means that the record is not playing.
 */
#include "lumo/sounds/SoundData.h"

namespace quarrow::inline lumo {

void SoundData::pause() {
    if (channel) {
        _position = channel->position();
        std::exchange(channel, nullptr)->stop();
    } else if (_simpleSound) {
        _simpleSound->stop();
    }
}

// Does nothing while a channel is held. Without a noted position, a SimpleSound begins at its own
// start time and a plain sound at 0.
void SoundData::resume() {
    if (!disposed() && !isPlaying()) {
        channel = _simpleSound ? _simpleSound->play(_position) : _sound->play(_position.value_or(0), 0, volume);
    }
}

void SoundData::stop() {
    pause();
    _position.reset();
}

void SoundData::setMuted(bool muted) {
    if (channel) {
        channel->setVolume(muted ? 0 : volume);
    }
}

void SoundData::dispose() {
    // Stops while the sounds are still held, before they are released.
    stop();
    disposeAndReset(_simpleSound);
    if (_sound) {
        std::exchange(_sound, nullptr)->close();
    }
    Object::dispose();
}

}
