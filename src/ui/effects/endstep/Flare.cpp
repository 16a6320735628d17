/*
 * Drives a flare's size and alpha from the ratio of the FlareBurst that must be its parent.
 * Between growth and fading it keeps the size last set.
 */
#include "ui/effects/endstep/Flare.h"

#include "ui/effects/endstep/FlareBurst.h"

namespace quarrow::inline ui {
namespace {

constexpr Point CLOSED_SCALE{0.18, 0.06};
constexpr Point OPENING_SCALE{0.19, 0.07};
constexpr Point FLATTENING{0.7, -0.9};

}

Flare::Flare(const Ref<Texture>& texture, Rgb color, const FlareCourse& course) : Image(texture), _course(course) {
    setPivot(texture->width() / 2, texture->width() / 2);
    setColor(color);
    stretch(CLOSED_SCALE);
}

void Flare::turn() {
    const double ratio = parent().as<FlareBurst>()->flareRatio();
    if (ratio > _course.goneAfter) {
        removeAndDispose();
    } else if (ratio >= _course.fadesFrom) {
        const double faded = (ratio - _course.fadesFrom) * _course.fadeRate;
        setAlpha(1 - faded);
        // Fully faded, it is 1.7 wide and 0.1 high.
        stretch(Point{1, 1} + FLATTENING * faded);
    } else if (ratio < _course.grownAt) {
        // With a growth of {5.4, 6.2}, a ratio of 0.15 gives 0.19 + 0.81 and 0.07 + 0.93, so full
        // size.
        stretch(OPENING_SCALE + _course.growth * ratio);
    }
}

void Flare::stretch(Point scale) {
    setScaleX(scale.x);
    setScaleY(scale.y);
}

}
