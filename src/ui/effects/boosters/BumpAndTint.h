#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

/// Swells an object, lights it up, or both, and takes that back. Each call undoes what is running and starts anew. A
/// TimelineSprite is brightened, an object of the classic layer is tinted, and any other only moves.
class BumpAndTint final : public Timeline {
public:
    explicit BumpAndTint(const Ref<DisplayObject>& dispContainer, double duration = 1, Rgb tintColor = 0xFFFFFF);

    /// With `zeroAlpha` the object fades away in the second half.
    void bump(bool zeroAlpha = false) { run(true, std::nullopt, zeroAlpha); }
    void tint(bool zeroAlpha = false, double tAmount = 1) { run(false, tAmount, zeroAlpha); }
    void bumpWithTint(bool zeroAlpha = false, double tAmount = 1) { run(true, tAmount, zeroAlpha); }

private:
    struct Half;

    void run(bool bumps, std::optional<double> tintAmount, bool zeroAlpha);
    Ref<Animation> tweenOf(const Half& half) const;

    Weak<DisplayObject> _subject;
    double _seconds;
    Rgb _tintColor;
};

}
