#pragma once

#include "features/board/heart/BaseHeartAnimator.h"
#include "features/board/heart/GpuHeart.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/display/Sprite.h"
#include "ui/effects/boosters/BumpAndTint.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

/// Drives the health heart: turns ratios of health into the level of its fill, its animations and its texts.
class ClassicHeartAnimator : public BaseHeartAnimator {
public:
    static constexpr int FILL_MAX = 60;
    static constexpr int FILL_MIN = 175;

    void autoSetPosition(int gridMode);
    /// The first ratio shows at once. Those that come during an animation collapse into the last.
    void setFillAmount(double ratio);
    void displayMaxHp() override;
    /// `baseValue` is the number of shields before the change.
    void displayShieldDelta(int baseValue, int delta = 1);

    /// The ratio on show; below 0 until the first.
    double curHp() const { return _curHp; }
    bool isLowHp() const { return _isLowHp; }

    std::optional<Point> globalCenter() const override;
    Ref<Sprite> baseGpuContent() const override { return gpuContent; }
    std::optional<Rect> textBounds() const override { return gpuContent->amountTf->bounds(); }
    void setVisible(bool visible) override;
    void setAlpha(double alpha) override;
    void dispose() override;

    Ref<GpuHeart> gpuContent;
    /// The grid's full health; set it before the ratio.
    int maxFill = 0;

private:
    /// Disposed, or its heart is, with the grid view that holds it: nothing shown changes any more.
    bool heartGone() const;
    void decrease();
    void shake();
    void showLoss();
    void increase();
    void showGain();
    void placeBand(double alpha);
    void finishChange();
    void bumpShieldCount(bool tinted, bool fading);
    void tintShield(bool fading, double amount);

protected:
    void construct() override;

private:
    /// The fill that the change under way heads for; the current fill between changes.
    double targetHp() const { return _targetHp.value_or(_curHp); }

    double _curHp = -1;
    bool _isLowHp = false;
    double _pendingHp = 0;
    std::string _pendingText;

    /// Where the running animation leads; none while the heart rests.
    std::optional<double> _targetHp;
    int _delta = 0;
    int _shakenFrames = 0;
    Ref<OneShotTimer> _decreaseTimer;

    Ref<OneShotTimer> _shieldTimer;
    Ref<BumpAndTint> _shieldTinter;
    Ref<BumpAndTint> _shieldCountBumper;
};

}
