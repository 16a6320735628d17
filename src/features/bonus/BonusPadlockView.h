#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline domain {
class BonusPageModel;
}

namespace quarrow::inline features {

class BonusPadlockAnimator;

/// The padlock over a locked bonus page: four chained corners around a lock that shows the stars the page needs. A
/// tap on the lock bubbles "triggered"; trigger() breaks it open once no popup is left, after which it leaves the
/// screen and sends EVENT_COMPLETE.
class BonusPadlockView final : public Sprite {
public:
    static constexpr EventType<> EVENT_COMPLETE{"animatorComplete"};
    static constexpr double PADLOCK_X = 287;
    static constexpr double PADLOCK_Y = 160;
    static constexpr double BASE_CHAIN_OFFSET = 30;
    static constexpr double BASE_PL_X = 717;
    static constexpr double BASE_PL_Y = 485;

    BonusPadlockView();
    ~BonusPadlockView() override;

    void updatePage(const Ref<BonusPageModel>& page, bool isUnlockable);
    void trigger();

    const Ref<BonusPageModel>& page() const { return _page; }
    bool isPageUnlockable() const { return _isUnlockable; }
    bool isWaiting() const { return _isWaiting; }

    // What the animator moves.
    const std::vector<Ref<DisplayObject>>& corners() const { return _corners; }
    const std::vector<Ref<DisplayObject>>& cornerGems() const { return _cornerGems; }
    std::vector<Ref<DisplayObject>> cornersGroup() const;
    std::vector<Ref<DisplayObject>> centerGroup() const;
    const std::vector<Ref<DisplayObject>>& chains() const { return _chains; }
    const Ref<Sprite>& amountStarsSpr() const { return _amountStars; }
    const Ref<Image>& padlockGlow() const { return _glow; }
    /// The tutorial points at it.
    const Ref<PictoButton>& padLock() const { return _lock; }
    const Ref<Sprite>& centeredParticleContainer() const { return _particles; }

    double explodeValue() const { return _explodeValue; }
    void setExplodeValue(double value);
    double cornerExplodeValue() const { return _explodeValue / 4; }
    double particleAlpha() const;
    double particleScale() const;
    bool showsLowerParticles() const;

    void dispose() override;

private:
    enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    void construct() override;
    void build();
    static Ref<Sprite> createChain();
    static Ref<Sprite> createParticleLayer();
    void layOutAtRest();
    void layOutExplosion();
    void start();
    void onAnimatorComplete();
    Ref<Sprite> chainOf(Corner corner) const;

    Ref<BonusPadlockAnimator> _animator;
    /// Top left, top right, bottom left, bottom right.
    std::vector<Ref<DisplayObject>> _corners;
    std::vector<Ref<DisplayObject>> _cornerGems;
    /// Top left, top right, bottom right, bottom left.
    std::vector<Ref<DisplayObject>> _chains;
    Ref<PictoButton> _lock;
    Ref<Image> _glow;
    Ref<Sprite> _amountStars;
    Ref<Sprite> _particles;
    Ref<Sprite> _topParticles;
    Ref<Sprite> _bottomParticles;

    Ref<BonusPageModel> _page;
    bool _isUnlockable = false;
    bool _isWaiting = false;
    double _explodeValue = 0;
};

}
