/*
 * Keeps two kinds of sound apart. Effects go through PlaySoundInstance() into a list of records
 * with live channels, and muting them sets their volume to 0 while they run on. Music tracks are
 * cached by address and are paused when muted. The mute calls set a flag and leave the work to
 * applyMuting(), which does nothing while the delay after a device's wake-up is running. A batch
 * for sounds in sequence follows the muting of the effects.
 */
#include "lumo/sounds/SoundManager.h"

#include "lumo/errors/Error.h"
#include "lumo/loader/Classes.h"
#include "lumo/sounds/SoundBatch.h"
#include "lumo/sounds/SoundFactory.h"
#include "lumo/sounds/StreamingMusic.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {
namespace {

constexpr double REAPPLY_DELAY_MS = 1500;

// A disposed manager counts as not built, so build() can put a new one in its place.
bool isBuilt() {
    const SoundManager* manager = Runtime::find<SoundManager>();
    return manager && !manager->disposed();
}

}

void SoundManager::build(SoundConstants soundConstants) {
    if (!isBuilt()) {
        Runtime::emplace<SoundManager>(std::move(soundConstants));
    }
}

SoundManager& SoundManager::instance() {
    if (!isBuilt()) {
        throw IllegalOperationError(
            "_instance hasn't been built, call build function before accessing instance getter");
    }
    return *Runtime::find<SoundManager>();
}

SoundManager::SoundManager(SoundConstants soundConstants)
    : _soundConstants(std::move(soundConstants)), _batch(make<SoundBatch>()) {}

Ref<Sound> SoundManager::GetSound(std::string_view name) {
    auto sound = Classes::getInstance(fmt::format("Sounds.{}", name)).as<Sound>();
    // An empty name, or a lookup before there are any libraries, gives an empty result without a
    // warning.
    if (!sound && !name.empty() && Classes::hasLibraries()) {
        Log::warning(fmt::format("No sound is named {}", name));
    }
    return sound;
}

Ref<SoundChannel> SoundManager::PlaySound(std::string_view name, PlayOptions options) {
    return PlaySound(GetSound(name), options);
}

Ref<SoundChannel> SoundManager::PlaySound(const Ref<Sound>& sound, PlayOptions options) {
    // The timer is let go, not disposed of, so clear() no longer reaches an earlier delayed play.
    _delayedPlay = nullptr;
    if (!sound) {
        return nullptr;
    }
    options.volume *= _soundConstants.factorOf(sound->name());
    return PlaySoundInstance(sound, options);
}

Ref<SoundChannel> SoundManager::PlaySoundInstance(const Ref<Sound>& sound, PlayOptions options) {
    // The delay is set to 0 before the options are captured; otherwise the postponed call would
    // postpone itself again.
    if (const double seconds = std::exchange(options.delay, 0); seconds > 0) {
        const auto playNow = [this, sound, options] { PlaySoundInstance(sound, options); };
        _delayedPlay = MainLoop::instance().after(seconds * 1000, {this, playNow});
        return nullptr;
    }
    if (!sound->hasData()) {
        return nullptr;
    }
    // A muted effect still starts, at volume 0, while its record gets the real volume. Unmuting
    // halfway through makes it audible.
    Ref<SoundChannel> channel = sound->play(options.startTime, options.loops, _soundMuted ? 0 : options.volume);
    if (channel) {
        // Ended effects are cleared out with each new one. Every record in the list must hold a
        // channel, as it is dereferenced here, so effects must not be paused while they are
        // listed.
        std::erase_if(_playing, [](const Ref<SoundData>& effect) { return !effect->channel->playing(); });
        _playing.push_back(make<SoundData>(sound, options.volume, channel));
    }
    return channel;
}

Ref<SoundChannel> SoundManager::PlaySoundVariant(std::string_view defaultName, std::vector<std::string_view> variants) {
    // The default takes part in the draw with the same chance as the others: with two variants,
    // each of the three names has one chance in three.
    variants.push_back(defaultName);
    const auto channel = PlaySound(variants[RandomSource::instance().below(static_cast<int>(variants.size()))]);
    return channel ? channel : PlaySound(defaultName);
}

Ref<SoundChannel> SoundManager::PlaySoundWithPitch(std::string_view name, double amount, PlayOptions options) {
    const Ref<Sound> source = GetSound(name);
    options.delay = 0;
    return source ? PlaySoundInstance(SoundFactory::create(source, amount), options) : nullptr;
}

void SoundManager::appendSoundToBatch(const Ref<SimpleSound>& sound) {
    _batch->appendToBatch(sound);
}

void SoundManager::playSoundsBatch() {
    _batch->play();
}

void SoundManager::stopSoundsBatch() {
    // A stopped batch throws when it is used again, so a new one replaces it and takes over the
    // muting.
    std::exchange(_batch, make<SoundBatch>())->stop();
    _batch->setMuted(_soundMuted);
}

void SoundManager::setCurrentMusic(const std::string& url) {
    // Remembered even while music is muted, so that applyMuting() can start it later. With an
    // empty address, unmuting starts nothing.
    _currentMusic = url;
    if (!url.empty()) {
        createStreamingMusic(url);
    }
}

void SoundManager::createStreamingMusic(const std::string& url, MusicOptions options) {
    if (options.andStopOther) {
        stopAllMusic(url);
    }
    // The lookup adds an empty entry for a new address, which is filled at once. A known track is
    // used again, so `loops` counts only when the track is first made.
    Ref<SoundData>& track = _tracks[url];
    if (!track) {
        // StreamingMusic does not consult the volume table, so the factor is passed in as its
        // volume.
        const double volume = _soundConstants.factorOf(SoundConstants::MUSIC);
        track = make<SoundData>(make<StreamingMusic>(url, 0, volume, options.loops), volume);
    }
    if (options.autoPlay && !_musicMuted) {
        track->resume();
    }
}

void SoundManager::stopAllMusic(std::string_view exceptThatOne) {
    for (const auto& [url, track] : _tracks) {
        if (url != exceptThatOne) {
            track->stop();
        }
    }
}

void SoundManager::MuteSound() {
    _soundMuted = true;
    applyMuting();
}

void SoundManager::UnMuteSound(bool deviceSleepHack) {
    if (deviceSleepHack) {
        // The timer has to be set before applyMuting() is called, since that is what makes the
        // call return early.
        delayApplying();
    }
    _soundMuted = false;
    applyMuting();
}

void SoundManager::muteMusic() {
    _musicMuted = true;
    applyMuting();
}

void SoundManager::unMuteMusic(bool deviceSleepHack) {
    if (deviceSleepHack) {
        delayApplying();
    }
    _musicMuted = false;
    applyMuting();
}

void SoundManager::clear() {
    Log::debug(fmt::format("Clearing {} sounds", _playing.size()));
    disposeAndReset(_delayedPlay);
    // The list is swapped out first, so that it is already empty while the effects are disposed
    // of.
    for (const Ref<SoundData>& effect : std::exchange(_playing, {})) {
        effect->dispose();
    }
    stopSoundsBatch();
}

void SoundManager::clearStreamingMusic() {
    for (const auto& [url, track] : std::exchange(_tracks, {})) {
        track->dispose();
    }
}

void SoundManager::dispose() {
    clear();
    clearStreamingMusic();
    disposeAndReset(_reapplyTimer);
    Object::dispose();
}

void SoundManager::delayApplying() {
    // A further wake-up starts the wait afresh.
    disposeAndReset(_reapplyTimer);
    const auto applyNow = [this] {
        // Must be cleared first, because applyMuting() returns while a timer is set.
        _reapplyTimer = nullptr;
        applyMuting();
    };
    _reapplyTimer = OneShotTimer::after(REAPPLY_DELAY_MS, {this, applyNow});
}

void SoundManager::applyMuting() {
    if (_reapplyTimer) {
        return;
    }
    for (const Ref<SoundData>& effect : _playing) {
        effect->setMuted(_soundMuted);
    }
    if (_musicMuted) {
        for (const auto& [url, track] : _tracks) {
            track->pause();
        }
    } else if (!_currentMusic.empty()) {
        // Leaves the track alone if it is playing. A paused one begins again at its own start, as
        // StreamingMusic ignores positions.
        createStreamingMusic(_currentMusic);
    }
    _batch->setMuted(_soundMuted);
    // The mixer is silenced only when effects and music are both muted, as it would silence the
    // other kind too.
    SoundMixer::instance().setVolume(_soundMuted && _musicMuted ? 0 : 1);
}

}
