#pragma once

#include "ui/effects/endstep/FlareBurst.h"

namespace quarrow::inline ui {

/// The burst behind a won treasure, from play() on. Its flare and wheel outlast its last frame; when they have faded it
/// removes itself and calls back.
class EndStepTreasureFx final : public FlareBurst {
public:
    explicit EndStepTreasureFx(const Callback<>& callback);

    double flareRatio() const override;

    /// The frames counted so far, once the last one has been reached.
    int overflow = -1;

private:
    void construct() override;
    void onFinalFrame() override;

    Callback<> _callback;
};

}
