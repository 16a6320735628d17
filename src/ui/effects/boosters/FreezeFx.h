#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// A small burst of ice crystals, after a delay in frames. It removes itself when it stops.
class FreezeFx final : public TimelineSprite {
public:
    explicit FreezeFx(int delay = 0, bool autorun = true);

    void turn() override;
    void stop() override;

private:
    void construct() override;

    int _delay;
};

}
