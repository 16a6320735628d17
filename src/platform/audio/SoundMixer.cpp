/*
 * Holds the optional sound card and the master volume, which is remembered even while there is no
 * card to apply it to.
 */
#include "platform/audio/SoundMixer.h"

#include "platform/audio/SoundCard.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline platform {

SoundMixer& SoundMixer::instance() {
    return Runtime::get<SoundMixer>();
}

// Defined here, where SoundCard is a complete type, as the unique_ptr to it requires.
SoundMixer::SoundMixer() = default;

SoundMixer::~SoundMixer() = default;

bool SoundMixer::openSoundCard() {
    try {
        _card = std::make_unique<SoundCard>();
    } catch (const NoSoundCard& error) {
        Log::debug(std::string("Playing without sound: ") + error.what());
        return false;
    }
    // A new card's mixer starts at full volume, so the volume chosen earlier is handed over.
    setVolume(_volume);
    return true;
}

void SoundMixer::setVolume(double volume) {
    _volume = clampedVolume(volume);
    if (_card) {
        _card->voices().setMasterVolume(static_cast<float>(_volume));
    }
}

VoiceMixer* SoundMixer::voices() {
    return _card ? &_card->voices() : nullptr;
}

}
