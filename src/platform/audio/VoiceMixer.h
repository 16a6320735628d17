#pragma once

#include "platform/audio/Samples.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace quarrow::inline platform {

using VoiceId = std::uint64_t;

/// One sound on its way to the sound card.
struct Voice {
    VoiceId id = 0;
    std::unique_ptr<SampleReader> reader;
    /// Where every pass starts.
    std::size_t firstFrame = 0;
    int passes = 1;
    float volume = 1;
};

/// Sums voices into one signal. The script thread steers it while the sound card's thread renders.
class VoiceMixer {
public:
    void start(Voice voice);
    void stop(VoiceId id);
    void setVolume(VoiceId id, float volume);
    void setMasterVolume(float volume);

    /// Overwrites `output` with the next frames and drops the voices that end within them.
    void render(std::span<StereoFrame> output);

private:
    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<StereoFrame> _scratch;
    float _masterVolume = 1;
};

}
