/*
 * Steps a dot through waiting, fading in and fading out by a counter that reset() sets below zero.
 */
#include "ui/effects/heart/HeartGlow.h"

#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

constexpr int FULL_FRAME = 15;
constexpr double FADE_IN_STEP = 0.07;

}

HeartGlow::HeartGlow(int initFr, double x, double y, double inY, double outY)
    : Image(FxParts::texture("heartGlow")), _delay(initFr), _startY(y), _inY(inY), _outY(outY) {
    setPosition(x, y);
}

void HeartGlow::turn() {
    if (++frame <= 0) {
        return;
    }
    setVisible(true);
    if (frame < FULL_FRAME) {
        setAlpha(FADE_IN_STEP * frame);
        moveBy(0, _inY);
    } else {
        // The two fades meet: alpha is 0.98 at frame 14 and 1 at 15. With a duration of 20 it is 0
        // at frame 35.
        setAlpha(1 - double(frame - FULL_FRAME) / fadeDuration);
        moveBy(0, _outY);
    }
}

void HeartGlow::reset() {
    frame = -_delay;
    setVisible(false);
    setY(_startY);
}

}
