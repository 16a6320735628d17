/*
 * Plays an out and a back half on one timeline, replacing whatever it was playing. run() turns the
 * request into two end states, and tweenOf() picks for each the way to light the subject:
 * brightness, tint or none.
 */
#include "ui/effects/boosters/BumpAndTint.h"

#include "platform/display/ClassicStage.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {
namespace {

constexpr double BUMP_SCALE = 1.5;

}

/// Where one half of the animation ends. What is not set does not move.
struct BumpAndTint::Half {
    std::optional<double> scale{};
    std::optional<double> tint{};
    bool fades = false;
};

BumpAndTint::BumpAndTint(const Ref<DisplayObject>& dispContainer, double duration, Rgb tintColor)
    : _subject(dispContainer), _seconds(duration), _tintColor(tintColor) {}

void BumpAndTint::run(bool bumps, std::optional<double> tintAmount, bool zeroAlpha) {
    Half out{.tint = tintAmount};
    Half back{.fades = zeroAlpha};
    if (bumps) {
        out.scale = BUMP_SCALE;
        // Back to 1, whatever scale the object had before.
        back.scale = 1;
    }
    if (tintAmount) {
        back.tint = 0;
    }
    // Rewinding needs the old tweens, so it comes before they are cleared; otherwise a half-done
    // bump would become the next starting point.
    rewind();
    clear();
    append(tweenOf(out)).append(tweenOf(back)).play();
}

Ref<Animation> BumpAndTint::tweenOf(const Half& half) const {
    const auto complete = [&](auto builder) -> Ref<Animation> {
        if (half.scale) {
            builder.to(prop::scale, *half.scale);
        }
        if (half.fades) {
            builder.to(prop::alpha, 0);
        }
        return builder.over(_seconds / 2).ease(Ease::CubicInOut);
    };
    if (const auto sprite = _subject.as<TimelineSprite>(); half.tint && sprite) {
        return complete(
            tween(sprite).to(property<&TimelineSprite::brightness, &TimelineSprite::setBrightness>, *half.tint));
    }
    if (half.tint && _subject->stage().is<ClassicStage>()) {
        return complete(tween(_subject).tint(_tintColor, *half.tint));
    }
    // An amount that fits neither case is dropped, but the half still takes its time.
    return complete(tween(_subject));
}

}
