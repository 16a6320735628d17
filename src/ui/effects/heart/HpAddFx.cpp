/*
 * Sends four shines and six dots along curved paths, timed by the frame of the timeline sprite
 * that it sits in. Tables hold one Motion for each particle, with curves for x, y, alpha and scale
 * over a ratio from 0 to 1. turn() works out that ratio and moveTo() applies it to each view.
 */
#include "ui/effects/heart/HpAddFx.h"

#include "ui/effects/heart/HeartShine.h"
#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {
namespace {

// A double, so the ratio keeps its fraction: 9 frames after the start it is 0.2.
constexpr double LENGTH = 45;

constexpr auto curve = Algebraic::compose;
using Values = std::initializer_list<double>;

/// It flies from `from` to `arrival`, and fades from then until `gone`.
constexpr Motion shine(Values x, Values y, double from, double arrival, double gone, const Algebraic& scale) {
    return {curve(x, from, arrival), curve(y, from, arrival), curve({1, 0}, arrival, gone), scale};
}

/// It fades and doubles in size on its way.
constexpr Motion dot(Values x, Values y, double from, double to) {
    return {curve(x, from, to), curve(y, from, to), curve({1, 0}, from, to), curve({1, 2}, from, to)};
}

// The first shine flies until 0.63, about frame 28 of 45, and has faded by 0.74, about frame 33.
constexpr std::array SHINES{
    shine({-109.6, -50.2, 8.35}, {-24.1, 16, -37.5}, 0, 0.63, 0.74, curve({1, 0.75, 0.5, 1}, 0.3, 0.74)),
    shine({-16.1, -45.8, 47.1, 24.5}, {75.4, 29.3, 14.7, -23.3}, 0.18, 0.76, 0.86, curve({1, 0.5}, 0.76, 0.86)),
    shine({69.8, -6.2, 130.7, 61.3}, {72, 40, 22, -29.6}, 0.14, 0.7, 0.82, curve({1, 0.7, 0.5}, 0.58, 0.82)),
    shine({172.4, 200, 94, 86.2}, {-45.9, 28, -30, -31.4}, 0.28, 0.83, 0.93, curve({1, 0.5}, 0.83, 0.93)),
};

constexpr std::array DOTS{
    dot({-18.2, -12, 0, 45.4}, {-106.3, -62, -30, -35}, 0, 0.366),
    dot({33.5, 34, 53.3}, {-113.1, -54, -27.2}, 0.24, 0.52),
    dot({127, 130, 110, 76.8}, {-109, -68, -19, -27.2}, 0.09, 0.48),
    dot({173.6, 166, 90.3}, {-78.9, -21, -19.7}, 0.15, 0.44),
    dot({84.4, 86, 62}, {-118, -62, -19}, 0.09, 0.35),
    dot({-58.9, -46, -16, 14}, {-72, -41, -12, -36}, 0.17, 0.48),
};

}

HpAddFx::HpAddFx(int fr, double x, double y) : _startFrame(fr) {
    setPosition(x, y);
}

void HpAddFx::construct() {
    Sprite::construct();
    for (const Motion& motion : SHINES) {
        const auto view = make<HeartShine>(0, 0, 0, 0);
        // The same object is stored twice, once to be placed and once to be turned. Dots have no
        // second entry, so their glows get no turn() from here and only follow their Motion.
        _particles.push_back({view, view, motion});
    }
    for (const Motion& motion : DOTS) {
        _particles.push_back({make<HeartGlow>(0, 0, 0), nullptr, motion});
    }
    for (const Particle& particle : _particles) {
        addChild(particle.view)->setAlpha(0);
    }
}

void HpAddFx::turn() {
    const double ratio = (TimelineSprite::of(*this).currentFrame() - _startFrame) / LENGTH;
    if (ratio > 1) {
        reset();
    } else if (ratio >= 0) {
        for (Particle& particle : _particles) {
            particle.moveTo(ratio);
        }
    }
}

void HpAddFx::Particle::moveTo(double ratio) {
    // Both tests are needed because a shine's alpha curve begins only on arrival. The second
    // shine, at ratio 0.5, is before its fade at 0.76 but has been flying since 0.18, so it must
    // show.
    const bool waiting = ratio < motion.alpha.bound.min && ratio < motion.x.bound.min;
    view->setPosition(motion.x.at(ratio), motion.y.at(ratio));
    view->setAlpha(waiting ? 0 : motion.alpha.at(ratio));
    view->setScale(motion.scale.at(ratio));
    // Turning starts with the flight, so the star's own drift and fade count from there.
    if (shine && !waiting) {
        shine->turn();
    }
}

}
