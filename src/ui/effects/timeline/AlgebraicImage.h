#pragma once

#include "platform/display/Sprite.h"
#include "ui/effects/timeline/Algebraic.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"

namespace quarrow::inline ui {

/// An item that follows curves of its timeline's progress, and shows only within the window of its alpha curve. Whoever
/// makes it adds its pictures.
class AlgebraicImage : public Sprite, public ITimelineSpriteItem {
public:
    AlgebraicImage(const Algebraic& movx, const Algebraic& movy, const Algebraic& dalpha,
                   const std::optional<Algebraic>& s = std::nullopt);
    explicit AlgebraicImage(const Motion& motion) : AlgebraicImage(motion.x, motion.y, motion.alpha, motion.scale) {}

    void turn() override;
    void reset() override { setAlpha(0); }

private:
    Algebraic _x;
    Algebraic _y;
    Algebraic _alphaCurve;
    std::optional<Algebraic> _scale;
};

}
