#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline platform {
class Sound;
}

namespace quarrow::inline lumo {

/// Makes sounds higher or lower by playing them faster or slower.
namespace SoundFactory {

/// The frames aimed at for each block of a generated sound.
inline constexpr int STEP_SAMPLE = 4096;
/// The frequency ratio of one semitone.
inline constexpr double halfTone = 1.0594630943592953;

/// A generated sound, to be played once, that is the source shifted by `pitch` semitones.
Ref<Sound> create(const Ref<Sound>& source, double pitch);

/// A generated sound yields nothing further.
void stopStream(const Ref<Sound>& sound);

}

}
