#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/heart/HeartGlow.h"

namespace quarrow::inline ui {

/// A glow that swells beneath a turning star.
class HeartShine : public Sprite, public ITimelineSpriteItem {
public:
    /// `initFr` is the wait in steps.
    HeartShine(int initFr, double x, double y, double scale = 1);

    void turn() override;
    void reset() override;

    double starScale() const { return _star->scale(); }

private:
    void construct() override;

    Ref<HeartGlow> _glow;
    Ref<Image> _star;
};

}
