#pragma once

#include <cstddef>
#include <span>

namespace quarrow::inline platform {

/// Frames a second, of everything that is mixed.
constexpr int SAMPLE_RATE = 44100;
constexpr double FRAMES_PER_MS = SAMPLE_RATE / 1000.0;

/// Within 0 to 1; not a number counts as 0.
constexpr double clampedVolume(double volume) {
    return volume > 1 ? 1 : volume > 0 ? volume : 0;
}

struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// A cursor over the frames of one sound.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Fills the front of `frames` and says how many it filled: fewer than all only at the end of the sound.
    virtual std::size_t read(std::span<StereoFrame> frames) = 0;
    virtual void seek(std::size_t frame) = 0;
};

}
