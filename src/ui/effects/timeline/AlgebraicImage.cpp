/*
 * Each step reads the parent timeline's ratio and sets alpha, position and scale from the curves.
 */
#include "ui/effects/timeline/AlgebraicImage.h"

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

AlgebraicImage::AlgebraicImage(const Algebraic& movx, const Algebraic& movy, const Algebraic& dalpha,
                               const std::optional<Algebraic>& s)
    : _x(movx), _y(movy), _alphaCurve(dalpha), _scale(s) {
    setAlpha(0);
}

void AlgebraicImage::turn() {
    const double ratio = TimelineSprite::of(*this).ratio();
    setAlpha(_alphaCurve.at(ratio));
    // The bound judges the ratio that at() has just recorded, so the alpha curve has to be
    // evaluated first, even where its result is thrown away.
    if (_alphaCurve.bound.out()) {
        setAlpha(0);
        return;
    }
    setPosition(_x.at(ratio), _y.at(ratio));
    if (_scale) {
        setScale(_scale->at(ratio));
    }
}

}
