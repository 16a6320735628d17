#pragma once

#include "features/gridflow/endstep/CongratsPiece.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline platform {
class SoundChannel;
}

namespace quarrow::inline features {

/// The first stage of a won treasure step: the word pops in, and after the burst rises to where the reveal shows it. A
/// skip silences it, fades it and completes it.
class TreasureCongrats : public CongratsPiece {
public:
    void trigger() override;
    /// The sound outlasts the piece.
    const Ref<SoundChannel>& congratzSoundChannel() const { return _channel; }
    void stopSound();

protected:
    TreasureCongrats(const Callback<>& onComplete, const ShieldFunction& shield, bool onGpu, bool ownTreasure,
                     bool moveUp)
        : CongratsPiece(onComplete, shield, onGpu), _ownTreasure(ownTreasure), _moveUp(moveUp) {}

private:
    void construct() override;
    void onSkip(const Callback<>& onComplete, double speed) override;
    void onEffectEnd();

    bool _ownTreasure;
    bool _moveUp;
    Ref<Timeline> _timeline = make<Timeline>();
    Ref<SoundChannel> _channel;
};

class TreasureCongratzContainer final : public TreasureCongrats {
public:
    TreasureCongratzContainer(const Callback<>& onComplete, const ShieldFunction& shield, bool ownTreasure,
                              bool moveUp = true)
        : TreasureCongrats(onComplete, shield, false, ownTreasure, moveUp) {}
};

class GpuTreasureCongrats final : public TreasureCongrats {
public:
    GpuTreasureCongrats(const Callback<>& onComplete, const ShieldFunction& shield, bool ownTreasure,
                        bool moveUp = true)
        : TreasureCongrats(onComplete, shield, true, ownTreasure, moveUp) {}
};

}
