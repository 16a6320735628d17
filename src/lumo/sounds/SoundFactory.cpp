/*
 * Shifts pitch by reading a source at another speed. The generated sound asks for samples through
 * SAMPLE_DATA; a Resampler answers from the source and moves its read position on with every
 * block. When the source runs out, the listener is removed, which ends the sound.
 */
#include "lumo/sounds/SoundFactory.h"

#include "platform/audio/Sound.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace quarrow::inline lumo::SoundFactory {
namespace {

/// Answers a generated sound's requests by interpolating between the frames of a source.
class Resampler final : public Object {
public:
    Resampler(const Ref<Sound>& source, double rate) : _source(source), _rate(rate) {}

    void fill(const Sound::SampleBlock& block, Event& request) {
        // A faster rate uses up more source for a block of the same length: at rate 2, 8192 source
        // frames give 4096 frames.
        const auto wanted = static_cast<std::size_t>(std::max(1, roundToInt(STEP_SAMPLE * _rate)));
        const std::vector<StereoFrame> frames = _source->extract(_position, wanted);
        _position += wanted;
        // Each output frame lies between two source frames, so the loop stops when there is no
        // right-hand neighbour. At rate 1.5 the second output is taken at 1.5, halfway between
        // frames 1 and 2.
        for (double time = 0; std::floor(time) + 2 <= static_cast<double>(frames.size()); time += _rate) {
            const auto index = static_cast<std::size_t>(time);
            const auto share = static_cast<float>(time - std::floor(time));
            block.get().push_back({std::lerp(frames[index].left, frames[index + 1].left, share),
                                   std::lerp(frames[index].right, frames[index + 1].right, share)});
        }
        // Fewer frames than asked for mean that the source has ended.
        if (frames.size() < wanted) {
            stopStream(request.targetAs<Sound>());
        }
    }

private:
    Ref<Sound> _source;
    double _rate;
    std::size_t _position = 0;
};

}

Ref<Sound> create(const Ref<Sound>& source, double pitch) {
    // Twelve semitones give a rate of about 2, and minus twelve about 0.5. Nothing else here
    // refers to the Resampler, so the listener has to retain it. Its position never goes back,
    // which is why a generated sound serves for one play.
    auto generated = make<Sound>(source->name());
    generated->on(Sound::SAMPLE_DATA, make<Resampler>(source, std::pow(halfTone, pitch)), &Resampler::fill,
                  {.retain = true});
    return generated;
}

void stopStream(const Ref<Sound>& sound) {
    sound->removeListeners(Sound::SAMPLE_DATA);
}

}
