#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/timeline/Algebraic.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"

namespace quarrow::inline ui {

/// The shines and dots that stream into the heart when health is gained. It follows its timeline's frames from `fr` on,
/// and then leaves.
class HpAddFx final : public Sprite, public ITimelineSpriteItem {
public:
    HpAddFx(int fr, double x, double y);

    void turn() override;
    void reset() override { removeFromParent(); }

private:
    struct Particle {
        Ref<DisplayObject> view;
        /// Empty for a dot, which has no life of its own.
        Ref<ITimelineSpriteItem> shine;
        Motion motion;

        void moveTo(double ratio);
    };

    void construct() override;

    int _startFrame;
    std::vector<Particle> _particles;
};

}
