#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "features/gridflow/endstep/IEndStepTransition.h"
#include "platform/library/Clip.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline ui {
class ShakeEffectHelper;
class TimedClipController;
class TimelineSprite;
}

namespace quarrow::inline features {

/// The second stage of a won treasure step. A new treasure appears large, with its name and a burst of light, and then
/// settles into its frame; one that the player owns goes straight there.
class TreasureReveal : public IEndStepTransition {
public:
    /// How "Congratulations!" stands when the reveal begins.
    static constexpr double HEADING_Y = 133;
    static constexpr double HEADING_SCALE = 0.8;

    /// `onFadeOut` is called once, as soon as the treasure shows.
    TreasureReveal(const Callback<>& onComplete, const ShieldFunction& shield, const Callback<>& onFadeOut,
                   const Ref<BaseItemInfo>& item, bool ownTreasure)
        : IEndStepTransition(onComplete, shield), _onFadeOut(onFadeOut), _item(item), _ownTreasure(ownTreasure) {}

    void trigger() override;
    void dispose() override;

protected:
    /// The effects of a new treasure, around a point. They begin 2.3 s after they are started, and end with
    /// endParticles.
    virtual void buildEffects(Point center) = 0;
    virtual void startEffects() = 0;
    virtual void removeEffects() = 0;
    /// Seconds from the end of the effects to the settling.
    virtual double settleDelay() const { return 0; }

    void endParticles() { settle(false); }

private:
    void construct() override;
    void onSkip(const Callback<>& onComplete, double speed) override;

    void buildFrame();
    void buildTreasure();
    void buildTexts();
    void onAppeared();
    void shake();
    void settle(bool hurried);
    void settleNew(bool hurried);
    void settleOwn();
    void signFrame(double labelTime, double tickTime);

    Callback<> _onFadeOut;
    Ref<BaseItemInfo> _item;
    bool _ownTreasure;
    bool _particlesOver = false;
    Ref<Timeline> _timeline = make<Timeline>();
    Ref<ShakeEffectHelper> _shake;
    Ref<Clip> _frame;
    Ref<Sprite> _treasure;
    Ref<DisplayObject> _name;
    Ref<Sprite> _newLabel;
    Ref<Sprite> _heading;
};

class TreasureDisplayContainer final : public TreasureReveal {
public:
    using TreasureReveal::TreasureReveal;

private:
    void buildEffects(Point center) override;
    void startEffects() override;
    void removeEffects() override;

    Ref<TimedClipController> _burst;
    Ref<TimedClipController> _sparks;
};

class GpuTreasureIntro final : public TreasureReveal {
public:
    using TreasureReveal::TreasureReveal;

private:
    void buildEffects(Point center) override;
    void startEffects() override;
    void removeEffects() override;
    double settleDelay() const override { return 0.3; }

    std::array<Ref<TimelineSprite>, 2> _effects;
    Ref<OneShotTimer> _timer;
};

}
