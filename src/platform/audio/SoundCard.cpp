/*
 * Opens the default output through SDL and lets SDL's audio thread pull stereo float frames from
 * the voice mixer.
 */
#include "platform/audio/SoundCard.h"

#include <SDL.h>

#include <string>

namespace quarrow::inline platform {
namespace {

/// About 23 ms: short enough for a tap and its sound to feel like one event.
constexpr Uint16 BUFFER_FRAMES = 1024;

// SDL counts in bytes: 8192 of them make 1024 frames of two 4-byte floats.
void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<VoiceMixer*>(mixer)->render(
        {reinterpret_cast<StereoFrame*>(buffer), static_cast<std::size_t>(bytes) / sizeof(StereoFrame)});
}

}

SoundCard::SoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw NoSoundCard(SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = fillBuffer;
    wanted.userdata = &_voices;
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        // The text is copied before SDL shuts down, and the shutdown happens here because a
        // throwing constructor never reaches the destructor.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw NoSoundCard(reason);
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(_device, 0);
}

SoundCard::~SoundCard() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}
