#pragma once

#include "features/board/heart/HeartText.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/library/Clip.h"
#include "ui/effects/timeline/TimelineSprite.h"

#include <vector>

namespace quarrow::inline features {

/// Draws the health heart, from the parts of the clip "grid.ui.HeartAnim". ClassicHeartAnimator drives it.
class GpuHeart final : public Sprite {
public:
    /// The callback comes when the particles of a gain reach the heart.
    explicit GpuHeart(const Callback<>& onGainArrived) : _onGainArrived(onGainArrived) {}

    /// Start the particles of a gain, or of a loss, at that height.
    void triggerAdd(double py);
    void triggerLoss(double py);
    void setBlink(bool on);
    Ref<DisplayObject> bg() const { return childAt(0); }
    void dispose() override;

    /// The fill, which moves down as health is lost, and its picture.
    Ref<Sprite> bar;
    Ref<Image> body;
    /// The band that lights up where health has just been lost or gained.
    Ref<Image> part;
    Ref<TimelineSprite> loop;
    Ref<TimelineSprite> shine;
    Ref<TimelineSprite> shield;
    Ref<TimelineSprite> shieldCounter;
    Ref<HeartText> shieldTf;
    Ref<HeartText> addTf;
    Ref<HeartText> subTf;
    Ref<HeartText> fullTf;
    Ref<HeartText> amountTf;
    double midX = 0;
    double midY = 0;

private:
    void construct() override;
    void buildFill(const Clip& clip);
    void buildOverlays(Clip& clip);
    void buildTexts(const Clip& clip);
    Ref<Image> imageOf(DisplayObject& clipPart);

    Callback<> _onGainArrived;
    Ref<TimelineSprite> _blink;
    Ref<TimelineSprite> _loss;
    Ref<TimelineSprite> _add;
    std::vector<Ref<Texture>> _textures;
};

}
