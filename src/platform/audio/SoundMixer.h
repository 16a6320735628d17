#pragma once

#include "platform/audio/VoiceMixer.h"
#include "platform/core/Signal.h"

#include <string>

namespace quarrow::inline platform {

class SoundCard;
class SoundChannel;

/// The global mixer. It is silent until a sound card is opened; sounds keep their timing either way.
class SoundMixer {
public:
    /// The most sounds that play at a time.
    static constexpr std::size_t CHANNEL_COUNT = 32;

    static SoundMixer& instance();

    SoundMixer();
    ~SoundMixer();

    /// For the host. False when there is no sound card.
    bool openSoundCard();

    /// A factor on every channel, from 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

    /// Every sound that starts, with its name and the volume at which it can be heard: 0 when it is muted. Sent
    /// after the call that started it, so that a volume set straight away counts.
    Signal<const std::string&, double> played;

private:
    friend class Sound;
    friend class SoundChannel;

    /// Null while silent.
    VoiceMixer* voices();

    std::unique_ptr<SoundCard> _card;
    double _volume = 1;
    VoiceId _lastVoice = 0;
    std::vector<Ref<SoundChannel>> _channels;
};

}
