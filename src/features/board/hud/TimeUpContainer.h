#pragma once

#include "features/board/hud/GpuFreezeHelper.h"
#include "features/board/hud/GpuStarClock.h"
#include "features/board/hud/TimeRemain.h"
#include "lumo/context/events/GridEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"

#include <optional>

namespace quarrow::inline features {

/// Announces that time is running out, then pulses the chrono and the timer once a second until it has. It also passes
/// freezes on to their display, which goes on working after dispose().
class TimeUpContainer : public Sprite {
public:
    /// In seconds.
    static constexpr double INTRO_DURATION = 2.7;
    static constexpr double PULSE_OFFSET = 0.6;
    static constexpr int CRITICAL_PART = 10;
    /// In milliseconds.
    static constexpr int END_ANIM_DELAY = 1500;

    TimeUpContainer(const Ref<TimeRemain>& timeDisplay, const StarClocks& stars, int remainingTime,
                    const Callback<>& endCallback, const Ref<Image>& timeIco, double leftMargin);

    double timeUpDelayIntroHurryUp1() const { return INTRO_DURATION; }
    /// Plays the announcement, once.
    void trigger();
    void untrigger();
    /// Takes the seconds played, on every frame.
    void update(double time);
    /// Ignored once the announcement has begun.
    void updateRemainingTime(int value);
    void updateRemainingFreezeTime(double value) { _freezeHelper->update(value); }
    void freeze(int duration, bool isBooster);
    void unfreeze();
    void stop();
    /// Only a loss on time shows.
    void lose(LoseType loseType);
    void upTimerPulse();
    void dispose() override;

protected:
    bool isLastPart() const { return _remainingTime <= CRITICAL_PART; }

private:
    void construct() override;
    void placeTexts(Point hurryCenter);
    void showTexts(bool visible);
    void pulse();
    void buildChronoPulse();
    void buildTextPulse();
    void resetChrono();
    void startEnd();
    void settle();
    void finish();

    Ref<TimeRemain> _timeDisplay;
    Ref<Image> _timerIco;
    Rect _box;
    int _remainingTime;
    Callback<> _endCallback;
    double _leftMargin;
    Ref<GpuFreezeHelper> _freezeHelper;

    Ref<Sprite> _hurrySpr;
    Ref<TextField> _timeLeft;
    /// The announcement, and after it the chrono's pulse.
    Ref<Timeline> _tweenLine;
    Ref<Timeline> _tweenText;
    Ref<ShakeEffectHelper> _clockShaker;
    std::optional<double> _lastUpdate;
    bool _frozen = false;
    bool _started = false;
    bool _triggered = false;
    bool _lastPartAdded = false;
};

}
