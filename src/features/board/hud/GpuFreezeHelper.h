#pragma once

#include "features/board/hud/GpuStarClock.h"
#include "features/board/hud/TimeRemain.h"
#include "platform/core/Object.h"
#include "platform/display/Image.h"
#include "platform/tween/Timeline.h"
#include "ui/effects/boosters/AnimFreeze.h"

#include <optional>
#include <vector>

namespace quarrow::inline features {

/// Shows that time is frozen: frost on the chrono and the stars, the seconds left, and an icy timer.
class GpuFreezeHelper final : public Object {
public:
    GpuFreezeHelper(const Ref<TimeRemain>& tf, const Ref<Image>& clock, const StarClocks& stars)
        : _tf(tf), _clock(clock), _stars(stars) {}

    void playBoosterFreeze() { play(true); }
    void playDooberFreeze() { play(false); }
    /// Takes the seconds of freeze that are left, on every frame.
    void update(double value);
    /// Thaws.
    void stop();
    /// From the start of a display until the timer is back to normal.
    bool active() const { return _isPlaying; }
    void dispose() override;

private:
    void construct() override;
    void buildTimelines();
    void play(bool full);
    void playFrost(bool thawing);
    double tint() const { return _tint; }
    void setTint(double tint);

    Ref<TimeRemain> _tf;
    Ref<Image> _clock;
    StarClocks _stars;
    Ref<TimeRemain> _num;
    std::vector<Ref<AnimFreeze>> _anim;
    Ref<Timeline> _tweenLine;
    Ref<Timeline> _endTweenLine;
    double _tint = 0;
    std::optional<int> _prevValue;
    bool _isFull = false;
    bool _isPlaying = false;
    bool _showing = false;
};

}
