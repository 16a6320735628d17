#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline platform {
class Timeline;
}

namespace quarrow::inline ui {
class WhiteColorFilterTweenHelper;
}

namespace quarrow::inline features {

class BonusPadlockView;

/// Breaks a padlock open in 2.55 s: its glow lights, the corner gems appear, it whitens, then grows, fades and bursts.
class BonusPadlockAnimator final : public EventDispatcher {
public:
    static constexpr EventType<> EVENT_COMPLETE{"animatorComplete"};
    static constexpr double GROWTH = 0.27;

    explicit BonusPadlockAnimator(const Ref<BonusPadlockView>& padlock) : _padlock(padlock) {}
    ~BonusPadlockAnimator() override;

    void trigger();
    void dispose() override;

private:
    void onComplete();

    Weak<BonusPadlockView> _padlock;
    Ref<WhiteColorFilterTweenHelper> _cornersWhitening;
    Ref<WhiteColorFilterTweenHelper> _centerWhitening;
    Ref<WhiteColorFilterTweenHelper> _chainsWhitening;
    Ref<Timeline> _timeline;
};

}
