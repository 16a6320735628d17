#pragma once

#include "features/gridflow/endstep/CongratsPiece.h"

namespace quarrow::inline ui {
class TextZoomEffectHelper;
}

namespace quarrow::inline features {

/// The first stage of a won star step: the word zooms in and out over 1.9 s. A skip calls its own callback, never the
/// piece's.
class StarsCongrats : public CongratsPiece {
public:
    void trigger() override;

protected:
    using CongratsPiece::CongratsPiece;

private:
    void construct() override;
    void onSkip(const Callback<>& onComplete, double speed) override { fadeOut(speed, onComplete); }
    void noteEnd(bool& ended);

    Ref<TextZoomEffectHelper> _zoom;
    bool _wordEnded = false;
    bool _sparksEnded = false;
};

class WinCongratzContainer final : public StarsCongrats {
public:
    WinCongratzContainer(const Callback<>& onComplete, const ShieldFunction& shield)
        : StarsCongrats(onComplete, shield, false) {}
};

/// Also waits for the end of its sparks.
class GpuStarsCongrats final : public StarsCongrats {
public:
    GpuStarsCongrats(const Callback<>& onComplete, const ShieldFunction& shield)
        : StarsCongrats(onComplete, shield, true) {}
};

}
