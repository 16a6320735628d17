#pragma once

#include "features/gridflow/ShieldedSprite.h"
#include "platform/library/Clip.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {
class ShakeEffectHelper;
class TimedClipController;
}

namespace quarrow::inline features {

/// Opens the end of a lost grid: a sentence drops in, and Velanne appears under a cloud. One of three closing moves
/// follows.
class FailIntroContainer final : public ShieldedSprite {
public:
    /// Having quit wins over the time having run out.
    FailIntroContainer(const Callback<>& onComplete, const ShieldFunction& shield, bool quit, bool timeUp);

    const std::string& sentence() const { return _text; }

    void trigger();
    /// Takes the final look at once, without completing.
    void skip();
    /// Makes room for the continue offer.
    void triggerContinueUp(const Callback<>& onMoved);
    void triggerDisapearDown(const Callback<>& onGone);
    /// Leaves only the sentence, as a small heading.
    void triggerTreasureUp(const Callback<>& onMoved);

    void dispose() override;

private:
    void construct() override;
    void startEffects();
    void restartTimeline();
    void dismissCharacter();

    std::string _text;
    Ref<Timeline> _timeline = make<Timeline>();
    Ref<ShakeEffectHelper> _shake;
    Ref<TimedClipController> _particles;
    Ref<TimedClipController> _rain;
    Ref<Clip> _cloud;
    Ref<Clip> _character;
    Ref<Sprite> _sentence;
    double _sentenceY = 0;
};

}
