#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// Stamps an earned star into its slot over 47 frames, and stays as that star.
class EndStepStar final : public TimelineSprite {
public:
    /// The delay is in seconds, from play() on.
    explicit EndStepStar(double delay);

    void play() override;

private:
    void construct() override;
    void launchAnim();

    double _delay;
};

}
