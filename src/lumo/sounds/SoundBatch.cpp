/*
 * Works through a queue of sounds, with at most one playing. The completion event of a sound leads
 * through playNext() back to play(), which disposes of the ended sound and starts the next. When
 * the queue runs out the batch falls idle, and sounds appended later wait for another call of
 * play().
 */
#include "lumo/sounds/SoundBatch.h"

#include "lumo/errors/Warning.h"

namespace quarrow::inline lumo {

void SoundBatch::appendToBatch(const Ref<SimpleSound>& sound) {
    checkUsable();
    if (sound) {
        _waiting.push_back(sound);
    } else {
        warning("Attempted to add invalid sound to batch, skipping!");
    }
}

void SoundBatch::play() {
    checkUsable();
    disposeAndReset(_playing);
    // Sounds that give no channel are dropped, and the loop goes on until one starts or none is
    // left.
    while (!_playing && !_waiting.empty()) {
        const Ref<SimpleSound> sound = _waiting.front();
        _waiting.pop_front();
        if (const Ref<SoundChannel> channel = sound->play()) {
            // The channel's volume is recorded before muting, so that unmuting can restore it.
            _playing = make<SoundData>(sound, channel->volume());
            _playing->channel = channel;
            _playing->setMuted(_muted);
            sound->once(SimpleSound::SOUND_COMPLETE_EVENT, this, &SoundBatch::playNext);
        }
    }
}

void SoundBatch::playNext() {
    // play() throws on a disposed batch, so a late completion event has to be caught here.
    if (!disposed()) {
        play();
    }
}

void SoundBatch::setMuted(bool muted) {
    _muted = muted;
    if (_playing) {
        _playing->setMuted(muted);
    }
}

void SoundBatch::dispose() {
    disposeAndReset(_playing);
    _waiting.clear();
    Object::dispose();
}

void SoundBatch::checkUsable() const {
    if (disposed()) {
        throw IllegalOperationError("Attempting to use a disposed sound batch!");
    }
}

}
