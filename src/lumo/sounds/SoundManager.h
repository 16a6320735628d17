#pragma once

#include "lumo/sounds/SoundConstants.h"
#include "platform/core/Object.h"

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline platform {
class Sound;
class SoundChannel;
class Timer;
}

namespace quarrow::inline lumo {

class OneShotTimer;
class SimpleSound;
class SoundBatch;
class SoundData;

struct PlayOptions {
    /// Milliseconds into the sound.
    double startTime = 0;
    int loops = 0;
    double volume = 1;
    /// In seconds, unlike the start time.
    double delay = 0;
};

struct MusicOptions {
    bool autoPlay = true;
    bool andStopOther = true;
    int loops = std::numeric_limits<int>::max();
};

/// Plays the sound effects and the looping music, and mutes each of the two. A sound's name is that of its asset
/// without "Sounds.". Playing gives no channel for a sound that is missing or delayed.
class SoundManager : public Object {
public:
    /// Makes the instance, unless there already is one.
    static void build(SoundConstants soundConstants = {});
    /// Throws before build().
    static SoundManager& instance();

    /// A new instance of the sound; empty when there is none of that name.
    static Ref<Sound> GetSound(std::string_view name);

    Ref<SoundChannel> PlaySound(std::string_view name, PlayOptions options = {});
    Ref<SoundChannel> PlaySound(const Ref<Sound>& sound, PlayOptions options = {});
    /// Without the volume table's factor.
    Ref<SoundChannel> PlaySoundInstance(const Ref<Sound>& sound, PlayOptions options = {});
    /// The default or one of the variants, at random; the default if that one cannot be played.
    Ref<SoundChannel> PlaySoundVariant(std::string_view defaultName, std::vector<std::string_view> variants);
    /// Shifted by semitones. Neither the volume table nor a delay applies.
    Ref<SoundChannel> PlaySoundWithPitch(std::string_view name, double amount, PlayOptions options = {});

    void appendSoundToBatch(const Ref<SimpleSound>& sound);
    void playSoundsBatch();
    void stopSoundsBatch();

    /// A track that is already playing goes on; any other starts from its beginning. An empty address stops nothing.
    void setCurrentMusic(const std::string& url);
    void createStreamingMusic(const std::string& url, MusicOptions options = {});
    void stopAllMusic(std::string_view exceptThatOne = "");

    /// With `deviceSleepHack` nothing audible changes for a moment, which a device that has just woken needs.
    void MuteSound();
    void UnMuteSound(bool deviceSleepHack = false);
    void muteMusic();
    void unMuteMusic(bool deviceSleepHack = false);
    bool isSoundMute() const { return _soundMuted; }
    bool isMusicMute() const { return _musicMuted; }

    const SoundConstants& soundConstants() const { return _soundConstants; }

    /// Stops every effect, the batch and the latest delayed play.
    void clear();
    void clearStreamingMusic();
    /// The manager has to be built again afterwards.
    void dispose() override;

private:
    friend Maker;
    explicit SoundManager(SoundConstants soundConstants);

    void delayApplying();
    void applyMuting();

    SoundConstants _soundConstants;
    std::vector<Ref<SoundData>> _playing;
    std::map<std::string, Ref<SoundData>, std::less<>> _tracks;
    std::string _currentMusic;
    Ref<SoundBatch> _batch;
    Weak<Timer> _delayedPlay;
    Ref<OneShotTimer> _reapplyTimer;
    bool _soundMuted = false;
    bool _musicMuted = false;
};

}
