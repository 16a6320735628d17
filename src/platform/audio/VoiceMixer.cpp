/*
 * Adds up the running voices, frame by frame, into the buffer that the sound card asks for. Every
 * public method takes the same mutex, so a voice is never changed or removed halfway through a
 * render. A voice leaves the list when it is stopped or when its passes are used up.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

/// Reads across the voice's passes, counting them down, and returns the frames that it got.
std::span<const StereoFrame> readLooping(Voice& voice, std::span<StereoFrame> buffer) {
    std::size_t filled = voice.reader->read(buffer);
    // A short read ends a pass. With 100 frames, 2 passes and a buffer of 150, the first call
    // reads 100 and then 50; the next gets the other 50 and brings the passes to 0.
    while (filled < buffer.size() && --voice.passes > 0) {
        voice.reader->seek(voice.firstFrame);
        const std::size_t count = voice.reader->read(buffer.subspan(filled));
        filled += count;
        // A pass without frames would otherwise repeat for every loop that is left.
        if (count == 0) {
            voice.passes = 0;
        }
    }
    return buffer.first(filled);
}

}

void VoiceMixer::start(Voice voice) {
    voice.reader->seek(voice.firstFrame);
    const std::scoped_lock lock(_mutex);
    _voices.push_back(std::move(voice));
}

void VoiceMixer::stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [id](const Voice& voice) { return voice.id == id; });
}

void VoiceMixer::setVolume(VoiceId id, float volume) {
    const std::scoped_lock lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        voice->volume = volume;
    }
}

void VoiceMixer::setMasterVolume(float volume) {
    const std::scoped_lock lock(_mutex);
    _masterVolume = volume;
}

void VoiceMixer::render(std::span<StereoFrame> output) {
    const std::scoped_lock lock(_mutex);
    // Voices are added onto the buffer, so it has to start as silence.
    std::ranges::fill(output, StereoFrame{});
    _scratch.resize(output.size());
    for (Voice& voice : _voices) {
        auto sum = output.begin();
        for (const StereoFrame& frame : readLooping(voice, _scratch)) {
            sum->left += frame.left * voice.volume;
            sum->right += frame.right * voice.volume;
            ++sum;
        }
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.passes <= 0; });
    for (StereoFrame& frame : output) {
        // Clamped only after summing, so loud voices can still cancel each other out.
        frame = {std::clamp(frame.left * _masterVolume, -1.0F, 1.0F),
                 std::clamp(frame.right * _masterVolume, -1.0F, 1.0F)};
    }
}

}
