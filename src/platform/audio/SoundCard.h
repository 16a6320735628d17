#pragma once

#include "platform/audio/VoiceMixer.h"

#include <stdexcept>

namespace quarrow::inline platform {

class NoSoundCard : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The default output device, playing a mixer for as long as it is open.
class SoundCard {
public:
    /// Throws NoSoundCard when none can be opened.
    SoundCard();
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    VoiceMixer& voices() { return _voices; }

private:
    VoiceMixer _voices;
    std::uint32_t _device = 0;
};

}
