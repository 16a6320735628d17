#pragma once

#include "lumo/sounds/SoundData.h"

#include <deque>

namespace quarrow::inline lumo {

/// Plays sounds one after another. Stopping it is final.
class SoundBatch final : public Object {
public:
    void appendToBatch(const Ref<SimpleSound>& sound);
    /// Cuts the current sound short and plays the next one that can be played.
    void play();
    void stop() { dispose(); }
    void mute() { setMuted(true); }
    void unMute() { setMuted(false); }
    void setMuted(bool muted);

    void dispose() override;

private:
    void playNext();
    void checkUsable() const;

    std::deque<Ref<SimpleSound>> _waiting;
    Ref<SoundData> _playing;
    bool _muted = false;
};

}
