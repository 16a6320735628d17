#pragma once

#include "features/gridflow/stars/StarsPiece.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline lumo {
class ClipController;
class OneShotTimer;
}

namespace quarrow::inline ui {
class DustFx;
class EndStepStar;
class ShakeEffectHelper;
}

namespace quarrow::inline features {

/// The second stage of a won star step: the slots land with a word of praise, and the stars fill them one by one. A
/// skip completes it at once.
class StarsIntro : public StarsPiece {
public:
    static constexpr std::array<std::string_view, SLOT_COUNT + 1> STARS_WORDINGS{" ", N_("Excellent!"),
                                                                                 N_("Brilliant!"), N_("Amazing!")};

    using StarsPiece::StarsPiece;

    void trigger() override;
    void dispose() override;

protected:
    /// Builds a slot with its dust and, if it is full, its star. Gives the empty star.
    virtual Ref<DisplayObject> buildSlot(int slot) = 0;
    virtual void raiseDust() = 0;
    /// Clears the dust and plays the stars; onStarsFilled is due after the last.
    virtual void fillStars() = 0;

    static double starDelay(int slot) { return 0.5 * slot; }
    void onStarsFilled();

    /// What shakes when the slots land.
    Ref<Sprite> _shaken;

private:
    void construct() override;
    void onSkip(const Callback<>& onComplete, double speed) override;
    void onLanded();
    void startPause();

    Ref<Sprite> _word;
    std::vector<Ref<DisplayObject>> _emptyStars;
    Ref<ShakeEffectHelper> _shake;
    Ref<OneShotTimer> _pause;
};

class StarsIntroContainer final : public StarsIntro {
public:
    using StarsIntro::StarsIntro;

    void dispose() override;

private:
    Ref<DisplayObject> buildSlot(int slot) override;
    void raiseDust() override;
    void fillStars() override;

    std::vector<Ref<ClipController>> _dust;
    std::vector<Ref<ClipController>> _fullStars;
};

class GpuStarsIntro final : public StarsIntro {
public:
    using StarsIntro::StarsIntro;

private:
    Ref<DisplayObject> buildSlot(int slot) override;
    void raiseDust() override;
    void fillStars() override;

    std::vector<Ref<DustFx>> _dust;
    std::vector<Ref<EndStepStar>> _fullStars;
};

}
