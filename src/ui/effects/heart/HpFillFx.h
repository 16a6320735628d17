#pragma once

#include "ui/effects/heart/HeartShine.h"
#include "ui/effects/timeline/Algebraic.h"

namespace quarrow::inline ui {

/// A swarm of shines that flies to a point, given relative to its own position. It starts at its step `fr`, and leaves
/// its timeline when it has arrived.
class HpFillFx final : public Sprite, public ITimelineSpriteItem {
public:
    HpFillFx(int fr, double x, double y, double destx, double desty);

    void turn() override;
    void reset() override { removeFromParent(); }

private:
    struct Particle {
        Ref<HeartShine> shine;
        Ref<Image> halo;
        Algebraic x;
        Algebraic y;
    };

    void construct() override;

    int _startStep;
    int _step = 0;
    Point _destination;
    std::vector<Particle> _particles;
};

}
