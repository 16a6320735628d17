/*
 * Two kinds of hint act on a weakly held target whenever run() is called. ShakeFx counts calls and
 * triggers a helper that it makes on first need, and GlowFx sweeps a ray behind a clipping window
 * that it reuses. Disposal stops whatever is still playing.
 */
#include "ui/effects/pickups/IdleHint.h"

#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"

namespace quarrow::inline ui {
namespace {

constexpr int SHAKE_REPEATS = 14;
constexpr int SHAKE_INTERVAL = 3;

constexpr Point RAY_START{0, -300};
constexpr double RAY_SWEEP = 640;
constexpr double RAY_TIME = 1.5;

}

ShakeFx::ShakeFx(const Ref<DisplayObject>& target, double ratio, int skipCount)
    : IdleHint(target), _amplitude(target->width() * ratio), _skipCount(skipCount), _countdown(skipCount) {}

void ShakeFx::run() {
    // With a skip count of 2, calls 1 and 2 sit out, call 3 shakes, and call 6 is the next to
    // shake.
    if (_countdown-- > 0) {
        return;
    }
    _countdown = _skipCount;
    if (!_shake) {
        _shake = make<GpuShakeEffectHelper>(target(), Point{_amplitude, _amplitude}, SHAKE_REPEATS, SHAKE_INTERVAL,
                                            nullptr, false);
    }
    _shake->trigger();
}

void ShakeFx::dispose() {
    if (const auto shake = std::exchange(_shake, nullptr)) {
        shake->stop();
    }
    IdleHint::dispose();
}

void GlowFx::run() {
    const Ref<Sprite> parent = target()->parent();
    if (!parent) {
        return;
    }
    // An earlier pass may still be running, and its completion would take the window away in the
    // middle of the new one.
    cutShort();
    if (!_window) {
        _window = make<Sprite>();
        _window->setTouchable(false);
        _ray = _window->addChild(FxParts::image("ray_straight"));
        _ray->setRotation(Angle::fromDegrees(45));
    }
    // The clip is set anew on each pass, so it follows a cell that has moved or changed size.
    _window->setClipRect(target()->bounds());
    parent->addChildAt(_window, parent->childIndex(target()) + 1);
    _ray->setPosition(RAY_START);
    tween(_ray)
        .to(prop::x, RAY_SWEEP + 2 * _ray->height())
        .over(RAY_TIME)
        .onComplete({_window, &Sprite::removeFromParent});
}

void GlowFx::cutShort() {
    if (_window) {
        killTweensOf(_ray);
        _window->removeFromParent();
    }
}

void GlowFx::dispose() {
    cutShort();
    IdleHint::dispose();
}

}
