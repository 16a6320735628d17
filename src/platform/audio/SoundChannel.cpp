/*
 * Follows one playing of a sound by the Clock, while a voice with the same start, passes and
 * volume makes it audible if there is a card. A timer, not the voice, decides when the channel
 * completes, so timing holds in silence too. Stopping and completing both fix the final position
 * and then give up the channel's place in the mixer.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/SoundMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"

#include <cmath>

namespace quarrow::inline platform {

SoundChannel::SoundChannel(std::string soundName, double startMs, int loops, double volume)
    : _soundName(std::move(soundName)),
      _startMs(startMs > 0 ? startMs : 0),
      _passes(std::max(loops, 1)),
      _volume(clampedVolume(volume)) {}

double SoundChannel::position() const {
    // With a start of 500 and a pass of 2000 ms, 4500 ms of playing leaves 500, so the position is
    // 1000. Before begin the pass is 0 and the start is returned.
    const double played = _passMs > 0 ? std::fmod(Clock::instance().elapsedMs() - _beganAtMs, _passMs) : 0;
    return _finalPosition.value_or(_startMs + played);
}

void SoundChannel::setVolume(double volume) {
    _volume = clampedVolume(volume);
    if (VoiceMixer* voices = SoundMixer::instance().voices()) {
        voices->setVolume(_voice, static_cast<float>(_volume));
    }
}

void SoundChannel::stop() {
    if (!_playing) {
        return;
    }
    _finalPosition = position();
    release();
    if (VoiceMixer* voices = SoundMixer::instance().voices()) {
        voices->stop(_voice);
    }
}

void SoundChannel::dispose() {
    stop();
    EventDispatcher::dispose();
}

void SoundChannel::begin(const Recording& recording) {
    const double lengthMs = static_cast<double>(recording.frameCount()) / FRAMES_PER_MS;
    // A start beyond the end becomes the end, which leaves a pass of zero length.
    _startMs = std::min(_startMs, lengthMs);
    _passMs = lengthMs - _startMs;
    _beganAtMs = Clock::instance().elapsedMs();
    _end = MainLoop::instance().after(_passMs * _passes, {this, &SoundChannel::complete});

    SoundMixer& mixer = SoundMixer::instance();
    // Ids count from 1, so the 0 of a channel that has not begun matches no voice.
    _voice = ++mixer._lastVoice;
    if (VoiceMixer* voices = mixer.voices()) {
        voices->start({_voice, recording.open(), static_cast<std::size_t>(_startMs * FRAMES_PER_MS), _passes,
                       static_cast<float>(_volume)});
    }
    MainLoop::instance().post({this, [this, &mixer] { mixer.played.emit(_soundName, _volume * mixer.volume()); }});
}

// The voice is left to end by itself: the sound card runs a buffer behind the Clock.
void SoundChannel::complete() {
    // Set directly, because the remainder in position() would wrap back to the start at the end of
    // a pass.
    _finalPosition = _startMs + _passMs;
    release();
    dispatch(SOUND_COMPLETE);
}

void SoundChannel::release() {
    _playing = false;
    disposeAndReset(_end);
    std::erase(SoundMixer::instance()._channels, this);
}

}
