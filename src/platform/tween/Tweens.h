#pragma once

#include "platform/tween/AnimationClock.h"
#include "platform/tween/Timeline.h"

// Tweens on the classic clock; an AnimationClock has the same operations for its own.
namespace quarrow::inline platform {

/// Starts a tween of `this`, a Ref or a Weak. Times are in seconds.
///
///     tween(_badge).to(prop::alpha, 0).by(prop::y, -40).over(0.3).onComplete({this, &Hud::dropBadge});
template <class Pointer>
auto tween(const Pointer& target) {
    return AnimationClock::classic().tween(target);
}

/// Unlike a plain timer, it waits while the tweens are paused. Cancel it with kill().
inline Ref<Tween> delayedCall(double seconds, const Callback<>& callback) {
    return AnimationClock::classic().delayedCall(seconds, callback);
}

inline bool isTweening(const Weak<const Object>& target) {
    return AnimationClock::classic().isTweening(target);
}

/// Stops the target's tweens where they are, without callbacks.
inline void killTweensOf(const Weak<const Object>& target) {
    AnimationClock::classic().killTweensOf(target);
}

/// Ends the target's tweens at their final values, with their callbacks.
inline void completeTweensOf(const Weak<const Object>& target) {
    AnimationClock::classic().completeTweensOf(target);
}

}
